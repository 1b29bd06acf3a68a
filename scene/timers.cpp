// Delayed steps, and the time that they count from.
#include "scene/timers.h"

#include <algorithm>

namespace quiverly {

bool Timers::pending(const void* owner) const {
    return std::ranges::any_of(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Timers::after(Time delay, std::function<void()> step, const void* owner) {
    timers_.emplace(now_ + delay, Timer{std::move(step), owner});
}

void Timers::every(Time interval, const std::function<void()>& step, const void* owner) {
    // The next tick is set first, so that the step can cancel it.
    const auto tick = [this, interval, step, owner] {
        every(interval, step, owner);
        step();
    };
    after(interval, tick, owner);
}

void Timers::cancel(const void* owner) {
    std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Timers::run_until(Time end) {
    while (!timers_.empty() && timers_.begin()->first <= end) {
        const auto due = timers_.extract(timers_.begin());
        now_ = due.key();
        due.mapped().step();
    }
    now_ = end;
}

} // namespace quiverly
