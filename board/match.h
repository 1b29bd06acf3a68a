// A game screen: turns, rounds, the computer's throws and the win, around one game's hooks.
#pragma once

#include "board/announcer.h"
#include "board/throw_engine.h"

namespace quiverly {

/// How long a banner shows before the next dart is armed.
inline constexpr Time banner_Delay = 3000ms;
/// From the computer's pick-up to its landing.
inline constexpr Time flight_Delay = 1000ms;

class Match final : public game_Screen {
public:
    Match(app_Shell& shell, const ScreenTraits& traits, const GameMaker& make_game);

    [[nodiscard]] game_Kind kind() const override { return traits_.game; }
    [[nodiscard]] std::optional<player_Side> comp_Side() const override { return traits_.comp_Side; }
    void Bg_Fun() override;
    void initFun() override;
    void resetFun() override;

    /// The game will go on by itself, or when the finger lifts.
    [[nodiscard]] bool busy() const { return engine_.dart_in_hand() || engine_.steps.any(); }
    [[nodiscard]] bool won() const { return single_.left || single_.right; }

private:
    void take_start_values();
    [[nodiscard]] PerSide<dart_Colour> colours() const;
    void start_Fun();
    void arm();
    void arm_computer(player_Side side);
    void computer_picks_up(player_Side side);
    void computer_lands(player_Side side);

    void set_steps_after(const Dart& dart);
    void arr_vis_Fun(const Dart& dart);
    void Check_Winner_Fun(player_Side side);
    void turn_End_Check(player_Side side);
    void Winner_Fun(player_Side winner);
    void reset_btn_Fun();

    app_Shell& shell_;
    const ScreenTraits traits_;
    ThrowEngine engine_;
    Announcer announcer_;
    int Count_ = 0;          ///< darts that the computer has picked up in this game
    bool next_Play_ = false; ///< from the hand-over until the round ends
    PerSide<bool> single_{}; ///< that side has won
};

} // namespace quiverly
