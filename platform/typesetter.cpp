// Sets text in lines, as stamps of words or of single characters.
#include "platform/typesetter.h"

#include "platform/utf8.h"

#include <sstream>

namespace quiverly {
namespace {

/// As a share of the size. The typeface's own is too tight to read well after a 1.
constexpr double word_space = 0.29;

/// A word or a character, and where it starts.
struct Piece {
    std::string text;
    // From the line's left end, on its baseline; typeset adds the alignment and the drop.
    Point at;
};

// Pieces set side by side from x = 0: first a single word, then a whole line made by appending
// words.
struct Run {
    std::vector<Piece> pieces;
    double width = 0;

    void append(const Run& more, double gap) {
        // The gap counts only between pieces. Appending a width of 20 to a run of 30 with a gap of
        // 5 starts at 35 and leaves a width of 55.
        const double start = pieces.empty() ? 0 : width + gap;
        for (const Piece& piece : more.pieces) {
            pieces.push_back({piece.text, piece.at + Point{start, 0}});
        }
        width = start + more.width;
    }
};

Run whole(const std::string& text, const TextStyle& style) {
    return {{{text, {}}}, style.font->advance(text) * style.size};
}

Run set_word(const std::string& word, const TextBlock& block) {
    if (!block.by_character) {
        return whole(word, block.style);
    }
    Run run;
    for (const std::string& character : characters_of(word)) {
        run.append(whole(character, block.style), 0);
    }
    return run;
}

std::vector<Run> set_lines(std::string_view text, const TextBlock& block) {
    const double space = word_space * block.style.size;
    std::vector<Run> lines;
    std::istringstream words{std::string(text)};
    // Splits at any whitespace, so line breaks and repeated spaces become a single gap, and blank
    // text yields no lines.
    for (std::string word; words >> word;) {
        const Run run = set_word(word, block);
        // A word wider than the wrap width is not broken; it gets a line of its own and sticks
        // out.
        if (lines.empty() ||
            (block.wrap_width > 0 && lines.back().width + space + run.width > block.wrap_width)) {
            lines.emplace_back();
        }
        lines.back().append(run, space);
    }
    return lines;
}

} // namespace

std::vector<Stamp> typeset(std::string_view text, const TextBlock& block, Gallery& gallery) {
    const TextStyle& style = block.style;
    const std::vector<Run> lines = set_lines(text, block);
    std::vector<Stamp> stamps;
    const auto print = [&](const std::string& layer, Ink ink, double drop) {
        // Half a capital's height below the origin: capitals 14 high put the first baseline at 7.
        double baseline = style.font->cap_height() * style.size / 2 + drop;
        for (const Run& line : lines) {
            for (const Piece& piece : line.pieces) {
                // The name holds no size or ink, so only the style's id tells those apart.
                Stamp stamp = gallery.stamp(layer + style.id + ' ' + piece.text, [&] {
                    return std::make_unique<WordPicture>(style.font, piece.text, style.size, ink);
                });
                stamp.at = piece.at + Point{-line.width * block.align, baseline};
                stamps.push_back(stamp);
            }
            baseline += style.leading;
        }
    };
    // The shadows of all lines come before the first word in the result.
    if (style.shadow_drop != 0) {
        print("shadow ", {style.shadow, style.shadow}, style.shadow_drop);
    }
    print("word ", style.ink, 0);
    return stamps;
}

} // namespace quiverly
