// A picture on the device, at one scale.
#pragma once

#include "platform/picture.h"

#include <vector>

namespace quiverly {

/// The pixels are cut into patches: what is clear is left out, which saves memory, and what is solid
/// is kept apart from the soft edges, because without a GPU copying is several times faster than blending.
class Sheet {
public:
    struct Patch {
        SDL_Texture* texture;
        Rect box; ///< in pixels, around the picture's origin; it shows this much of its texture
        bool opaque;
    };

    Sheet(SDL_Renderer& renderer, const Picture& picture, Point scale);

    [[nodiscard]] const std::vector<Patch>& patches() const { return patches_; }
    /// The opacity of the whole, apart from that of its pixels.
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] Rect box() const { return box_; }
    /// The largest part that nothing shows through; it may be empty.
    [[nodiscard]] Rect solid_box() const { return solid_box_; }

private:
    void cut(SDL_Renderer& renderer, const Bitmap& bitmap);
    void tile(SDL_Renderer& renderer, Rect box, SDL_Color colour);
    SDL_Texture* upload(SDL_Renderer& renderer, Size size, const void* pixels, int pitch, bool opaque);

    std::vector<Texture> textures_;
    std::vector<Patch> patches_;
    double alpha_ = 1;
    Rect box_;
    Rect solid_box_;
};

} // namespace quiverly
