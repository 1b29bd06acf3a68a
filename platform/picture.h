// Something that can be turned into pixels at any scale.
#pragma once

#include "platform/sdl.h"
#include "scene/geometry.h"
#include "scene/services.h"

namespace quiverly {

struct Bitmap {
    Surface pixels;     ///< four bytes a pixel, alpha highest, not premultiplied
    SDL_Point corner{}; ///< of the pixels, from the picture's origin
};

class Picture : public Interface {
public:
    /// What it covers, around its origin.
    [[nodiscard]] virtual Rect box() const = 0;
    /// The origin falls on a pixel's corner, so pictures that share an origin stay in register.
    [[nodiscard]] virtual Bitmap rasterise(Point scale) const = 0;
    /// The colour of a picture that is one flat rectangle, and so is never rasterised.
    [[nodiscard]] virtual std::optional<SDL_Color> flat_colour() const { return {}; }
};

class FlatPicture final : public Picture {
public:
    FlatPicture(Rect box, SDL_Color colour) : box_(box), colour_(colour) {}

    [[nodiscard]] Rect box() const override { return box_; }
    [[nodiscard]] Bitmap rasterise(Point) const override { return {}; }
    [[nodiscard]] std::optional<SDL_Color> flat_colour() const override { return colour_; }

private:
    Rect box_;
    SDL_Color colour_;
};

/// To the nearest pixel. Halves round up even when arithmetic has left them a hair short, so equal
/// places snap alike.
inline double snapped(double pixels) {
    return std::floor(pixels + 0.500001);
}

inline Rect snapped(Rect rect) {
    return {snapped(rect.left), snapped(rect.top), snapped(rect.right), snapped(rect.bottom)};
}

inline Uint32* row_of(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
}

/// Calls `visit(pixel, x, y)` on every pixel of a bitmap's surface.
void for_each_pixel(SDL_Surface& surface, auto visit) {
    for (int y = 0; y < surface.h; ++y) {
        Uint32* row = row_of(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            visit(row[x], x, y);
        }
    }
}

} // namespace quiverly
