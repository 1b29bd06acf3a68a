// What can move about a clip, and the curves that move it.
#pragma once

#include "scene/geometry.h"

#include <cstdint>
#include <vector>

namespace quiverly {

struct Pose {
    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;
    double alpha = 1;
    double iris = 1; ///< how far a round window on the clip has opened; at 1 there is none
};

using Property = double Pose::*;

enum class Ease : std::uint8_t { linear, sine_in, sine_out, sine_in_out, strong_out, back_out };

/// The value a fraction `t` of the way from `from` to `to`; exactly `to` from 1 on.
double eased(double from, double to, double t, Ease ease);

/// One property's keyframes along its parent's frames.
struct Track {
    struct Key {
        double frame;
        double value;
        Ease ease; ///< of the way to this key
    };

    Property property = nullptr;
    std::vector<Key> keys; ///< at least one, in frame order

    [[nodiscard]] double at(int frame) const;
};

} // namespace quiverly
