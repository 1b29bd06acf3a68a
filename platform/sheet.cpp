// A picture on the device, cut into patches.
#include "platform/sheet.h"

#include <array>

namespace quiverly {
namespace {

constexpr int band_height = 32;
/// A solid patch any narrower would cost more in draw calls than it saves in blending.
constexpr int narrowest_core = 96;

/// Some rows of a bitmap: which columns hold anything, and the widest run of solid ones among those.
struct Band {
    int top = 0;
    int bottom = 0;
    std::array<int, 4> cuts{}; ///< ink starts, core starts, core ends, ink ends
};

Band measure_band(SDL_Surface& surface, int top, int bottom) {
    const auto width = static_cast<std::size_t>(surface.w);
    std::vector<Uint32> in_any(width, 0);
    std::vector<Uint32> in_all(width, 0xFF);
    for (int y = top; y < bottom; ++y) {
        const Uint32* row = row_of(surface, y);
        for (std::size_t x = 0; x < width; ++x) {
            in_any[x] |= row[x] >> 24;
            in_all[x] &= row[x] >> 24;
        }
    }
    int left = surface.w;
    int right = 0;
    int core_end = 0;
    int core_width = 0;
    for (int x = 0, run = 0; x < surface.w; ++x) {
        if (in_any[static_cast<std::size_t>(x)] != 0) {
            left = std::min(left, x);
            right = x + 1;
        }
        run = in_all[static_cast<std::size_t>(x)] == 0xFF ? run + 1 : 0;
        if (run > core_width) {
            core_width = run;
            core_end = x + 1;
        }
    }
    const bool has_core = core_width >= narrowest_core;
    return {
        top, bottom, {left, has_core ? core_end - core_width : right, has_core ? core_end : right, right}};
}

/// Neighbours that are cut alike make one band, so a wall stays whole.
std::vector<Band> measure_bands(SDL_Surface& surface) {
    std::vector<Band> bands;
    const int count = std::max(1, surface.h / band_height);
    for (int i = 0; i < count; ++i) {
        const Band band = measure_band(surface, surface.h * i / count, surface.h * (i + 1) / count);
        if (!bands.empty() && bands.back().cuts == band.cuts) {
            bands.back().bottom = band.bottom;
        } else {
            bands.push_back(band);
        }
    }
    return bands;
}

/// Alpha, red, green, blue is the order that every renderer draws fastest. This needs no second copy.
void to_native_order(SDL_Surface& surface) {
    if (surface.format->Rmask == 0xFF) {
        for_each_pixel(surface, [](Uint32& pixel, int, int) {
            pixel = (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
        });
    }
}

Rect box_at(int left, int top, Size size) {
    return Transform{{static_cast<double>(left), static_cast<double>(top)}}(rect_of(size));
}

} // namespace

Sheet::Sheet(SDL_Renderer& renderer, const Picture& picture, Point scale) {
    if (const auto colour = picture.flat_colour()) {
        // A thin line keeps at least one pixel.
        const Rect box = snapped(Transform{{}, scale}(picture.box()));
        tile(renderer, box.including({box.left + 1, box.top + 1}), *colour);
    } else {
        cut(renderer, picture.rasterise(scale));
    }
    for (const Patch& patch : patches_) {
        box_ = around(box_, patch.box);
    }
}

void Sheet::cut(SDL_Renderer& renderer, const Bitmap& bitmap) {
    SDL_Surface& surface = *bitmap.pixels;
    to_native_order(surface);
    for (const Band& band : measure_bands(surface)) {
        for (std::size_t part = 0; part < 3; ++part) {
            const int left = band.cuts.at(part);
            const Size size{band.cuts.at(part + 1) - left, band.bottom - band.top};
            const bool opaque = part == 1;
            if (size.width > 0) {
                patches_.push_back(
                    {upload(renderer, size, row_of(surface, band.top) + left, surface.pitch, opaque),
                     box_at(bitmap.corner.x + left, bitmap.corner.y + band.top, size), opaque});
            }
        }
    }
    for (const Patch& patch : patches_) {
        solid_box_ = patch.opaque && patch.box.area() > solid_box_.area() ? patch.box : solid_box_;
    }
}

/// One small texture, repeated. SDL's software blends that twice as fast as it fills a rectangle.
void Sheet::tile(SDL_Renderer& renderer, Rect box, SDL_Color colour) {
    constexpr double largest = 128;
    const Size size{static_cast<int>(std::min(box.width(), largest)),
                    static_cast<int>(std::min(box.height(), largest))};
    const std::vector<Uint32> pixels(static_cast<std::size_t>(size.width) *
                                         static_cast<std::size_t>(size.height),
                                     0xFF000000 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b);
    SDL_Texture* texture = upload(renderer, size, pixels.data(), size.width * 4, true);
    for (int y = static_cast<int>(box.top); y < box.bottom; y += size.height) {
        for (int x = static_cast<int>(box.left); x < box.right; x += size.width) {
            patches_.push_back({texture, overlap(box_at(x, y, size), box), true});
        }
    }
    alpha_ = colour.a / 255.0;
    solid_box_ = alpha_ == 1 ? box : Rect{};
}

SDL_Texture* Sheet::upload(SDL_Renderer& renderer, Size size, const void* pixels, int pitch, bool opaque) {
    SDL_Texture* texture =
        made(SDL_CreateTexture(&renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                               SDL_TEXTUREACCESS_STATIC, size.width, size.height),
             "make a texture");
    textures_.emplace_back(texture);
    SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace quiverly
