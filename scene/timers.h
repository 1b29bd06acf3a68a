// Delayed steps, and the time that they count from.
#pragma once

#include "scene/game_time.h"

#include <functional>
#include <map>

namespace quiverly {

/// Steps run by due time, then in the order set. One that is set by a step counts from that step's due time.
class Timers {
public:
    [[nodiscard]] Time now() const { return now_; }
    [[nodiscard]] bool empty() const { return timers_.empty(); }
    [[nodiscard]] bool pending(const void* owner) const;

    void after(Time delay, std::function<void()> step, const void* owner = nullptr);
    /// Repeats until its owner cancels it.
    void every(Time interval, const std::function<void()>& step, const void* owner);
    void cancel(const void* owner);

    void run_until(Time end);

private:
    struct Timer {
        std::function<void()> step;
        const void* owner;
    };
    std::multimap<Time, Timer> timers_;
    Time now_{};
};

/// The steps that one owner has set and that have not run yet.
class PendingSteps {
public:
    explicit PendingSteps(Timers& timers) : timers_(timers) {}
    PendingSteps(const PendingSteps&) = delete;
    PendingSteps& operator=(const PendingSteps&) = delete;
    ~PendingSteps() { discard(); }

    void after(Time delay, std::function<void()> step) { timers_.after(delay, std::move(step), this); }
    void every(Time interval, const std::function<void()>& step) { timers_.every(interval, step, this); }
    void discard() { timers_.cancel(this); }
    [[nodiscard]] bool any() const { return timers_.pending(this); }

private:
    Timers& timers_;
};

} // namespace quiverly
