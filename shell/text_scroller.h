// A long text behind a window, scrolled by dragging it or the thumb of the bar beside it.
#pragma once

#include "scene/stage.h"

namespace quiverly {

/// It keeps its position for the whole run.
class text_Scroller {
public:
    text_Scroller(Stage& stage, Clip& white_bg);

private:
    void procedure();
    void content_down();
    void scroller_mc_down();
    void stage_up();
    void main_enter();
    void main_enter_2();

    [[nodiscard]] double text_travel() const {
        return std::max(0.0, theoryText_.height() - mask_mc_.height());
    }
    [[nodiscard]] double thumb_travel() const {
        return std::max(0.0, track_.height() - scroller_mc_.height());
    }

    Stage& stage_;
    Clip& theoryText_;
    const Clip& mask_mc_;
    const Clip& track_;
    Clip& scroller_mc_;
    Rect text_limits_;
    Rect thumb_limits_;
    double init_scroll_y_ = 0;
    void (text_Scroller::*coupling_)() = nullptr; ///< moves whichever of the two is not held
};

} // namespace quiverly
