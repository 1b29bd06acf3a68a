// The window, which stands for the device's screen.
#include "platform/window.h"

#include "platform/hush.h"

namespace quiverly {
namespace {

void set_hints() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A desktop that is asked to step aside turns off the effects of all its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The software renderer is for machines without a GPU, so it must not reach for one to present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// With no display SDL falls back on a driver that shows nothing, which is of use only if asked for.
bool shows_nothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

Size default_size(bool fullscreen) {
    SDL_Rect desktop{0, 0, 1280, 960};
    if (fullscreen) {
        SDL_GetDisplayBounds(0, &desktop);
        return {desktop.w, desktop.h};
    }
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::min(desktop.w / 4, desktop.h / 3) * 9 / 10;
    return {4 * unit, 3 * unit};
}

/// Centred, unless that would put the title bar out of reach above the desktop.
int top_for(Size size) {
    SDL_Rect display{};
    SDL_Rect usable{};
    SDL_GetDisplayBounds(0, &display);
    SDL_GetDisplayUsableBounds(0, &usable);
    return std::max(display.y + (display.h - size.height) / 2, usable.y);
}

/// The largest area in `size` of a shape that the artwork is drawn for: from 5:4 to 43:18.
Size supported_part(Size size) {
    return {std::min(size.width, size.height * 43 / 18), std::min(size.height, size.width * 4 / 5)};
}

} // namespace

Window::Window(const std::string& title, const WindowOptions& options) {
    set_hints();
    const Hush hush;
    if (!video_.emplace(SDL_INIT_VIDEO).running() || shows_nothing()) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    const Size size = options.size.value_or(default_size(options.fullscreen));
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    window_.reset(made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, top_for(size), size.width,
                                        size.height, flags),
                       "open a window"));
    // SDL tries the GPU's renderers first and its own software last.
    renderer_.reset(made(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window"));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_RenderSetVSync(renderer_.get(), software_ ? 0 : 1);
    SDL_ShowWindow(window_.get());
    SDL_StopTextInput();
    screen_size_ = supported_part(output_size());
    // From here on SDL maps the mouse and fingers to the screen's pixels.
    SDL_RenderSetLogicalSize(renderer_.get(), screen_size_.width, screen_size_.height);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Size Window::output_size() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Window::set_icon(const Picture& icon) {
    const double scale = 128 / icon.box().width();
    SDL_SetWindowIcon(window_.get(), icon.rasterise({scale, scale}).pixels.get());
}

void Window::show_hand_cursor(bool hand) {
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) {
        SDL_SetCursor(wanted);
    }
}

void Window::present(const std::function<void()>& paint) {
    SDL_Renderer* renderer = renderer_.get();
    if (output_size() == screen_size_) {
        canvas_.reset();
        paint();
    } else {
        // Scaling the finished picture, not each sprite, leaves no seams between them.
        if (!canvas_) {
            canvas_.reset(made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                                 screen_size_.width, screen_size_.height),
                               "draw in the letterboxed window"));
            SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
        }
        SDL_SetRenderTarget(renderer, canvas_.get());
        paint();
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

} // namespace quiverly
