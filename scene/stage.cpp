// The order of things within a display frame.
#include "scene/stage.h"

namespace quiverly {
namespace {

// Steps the display through time, one frame at a time, up to the end of the given span. In each
// frame the timers run first, then clips, then tweens, and on_frame watchers last, so they see the
// finished positions. A long span runs each frame it covers in turn. The swipe distance scales
// with the display: a height of 960 gives 20 pixels.
constexpr double swipe_share_of_height = 1.0 / 48;

} // namespace

Stage::Stage(std::unique_ptr<Clip> root, Size size)
    : root_(std::move(root)), size_(size), pointer(*root_, size.height * swipe_share_of_height) {
    root_->go_live(projector_);
}

void Stage::advance(Time span) {
    const Time end = now() + span;
    for (; next_frame_ <= end; next_frame_ += frame_time) {
        timers.run_until(next_frame_);
        projector_.advance();
        tweens.advance();
        on_frame.notify();
    }
    // Timers due after the last frame still run, and the clock ends exactly on the span's end.
    timers.run_until(end);
}

bool Stage::press_key(SystemKey key) const {
    // The copy lets a handler replace on_key while it runs.
    const auto handler = on_key;
    if (handler) {
        handler(key);
    }
    return static_cast<bool>(handler);
}

} // namespace quiverly
