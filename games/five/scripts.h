// The computer's darts in 501: for each level a whole game, down to its finishing double.
#pragma once

#include "board/game.h"

namespace quiverly::five {

inline comp_Script script_for(comp_Level level) {
    using namespace regions;
    // clang-format off
    static constexpr std::array level_1{
        s(20), d(20), t(20),   s(20), t(20), u(20),   u(20), s(20), u(20),   s(20), u(20), s(20),
        u(20), s(20), u(20),   s(20), u(20), inner_bull,   s(1), t(15)};
    static constexpr std::array level_2{
        t(20), u(20), d(20),   s(20), t(20), d(20),   u(20), s(20), d(20),   s(20), u(20), s(20),
        u(20), inner_bull, u(1),   t(15)};
    static constexpr std::array level_3{
        d(20), t(20), d(20),   s(10), d(20), t(20),   d(20), u(10), d(20),   s(10), inner_bull, s(1),
        t(20)};
    // clang-format on
    return std::array<comp_Script, level_count>{level_1, level_2, level_3}.at(
        static_cast<std::size_t>(level - 1));
}

} // namespace quiverly::five
