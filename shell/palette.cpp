// Where each side chooses its player and its darts, and from where a game starts.
#include "shell/palette.h"

namespace quiverly {
namespace {

// Runs the choice that comes before a game. Each side has a wheel for its colour and a selector
// for its kind; opening the palette arms the controls and adds a frame callback that reads both
// wheels and dims one when they clash. A wheel that has moved is armed again by a timer. Start
// either raises an alert or writes the choices into the shared setup, finds the game screen that
// matches them and starts it.
constexpr PerSide<double> select_Row{520, 990};
constexpr Time rearm_after_swipe = 100ms;
constexpr Time rearm_after_tap = 500ms;
constexpr Time rearm_after_alert = 100ms;

std::string name_in_half(player_Side side, const std::string& name) {
    return (side == player_Side::left ? "up_" : "down_") + name;
}

} // namespace

// `halves_` is built by `make_half`, which already uses `shell_` and `pallette_Mc_`, so both must
// stay declared before it in the class.
Palette::Palette(app_Shell& shell, const GameList& list, const screen_Set& screens)
    : shell_(shell), list_(list), screens_(screens), pallette_Mc_(list.Menu_Bg.at("pallette_Mc")),
      start_btn_(pallette_Mc_.at("start_btn")), alert_Mc_(pallette_Mc_.at("alert_Mc", 2)),
      ok_btn_(alert_Mc_.at("ok_btn")), anim_Mc_(pallette_Mc_.at("anim_Mc")),
      halves_(per_side([this](player_Side side) { return make_half(side); })) {
    for (const player_Side side : both_sides) {
        wire_half(side);
    }
    pallette_Mc_.at("back_btn").on_tap = [this] { back_btn_Fun(); };
}

Palette::Half Palette::make_half(player_Side side) {
    const auto selector_of = [this](player_Side owner) -> Clip& {
        return pallette_Mc_.at(name_in_half(owner, "Mc"), kind_Selector::wrap_frame);
    };
    return {{shell_, pallette_Mc_.at(name_in_half(side, "Arrow")), select_Row[side]},
            {shell_, selector_of(side), selector_of(other(side))}};
}

void Palette::wire_half(player_Side side) {
    Clip& wheel = pallette_Mc_.at(name_in_half(side, "Arrow"));
    wheel.on_swipe = [this, side](Swipe swipe) {
        if (halves_[side].wheel.Arrow_Swipe(swipe)) {
            wheel_moved(side, rearm_after_swipe);
        }
    };
    wheel.on_tap = [this, side] {
        if (halves_[side].wheel.Arrow_Clicks()) {
            wheel_moved(side, rearm_after_tap);
        }
    };
    pallette_Mc_.at(name_in_half(side, "Select")).on_tap = [this, side] {
        halves_[side].selector.Select_Fun();
    };
}

void Palette::select_Level_Fun() {
    // The opening choice is kind 1 on the left against the computer, kind 3, on the right, so the
    // kinds differ from the start.
    halves_.right.selector.show(computer_kind);
    halves_.left.selector.show(1);
    close_alert();
    for (const player_Side side : both_sides) {
        // Keeps the wheels as they stand on opening, for `back_btn_Fun` to restore if the palette
        // is left without a game.
        halves_[side].wheel.save();
    }
    initFun();
    pallette_Mc_.visible = true;
}

/// Arms every control that has stopped answering, whichever of them asked for it.
void Palette::initFun() {
    shell_.stage.on_frame.add(this, [this] { alpha_Fun(); });
    for (const player_Side side : both_sides) {
        halves_[side].wheel.arm();
    }
    start_btn_.on_tap = [this] { start_Fun(); };
}

// Runs on every frame. If both wheels show colour 2 and the left one moved last, the left gets
// `highlight(false)` and the right `highlight(true)`. Until a wheel has moved, `up_Click_` is
// false and the right side counts as the last mover.
void Palette::alpha_Fun() {
    const player_Side moved_last = up_Click_ ? player_Side::left : player_Side::right;
    for (const player_Side side : both_sides) {
        colour_Wheel& wheel = halves_[side].wheel;
        wheel.read_row();
        const bool taken = halves_[other(side)].wheel.in_row(wheel.cur_Clip());
        wheel.highlight(!taken || side != moved_last);
    }
}

void Palette::wheel_moved(player_Side side, Time rearm_delay) {
    up_Click_ = side == player_Side::left;
    shell_.stage.timers.after(rearm_delay, [this] { initFun(); });
}

void Palette::start_Fun() {
    shell_.play(Sound::Click);
    shell_.play(Sound::page);
    start_btn_.on_tap = nullptr;
    // Kinds are compared first, so when both kind and colour clash only the alert about the kind
    // shows.
    if (halves_.left.selector.kind() == halves_.right.selector.kind()) {
        refuse(Refusal::same_kind);
    } else if (halves_.left.wheel.cur_Clip() == halves_.right.wheel.cur_Clip()) {
        refuse(Refusal::same_colour);
    } else {
        start_game();
    }
}

void Palette::refuse(Refusal reason) {
    anim_Mc_.visible = false;
    alert_Mc_.visible = true;
    alert_Mc_.stop_at(static_cast<int>(reason));
    ok_btn_.on_tap = [this] { alert_Mc_Fun(); };
}

void Palette::start_game() {
    shell_.hide_banner();
    shell_.home_btn.visible = false;
    list_.dummy_bg.visible = true;
    list_.dim_entries(false);
    for (const player_Side side : both_sides) {
        // Written before `chosen_screen` runs, because that reads the kinds back from the setup
        // and not from the selectors.
        shell_.setup.sides[side] = {halves_[side].wheel.cur_Clip(), halves_[side].selector.kind()};
    }
    hide();
    list_.Menu_Bg.visible = false;

    game_Screen& screen = chosen_screen();
    screen.clip.visible = true;
    screen.Bg_Fun();
    shell_.stage.tweens.iris_Reveal(screen.clip);
}

// `comp_Side` stays empty when two people play. `start_Fun` has refused equal kinds, so at most
// one side is the computer. With `clock` chosen, kind 1 on the left and 3 on the right, it looks
// for a `clock` screen whose computer side is the right, and throws if there is none.
game_Screen& Palette::chosen_screen() const {
    std::optional<player_Side> comp_Side;
    for (const player_Side side : both_sides) {
        if (shell_.setup.sides[side].pla_Cur_Frame == computer_kind) {
            comp_Side = side;
        }
    }
    for (const auto& screen : screens_.games) {
        if (screen->kind() == shell_.setup.menu_Num && screen->comp_Side() == comp_Side) {
            return *screen;
        }
    }
    throw std::logic_error("no screen plays this game with these players");
}

void Palette::alert_Mc_Fun() {
    shell_.play(Sound::Click);
    close_alert();
    shell_.stage.timers.after(rearm_after_alert, [this] { initFun(); });
}

void Palette::close_alert() {
    ok_btn_.on_tap = nullptr;
    alert_Mc_.visible = false;
    anim_Mc_.visible = true;
}

// Goes back to the game list, not home. Only the wheels are restored; the kinds need no undoing,
// since `select_Level_Fun` sets them afresh at each opening.
void Palette::back_btn_Fun() {
    shell_.play(Sound::Click);
    list_.dummy_bg.visible = false;
    hide();
    list_.dim_entries(false);
    for (const player_Side side : both_sides) {
        halves_[side].wheel.restore();
    }
}

} // namespace quiverly
