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

    /// Draws all of `area`, which is in whole pixels, and nothing outside it.
    void paint(const DisplayList& list, Rect area);
    /// What must be painted anew to turn the picture of one list into that of another.
    [[nodiscard]] Rect changed_area(const DisplayList& before, const DisplayList& after);

    /// Rasterises a print now, so that no frame has to wait for it.
    void prepare(const Print& print) { sheet_for(print); }
    /// For when the device has lost its textures.
    void forget_textures() { sheets_.clear(); }
    /// How many prints have been rasterised and are at hand.
    [[nodiscard]] std::size_t print_count() const { return sheets_.size(); }

private:
    /// A solid area, behind which nothing need be drawn.
    struct Cover {
        const Sprite* sprite;
        Rect area;
    };

    const Sheet& sheet_for(const Print& print);
    void find_covers(const DisplayList& list, Rect area);
    /// Whether `area` lies behind a cover that is in front of `sprite`; with no sprite, behind any.
    [[nodiscard]] bool hidden(Rect area, const Sprite* sprite) const;
    void draw_patch(const Sheet::Patch& patch, const Sprite& sprite, double alpha, Rect area);

    SDL_Renderer& renderer_;
    const Gallery& gallery_;
    std::map<std::tuple<PictureId, double, double>, Sheet> sheets_;
    std::vector<Cover> covers_;
};

} // namespace quiverly
