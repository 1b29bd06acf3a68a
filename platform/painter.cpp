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
    return sheets_
        .try_emplace({print.picture, print.scale.x, print.scale.y}, renderer_, gallery_[print.picture],
                     print.scale)
        .first->second;
}

/// The large solid areas: a wall, the face of a panel.
void Painter::find_covers(const DisplayList& list, Rect area) {
    const double least_area = area.area() / 16;
    covers_.clear();
    for (const Sprite& sprite : list) {
        const Rect solid = overlap(destination(sprite, sheet_for(sprite.print).solid_box()),
                                   overlap(snapped(sprite.window), area));
        if (sprite.alpha == 1 && solid.area() > least_area &&
            (!sprite.iris || sprite.iris->contains(solid))) {
            covers_.push_back({&sprite, solid});
        }
    }
}

bool Painter::hidden(Rect area, const Sprite* sprite) const {
    return std::ranges::any_of(covers_, [&](const Cover& cover) {
        return (sprite == nullptr || cover.sprite > sprite) && overlap(cover.area, area) == area;
    });
}

/// Around every sprite that lies between what the two lists have in common at either end.
Rect Painter::changed_area(const DisplayList& before, const DisplayList& after) {
    const auto first = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const auto last = std::mismatch(before.rbegin(), std::reverse_iterator(first.first), after.rbegin(),
                                    std::reverse_iterator(first.second));
    Rect area;
    const auto add = [&](const Sprite& sprite) {
        area =
            around(area, overlap(destination(sprite, sheet_for(sprite.print).box()), snapped(sprite.window)));
    };
    std::for_each(first.first, last.first.base(), add);
    std::for_each(first.second, last.second.base(), add);
    return area;
}

void Painter::paint(const DisplayList& list, Rect area) {
    if (area.empty()) {
        return; // SDL would fill one pixel of it
    }
    find_covers(list, area);
    if (!hidden(area, nullptr)) {
        const SDL_Rect bare = to_sdl(area);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&renderer_, &bare);
    }
    for (const Sprite& sprite : list) {
        const Sheet& sheet = sheet_for(sprite.print);
        for (const Sheet::Patch& patch : sheet.patches()) {
            draw_patch(patch, sprite, sprite.alpha * sheet.alpha(), area);
        }
    }
}

void Painter::draw_patch(const Sheet::Patch& patch, const Sprite& sprite, double alpha, Rect area) {
    const Rect whole = destination(sprite, patch.box);
    const Rect seen = overlap(whole, overlap(snapped(sprite.window), area));
    if (seen.empty() || hidden(seen, &sprite)) {
        return;
    }
    SDL_SetTextureBlendMode(patch.texture,
                            patch.opaque && alpha == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
