// A game screen: turns, rounds, the computer's throws and the win, around one game's hooks.
#include "board/match.h"

namespace quiverly {

// Runs a match as a chain of delayed steps kept by the engine. Bg_Fun opens a game and start_Fun
// each round; arm then readies the side on turn, and the computer goes on through
// computer_picks_up and computer_lands. Every resolved dart comes back to set_steps_after, which
// lines up the marking, the display, the win check, the next arming and the end of the turn.
// next_Play_ says whose turn it is, and single_ stops the chain once a side has won.
Match::Match(app_Shell& shell, const ScreenTraits& traits, const GameMaker& make_game)
    : game_Screen(shell.stage.root().at(traits.name)), shell_(shell), traits_(traits),
      engine_(shell, *this, traits.board, make_game,
              {.picked_up = {}, .resolved = [this](const Dart& dart) { set_steps_after(dart); }}),
      announcer_(shell, clip, placements) {
    place(placements, clip, Fit::stretch_Full, {"bg_MC"});
    place(placements, clip, Fit::fit_Height_Origin, {"Arr_Mc", "ball_Mc"});
}

void Match::take_start_values() {
    // The engine goes first, because the counts shown below are read from its game.
    engine_.reset();
    announcer_.reset();
    if (traits_.rewinds_banners) {
        announcer_.rewind_banners();
    }
    for (const player_Side side : both_sides) {
        announcer_.show_count(side, engine_.game().Clock_Count(side));
    }
    Count_ = 0;
    next_Play_ = false;
    single_ = {};
}

PerSide<dart_Colour> Match::colours() const {
    return per_side([this](player_Side side) { return shell_.setup.sides[side].Arr_Num; });
}

void Match::resetFun() {
    shell_.hide_banner();
    shell_.stage.tweens.cancel(clip);
    take_start_values();
}

void Match::Bg_Fun() {
    take_start_values();
    engine_.begin_round(colours());
    announcer_.name_players();
    announcer_.call_player(player_Side::left);
    engine_.steps.after(banner_Delay, [this] { start_Fun(); });
}

/// Begins every round.
void Match::start_Fun() {
    engine_.begin_round(colours());
    next_Play_ = false;
    announcer_.mark_turn(player_Side::left);
    arm();
    engine_.game().on_round_start();
    if (!shell_.pause_Bg.visible) {
        shell_.pause_btn.visible = true;
    }
}

void Match::initFun() {
    // With a dart in hand or a step pending the chain goes on by itself, and arming again would
    // start a second one beside it.
    if (!busy()) {
        arm();
    }
}

void Match::arm() {
    if (won()) {
        return;
    }
    engine_.hitted = false;
    engine_.Enabled_Fun();
    announcer_.hide_banners();
    if (const auto side = engine_.side_on_turn()) {
        engine_.game().on_arming(*side);
        // The side is known here, so it never equals an empty comp_Side: without a computer both
        // sides are armed as persons.
        if (side == traits_.comp_Side) {
            arm_computer(*side);
        } else {
            engine_.arm_person(*side);
        }
    }
}

/// A pause holds the computer here or at its pick-up, with nothing pending, until the shell's `initFun`.
void Match::arm_computer(player_Side side) {
    if (!shell_.game_Paused) {
        engine_.make_ready(side);
        engine_.steps.after(traits_.pickup_Delay, [this, side] { computer_picks_up(side); });
    }
}

void Match::computer_picks_up(player_Side side) {
    if (!shell_.game_Paused) {
        // Counted only past the pause check, so a pick-up that a pause held back is not counted
        // twice. The first dart of a game asks aim_Choice for 1, which is where script_entry
        // starts counting.
        ++Count_;
        engine_.Arrow_Click_Fun(side);
        engine_.hand.hold_for_computer(colours()[side]);
        engine_.steps.after(flight_Delay, [this, side] { computer_lands(side); });
    }
}

void Match::computer_lands(player_Side side) {
    // Chosen at the landing and not at the pick-up, so the level that counts is the one set at
    // that moment.
    const Hit target = engine_.game().aim_Choice(shell_.level_Frame, Count_);
    engine_.Arrow_Release_Fun(side,
                              target ? engine_.board[*target].aim_Point() : engine_.hand.computer_position());
}

/// Steps that fall due together run in the order in which they are set here.
void Match::set_steps_after(const Dart& dart) {
    const player_Side side = dart.side;
    PendingSteps& steps = engine_.steps;
    // Here and in the after_display case the win is judged at once, and only the place in the
    // queue differs: with a win_delay equal to dart_Delay, Winner_Fun runs before the marking and
    // the display here, but after them there. With in_win_test the judging itself waits for
    // dart_Delay, so it sees what mark_Step changed. In all three cases single_ is set before the
    // arming and turn-end steps below run.
    if (traits_.win_step == WinStep::before_display) {
        Check_Winner_Fun(side);
    }
    steps.after(dart_Delay, [this, dart] { engine_.game().mark_Step(dart); });
    steps.after(dart_Delay, [this, dart] { arr_vis_Fun(dart); });
    if (traits_.win_step == WinStep::after_display) {
        Check_Winner_Fun(side);
    } else if (traits_.win_step == WinStep::in_win_test) {
        steps.after(dart_Delay, [this, side] { Check_Winner_Fun(side); });
    }
    if (engine_.sides[side].has_darts()) {
        steps.after(dart_Delay, [this] { arm(); });
    }
    // Comes after the arming step, which clears hitted, so a turn with darts left is not ended
    // here.
    steps.after(dart_Delay, [this, side] { turn_End_Check(side); });
}

/// The display step.
void Match::arr_vis_Fun(const Dart& dart) {
    announcer_.show_count(dart.side, engine_.game().Clock_Count(dart.side));
    engine_.show_stuck(dart);
    if (traits_.display_hides_dart) {
        engine_.hand.hide_dart();
    }
    if (traits_.display_enables_touch) {
        engine_.Enabled_Fun();
    }
}

void Match::Check_Winner_Fun(player_Side side) {
    if (engine_.game().has_won(side)) {
        // Set now and not in Winner_Fun, so that no dart is armed and no turn handed over while
        // the win delay runs.
        single_[side] = true;
        engine_.steps.after(traits_.win_delay[side], [this, side] { Winner_Fun(side); });
    }
}

/// After a side's third dart: hands the turn over, or ends the round.
void Match::turn_End_Check(player_Side side) {
    // Holds for the left side while next_Play_ is false and for the right while it is true. A late
    // step of the side that is not on turn therefore does nothing.
    const bool on_turn = next_Play_ == (side == player_Side::right);
    if (!on_turn || engine_.sides[side].has_darts() || !engine_.hitted || single_[side]) {
        return;
    }
    // Cleared at the hand-over, so that a further check finds no landed dart and cannot pass the
    // turn on again while the banner shows.
    engine_.hitted = false;
    next_Play_ = !next_Play_;
    engine_.sides[other(side)].turn_Count = 1;
    // The flag has already been flipped: true means that the left side has just finished and the
    // right is next, false that the right side's last dart has ended the round.
    if (next_Play_) {
        announcer_.call_player(player_Side::right);
        engine_.steps.after(banner_Delay, [this] { arm(); });
    } else {
        announcer_.call_next_round();
        engine_.steps.after(banner_Delay, [this] { start_Fun(); });
    }
}

void Match::Winner_Fun(player_Side winner) {
    shell_.banner_Refresh();
    shell_.pause_btn.visible = false;
    engine_.Enabled_Fun();
    engine_.game().on_win(winner);
    announcer_.open_win_panel(winner, [this] { reset_btn_Fun(); });
}

void Match::reset_btn_Fun() {
    resetFun();
    Bg_Fun();
}

} // namespace quiverly
