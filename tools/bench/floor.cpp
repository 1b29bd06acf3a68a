// The least that any frame of a darts game could cost on this renderer.
#include "tools/bench/floor.h"

namespace quiverly::bench {
namespace {

// Paints two pictures pixel by pixel, uploads them as textures, then draws both and presents them
// in a loop, timing each pass. The samples give a cost that the game's own frame times can be
// divided by.
Texture make_texture(SDL_Renderer& renderer, Size size, Uint32 format, auto colour_at) {
    const Surface surface{
        made(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format), "make a picture")};
    for_each_pixel(*surface, [&](Uint32& pixel, double x, double y) { pixel = colour_at(Point{x, y}); });
    return Texture{made(SDL_CreateTextureFromSurface(&renderer, surface.get()), "make a texture")};
}

} // namespace

Samples measure_floor(Window& window) {
    constexpr int frames = 400;
    SDL_Renderer& renderer = window.renderer();
    const Size screen = window.screen_size();
    // Whole-number arithmetic: a screen of 2048 by 1536 gives a side of 1180 and a left edge of
    // (2048 - 1180) / 2 = 434.
    const int side = screen.height * 1180 / 1536;
    const double radius = side / 2.0;
    const SDL_Rect board_place{(screen.width - side) / 2, 0, side, side};

    const Texture wall =
        make_texture(renderer, screen, SDL_PIXELFORMAT_RGB888, [](Point) { return 0x4D2915U; });
    // Solid inside and clear outside, as a board is: SDL blends such pixels fastest.
    const Texture board = make_texture(renderer, {side, side}, SDL_PIXELFORMAT_ARGB8888, [radius](Point at) {
        return length(at - Point{radius, radius}) < radius ? 0xFFEAD7A9U : 0U;
    });
    // The wall covers everything, so blending it would be wasted work; the board needs blending
    // for its clear corners.
    SDL_SetTextureBlendMode(wall.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(board.get(), SDL_BLENDMODE_BLEND);

    Samples samples;
    Stopwatch watch;
    for (int frame = 0; frame < frames; ++frame) {
        SDL_RenderCopy(&renderer, wall.get(), nullptr, nullptr);
        SDL_RenderCopy(&renderer, board.get(), nullptr, &board_place);
        SDL_RenderPresent(&renderer);
        // SDL may hold copies back until the present, so the lap is taken only after it.
        samples.push_back(watch.lap());
    }
    return samples;
}

} // namespace quiverly::bench
