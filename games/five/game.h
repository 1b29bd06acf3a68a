// 501 on a screen: the totals, the throw slots and the flying score.
#pragma once

#include "board/game.h"
#include "games/five/rules.h"
#include "shell/rack.h"

namespace quiverly::five {

class FiveGame final : public Game {
public:
    explicit FiveGame(const GameParts& parts);

    void reset() override;
    void on_round_start() override;
    Hit aim_Choice(comp_Level level, int Count) override;
    hit_Result rule_Step(const Dart& dart) override;
    void on_display(const Dart& dart) override;
    [[nodiscard]] bool has_won(player_Side side) const override { return totals_[side] == 0; }
    [[nodiscard]] int Clock_Count(player_Side side) const override { return totals_[side]; }

private:
    struct Column {
        const Clip& box;
        std::array<Clip*, darts_per_turn> throw_Slot;
    };

    void fly_score(const Dart& dart, int value);

    Tweens& tweens_;
    PerSide<Column> columns_;
    Clip& anim_Mc_;
    Clip& txt_Mc_;
    Clip& no_score_; ///< the tag on the thrown dart; each throw starts with it hidden
    PerSide<int> totals_{start_total, start_total};
};

} // namespace quiverly::five
