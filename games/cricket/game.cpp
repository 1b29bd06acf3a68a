// Cricket on a screen: the two tallies, the points, and what the computer remembers.
#include "games/cricket/game.h"

namespace quiverly::cricket {
namespace {

// Plays Cricket with the tally clips as its record of marks: mark_Step writes their frames, and
// tally reads them back for has_won and the computer's aim. rule_Step judges a landing and notes
// it in the lists, but changes neither marks nor points, so has_won sees a dart once mark_Step has
// run.
PerTarget<Clip*> find_tally(Clip& show) {
    PerTarget<Clip*> clips{};
    for (const Target target : targets) {
        clips[target] = &show.at(target == bull ? "Mc_b" : "mc" + std::to_string(target), dead_Number);
    }
    return clips;
}

} // namespace

CricketGame::CricketGame(const GameParts& parts, std::optional<player_Side> comp_Side, FallbackChain chain)
    : tally_clips_(per_side(
          [&parts](player_Side side) { return find_tally(parts.screen.at(name_of(side) + "_show")); })),
      scr_txt_(parts.screen.at("win_Mc.scr_txt")), comp_Side_(comp_Side), chain_(chain) {
    place(parts.placements, parts.screen, Fit::fit_Width, {"left_show", "right_show"});
}

mark_Tally CricketGame::tally(player_Side side) const {
    mark_Tally frames{};
    // Clips and frames share the order of `targets`, so each frame lands at its own target.
    std::ranges::transform(tally_clips_[side].values, frames.values.begin(), &Clip::frame);
    return frames;
}

void CricketGame::reset() {
    points_ = {};
    // This also refills the default order, which aiming and pruning use up.
    lists_ = {};
    for (const player_Side side : both_sides) {
        for (Clip* clip : tally_clips_[side].values) {
            clip->stop_at(no_marks);
        }
    }
}

/// Level 1 throws triples, and so is harder to beat than level 2.
Hit CricketGame::aim_Choice(comp_Level level, int Count) {
    if (level < level_count) {
        return script_entry(script_in(level == 1 ? Ring::triple_ring : Ring::double_ring), Count);
    }
    return comp_Side_ ? lists_.list_Aim(chain_, tally(other(*comp_Side_)), tally(*comp_Side_)) : Hit{};
}

hit_Result CricketGame::rule_Step(const Dart& dart) {
    const auto target = target_of(dart.hit);
    if (!target) {
        // A dart in 7 is on the board but in no target, so it is unshown and not a miss.
        return dart.hit ? hit_Result::unshown : hit_Result::miss;
    }
    if (comp_Side_) {
        lists_.record(dart.side == comp_Side_ ? Whose::computer : Whose::person, *target);
    }
    return hit_Result::good;
}

void CricketGame::mark_Step(const Dart& dart) {
    if (!dart.hit || !target_of(dart.hit)) {
        return;
    }
    Clip& thrower = *tally_clips_[dart.side][dart.hit->number];
    Clip& opponent = *tally_clips_[other(dart.side)][dart.hit->number];
    // A triple 20 from frame 3 with the opponent open leaves 3 + 3 - 4 = 2 spare marks: the
    // thrower closes and scores 40. Had the opponent closed it, both would go to frame 5 for no
    // points.
    const Marking marking = mark(thrower.frame(), opponent.frame(), *dart.hit);
    thrower.stop_at(marking.thrower);
    opponent.stop_at(marking.opponent);
    points_[dart.side] += marking.points;
}

bool CricketGame::has_won(player_Side side) const {
    // Level points are enough once all seven targets are closed.
    return wins(tally(side), points_[side], points_[other(side)]);
}

} // namespace quiverly::cricket
