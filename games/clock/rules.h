// Around the clock: every number from 20 down to 1 in single, double and triple, then the two bulls.
#pragma once

#include "board/region.h"

namespace quiverly::clock {

/// How far one side has come.
struct Marks {
    int Clock_Count = highest_number; ///< the number that it works on; 0 in its `bull_Phase`
    bool hit = false;                 ///< a single area of that number
    bool double_hit = false;          ///< its double ring
    bool triple = false;              ///< its triple ring
    bool outer_bull = false;
    bool inner_bull = false; ///< which wins

    [[nodiscard]] constexpr bool bull_Phase() const { return Clock_Count == 0; }
    bool operator==(const Marks&) const = default;
};

/// Whether a dart in `region` would count. These are also the regions that are lit.
constexpr bool needs(const Marks& marks, board_Region region) {
    const bool its_number = region.number == marks.Clock_Count;
    switch (region.ring) {
    case Ring::single_s:
    case Ring::single_u: return its_number && !marks.hit;
    case Ring::double_ring: return its_number && !marks.double_hit;
    case Ring::triple_ring: return its_number && !marks.triple;
    case Ring::outer_bull: return marks.bull_Phase() && !marks.outer_bull;
    case Ring::inner_bull: return marks.outer_bull;
    }
    return false;
}

constexpr Marks after_dart(Marks marks, board_Region region) {
    if (!needs(marks, region)) {
        return marks;
    }
    marks.hit |= region.is_single();
    marks.double_hit |= region.ring == Ring::double_ring;
    marks.triple |= region.ring == Ring::triple_ring;
    marks.outer_bull |= region.ring == Ring::outer_bull;
    marks.inner_bull |= region.ring == Ring::inner_bull;
    return marks.hit && marks.double_hit && marks.triple ? Marks{.Clock_Count = marks.Clock_Count - 1}
                                                         : marks;
}

} // namespace quiverly::clock
