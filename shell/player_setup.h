// The two sides, and what the players choose for them before a game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quiverly {

/// The left side throws first in every round.
enum class player_Side : std::uint8_t { left, right };

inline constexpr std::array both_sides{player_Side::left, player_Side::right};

constexpr player_Side other(player_Side side) {
    return side == player_Side::left ? player_Side::right : player_Side::left;
}

/// As it stands in the artwork's names: `arr_left_1`, `right_box`.
inline std::string name_of(player_Side side) {
    return side == player_Side::left ? "left" : "right";
}

template <typename Value>
struct PerSide {
    Value left;
    Value right;

    constexpr Value& operator[](player_Side side) { return side == player_Side::left ? left : right; }
    constexpr const Value& operator[](player_Side side) const {
        return side == player_Side::left ? left : right;
    }
};

/// The two values that `make(side)` gives.
template <typename Make>
auto per_side(Make make) {
    return PerSide<decltype(make(player_Side::left))>{make(player_Side::left), make(player_Side::right)};
}

/// In the order of the game list.
enum class game_Kind : std::uint8_t { five = 1, clock, cricket };

/// These three are also frame numbers, in every clip that shows one.
using dart_Colour = int;
using player_Kind = int;
using comp_Level = int;

inline constexpr int colour_count = 4;
inline constexpr int kind_count = 3;
inline constexpr int level_count = 3;
/// Kinds 1 and 2 are people.
inline constexpr player_Kind computer_kind = 3;

struct SideSetup {
    dart_Colour Arr_Num = 0;
    player_Kind pla_Cur_Frame = 0;
};

/// Zero until it has first been chosen. The two sides never share a colour or a kind.
struct player_Setup {
    game_Kind menu_Num{};
    PerSide<SideSetup> sides;
};

} // namespace quiverly
