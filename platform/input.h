// The one place where SDL's events become the stage's touches and keys.
#pragma once

#include "scene/stage.h"

#include <SDL.h>

namespace quiverly {

/// Hands a finger, left-button or key event to the stage and ignores any other. False if it was a
/// phone's Back key that nobody answered, which by the system's own custom leaves the program.
bool deliver_input(const SDL_Event& event, Stage& stage);

/// Where an event of the mouse took place, in the stage's pixels.
template <typename MouseEvent>
Point mouse_position(const MouseEvent& event) {
    return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

} // namespace quiverly
