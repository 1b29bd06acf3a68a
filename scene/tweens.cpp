// Properties of clips that are on their way to a value.
#include "scene/tweens.h"

namespace quiverly {

// Moves clip properties towards targets by the timers' clock. Starting a tween records the
// property's present value and time, after dropping any tween of that property, so a replaced move
// continues from where it stood. Each advance then computes the value afresh from the elapsed time
// and drops tweens that are over.
void Tweens::to(Clip& clip, Property property, double target, Time length, Ease ease) {
    std::erase_if(tweens_, [&](const Tween& old) { return old.clip == &clip && old.property == property; });
    tweens_.push_back({&clip, property, clip.*property, target, timers_.now(), length, ease});
}

void Tweens::fade_out(Clip& clip, Time length) {
    to(clip, &Pose::alpha, 0, length);
    // The tween just added is the last one. A later alpha tween replaces it, and the hiding with
    // it.
    tweens_.back().hides = true;
}

void Tweens::iris_Reveal(Clip& clip) {
    // Must come before the tween, which reads its starting value from the clip.
    clip.iris = 0;
    to(clip, &Pose::iris, 1, 2s, Ease::strong_out);
}

void Tweens::cancel(Clip& clip) {
    std::erase_if(tweens_, [&clip](const Tween& tween) { return tween.clip == &clip; });
    // An interrupted reveal would otherwise leave the window partly open.
    clip.iris = 1;
}

void Tweens::advance() {
    std::erase_if(tweens_, [now = timers_.now()](const Tween& tween) {
        const bool over = now - tween.start >= tween.length;
        // Testing for the end first means a zero length never divides; it lands on the target at
        // the next advance.
        const double t = over ? 1 : Milliseconds(now - tween.start) / Milliseconds(tween.length);
        tween.clip->*tween.property = eased(tween.from, tween.to, t, tween.ease);
        if (over && tween.hides) {
            tween.clip->visible = false;
        }
        return over;
    });
}

} // namespace quiverly
