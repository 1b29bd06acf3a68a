// The lesson of one dart: the engine with an instruction panel, and no turns.
#include "board/tutorial.h"

namespace quiverly {
namespace {

constexpr Time drag_lesson_time = 500ms;
constexpr Time farewell_time = 2000ms;
constexpr player_Side pupil = player_Side::left;

} // namespace

Tutorial::Tutorial(app_Shell& shell, const GameMaker& make_game)
    : TutorialScreen(shell.stage.root().at("Tutorial_Bg")), shell_(shell),
      board_Mc_(clip.at("board_Mc", well_done)),
      engine_(
          shell, *this, {}, make_game,
          {.picked_up = [this] { picked_up(); }, .resolved = [this](const Dart& dart) { resolved(dart); }}) {
    place(placements, clip, Fit::fit_Width, {"bg_MC", "board_Mc"});
    place(placements, clip, Fit::stretch_Full, {"Arr_Mc", "ball_Mc"});
}

void Tutorial::tutorial_Fun() {
    shell_.home_btn.visible = false;
    board_Mc_.stop_at(press);
    engine_.begin_round(PerSide<dart_Colour>{1, 1});
    engine_.Enabled_Fun();
    engine_.game().on_arming(pupil);
    engine_.arm_person(pupil);
}

void Tutorial::picked_up() {
    board_Mc_.stop_at(drag);
    engine_.steps.after(drag_lesson_time, [this] { board_Mc_.stop_at(let_go); });
}

void Tutorial::resolved(const Dart& dart) {
    board_Mc_.stop_at(let_go);
    engine_.steps.after(dart_Delay, [this, dart] { arr_vis_Fun(dart); });
}

void Tutorial::arr_vis_Fun(const Dart& dart) {
    engine_.show_stuck(dart);
    engine_.Enabled_Fun();
    board_Mc_.stop_at(well_done);
    engine_.steps.after(farewell_time, [this] { end(); });
}

void Tutorial::end() {
    clip.visible = false;
    // Taps that fell through the lesson may have started a game, which has no such button.
    shell_.home_btn.visible = !shell_.game_showing();
}

} // namespace quiverly
