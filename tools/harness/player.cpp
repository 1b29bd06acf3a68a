// Plays the game by touch alone.
#include "tools/harness/player.h"

namespace quiverly {

// Plays by sending pointer events to the middle of named clips and moving the stage's clock on.
// Every wait goes through wait(), which also gives the after-frame action its turns. Taps are
// checked against what a touch would really land on, so a covered control throws. Whole games are
// built from picking up, aiming and letting go, repeated until the win panel shows.
bool Player::reaches(Point point, const Clip& target) const {
    const Clip* touched = stage_.root().touched_at(point);
    while (touched != nullptr && touched != &target) {
        touched = touched->parent();
    }
    return touched != nullptr;
}

void Player::wait(Time span) {
    // Stops at each frame only when there is an action to run. If the next frame is 5 ms off and
    // later ones are 16 ms apart, waiting 30 ms advances 5, 16 and then 9 ms, and runs the action
    // twice.
    while (after_frame_ && span >= stage_.until_next_frame()) {
        span -= stage_.until_next_frame();
        stage_.advance(stage_.until_next_frame());
        after_frame_();
    }
    stage_.advance(span);
}

void Player::wait_until(const std::function<bool()>& done) {
    // The condition is tested before the first frame, so no time passes if it already holds. The
    // minute is game time.
    for (const Time end = stage_.now() + 60s; !done(); frame()) {
        if (stage_.now() > end) {
            throw std::runtime_error("waited a minute in vain");
        }
    }
}

void Player::tap(std::string_view path) {
    const Point point = middle_of(path);
    if (!reaches(point, clip(path))) {
        throw std::runtime_error(std::string(path) + " cannot be touched");
    }
    stage_.pointer.down(point);
    stage_.pointer.up(point);
}

void Player::swipe(std::string_view path, Swipe direction) {
    const Point from = middle_of(path);
    const Point to = from + Point{0, (direction == Swipe::up ? -80 : 80) * game_.shell.device.scale_val};
    stage_.pointer.down(from);
    stage_.pointer.move(to);
    stage_.pointer.up(to);
}

void Player::choose_level(comp_Level level) {
    tap("Home_Bg.settings_btn");
    // Ends only when the button brings up the wanted level, so the level must be one that it can
    // reach.
    while (clip("settings_Bg.level_Mc").frame() != level) {
        tap("settings_Bg.level_btn");
    }
    tap("settings_Bg.done_btn");
}

void Player::start_tutorial() {
    tap("Home_Bg.settings_btn");
    tap("settings_Bg.tut_Mc");
    tap("settings_Bg.done_btn");
    tap("Home_Bg.play_btn");
}

void Player::start_game(game_Kind game, std::optional<player_Side> comp_Side) {
    const std::string palette = "Menu_Bg.pallette_Mc.";
    const auto turn_to = [&](const std::string& half, bool computer) {
        // Taps until the half is, or is not, the computer's, whatever an earlier game left there.
        // With no computer side, both halves are turned to people.
        while ((clip(palette + half + "_Mc").frame() == computer_kind) != computer) {
            tap(palette + half + "_Select");
        }
    };
    frame();
    tap("Home_Bg.play_btn");
    frame();
    tap("Menu_Bg.level_Mc" + std::to_string(static_cast<int>(game)));
    frame();
    turn_to("down", comp_Side == player_Side::right);
    turn_to("up", comp_Side == player_Side::left);
    tap(palette + "start_btn");
}

Screen& Player::screen() const {
    Screen* game = game_.screens.current_Screen();
    return game != nullptr ? *game : *game_.screens.tutorial;
}

Clip& Player::region_clip(board_Region region) const {
    Clip& board = on_screen("dart_Mc");
    // Boards name their regions in one of two styles; the inner bull's short name tells which.
    return board.at(
        name_of(region, board.find(short_bull_names.inner) != nullptr ? short_bull_names : long_bull_names));
}

Clip* Player::armed_dart() const {
    Clip* armed = nullptr;
    screen().rack.for_each([&armed](rack_Dart& dart) { armed = dart.clip.on_press ? &dart.clip : armed; });
    return armed;
}

void Player::pick_up() {
    wait_until([this] { return armed_dart() != nullptr; });
    stage_.pointer.down(armed_dart()->display_bounds().centre());
    // A dart that was picked up is no longer armed, so one that still is shows that the press did
    // not reach it.
    if (armed_dart() != nullptr) {
        throw std::runtime_error(armed_dart()->path() + " cannot be touched");
    }
}

void Player::aim_at(Hit target) {
    const Point wall = on_screen("dart_Mc").to_display()(Point{30, 1100});
    const Point goal = target ? region_clip(*target).to_display().origin : wall;
    // From the middle of the screen, where no limit bends the aim. The marker moves on for one frame
    // after the last correction, which is well within the narrowest ring.
    stage_.pointer.move(rect_of(stage_.size()).centre());
    frame();
    // Shifts the finger by the marker's distance from the goal. With the finger at (1024, 768),
    // the marker at (1024, 700) and the goal at (1100, 400), the finger goes to (1100, 468).
    stage_.pointer.move(stage_.pointer.position() + goal - on_screen("ball_Mc.ball").to_display().origin);
    frame();
}

void Player::throw_at(Hit target) {
    pick_up();
    aim_at(target);
    let_go();
}

void Player::play_out(comp_Script script) {
    constexpr int longest_game = 200;
    const Clip& win_Mc = on_screen("win_Mc");
    int left_darts = 0;
    for (int darts = 0; darts < longest_game; ++darts) {
        wait_until([&] { return armed_dart() != nullptr || win_Mc.visible; });
        // Checked before the dart is used, because the wait may have ended with no dart armed.
        if (win_Mc.visible) {
            return;
        }
        // The dart's artwork tells whose turn it is. Only left darts advance the script, which is
        // numbered from 1; an empty hit aims at the wall.
        const bool left = armed_dart()->art().name.starts_with("arr_left");
        throw_at(left ? script_entry(script, ++left_darts) : Hit{});
    }
    throw std::runtime_error("nobody wins");
}

} // namespace quiverly
