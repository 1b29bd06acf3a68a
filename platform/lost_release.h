// Makes up for a release of the mouse button that never reached the window.
#pragma once

#include <SDL.h>

namespace quiverly {

/// X11 tells a window nothing of a button that is let go while it is minimised or on another desktop.
/// If SDL holds the left button to be down and it is not, this has SDL report its release, at the last
/// place where it saw the mouse. Elsewhere than on X11 it does nothing.
void recover_lost_release(SDL_Window& window);

} // namespace quiverly
