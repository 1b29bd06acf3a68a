// The computer's darts in around the clock.
#pragma once

#include "board/region.h"
#include "shell/player_setup.h"

#include <vector>

namespace quiverly::clock {

/// A perfect game of 62 darts with 10, 7 or 3 stray ones among them. It ends with the winning dart.
std::vector<board_Region> script_for(comp_Level level);

} // namespace quiverly::clock
