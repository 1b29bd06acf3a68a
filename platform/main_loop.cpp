// Feeds real time and input to a stage and keeps it on display.
#include "platform/main_loop.h"

#include "platform/input.h"

#include <thread>

namespace quiverly {
namespace {

/// Backlog beyond this is dropped, so a game that was suspended goes on where it was.
constexpr Time longest_backlog = 250ms;
constexpr std::chrono::milliseconds longest_doze = 500ms;

} // namespace

bool MainLoop::run_frame() {
    const Time span = wait_for_frame();
    window_.recover_lost_release();
    for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    stage_.advance(span);

    bool busy = false;
    if (in_sight_ && running_) {
        busy = display_.refresh();
        window_.show_hand_cursor(stage_.pointer.finds_control(mouse_));
        // The rest of the frame is spare. At the start it goes to pictures that are yet to be shown.
        while (display_.prepare_next()) {
            busy = true;
            if (Clock::now() > last_frame_ + frame_time) {
                break;
            }
        }
    }
    dozing_ = !busy && stage_.at_rest();
    return running_;
}

/// Only whole frames are run, so what is drawn has always been through its frame's callbacks.
Time MainLoop::wait_for_frame() {
    const auto real = [](Time span) { return std::chrono::duration_cast<Clock::duration>(span); };
    const Time to_next = stage_.until_next_frame();
    const Clock::time_point due = last_frame_ + real(to_next);
    if (dozing_) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest_doze.count()));
    }
    // Input can only show in the next frame, so there is nothing to gain by waking for it sooner.
    std::this_thread::sleep_until(due);

    const auto late = std::chrono::duration_cast<Time>(Clock::now() - due);
    const Time missed = late - late % frame_time;
    last_frame_ = due + real(missed);
    if (dozing_) {
        // Clips play on out of sight, and their frames came before the input that ends the doze.
        stage_.advance(std::min(missed, longest_doze + longest_backlog));
        return to_next;
    }
    return to_next + std::min(missed, longest_backlog);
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
