// Keeps a window showing a stage, with as little drawing as will do.
#pragma once

#include "platform/painter.h"
#include "platform/window.h"

namespace quiverly {

class Display {
public:
    Display(Window& window, const Stage& stage, const Gallery& gallery);

    /// Draws the stage if it looks different from what the window shows. True if it drew.
    bool refresh();
    /// The window has lost its picture.
    void invalidate() { stale_ = true; }
    /// The device has lost its textures too.
    void rebuild();

    /// Rasterises one more of the pictures that are yet to be shown. False once all are ready.
    bool prepare_next();

    [[nodiscard]] std::size_t frames_drawn() const { return frames_drawn_; }
    [[nodiscard]] std::size_t prints_made() const { return painter_.print_count(); }

private:
    Window& window_;
    const Stage& stage_;
    const Gallery& gallery_;
    Painter painter_;
    DisplayList shown_;
    DisplayList next_;
    std::vector<Print> unprepared_;
    bool stale_ = true;
    std::size_t frames_drawn_ = 0;
};

} // namespace quiverly
