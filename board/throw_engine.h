// The road of one dart, from the rack to the board. The nine game screens and the tutorial share it.
#pragma once

#include "board/game.h"
#include "board/hand.h"
#include "shell/screen.h"

namespace quiverly {

/// From a dart's landing to the steps that follow it.
inline constexpr Time dart_Delay = 1000ms;

class ThrowEngine {
public:
    /// What the screen does at the two turning points of a throw.
    struct Events {
        Action picked_up;
        std::function<void(const Dart&)> resolved;
    };

    struct SideState {
        int turn_Count = darts_per_turn + 1; ///< the number of its next dart; 4 when it has none to throw
        bool Clicked = false;                ///< it has a dart in hand

        [[nodiscard]] bool has_darts() const { return turn_Count <= darts_per_turn; }
    };

    ThrowEngine(app_Shell& shell, Screen& screen, const BoardTraits& traits, const GameMaker& make_game,
                Events events);

    /// Nothing armed, in hand or pending; the rack full, the board clear, the game at its start.
    void reset();
    /// All six darts shown on the rack, the left side's next, in their `colours` if given.
    void begin_round(std::optional<PerSide<dart_Colour>> colours = {});

    void Enabled_Fun() { screen_.clip.touchable = true; }
    void Disabled_Fun() { screen_.clip.touchable = false; }

    [[nodiscard]] std::optional<player_Side> side_on_turn() const;
    [[nodiscard]] bool dart_in_hand() const { return sides.left.Clicked || sides.right.Clicked; }

    /// Clears the way for a dart of `side`. The left side's darts leave when the right side's turn comes.
    void make_ready(player_Side side);
    /// The side's next rack dart answers a touch-down, and is thrown when the finger lifts.
    void arm_person(player_Side side);

    /// The two halves of any throw; for a person, touches bring them about.
    void Arrow_Click_Fun(player_Side side);
    void Arrow_Release_Fun(player_Side side, Point landing);

    /// The engine's share of the display step: the rack dart stuck where it landed, and the board clear.
    void show_stuck(const Dart& dart);

    [[nodiscard]] Game& game() const { return *game_; }

    Dartboard board;
    Hand hand;
    PendingSteps steps;
    PerSide<SideState> sides{{.turn_Count = 1}, {}};
    /// The current dart has been resolved.
    bool hitted = false;

private:
    void person_picks_up(player_Side side);

    Screen& screen_;
    std::unique_ptr<Game> game_;
    Events events_;
};

} // namespace quiverly
