// Feeds real time and input to a stage and keeps it on display.
#include "platform/main_loop.h"

#include "platform/input.h"

#include <thread>

namespace quiverly {
namespace {

/// A longer backlog is dropped, so a game that was suspended goes on where it was.
constexpr Time longest_backlog = 250ms;

} // namespace

bool MainLoop::run_frame() {
    const auto due = last_frame_ + std::chrono::duration_cast<Clock::duration>(stage_.until_next_frame());
    // Input can only show in the next frame, so there is nothing to gain by waking for it sooner.
    std::this_thread::sleep_until(due);
    for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) {
        handle(event);
    }

    // Only whole frames are run, so what is drawn has always been through its frame's callbacks.
    const auto late = std::chrono::duration_cast<Time>(std::max(Clock::now() - due, Clock::duration{}));
    const Time backlog = late > longest_backlog ? Time{} : late - late % frame_time;
    last_frame_ =
        late > longest_backlog ? Clock::now() : due + std::chrono::duration_cast<Clock::duration>(backlog);
    stage_.advance(stage_.until_next_frame() + backlog);

    if (in_sight_ && running_) {
        display_.refresh();
        window_.show_hand_cursor(stage_.pointer.finds_control(mouse_));
        // The rest of the frame is spare. At the start it goes to pictures that are yet to be shown.
        while (Clock::now() < last_frame_ + frame_time && display_.prepare_next()) {
        }
    }
    return running_;
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: running_ = false; return;
    case SDL_WINDOWEVENT: handle(event.window); return;
    case SDL_APP_WILLENTERBACKGROUND: in_sight_ = false; return;
    case SDL_APP_DIDENTERFOREGROUND: in_sight_ = true; [[fallthrough]];
    case SDL_RENDER_TARGETS_RESET: display_.invalidate(); return;
    case SDL_RENDER_DEVICE_RESET: display_.rebuild(); return;
    case SDL_MOUSEMOTION: mouse_ = mouse_position(event.motion); [[fallthrough]];
    default: running_ = deliver_input(event, stage_);
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: in_sight_ = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        in_sight_ = true;
        display_.invalidate();
        break;
    default: break;
    }
}

} // namespace quiverly
