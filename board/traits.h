// Every way in which one screen of the engine differs from another. Each game keeps a table of these.
#pragma once

#include "board/region.h"
#include "scene/game_time.h"
#include "shell/layout.h"
#include "shell/player_setup.h"

namespace quiverly {

struct BullNames {
    const char* outer;
    const char* inner;
};

/// Beware: the *outer* bull is the one called double.
inline constexpr BullNames long_bull_names{"bullseye_mc_double", "bullseye_mc_single"};
inline constexpr BullNames short_bull_names{"s0", "b0"};

/// A landing point is tested against the numbers in rising order, and the first region to hold it
/// takes the dart. This says where the bulls come in, which matters only on a wire.
struct hit_Order {
    int bulls_after_number = 1;
    Ring first_bull = Ring::outer_bull;
};

struct BoardTraits {
    BullNames bull_names = long_bull_names;
    PerSide<hit_Order> hit_order{};
    Fit fit = Fit::board_Centre;
};

/// When a win is noticed, and where the win panel comes among the winning dart's steps.
enum class WinStep : std::uint8_t {
    before_display, ///< at the landing; the panel is set before the display step
    after_display,  ///< at the landing; the panel is set after the display step
    in_win_test,    ///< by a test that follows the display step, and sets the panel
};

struct ScreenTraits {
    const char* name;
    game_Kind game;
    std::optional<player_Side> comp_Side{};
    BoardTraits board{};
    Time pickup_Delay{}; ///< from the computer's arming to its pick-up
    WinStep win_step = WinStep::after_display;
    PerSide<Time> win_delay{};    ///< from the moment that side's win is noticed to the panel
    bool rewinds_banners = false; ///< a start or a reset stops both banner animations at their blank frame
    bool display_hides_dart = false;
    bool display_enables_touch = true;
};

} // namespace quiverly
