// The program.
#include "app/options.h"
#include "app/windowed_game.h"

#include <iostream>

namespace {

// Builds the game from the command line and then runs one frame after another until run_frame
// returns false. Anything thrown on the way, in parsing or in building the game, ends up in
// run_program, which gives the exit status.
constexpr const char* usage = R"(Quiverly, a darts game: around the clock, 501 and Cricket.

Usage: quiverly [--size WxH | --fullscreen]

  --size WxH     open a window of this many pixels, such as 1280x960
  --fullscreen   fill the whole screen
  --help         show this text

Without an option the window is the largest 4:3 that fits comfortably on the desktop.
Play with a finger or the left mouse button. Escape asks whether to leave.
)";

int play(quiverly::Arguments arguments) {
    const quiverly::Options options = quiverly::parse_options(arguments);
    // Answered before the game is built, so the help text needs neither a window nor the artwork.
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    quiverly::WindowedGame game(options.window);
    game.speaker.switch_on();
    while (game.loop.run_frame()) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return quiverly::run_program("quiverly", argc, argv, play);
}
