// The display: the tree of clips, and the time, touches and keys that drive it.
#pragma once

#include "scene/pointer.h"
#include "scene/tweens.h"

namespace quiverly {

enum class SystemKey : std::uint8_t { back, home };

/// One unit of the stage is one device pixel, counted from the top left corner.
class Stage {
public:
    Stage(std::unique_ptr<Clip> root, Size size);

    [[nodiscard]] Clip& root() const { return *root_; }
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Time now() const { return timers.now(); }
    [[nodiscard]] Time until_next_frame() const { return next_frame_ - now(); }

    /// Nothing is due, moving in sight or held, so until the next touch or key nothing will be seen to
    /// change.
    [[nodiscard]] bool at_rest() const {
        return timers.empty() && tweens.empty() && !pointer.is_down() && !projector_.plays_in_sight();
    }

    /// Runs the timers and display frames of the next `span`, timers first where they coincide.
    void advance(Time span);
    /// False if nobody answers the keys, which leaves them to the system.
    bool press_key(SystemKey key) const;

private:
    Projector projector_;
    std::unique_ptr<Clip> root_;
    Size size_;
    Time next_frame_ = frame_time;

public:
    Timers timers;
    Tweens tweens{timers};
    Pointer pointer;
    Watchers on_frame; ///< after that frame's clips and tweens have moved
    std::function<void(SystemKey)> on_key;
};

} // namespace quiverly
