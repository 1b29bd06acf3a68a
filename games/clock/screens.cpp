// The three screens of around the clock.
#include "games/clock/screens.h"

#include "games/clock/game.h"

namespace quiverly::clock {
namespace {

// Builds the around the clock screens from one table. make_screen picks the row by the computer's
// side, copies it into the traits, and hands Match a maker for the game; lesson gives out the
// maker of the first row alone.
struct Row {
    const char* name;
    std::optional<player_Side> comp_Side;
    Fit board_fit;
    bool rewinds_banners;
    Rewind rewind;
};

// clang-format off
constexpr std::array<Row, 3> rows{{
    // name                computer            board              rewinds banners, regions
    {"Clock_Bg",           {},                 Fit::board_Centre, false,           Rewind::all},
    {"Comp_clock_Bg",      player_Side::right, Fit::board_Centre, true,            Rewind::singles},
    {"Comp_play_clock_Bg", player_Side::left,  Fit::board_Across, true,            Rewind::singles},
}};
// clang-format on

GameMaker game_of(const Row& row) {
    // The rewind rule is captured by value, so the maker does not depend on the row.
    return
        [rewind = row.rewind](const GameParts& parts) { return std::make_unique<ClockGame>(parts, rewind); };
}

} // namespace

std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side) {
    // The result is dereferenced unchecked, so the table must keep a row for no computer, for
    // right and for left.
    const Row& row = *std::ranges::find(rows, comp_Side, &Row::comp_Side);
    const ScreenTraits traits{
        .name = row.name,
        .game = game_Kind::clock,
        .comp_Side = row.comp_Side,
        .board = {.fit = row.board_fit},
        .pickup_Delay = 500ms,
        .win_step = WinStep::after_display,
        .win_delay = {dart_Delay, dart_Delay},
        .rewinds_banners = row.rewinds_banners,
    };
    return std::make_unique<Match>(shell, traits, game_of(row));
}

GameMaker lesson() {
    // The two-person row has to stay first in the table.
    return game_of(rows.front());
}

} // namespace quiverly::clock
