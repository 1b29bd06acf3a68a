// Draws a stage without a window.
#pragma once

#include "platform/painter.h"

namespace quiverly {

class Snapshot {
public:
    Snapshot(const Stage& stage, const Gallery& gallery);

    /// Brings the picture up to date with the stage.
    void take();
    [[nodiscard]] SDL_Color pixel(Point at) const;
    /// Throws if the file cannot be written.
    void save_png(const std::string& path) const;

private:
    const Stage& stage_;
    Surface surface_;
    Renderer renderer_;
    Painter painter_;
    DisplayList shown_;
};

} // namespace quiverly
