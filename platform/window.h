// The window, which stands for the device's screen.
#pragma once

#include "platform/lost_release.h"
#include "platform/picture.h"

#include <functional>

namespace quiverly {

struct WindowOptions {
    std::optional<Size> size; ///< by default the largest 4:3 that sits comfortably on the desktop
    bool fullscreen = false;
};

class Window {
public:
    /// Throws if there is no display.
    Window(const std::string& title, const WindowOptions& options);

    /// The screen's size in pixels: as much of the window as had a supported shape when it opened, however
    /// it is resized later.
    [[nodiscard]] Size screen_size() const { return screen_size_; }
    [[nodiscard]] SDL_Renderer& renderer() const { return *renderer_; }

    /// Whether what was last presented is still there to be painted over. A GPU promises no such thing.
    [[nodiscard]] bool keeps_its_picture() const {
        return software_ && !canvas_ && output_size() == screen_size_;
    }

    void set_icon(const Picture& icon);
    void show_hand_cursor(bool hand);
    /// If the left button has come up unbeknown to the window, its release joins the events after all.
    void recover_lost_release() { quiverly::recover_lost_release(*window_); }
    /// Shows what `paint` draws at the screen's size, letterboxed if the window has another.
    void present(const std::function<void()>& paint);
    /// For when the device has lost its textures.
    void forget_textures() { canvas_.reset(); }

private:
    [[nodiscard]] Size output_size() const;

    std::optional<Subsystem> video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Texture canvas_; ///< only while the window is not of the screen's size
    Handle<SDL_Cursor, SDL_FreeCursor> hand_;
    Size screen_size_;
    bool software_ = false;
};

} // namespace quiverly
