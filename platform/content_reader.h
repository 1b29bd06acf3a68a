// Reads what a clip of the artwork shows: a picture, a fill, a sector or a text.
#pragma once

#include "platform/art_element.h"
#include "platform/typesetter.h"

namespace quiverly {

class ContentReader {
public:
    ContentReader(std::string assets, Gallery& gallery) : assets_(std::move(assets)), gallery_(gallery) {}

    /// Makes a `<style>` known to the texts that come after it.
    void read_style(ArtElement element);
    /// Throws AssetError if the element is of no kind that the format has.
    void read(ArtElement& element, ClipArt& art);

private:
    void read_picture(ArtElement& element, ClipArt& art);
    void read_fill(ArtElement& element, ClipArt& art);
    void read_sector(ArtElement& element, ClipArt& art);
    void read_text(ArtElement& element, ClipArt& art);

    std::string assets_;
    Gallery& gallery_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    std::map<std::string, TextStyle> styles_;
};

} // namespace quiverly
