// The three screens of Cricket.
#pragma once

#include "board/match.h"

namespace quiverly::cricket {

/// For two people, or with the computer on `comp_Side`.
std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side);

} // namespace quiverly::cricket
