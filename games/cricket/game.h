// Cricket on a screen: the two tallies, the points, and what the computer remembers.
#pragma once

#include "board/game.h"
#include "games/cricket/aim.h"

namespace quiverly::cricket {

class CricketGame final : public Game {
public:
    CricketGame(const GameParts& parts, std::optional<player_Side> comp_Side, FallbackChain chain);

    void reset() override;
    void on_round_start() override { lists_.user_Arr.clear(); }
    Hit aim_Choice(comp_Level level, int Count) override;
    hit_Result rule_Step(const Dart& dart) override;
    void mark_Step(const Dart& dart) override;
    void on_display(const Dart& /*dart*/) override { lists_.list_Prune(); }
    [[nodiscard]] bool has_won(player_Side side) const override;
    void on_win(player_Side winner) override { scr_txt_.set_text(std::to_string(points_[winner])); }
    [[nodiscard]] int Clock_Count(player_Side side) const override { return points_[side]; }

private:
    [[nodiscard]] mark_Tally tally(player_Side side) const;

    /// Their frames are the marks; nothing else holds those.
    PerSide<PerTarget<Clip*>> tally_clips_;
    Clip& scr_txt_;
    std::optional<player_Side> comp_Side_;
    FallbackChain chain_;
    PerSide<int> points_{};
    AimLists lists_;
};

} // namespace quiverly::cricket
