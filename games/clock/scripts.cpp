// The computer's darts in around the clock.
#include "games/clock/scripts.h"

namespace quiverly::clock {
namespace {

using namespace regions;

/// Which of its two single areas each number is hit in.
constexpr std::array singles{s(20), u(19), s(18), u(17), u(16), s(15), u(14), u(13), s(12), u(11),
                             s(10), u(9),  s(8),  u(7),  u(6),  s(5),  u(4),  s(3),  u(2),  s(1)};

struct Stray {
    board_Region after; ///< the dart of the perfect game that it follows
    board_Region lands;
    comp_Level up_to_level;
};

constexpr std::array<Stray, 10> strays{{
    {t(20), s(1), 1},
    {t(18), u(4), 2},
    {t(16), t(7), 3},
    {t(14), d(11), 2},
    {s(10), d(5), 1},
    {t(8), t(11), 3},
    {t(6), d(10), 2},
    {d(5), u(13), 1},
    {t(2), s(15), 3},
    {outer_bull, s(20), 2},
}};

} // namespace

std::vector<board_Region> script_for(comp_Level level) {
    std::vector<board_Region> script;
    const auto add = [&](board_Region perfect) {
        script.push_back(perfect);
        for (const Stray& stray : strays) {
            if (stray.after == perfect && level <= stray.up_to_level) {
                script.push_back(stray.lands);
            }
        }
    };
    for (const board_Region single : singles) {
        add(single);
        add(t(single.number));
        add(d(single.number));
    }
    add(outer_bull);
    add(inner_bull);
    return script;
}

} // namespace quiverly::clock
