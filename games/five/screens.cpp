// The three screens of 501.
#include "games/five/screens.h"

#include "games/five/game.h"

namespace quiverly::five {
namespace {

// Builds a 501 match from the side that the computer plays, if any. A constant table holds what
// differs between the screens, and make_screen picks a row, adds the traits that all of them share
// and hands Match a function that creates the FiveGame once its parts exist.
struct Row {
    const char* name;
    std::optional<player_Side> comp_Side;
    Ring first_bull;
    PerSide<Time> win_delay;
    bool rewinds_banners;
    bool display_hides_dart;
};

// clang-format off
constexpr std::array<Row, 3> rows{{
    // name               computer            tested first      win delay         rewinds  hides
    //                                                          left    right     banners  the dart
    {"Five_Bg",           {},                 Ring::outer_bull, {1000ms, 1000ms}, false,   false},
    {"Five_comp_Bg",      player_Side::right, Ring::inner_bull, {1000ms, 800ms},  true,    true},
    {"Five_play_comp_Bg", player_Side::left,  Ring::inner_bull, {1000ms, 800ms},  true,    false},
}};
// clang-format on

} // namespace

std::unique_ptr<Match> make_screen(app_Shell& shell, std::optional<player_Side> comp_Side) {
    // An empty comp_Side equals only the empty one in the first row. The rows cover empty, right
    // and left, and the result is dereferenced unchecked, so each of these values must keep its
    // row.
    const Row& row = *std::ranges::find(rows, comp_Side, &Row::comp_Side);
    // Both sides test the hits in the same order; only the bull that comes first depends on the
    // row.
    const hit_Order order{.bulls_after_number = 1, .first_bull = row.first_bull};
    const ScreenTraits traits{
        .name = row.name,
        .game = game_Kind::five,
        .comp_Side = row.comp_Side,
        .board = {.hit_order = {order, order}},
        .pickup_Delay = 500ms,
        .win_step = WinStep::before_display,
        .win_delay = row.win_delay,
        .rewinds_banners = row.rewinds_banners,
        .display_hides_dart = row.display_hides_dart,
    };
    return std::make_unique<Match>(shell, traits,
                                   [](const GameParts& parts) { return std::make_unique<FiveGame>(parts); });
}

} // namespace quiverly::five
