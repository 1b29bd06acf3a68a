// Cricket: three marks close a target, and further ones score while the opponent has it open.
#pragma once

#include "board/region.h"

#include <algorithm>
#include <array>

namespace quiverly::cricket {

/// A number from 15 to 20, or the bull.
using Target = int;
inline constexpr Target bull = 0;
inline constexpr std::array<Target, 7> targets{15, 16, 17, 18, 19, 20, bull};

/// A side's state on one target, which is the frame of its tally. Frames 1 to 3 are none to two marks.
using mark_Frame = int;
inline constexpr mark_Frame no_marks = 1;
inline constexpr mark_Frame closed = 4;
inline constexpr mark_Frame dead_Number = 5; ///< closed by both sides

/// One value for each of the seven targets.
template <typename Value>
struct PerTarget {
    std::array<Value, targets.size()> values;

    static constexpr std::size_t index(Target target) {
        return static_cast<std::size_t>(std::ranges::find(targets, target) - targets.begin());
    }
    constexpr Value& operator[](Target target) { return values.at(index(target)); }
    constexpr const Value& operator[](Target target) const { return values.at(index(target)); }
};

using mark_Tally = PerTarget<mark_Frame>;

constexpr bool is_open(mark_Frame frame) {
    return frame < closed;
}

/// The target that a dart is in, if it is in one.
constexpr std::optional<Target> target_of(Hit hit) {
    return hit && (hit->is_bull() || hit->number >= targets.front()) ? std::optional(hit->number)
                                                                     : std::nullopt;
}

/// Both sides' frames for one target after a dart, and what the dart scored.
struct Marking {
    mark_Frame thrower;
    mark_Frame opponent;
    int points;

    bool operator==(const Marking&) const = default;
};

/// `hit` is in a target, on which the two sides stood at `thrower` and `opponent`.
constexpr Marking mark(mark_Frame thrower, mark_Frame opponent, board_Region hit) {
    const int hit_Marks = hit.multiplier();
    const int spare_marks = thrower + hit_Marks - closed;
    if (spare_marks < 0) {
        return {thrower + hit_Marks, opponent, 0};
    }
    if (!is_open(opponent)) {
        return {dead_Number, dead_Number, 0};
    }
    return {closed, opponent, spare_marks * (hit.is_bull() ? bull_value : hit.number)};
}

constexpr bool wins(const mark_Tally& tally, int points, int opponent_points) {
    return std::ranges::none_of(tally.values, is_open) && points >= opponent_points;
}

} // namespace quiverly::cricket
