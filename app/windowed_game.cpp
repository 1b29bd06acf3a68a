// The game on the real platform.
#include "app/windowed_game.h"

#include "platform/artwork.h"
#include "platform/svg_picture.h"

namespace quiverly {

// Joins the game to the window, speaker and store, built in the order of the header's members. The
// stage is advanced by one frame before the refresh, so that the first picture drawn already has
// that step behind it.
WindowedGame::WindowedGame(const WindowOptions& options, std::optional<std::string> data)
    : artwork(load_artwork(assets, gallery)), window("Quiverly", options),
      stage(std::move(artwork), window.screen_size()), store(std::move(data)),
      game(stage, {speaker, store, banner, device}, load_publisher(assets)) {
    window.set_icon(*SvgPicture::from_file(assets + "art/icon.svg"));
    stage.advance(frame_time);
    display.refresh();
}

} // namespace quiverly
