// The real main loop on the real clock, in a window that shows nothing.
#include "app/windowed_game.h"
#include "tests/fixture.h"

#include <thread>

namespace quiverly {
namespace {

// Drives the assembled program through its own loop, with SDL's dummy video driver in place of a
// screen. An unfinished round banner first has to run out while the loop dozes without drawing,
// then a real sleep has to reach stage time before the press that follows it is handled. Stage
// time, read inside the press handler, is what proves the order.
TEST(MainLoop, TheTimeSpentDozingPassesOnTheStageBeforeTheTouchThatEndsIt) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const TemporaryFolder data;
    WindowedGame program({.size = Size{320, 240}}, data.path());
    Player player(program.game);
    player.skip_splash();
    player.start_game(game_Kind::clock, two_people);
    for (int dart = 0; dart < 2 * darts_per_turn; ++dart) {
        player.throw_at(miss);
    }
    const Clip& ribbon = player.on_screen("next_Round_Mc");
    player.wait_until([&ribbon] { return ribbon.playing(); });
    player.tap("pause_btn");
    player.tap("pause_Bg.home_Mc");
    player.frame();
    while (program.display.prepare_next()) {
    }

    // Each doze is worth thirty frames or more, however slow the machine.
    program.loop.run_frame();
    const std::size_t drawn = program.display.frames_drawn();
    for (int dozes = 0; dozes < 20 && ribbon.playing(); ++dozes) {
        program.loop.run_frame();
    }
    EXPECT_FALSE(ribbon.playing());
    EXPECT_EQ(program.display.frames_drawn(), drawn);

    const Time before = program.stage.now();
    Time pressed{};
    player.clip("Home_Bg").on_press = [&] { pressed = program.stage.now(); };
    std::this_thread::sleep_for(200ms);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&press);
    program.loop.run_frame();
    EXPECT_GE(pressed - before, 150ms);
    // The press is handled before the frame's own step, so exactly one frame_time separates the
    // handler from the end of run_frame.
    EXPECT_EQ(program.stage.now() - pressed, frame_time);
}

} // namespace
} // namespace quiverly
