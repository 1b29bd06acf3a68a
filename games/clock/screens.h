// The three screens of around the clock.
#pragma once

#include "board/match.h"

namespace quiverly::clock {

/// For two people, or with the computer on `comp_Side`.
std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side);

/// The game as two people play it, which is also what the tutorial teaches.
GameMaker lesson();

} // namespace quiverly::clock
