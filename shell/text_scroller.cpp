// A long text behind a window, scrolled by dragging it or the thumb of the bar beside it.
#include "shell/text_scroller.h"

namespace quiverly {

text_Scroller::text_Scroller(Stage& stage, Clip& white_bg)
    : stage_(stage), theoryText_(white_bg.at("theoryText")), mask_mc_(white_bg.at("mask_mc")),
      track_(white_bg.at("scrollbar_mc.bg")), scroller_mc_(white_bg.at("scrollbar_mc.scroller_mc")) {
    procedure();
}

void text_Scroller::procedure() {
    if (text_travel() == 0 || thumb_travel() == 0) {
        return; // there is nothing to scroll
    }
    text_limits_ = {theoryText_.x, theoryText_.y - text_travel(), theoryText_.x, theoryText_.y};
    thumb_limits_ = {scroller_mc_.x, scroller_mc_.y, scroller_mc_.x, scroller_mc_.y + thumb_travel()};
    init_scroll_y_ = scroller_mc_.y;
    theoryText_.on_press = [this] { content_down(); };
    scroller_mc_.on_press = [this] { scroller_mc_down(); };
    stage_.pointer.on_release.add(this, [this] { stage_up(); });
}

void text_Scroller::content_down() {
    stage_.pointer.start_drag(theoryText_, text_limits_);
    coupling_ = &text_Scroller::main_enter_2;
    stage_.on_frame.add(this, [this] { main_enter_2(); });
}

void text_Scroller::scroller_mc_down() {
    stage_.pointer.start_drag(scroller_mc_, thumb_limits_);
    coupling_ = &text_Scroller::main_enter;
    stage_.on_frame.add(this, [this] { main_enter(); });
}

void text_Scroller::stage_up() {
    if (coupling_ == nullptr) {
        return;
    }
    // Once more, or a move since the last frame would leave the two out of step.
    (this->*coupling_)();
    coupling_ = nullptr;
    stage_.on_frame.remove(this);
    stage_.pointer.stop_drag(theoryText_);
    stage_.pointer.stop_drag(scroller_mc_);
}

void text_Scroller::main_enter() {
    theoryText_.y = mask_mc_.y - (scroller_mc_.y - track_.y) * text_travel() / thumb_travel();
}

void text_Scroller::main_enter_2() {
    scroller_mc_.y = init_scroll_y_ + (mask_mc_.y - theoryText_.y) * thumb_travel() / text_travel();
}

} // namespace quiverly
