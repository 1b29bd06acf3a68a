// Properties of clips that are on their way to a value.
#pragma once

#include "scene/clip.h"
#include "scene/timers.h"

namespace quiverly {

class Tweens {
public:
    explicit Tweens(const Timers& timers) : timers_(timers) {}

    /// Ends exactly on `target`, and replaces any tween of the same property.
    void to(Clip& clip, Property property, double target, Time length, Ease ease = Ease::sine_in_out);
    /// Hides the clip once it is transparent.
    void fade_out(Clip& clip, Time length);
    /// Opens a round window on the clip from its centre.
    void iris_Reveal(Clip& clip);
    /// Leaves the clip where its tweens have brought it, with no iris.
    void cancel(Clip& clip);

    void advance();
    [[nodiscard]] bool empty() const { return tweens_.empty(); }

private:
    struct Tween {
        Clip* clip;
        Property property;
        double from;
        double to;
        Time start;
        Time length;
        Ease ease;
        bool hides = false;
    };

    const Timers& timers_;
    std::vector<Tween> tweens_;
};

} // namespace quiverly
