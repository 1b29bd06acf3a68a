// One weight of the typeface: its measures, and the picture of a word in it.
#pragma once

#include "platform/picture.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace quiverly {

/// Measures are for a size of 1.
class Font {
public:
    /// Throws AssetError if the file is missing or is no font.
    explicit Font(const std::string& path);

    [[nodiscard]] double cap_height() const { return cap_height_; }
    [[nodiscard]] double advance(const std::string& word);
    /// The word at `size` device pixels, with the origin at the start of its baseline.
    [[nodiscard]] Bitmap render(const std::string& word, double size);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    void set_size(double size);
    /// Above the baseline, in pixels at the current size.
    [[nodiscard]] int height_of(Uint32 character) const;

    Library library_;
    std::string file_;
    Handle<TTF_Font, TTF_CloseFont> font_;
    double size_ = 0;
    double cap_height_ = 0;
    std::unordered_map<std::string, double> advances_;
};

/// A colour that runs from the top of the capitals down to the baseline.
struct Ink {
    SDL_Color top;
    SDL_Color bottom;
};

class WordPicture final : public Picture {
public:
    WordPicture(std::shared_ptr<Font> font, std::string word, double size, Ink ink);

    [[nodiscard]] Rect box() const override { return box_; }
    [[nodiscard]] Bitmap rasterise(Point scale) const override;

private:
    std::shared_ptr<Font> font_;
    std::string word_;
    double size_;
    Ink ink_;
    Rect box_;
};

} // namespace quiverly
