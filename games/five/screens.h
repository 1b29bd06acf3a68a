// The three screens of 501.
#pragma once

#include "board/match.h"

namespace quiverly::five {

/// For two people, or with the computer on `comp_Side`.
std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side);

} // namespace quiverly::five
