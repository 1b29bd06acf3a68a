// Around the clock on a screen: the lit targets and the judging of a dart.
#include "games/clock/game.h"

#include "games/clock/scripts.h"

namespace quiverly::clock {

// Keeps each side's marks and shows them on the board. on_arming lights the regions that needs()
// accepts, and rule_Step puts the same question to a landed dart before it advances the marks, so
// lighting and judging agree.
bool ClockGame::rewinds(board_Region region) const {
    return rewind_ == Rewind::all ? !region.is_bull() : region.is_single();
}

void ClockGame::rewind_regions() const {
    for (const board_Region region : board_.regions()) {
        if (rewinds(region)) {
            board_[region].rewind();
            board_[region].rewind_animation();
        }
    }
}

void ClockGame::reset() {
    marks_ = {};
    if (rewind_ == Rewind::all) {
        rewind_regions();
    }
}

void ClockGame::on_arming(player_Side side) {
    for (const board_Region region : board_.regions()) {
        const bool lit = needs(marks_[side], region);
        board_[region].set_shown(lit);
        // Bulls are rewound at each arming, lit or not.
        if (lit || region.is_bull()) {
            board_[region].rewind();
        }
        if (lit && rewinds(region)) {
            board_[region].rewind_animation();
        }
    }
}

Hit ClockGame::aim_Choice(comp_Level level, int Count) {
    return script_entry(script_for(level), Count);
}

hit_Result ClockGame::rule_Step(const Dart& dart) {
    if (!dart.hit) {
        return hit_Result::miss;
    }
    const board_Region region = *dart.hit;
    if (!needs(marks_[dart.side], region)) {
        return hit_Result::wrong;
    }
    // With the single and double of 20 made, a triple 20 moves the side to 19 with its marks
    // cleared; finishing 1 leads to 0, the bulls.
    marks_[dart.side] = after_dart(marks_[dart.side], region);
    // The number comes from the dart, as the marks may already have moved on.
    if (region.is_single()) {
        // The two single areas are one target, so both answer.
        board_[regions::s(region.number)].play_animation();
        board_[regions::u(region.number)].play_animation();
    }
    return hit_Result::good;
}

} // namespace quiverly::clock
