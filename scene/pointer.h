// Turns fingers into presses, releases, taps, swipes and drags.
#pragma once

#include "scene/clip.h"
#include "scene/watchers.h"

namespace quiverly {

using FingerId = std::int64_t;

/// The first finger down is the pointer; others are ignored until it lifts.
class Pointer {
public:
    /// A vertical move of `swipe_distance` device pixels makes a swipe.
    Pointer(Clip& root, double swipe_distance) : root_(root), swipe_distance_(swipe_distance) {}

    /// Runs on a release anywhere, whether or not the clips there take touches.
    Watchers on_release;

    void down(Point at, FingerId finger = 0);
    void move(Point to, FingerId finger = 0);
    void up(Point at, FingerId finger = 0);

    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] bool is_down() const { return touch_.has_value(); }
    /// The control that a release now would tap, if any.
    [[nodiscard]] const Clip* held() const;
    /// Whether a touch at `point` would reach a control.
    [[nodiscard]] bool finds_control(Point point) const;

    /// The clip follows the pointer at its present offset, its origin kept inside `limits` if given.
    void start_drag(Clip& clip, std::optional<Rect> limits = {});
    void stop_drag(const Clip& clip);

private:
    struct Touch {
        FingerId finger;
        Point start;
        Clip* pressed; ///< null if it landed on nothing, and once it has become a swipe
    };
    struct Drag {
        Clip* clip;
        Point offset;
        std::optional<Rect> limits;
    };

    [[nodiscard]] bool follows(FingerId finger) const { return touch_ && touch_->finger == finger; }
    [[nodiscard]] Clip* tappable_under_both(Clip* pressed) const;
    [[nodiscard]] Point position_beside(const Clip& clip) const;
    void test_for_swipe(Touch& touch) const;

    Clip& root_;
    double swipe_distance_;
    Point position_;
    std::optional<Touch> touch_;
    std::optional<Drag> drag_;
};

} // namespace quiverly
