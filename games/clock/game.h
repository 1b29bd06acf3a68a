// Around the clock on a screen: the lit targets and the judging of a dart.
#pragma once

#include "board/game.h"
#include "games/clock/rules.h"

namespace quiverly::clock {

/// Which numbered regions have their animations sent back to the start as the board is lit or cleared.
enum class Rewind : std::uint8_t {
    all,     ///< and by a reset as well
    singles, ///< a ring that is lit again shows its animation where it last stopped
};

class ClockGame final : public Game {
public:
    ClockGame(const GameParts& parts, Rewind rewind) : board_(parts.board), rewind_(rewind) {}

    void reset() override;
    void on_arming(player_Side side) override;
    Hit aim_Choice(comp_Level level, int Count) override;
    hit_Result rule_Step(const Dart& dart) override;
    void on_display(const Dart& /*dart*/) override { rewind_regions(); }
    [[nodiscard]] bool has_won(player_Side side) const override { return marks_[side].inner_bull; }
    [[nodiscard]] int Clock_Count(player_Side side) const override { return marks_[side].Clock_Count; }

private:
    [[nodiscard]] bool rewinds(board_Region region) const;
    void rewind_regions() const;

    const Dartboard& board_;
    Rewind rewind_;
    PerSide<Marks> marks_;
};

} // namespace quiverly::clock
