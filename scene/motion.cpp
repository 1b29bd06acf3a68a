// Easing curves and keyframe look-up.
#include "scene/motion.h"

namespace quiverly {
namespace {

// Track::at picks the two keyframes around a frame and eased blends their values, with curve
// bending the elapsed fraction; back_out runs past the target to about 1.1 near t = 0.58 before
// settling at 1.
double curve(double t, Ease ease) {
    using std::numbers::pi;
    constexpr double overshoot = 1.7;
    switch (ease) {
    case Ease::linear: break;
    case Ease::sine_in: return 1 - std::cos(t * pi / 2);
    case Ease::sine_out: return std::sin(t * pi / 2);
    case Ease::sine_in_out: return (1 - std::cos(t * pi)) / 2;
    case Ease::strong_out: return 1 - std::pow(1 - t, 5);
    case Ease::back_out: return 1 + (overshoot + 1) * std::pow(t - 1, 3) + overshoot * std::pow(t - 1, 2);
    }
    return t;
}

} // namespace

double eased(double from, double to, double t, Ease ease) {
    return t >= 1 ? to : from + (to - from) * curve(t, ease);
}

double Track::at(int frame) const {
    // The strict comparison makes the last of several keys on one frame win, and keeps the divisor
    // below above zero.
    const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    // Key frames are doubles, so this isn't integer division: between keys at 10 and 20, frame 15
    // gives 0.5.
    return eased(last.value, next->value, (frame - last.frame) / (next->frame - last.frame), next->ease);
}

} // namespace quiverly
