// 501 on a screen: the totals, the throw slots and the flying score.
#include "games/five/game.h"

#include "games/five/scripts.h"

namespace quiverly::five {
namespace {

// Keeps both players' remaining totals and turns each dart into what the screen shows. rule_Step
// tests the dart against the thrower's total, then either lowers the total and sends the value
// flying to that side's box, or shows the no-score tag. on_display ends both effects and writes
// the dart into its throw slot. has_won and Clock_Count read the same totals, so rule_Step must
// run before they reflect a dart.
constexpr Time score_flight = 1s;
constexpr double score_start_scale = 0.4;

} // namespace

FiveGame::FiveGame(const GameParts& parts)
    : tweens_(parts.stage.tweens), columns_(per_side([&parts](player_Side side) {
          // The column keeps a reference and pointers into the screen's clips, so the screen must
          // outlive the game.
          Clip& show = parts.screen.at(name_of(side) + "_show");
          return Column{parts.screen.at(name_of(side) + "_box"),
                        {&show.at("txt_1"), &show.at("txt_2"), &show.at("txt_3")}};
      })),
      anim_Mc_(parts.screen.at("anim_Mc")), txt_Mc_(anim_Mc_.at("txt_Mc")),
      no_score_(parts.screen.at("Arr_Mc.arrow_Mc.no_score")) {
    place(parts.placements, parts.screen, Fit::fit_Width, {"left_show", "right_show"});
}

void FiveGame::reset() {
    totals_ = {start_total, start_total};
    tweens_.cancel(anim_Mc_);
    anim_Mc_.visible = false;
    on_round_start();
}

void FiveGame::on_round_start() {
    for (const player_Side side : both_sides) {
        for (Clip* slot : columns_[side].throw_Slot) {
            slot->set_text("0");
        }
    }
}

Hit FiveGame::aim_Choice(comp_Level level, int Count) {
    return script_entry(script_for(level), Count);
}

hit_Result FiveGame::rule_Step(const Dart& dart) {
    // From 22, a single 20 would leave 2, below min_Left, so the total stays 22; from 40, a double
    // 20 leaves 0 and wins.
    if (dart.hit && counts(totals_[dart.side], *dart.hit)) {
        totals_[dart.side] -= dart.hit->value();
        fly_score(dart, dart.hit->value());
    } else {
        no_score_.visible = true;
    }
    // A void dart still returns good, since only a dart without a hit is a miss.
    return dart.hit ? hit_Result::good : hit_Result::miss;
}

/// From the dart to the inner edge of the thrower's box.
void FiveGame::fly_score(const Dart& dart, int value) {
    txt_Mc_.set_text(std::to_string(value));
    anim_Mc_.visible = true;
    anim_Mc_.alpha = 0;
    anim_Mc_.move_to(dart.landing);
    anim_Mc_.set_scale({score_start_scale, score_start_scale});

    const Clip& box = columns_[dart.side].box;
    tweens_.to(anim_Mc_, &Pose::x, dart.side == player_Side::left ? box.x + box.width() : box.x,
               score_flight);
    tweens_.to(anim_Mc_, &Pose::y, box.y + box.height() / 2, score_flight);
    for (const Property property : {&Pose::alpha, &Pose::scale_x, &Pose::scale_y}) {
        tweens_.to(anim_Mc_, property, 1, score_flight);
    }
}

void FiveGame::on_display(const Dart& dart) {
    anim_Mc_.visible = false;
    no_score_.visible = false;
    // dart.number counts from 1 and the slots from 0; at() throws on a number outside the turn.
    columns_[dart.side]
        .throw_Slot.at(static_cast<std::size_t>(dart.number - 1))
        ->set_text(slot_text(dart.hit));
}

} // namespace quiverly::five
