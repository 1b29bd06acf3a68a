// Builds the display tree from the artwork files. docs/artwork.md describes their format.
#pragma once

#include "platform/gallery.h"
#include "scene/clip.h"

namespace quiverly {

/// Reads `art/stage.xml` below `assets` and all that it names, and hangs the pictures in `gallery`,
/// which must outlive the tree. Throws AssetError if anything is missing or malformed.
std::unique_ptr<Clip> load_artwork(const std::string& assets, Gallery& gallery);

} // namespace quiverly
