// The three screens of Cricket.
#include "games/cricket/screens.h"

#include "games/cricket/game.h"

namespace quiverly::cricket {
namespace {

// Builds the Cricket screens from one table, whose rows differ in bull names, win delay, touch
// after the display step and the chain for level 3. make_screen finds the row by the computer's
// side and splits it: the traits go to Match, and the side and chain to the game.
struct Row {
    const char* name;
    std::optional<player_Side> comp_Side;
    BullNames bull_names;
    Time win_delay;
    bool display_enables_touch;
    FallbackChain chain;
};

// clang-format off
constexpr std::array<Row, 3> rows{{
    // name                  computer            bulls             win    display      level 3 falls back on
    //                                                             delay  enables touch
    {"Cricket_Bg",           {},                 long_bull_names,  0ms,   false,       {}},
    {"Cricket_comp_Bg",      player_Side::right, short_bull_names, 200ms, false,       chain_when_second},
    {"Cricket_play_comp_Bg", player_Side::left,  short_bull_names, 200ms, true,        chain_when_first},
}};
// clang-format on

} // namespace

std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side) {
    const Row& row = *std::ranges::find(rows, comp_Side, &Row::comp_Side);
    // Both sides test the bulls after number 20, the left side beginning with the outer bull and
    // the right with the inner.
    const ScreenTraits traits{
        .name = row.name,
        .game = game_Kind::cricket,
        .comp_Side = row.comp_Side,
        .board = {.bull_names = row.bull_names,
                  .hit_order = {.left = {highest_number, Ring::outer_bull},
                                .right = {highest_number, Ring::inner_bull}}},
        .pickup_Delay = 1000ms,
        .win_step = WinStep::in_win_test,
        .win_delay = {row.win_delay, row.win_delay},
        .rewinds_banners = true,
        .display_enables_touch = row.display_enables_touch,
    };
    // Capturing by reference holds because the row lives in the static table; a local copy would
    // be gone when the maker ran later.
    return std::make_unique<Match>(shell, traits, [&row](const GameParts& parts) {
        return std::make_unique<CricketGame>(parts, row.comp_Side, row.chain);
    });
}

} // namespace quiverly::cricket
