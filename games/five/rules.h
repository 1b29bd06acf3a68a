// 501: count down to exactly nothing, and finish on a double.
#pragma once

#include "board/region.h"

#include <string>

namespace quiverly::five {

inline constexpr int start_total = 501;
/// The least that a dart may leave without finishing.
inline constexpr int min_Left = 4;

/// A dart counts if it leaves a total that can still be finished, or finishes in the double ring; the
/// inner bull is no double here. Any other is a `void_Dart`: it scores nothing, and the turn goes on.
constexpr bool counts(int total, board_Region hit) {
    const int left = total - hit.value();
    return left >= min_Left || (left == 0 && hit.ring == Ring::double_ring);
}

/// What a throw slot says of a dart, void or not: "20", "20D", "20T", "25", "50", or "0" for a miss.
inline std::string slot_text(Hit hit) {
    if (!hit) {
        return "0";
    }
    const std::string num = std::to_string(hit->is_bull() ? hit->value() : hit->number);
    if (hit->ring == Ring::double_ring) {
        return num + "D";
    }
    return hit->ring == Ring::triple_ring ? num + "T" : num;
}

} // namespace quiverly::five
