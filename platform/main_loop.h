// Feeds real time and input to a stage and keeps it on display.
#pragma once

#include "platform/display.h"

namespace quiverly {

class MainLoop {
public:
    MainLoop(Window& window, Stage& stage, Display& display)
        : window_(window), stage_(stage), display_(display) {}

    /// Sleeps until a display frame is due, takes the input, then runs and draws it. False once the program
    /// is to end.
    bool run_frame();

private:
    using Clock = std::chrono::steady_clock;

    /// Returns how much time the stage is to run after the input.
    Time wait_for_frame();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);

    Window& window_;
    Stage& stage_;
    Display& display_;
    Clock::time_point last_frame_ = Clock::now();
    Point mouse_{-1, -1};
    bool in_sight_ = true;
    bool dozing_ = false; ///< nothing can be seen to change but by input, so frames are run in batches
    bool running_ = true;
};

} // namespace quiverly
