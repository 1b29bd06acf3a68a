// Sets text in lines, as stamps of words or of single characters.
#pragma once

#include "platform/font.h"
#include "platform/gallery.h"

namespace quiverly {

struct TextStyle {
    std::string id;
    std::shared_ptr<Font> font;
    double size = 0;
    double leading = 0; ///< from one baseline to the next
    Ink ink{};
    SDL_Color shadow{};
    double shadow_drop = 0; ///< 0 for no shadow
};

/// The origin is level with the middle of the first line's capitals.
struct TextBlock {
    TextStyle style;
    double align = 0.5;    ///< the share of each line that lies left of the origin
    double wrap_width = 0; ///< 0 for a single line
    /// Words are kerned and so look best; characters let a changing text do with a few ready pictures.
    bool by_character = false;
};

std::vector<Stamp> typeset(std::string_view text, const TextBlock& block, Gallery& gallery);

} // namespace quiverly
