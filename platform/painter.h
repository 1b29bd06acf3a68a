// Draws a display list on an SDL renderer, and keeps the textures for it.
#pragma once

#include "platform/gallery.h"
#include "platform/sheet.h"
#include "scene/display_list.h"

#include <map>
#include <tuple>

namespace quiverly {

class Painter {
public:
    Painter(SDL_Renderer& renderer, const Gallery& gallery) : renderer_(renderer), gallery_(gallery) {}

    void paint(const DisplayList& list, Size display);

    /// Rasterises a print now, so that no frame has to wait for it.
    void prepare(const Print& print) { sheet_for(print); }
    /// For when the device has lost its textures.
    void forget_textures() { sheets_.clear(); }
    /// How many prints have been rasterised and are at hand.
    [[nodiscard]] std::size_t print_count() const { return sheets_.size(); }

private:
    const Sheet& sheet_for(const Print& print);
    [[nodiscard]] bool covers(const Sprite& sprite, Size display);
    void draw(const Sprite& sprite);
    void draw_patch(const Sheet::Patch& patch, const Sprite& sprite, double alpha);

    SDL_Renderer& renderer_;
    const Gallery& gallery_;
    std::map<std::tuple<PictureId, double, double>, Sheet> sheets_;
};

} // namespace quiverly
