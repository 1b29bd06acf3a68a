// Reads the attributes that every clip of the artwork may have, and its keyframes.
#pragma once

#include "platform/art_element.h"
#include "scene/clip_art.h"

namespace quiverly {

ClipArt read_clip_attributes(ArtElement& element);

/// Adds one `<key>` to the tracks of the properties that it names.
void read_key(ArtElement& key, std::vector<Track>& tracks);

} // namespace quiverly
