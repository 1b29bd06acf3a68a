// Draws a stage without a window.
#include "platform/snapshot.h"

#include <SDL_image.h>

namespace quiverly {

// Paints a stage through a software renderer into a surface in memory, where the pixels can be
// read back or saved as PNG. Each take lists the sprites, paints only the area that differs from
// the list kept in shown_, then keeps the new list for next time.
Snapshot::Snapshot(const Stage& stage, const Gallery& gallery)
    : stage_(stage), surface_(made(SDL_CreateRGBSurfaceWithFormat(0, stage.size().width, stage.size().height,
                                                                  32, SDL_PIXELFORMAT_RGB888),
                                   "make a picture")),
      renderer_(made(SDL_CreateSoftwareRenderer(surface_.get()), "make a picture")),
      painter_(*renderer_, gallery) {}

void Snapshot::take() {
    DisplayList list;
    list_sprites(stage_, list);
    painter_.paint(list, painter_.changed_area(shown_, list));
    shown_ = std::move(list);
    // SDL may still hold queued draw calls, and save_png reads the surface without going through
    // the renderer.
    SDL_RenderFlush(renderer_.get());
}

SDL_Color Snapshot::pixel(Point at) const {
    const SDL_Rect one{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    SDL_Color colour{};
    SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &colour, sizeof colour);
    return colour;
}

void Snapshot::save_png(const std::string& path) const {
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
    }
}

} // namespace quiverly
