// The scene's unit of time. Time is an input: nothing here reads a clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace quiverly {

using namespace std::chrono_literals;

/// Thirds of a microsecond, in which both a millisecond and a display frame are whole numbers.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;
using Milliseconds = std::chrono::duration<double, std::milli>;

inline constexpr Time frame_time = Time{1s} / 60;

} // namespace quiverly
