// Makes up for a release of the mouse button that never reached the window.
#include "platform/lost_release.h"

#include <SDL_syswm.h>

namespace quiverly {

void recover_lost_release([[maybe_unused]] SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0 ||
        SDL_GetWindowWMInfo(&window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XEvent event{};
    XButtonEvent& release = event.xbutton;
    release.type = ButtonRelease;
    release.button = Button1;
    release.window = system.info.x11.window;
    Display* server = system.info.x11.display;
    XQueryPointer(server, release.window, &release.root, &release.subwindow, &release.x_root, &release.y_root,
                  &release.x, &release.y, &release.state);
    if ((release.state & Button1Mask) == 0) {
        // It has to go through SDL, which would otherwise keep the mouse captured and drop the next press.
        // If the real release is on its way after all, that comes first and SDL ignores this one.
        XSendEvent(server, release.window, False, NoEventMask, &event);
        XSync(server, False);
    }
#endif
}

} // namespace quiverly
