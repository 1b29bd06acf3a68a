// Timings, in milliseconds, and their percentiles.
#pragma once

#include "scene/game_time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quiverly::bench {

using Clock = std::chrono::steady_clock;

class Stopwatch {
public:
    /// The time since the last lap.
    double lap() {
        const Clock::time_point now = Clock::now();
        return Milliseconds(now - std::exchange(start_, now)).count();
    }

private:
    Clock::time_point start_ = Clock::now();
};

using Samples = std::vector<double>;

inline double percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

} // namespace quiverly::bench
