// Keeps a window showing a stage, with as little drawing as will do.
#include "platform/display.h"

namespace quiverly {

Display::Display(Window& window, const Stage& stage, const Gallery& gallery)
    : window_(window), stage_(stage), gallery_(gallery), painter_(window.renderer(), gallery) {
    rebuild();
}

void Display::rebuild() {
    window_.forget_textures();
    painter_.forget_textures();
    invalidate();
    // The largest come off the back first: each is held twice while it is made, best while memory is low.
    unprepared_ = all_prints(stage_.root());
    std::ranges::sort(unprepared_, {}, [this](const Print& print) {
        return Transform{{}, print.scale}(gallery_[print.picture].box()).area();
    });
}

bool Display::prepare_next() {
    if (unprepared_.empty()) {
        return false;
    }
    painter_.prepare(unprepared_.back());
    unprepared_.pop_back();
    return true;
}

bool Display::refresh() {
    list_sprites(stage_, next_);
    if (!stale_ && next_ == shown_) {
        return false;
    }
    const bool whole = stale_ || !window_.keeps_its_picture();
    const Rect area = whole ? rect_of(stage_.size()) : painter_.changed_area(shown_, next_);
    window_.present([&] { painter_.paint(next_, area); });
    shown_.swap(next_);
    stale_ = false;
    ++frames_drawn_;
    return true;
}

} // namespace quiverly
