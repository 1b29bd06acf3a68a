// Flattens the tree into the pictures that are to be seen.
#pragma once

#include "scene/stage.h"

namespace quiverly {

/// A picture at one of the scales that it is rasterised for.
struct Print {
    PictureId picture = 0;
    Point scale;

    bool operator==(const Print&) const = default;
};

struct Sprite {
    Print print;
    Transform place; ///< from the picture's own space to the display
    double alpha = 1;
    Rect window; ///< nothing is drawn outside it
    std::optional<Circle> iris;

    bool operator==(const Sprite&) const = default;
};

/// Back to front. Two equal lists make the same picture, which is how a change is noticed.
using DisplayList = std::vector<Sprite>;

/// Refills `list`, whose storage is reused from frame to frame.
void list_sprites(const Stage& stage, DisplayList& list);

/// Every print that the artwork can come to show, on any frame of any clip; each once.
std::vector<Print> all_prints(const Clip& root);

} // namespace quiverly
