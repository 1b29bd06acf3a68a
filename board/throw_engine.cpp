// The road of one dart, from the rack to the board.
#include "board/throw_engine.h"

namespace quiverly {

// Takes a dart through its throw: begin_round fills the rack, side_on_turn names the thrower, and
// the two Arrow functions pick the dart up and land it. arm_person ties those two to touches,
// while a caller may also run them directly. They belong in that order, because the release works
// out the dart's number from the count that the click has advanced. The engine sets no timer for
// what follows a landing: it reports through events_.resolved, and its owner calls show_stuck when
// the time comes.
ThrowEngine::ThrowEngine(app_Shell& shell, Screen& screen, const BoardTraits& traits,
                         const GameMaker& make_game, Events events)
    : board(screen.clip.at("dart_Mc"), traits), hand(shell, screen.clip), steps(shell.stage.timers),
      screen_(screen), game_(make_game({shell.stage, screen.clip, board, screen.placements})),
      events_(std::move(events)) {
    place(screen.placements, screen.clip, traits.fit, {"dart_Mc"});
    place(screen.placements, screen.clip, Fit::fit_Width, {"line_Mc", "table_1", "table_2"});
    screen.rack.for_each(
        [&screen](rack_Dart& dart) { screen.placements.push_back({&dart.clip, Fit::stretch_Full}); });
}

void ThrowEngine::reset() {
    // Pending steps go first, so that none left from the old throw runs on the cleared board.
    steps.discard();
    hand.drop();
    screen_.rack.for_each([](rack_Dart& dart) { dart.clip.on_press = nullptr; });
    begin_round();
    board.hide_regions();
    game_->reset();
}

void ThrowEngine::begin_round(std::optional<PerSide<dart_Colour>> colours) {
    // The right side starts at 4, none to throw, so side_on_turn answers left until its three
    // darts are gone, then nothing until the right side's count is lowered.
    sides = {{.turn_Count = 1}, {}};
    hitted = false;
    hand.cast_shadow(true); // under a pause the last dart thrown can outlast its round
    for (const player_Side side : both_sides) {
        screen_.rack.for_each(side, [&](rack_Dart& dart) {
            if (colours) {
                dart.clip.stop_at((*colours)[side]);
            }
            dart.put_back();
            dart.clip.visible = true;
        });
    }
}

std::optional<player_Side> ThrowEngine::side_on_turn() const {
    for (const player_Side side : both_sides) {
        if (sides[side].has_darts()) {
            return side;
        }
    }
    return {};
}

void ThrowEngine::make_ready(player_Side side) {
    hand.hide();
    if (side == player_Side::right) {
        screen_.rack.for_each(player_Side::left, [](rack_Dart& dart) { dart.clip.visible = false; });
    }
}

void ThrowEngine::arm_person(player_Side side) {
    make_ready(side);
    screen_.rack.dart(side, sides[side].turn_Count).clip.on_press = [this, side] { person_picks_up(side); };
}

void ThrowEngine::person_picks_up(player_Side side) {
    // A dart in hand has the colour that it had on the rack.
    const dart_Colour colour = screen_.rack.dart(side, sides[side].turn_Count).clip.frame();
    // This advances turn_Count, so the colour has to be read before it; afterwards the same lookup
    // would name the next dart.
    Arrow_Click_Fun(side);
    hand.pick_up(colour, [this, side] { Arrow_Release_Fun(side, hand.let_go()); });
}

void ThrowEngine::Arrow_Click_Fun(player_Side side) {
    Disabled_Fun();
    Clip& taken = screen_.rack.dart(side, sides[side].turn_Count).clip;
    taken.on_press = nullptr;
    taken.visible = false;
    sides[side].Clicked = true;
    ++sides[side].turn_Count;
    if (events_.picked_up) {
        events_.picked_up();
    }
}

void ThrowEngine::Arrow_Release_Fun(player_Side side, Point landing) {
    // Picking up dart 1 left turn_Count at 2, so 2 - 1 gives this dart its number back.
    const Dart dart{side, sides[side].turn_Count - 1, landing, board.hit_test(landing, side)};
    sides[side].Clicked = false;
    hitted = true;
    hand.throw_to(landing);
    // The rack dart moves while still invisible; show_stuck later reveals it and compares its
    // position with the landing.
    screen_.rack.dart(side, dart.number).clip.move_to(landing);
    const hit_Result result = game_->rule_Step(dart);
    if (dart.hit) {
        board[*dart.hit].show_result(result);
    }
    // Told last, so that the listener finds the dart already judged.
    events_.resolved(dart);
}

void ThrowEngine::show_stuck(const Dart& dart) {
    hand.hide_aim();
    const rack_Dart& thrown = screen_.rack.dart(dart.side, dart.number);
    thrown.clip.visible = true;
    thrown.Mc.stop_at(rack_Dart::stuck);
    // A tap through the tutorial can have moved the rack dart away.
    hand.cast_shadow(thrown.clip.position() != dart.landing);
    board.hide_regions();
    game_->on_display(dart);
}

} // namespace quiverly
