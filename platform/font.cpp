// One weight of the typeface, through SDL_ttf.
#include "platform/font.h"

#include "platform/files.h"
#include "platform/utf8.h"

namespace quiverly {
namespace {

/// Large enough that rounding to pixels does not show in a measure.
constexpr double measuring_size = 1000;

/// SDL_ttf leaves a whole line's height around a word, which is memory and blending for nothing.
Bitmap cropped_to_ink(Bitmap bitmap) {
    SDL_Surface& whole = *bitmap.pixels;
    Rect inked;
    for_each_pixel(whole, [&inked](Uint32 pixel, double x, double y) {
        inked = pixel >> 24 != 0 ? around(inked, {x, y, x + 1, y + 1}) : inked;
    });
    inked = overlap(inked.grown(1), rect_of({whole.w, whole.h}));
    SDL_Rect part{static_cast<int>(inked.left), static_cast<int>(inked.top), static_cast<int>(inked.width()),
                  static_cast<int>(inked.height())};
    Surface cropped{
        made(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, whole.format->format), "draw text")};
    SDL_SetSurfaceBlendMode(&whole, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&whole, &part, cropped.get(), nullptr);
    return {std::move(cropped), {bitmap.corner.x + part.x, bitmap.corner.y + part.y}};
}

} // namespace

Font::Font(const std::string& path) : file_(read_asset(path)) {
    font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1, 12));
    if (!font_) {
        throw WrongFile(path + ": is not a font");
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    set_size(measuring_size);
    cap_height_ = height_of('H') / measuring_size;
}

int Font::height_of(Uint32 character) const {
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

void Font::set_size(double size) {
    if (size != size_) {
        // SDL_ttf takes whole points; at 9 dots an inch a point is an eighth of a pixel.
        constexpr int dpi = 9;
        TTF_SetFontSizeDPI(font_.get(), static_cast<int>(std::lround(std::max(size, 2.0) * 72 / dpi)), dpi,
                           dpi);
        size_ = size;
    }
}

double Font::advance(const std::string& word) {
    const auto [known, is_new] = advances_.try_emplace(word);
    if (is_new) {
        set_size(measuring_size);
        int width = 0;
        TTF_SizeUTF8(font_.get(), word.c_str(), &width, nullptr);
        known->second = width / measuring_size;
    }
    return known->second;
}

Bitmap Font::render(const std::string& word, double size) {
    set_size(size);
    Surface pixels{
        made(TTF_RenderUTF8_Blended(font_.get(), word.c_str(), {255, 255, 255, 255}), "draw text")};
    // The surface grows upwards for a letter that is taller than the font's ascent.
    int baseline = TTF_FontAscent(font_.get());
    for (const std::string& character : characters_of(word)) {
        baseline = std::max(baseline, height_of(code_point(character)));
    }
    return cropped_to_ink({std::move(pixels), {0, -baseline}});
}

WordPicture::WordPicture(std::shared_ptr<Font> font, std::string word, double size, Ink ink)
    : font_(std::move(font)), word_(std::move(word)), size_(size), ink_(ink) {
    // As much room above the capitals as descenders need below, so a line's box is centred on them.
    const double margin = size / 4;
    box_ = {0, -font_->cap_height() * size - margin, font_->advance(word_) * size, margin};
}

Bitmap WordPicture::rasterise(Point scale) const {
    Bitmap bitmap = font_->render(word_, size_ * scale.y);
    const double cap_height = font_->cap_height() * size_ * scale.y;
    for_each_pixel(*bitmap.pixels, [&](Uint32& pixel, int, int y) {
        const double down = std::clamp(1 + (bitmap.corner.y + y) / cap_height, 0.0, 1.0);
        const auto mix = [&](Uint8 SDL_Color::* channel) {
            return static_cast<Uint32>(std::lerp(ink_.top.*channel, ink_.bottom.*channel, down));
        };
        const Uint32 alpha = (pixel >> 24) * mix(&SDL_Color::a) / 255;
        pixel = alpha << 24 | mix(&SDL_Color::r) << 16 | mix(&SDL_Color::g) << 8 | mix(&SDL_Color::b);
    });
    return bitmap;
}

} // namespace quiverly
