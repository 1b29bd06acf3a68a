// The one place where SDL's events become the stage's touches and keys.
#include "platform/input.h"

namespace quiverly {
namespace {

/// The mouse is one more finger, with an id that no real one has.
constexpr FingerId mouse = std::numeric_limits<FingerId>::min();

bool is_left_button(const SDL_MouseButtonEvent& event) {
    // SDL can report a touch as a mouse event too. Without the second test one tap could press
    // twice, as a finger and as the mouse.
    return event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID;
}

Point finger_position(const SDL_TouchFingerEvent& event, const Stage& stage) {
    // SDL gives a finger's place as a fraction of the window, so 0.5 on a stage 800 wide becomes
    // 400.
    return {double{event.x} * stage.size().width, double{event.y} * stage.size().height};
}

bool deliver_key(const SDL_KeyboardEvent& event, const Stage& stage) {
    // Repeats of a held key fall through to the default, so holding Back asks the stage once and
    // cannot end the program by repeating.
    switch (event.repeat != 0 ? SDLK_UNKNOWN : event.keysym.sym) {
    case SDLK_AC_BACK: return stage.press_key(SystemKey::back);
    // The stage's answer is dropped here, so an Escape that nobody takes leaves the program
    // running, unlike Back.
    case SDLK_ESCAPE: stage.press_key(SystemKey::back); break;
    case SDLK_AC_HOME: stage.press_key(SystemKey::home); break;
    default: break;
    }
    return true;
}

} // namespace

bool deliver_input(const SDL_Event& event, Stage& stage) {
    Pointer& pointer = stage.pointer;
    // Only the finger cases may read this, since the event is a union.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_KEYDOWN: return deliver_key(event.key, stage);
    case SDL_FINGERDOWN: pointer.down(finger_position(finger, stage), finger.fingerId); break;
    case SDL_FINGERMOTION: pointer.move(finger_position(finger, stage), finger.fingerId); break;
    case SDL_FINGERUP: pointer.up(finger_position(finger, stage), finger.fingerId); break;
    case SDL_MOUSEMOTION: pointer.move(mouse_position(event.motion), mouse); break;
    case SDL_MOUSEBUTTONDOWN:
        if (is_left_button(event.button)) {
            pointer.down(mouse_position(event.button), mouse);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (is_left_button(event.button)) {
            pointer.up(mouse_position(event.button), mouse);
        }
        break;
    default: break;
    }
    // MainLoop keeps this result as its running flag, so events ignored here must give true as
    // well.
    return true;
}

} // namespace quiverly
