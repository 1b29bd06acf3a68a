// Draws a display list on an SDL renderer, and keeps the textures for it.
#include "platform/painter.h"

namespace quiverly {
namespace {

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

} // namespace

const Sheet& Painter::sheet_for(const Print& print) {
    return sheets_.try_emplace({print.picture, print.scale.x, print.scale.y}, renderer_, gallery_[print.picture], print.scale).first->second;
}

bool Painter::covers(const Sprite& sprite, Size display) {
    const Rect solid = destination(sprite, sheet_for(sprite.print).solid_box());
    return sprite.alpha == 1 && !sprite.iris && overlap(solid, sprite.window) == rect_of(display);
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
    for (const Sheet::Patch& patch : sheet.patches()) {
        draw_patch(patch, sprite, sprite.alpha * sheet.alpha());
    }
}

void Painter::draw_patch(const Sheet::Patch& patch, const Sprite& sprite, double alpha) {
    const Rect whole = destination(sprite, patch.box);
    const Rect seen = overlap(whole, snapped(sprite.window));
    if (seen.empty()) {
        return;
    }
    SDL_SetTextureBlendMode(patch.texture, patch.opaque && alpha == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(patch.texture, static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE)));

    const Point ratio{patch.box.width() / whole.width(), patch.box.height() / whole.height()};
    const Transform to_texture{Point{-whole.left, -whole.top} * ratio, ratio};
    const auto copy = [&](Rect part) {
        if (!part.empty()) {
            const SDL_Rect from = to_sdl(snapped(to_texture(part)));
            const SDL_Rect to = to_sdl(part);
            SDL_RenderCopy(&renderer_, patch.texture, &from, &to);
        }
    };
    if (sprite.iris) {
        for_each_strip(*sprite.iris, seen, copy);
    } else {
        copy(seen);
    }
}

} // namespace quiverly
