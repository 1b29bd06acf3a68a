// Draws a display list on an SDL renderer, and keeps the textures for it.
#include "platform/painter.h"

namespace quiverly {
namespace {

/// Halves round up even when arithmetic has left them a hair short, so equal places snap alike.
double snapped(double pixels) {
    return std::floor(pixels + 0.500001);
}

Rect snapped(Rect rect) {
    return {snapped(rect.left), snapped(rect.top), snapped(rect.right), snapped(rect.bottom)};
}

SDL_Rect to_sdl(Rect rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.width()),
            static_cast<int>(rect.height())};
}

/// Where a print's `box` lands. At rest that is pixel for pixel, which keeps it sharp.
Rect destination(const Sprite& sprite, Rect box) {
    const Point origin{snapped(sprite.place.origin.x), snapped(sprite.place.origin.y)};
    return snapped(Transform{origin, sprite.place.scale / sprite.print.scale}(box));
}

/// What a circle leaves of the row of `area` that starts at `y`.
Rect row_within(const Circle& circle, Rect area, double y) {
    const double rise = y + 0.5 - circle.centre.y;
    const double half = std::sqrt(std::max(0.0, circle.radius * circle.radius - rise * rise));
    return overlap(area, {snapped(circle.centre.x - half), y, snapped(circle.centre.x + half), y + 1});
}

/// Calls `draw` on strips that together are what a circle leaves of `area`. Cutting sprites up like
/// this needs neither a stencil nor a spare screenful of memory.
void for_each_strip(const Circle& circle, Rect area, auto draw) {
    Rect strip = row_within(circle, area, area.top);
    for (int y = static_cast<int>(area.top) + 1; y < area.bottom; ++y) {
        const Rect row = row_within(circle, area, y);
        if (row.left == strip.left && row.right == strip.right) {
            strip.bottom = row.bottom;
        } else {
            draw(strip);
            strip = row;
        }
    }
    draw(strip);
}

/// Puts the channels in the order that every renderer draws fastest, in place. True if no pixel is
/// see-through.
bool to_native_order(SDL_Surface& surface) {
    const bool red_is_lowest = surface.format->Rmask == 0xFF;
    Uint32 common = 0xFFFFFFFF;
    for_each_pixel(surface, [&](Uint32& pixel, int, int) {
        common &= pixel;
        pixel = red_is_lowest ? (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF) : pixel;
    });
    return common >> 24 == 0xFF;
}

} // namespace

const Painter::Sheet& Painter::sheet_for(const Print& print) {
    const std::tuple key{print.picture, print.scale.x, print.scale.y};
    const auto known = sheets_.find(key);
    return (known != sheets_.end() ? known : sheets_.emplace(key, make_sheet(print)).first)->second;
}

Painter::Sheet Painter::make_sheet(const Print& print) const {
    const Picture& picture = gallery_[print.picture];
    if (const auto colour = picture.flat_colour()) {
        return {nullptr, *colour, Transform{{}, print.scale}(picture.box()), colour->a == SDL_ALPHA_OPAQUE};
    }
    const Bitmap bitmap = picture.rasterise(print.scale);
    SDL_Surface& pixels = *bitmap.pixels;
    const bool opaque = to_native_order(pixels);
    Texture texture{
        made(SDL_CreateTexture(&renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                               SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h),
             "make a texture")};
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Point corner{static_cast<double>(bitmap.corner.x), static_cast<double>(bitmap.corner.y)};
    return {std::move(texture), {}, Transform{corner}(rect_of({pixels.w, pixels.h})), opaque};
}

bool Painter::covers(const Sprite& sprite, Size display) {
    const Sheet& sheet = sheet_for(sprite.print);
    return sheet.opaque && sprite.alpha == 1 && !sprite.iris &&
           overlap(destination(sprite, sheet.box), sprite.window) == rect_of(display);
}

void Painter::paint(const DisplayList& list, Size display) {
    // Whatever lies behind the frontmost backdrop cannot be seen.
    const auto backdrop =
        std::find_if(list.rbegin(), list.rend(), [&](const Sprite& s) { return covers(s, display); });
    const bool covered = backdrop != list.rend();
    if (!covered) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    }
    std::for_each(covered ? backdrop.base() - 1 : list.begin(), list.end(),
                  [this](const Sprite& s) { draw(s); });
}

void Painter::draw(const Sprite& sprite) {
    const Sheet& sheet = sheet_for(sprite.print);
    const Rect whole = destination(sprite, sheet.box);
    const Rect seen = overlap(whole, snapped(sprite.window));
    if (seen.empty()) {
        return;
    }
    const SDL_BlendMode blend = sheet.opaque && sprite.alpha == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const auto faded = [&sprite](Uint8 alpha) {
        return static_cast<Uint8>(std::lround(alpha * sprite.alpha));
    };
    if (sheet.texture) {
        SDL_SetTextureBlendMode(sheet.texture.get(), blend);
        SDL_SetTextureAlphaMod(sheet.texture.get(), faded(SDL_ALPHA_OPAQUE));
    } else {
        SDL_SetRenderDrawBlendMode(&renderer_, blend);
        SDL_SetRenderDrawColor(&renderer_, sheet.colour.r, sheet.colour.g, sheet.colour.b,
                               faded(sheet.colour.a));
    }
    if (sprite.iris) {
        for_each_strip(*sprite.iris, seen, [&](Rect strip) { draw_part(sheet, whole, strip); });
    } else {
        draw_part(sheet, whole, seen);
    }
}

void Painter::draw_part(const Sheet& sheet, Rect whole, Rect part) {
    if (part.empty()) {
        return;
    }
    const SDL_Rect to = to_sdl(part);
    if (!sheet.texture) {
        SDL_RenderFillRect(&renderer_, &to);
        return;
    }
    const Point ratio{sheet.box.width() / whole.width(), sheet.box.height() / whole.height()};
    const SDL_Rect from = to_sdl(snapped(Transform{Point{-whole.left, -whole.top} * ratio, ratio}(part)));
    SDL_RenderCopy(&renderer_, sheet.texture.get(), &from, &to);
}

} // namespace quiverly
