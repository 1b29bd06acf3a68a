// Turns fingers into presses, releases, taps, swipes and drags.
#include "scene/pointer.h"

namespace quiverly {
namespace {

/// `clip` or its nearest ancestor that has `handler`.
template <typename Handler>
Clip* listener(Clip* clip, Handler Clip::* handler) {
    // Handlers sit on any level of the tree, so a touch on a child counts for the ancestor that
    // listens. The walk gives null for a null clip or when no ancestor has the handler.
    while (clip != nullptr && !(clip->*handler)) {
        clip = clip->parent();
    }
    return clip;
}

/// Runs a copy of the handler, which is then free to rewire its own clip.
template <typename Handler, typename... Arguments>
void deliver(Clip* touched, Handler Clip::* handler, Arguments... arguments) {
    if (const Clip* clip = listener(touched, handler)) {
        const Handler copy = clip->*handler;
        copy(arguments...);
    }
}

} // namespace

void Pointer::down(Point at, FingerId finger) {
    if (touch_) {
        return;
    }
    position_ = at;
    Clip* pressed = root_.touched_at(at);
    // Position and touch are both stored before on_press runs, because a handler that calls
    // start_drag measures its offset from position_.
    touch_ = Touch{finger, at, pressed};
    deliver(pressed, &Clip::on_press);
}

void Pointer::move(Point to, FingerId finger) {
    if (!follows(finger)) {
        return;
    }
    position_ = to;
    if (drag_) {
        // The finger is converted to the parent's coordinates before the offset is added, so the
        // limits are in those coordinates too.
        Point place = position_beside(*drag_->clip) + drag_->offset;
        if (const auto& limits = drag_->limits) {
            place = {std::clamp(place.x, limits->left, limits->right),
                     std::clamp(place.y, limits->top, limits->bottom)};
        }
        drag_->clip->move_to(place);
    }
    test_for_swipe(*touch_);
}

void Pointer::up(Point at, FingerId finger) {
    if (!follows(finger)) {
        return;
    }
    // The final position counts as a move first, so a release can itself complete a swipe, which
    // clears pressed and leaves nothing to tap.
    move(at, finger);
    Clip* tapped = tappable_under_both(touch_->pressed);
    // The tapped clip had to be found while the touch existed. Clearing it before the callbacks
    // lets them see the pointer as up; on_release watchers run ahead of the tap.
    touch_.reset();
    on_release.notify();
    deliver(tapped, &Clip::on_tap);
}

void Pointer::test_for_swipe(Touch& touch) const {
    const Point travel = position_ - touch.start;
    // With a swipe distance of 20, travel of (5, -24) is a swipe up, while (30, 24) is too
    // sideways to count.
    const bool far_and_vertical = std::abs(travel.y) >= std::max(swipe_distance_, std::abs(travel.x));
    if (Clip* swiped = listener(touch.pressed, &Clip::on_swipe); swiped != nullptr && far_and_vertical) {
        // Clearing pressed first means one touch swipes at most once and can no longer tap, even
        // if the clip is not shown and gets no call.
        touch.pressed = nullptr;
        if (swiped->shown()) {
            deliver(swiped, &Clip::on_swipe, travel.y > 0 ? Swipe::down : Swipe::up);
        }
    }
}

Clip* Pointer::tappable_under_both(Clip* pressed) const {
    Clip* control = listener(pressed, &Clip::on_tap);
    // Listeners are compared, not the touched clips, so sliding between two children of one button
    // still taps it.
    const bool still_on_it =
        control != nullptr && control == listener(root_.touched_at(position_), &Clip::on_tap);
    return still_on_it ? control : nullptr;
}

const Clip* Pointer::held() const {
    return touch_ ? tappable_under_both(touch_->pressed) : nullptr;
}

bool Pointer::finds_control(Point point) const {
    Clip* touched = root_.touched_at(point);
    return listener(touched, &Clip::on_tap) != nullptr || listener(touched, &Clip::on_press) != nullptr;
}

Point Pointer::position_beside(const Clip& clip) const {
    // The clip must have a parent, since it is the parent's transform that is undone.
    return clip.parent()->to_display().undo(position_);
}

void Pointer::start_drag(Clip& clip, std::optional<Rect> limits) {
    // With the clip at x 100 and the finger at 90 the offset is 10, so a finger at 120 puts the
    // clip at 130. The drag lasts until stop_drag; lifting the finger does not end it.
    drag_ = Drag{&clip, clip.position() - position_beside(clip), limits};
}

void Pointer::stop_drag(const Clip& clip) {
    if (drag_ && drag_->clip == &clip) {
        drag_.reset();
    }
}

} // namespace quiverly
