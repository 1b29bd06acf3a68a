// Takes the real game through every view and screen, and times each frame that it draws.
#pragma once

#include "app/windowed_game.h"
#include "tools/bench/samples.h"
#include "tools/harness/player.h"

namespace quiverly::bench {

/// Game time runs as fast as frames can be drawn.
class Workout {
public:
    explicit Workout(WindowedGame& program);

    /// Each of these starts and ends on the home screen.
    void visit_panels();
    void play_all_screens();
    /// Whole games on the nine screens in turn, of which only a few frames are drawn.
    void play_quickly(int games);

    std::map<game_Kind, Samples> drag_frames;
    std::map<std::string, Samples> other_frames; ///< by what was showing

private:
    void play_screen(const game_Screen& screen);
    void drag_about();
    void play_out(const game_Screen& screen);
    void watch(std::string view, Time span);
    void draw_frame();

    WindowedGame& program_;
    Player seen_;
    Player unseen_; ///< gets through the long middle of a game without drawing it
    Stopwatch stopwatch_;
    Samples* timings_ = nullptr;
};

} // namespace quiverly::bench
