// The dart in hand and the aim marker that swings above it.
#include "board/hand.h"

namespace quiverly {
namespace {

// Moves the dart and the marker above it. For a person, pick_up hooks a frame step and a release
// to the stage, Mouse_Move_Fun then follows the pointer, and let_go unhooks both and returns the
// point of the marker, not of the dart. The computer's dart uses no hooks: hold_for_computer sets
// it at its place. throw_to moves the dart to a given landing point.
constexpr int held_frame = 1;
constexpr int thrown_frame = 2;

// In design pixels.
constexpr double aim_shift = 50;
constexpr double aim_height = 400;
constexpr double aim_height_on_limit = 100;

/// In device pixels, whatever the screen's size.
constexpr double computer_hand_height = 200;

} // namespace

Hand::Hand(app_Shell& shell, Clip& screen)
    : stage_(shell.stage), device_(shell.device), Arr_Mc_(screen.at("Arr_Mc", colour_count)),
      arrow_Mc_(Arr_Mc_.at("arrow_Mc", thrown_frame)), shadow_(arrow_Mc_.at("shadow")),
      ball_Mc_(screen.at("ball_Mc")), ball_(ball_Mc_.at("ball")), line_Mc_(screen.at("line_Mc")),
      left_Mc_(screen.at("line_Mc.left_Mc")), right_Mc_(screen.at("line_Mc.right_Mc")),
      up_Mc_(screen.at("line_Mc.up_Mc")), down_Mc_(screen.at("line_Mc.down_Mc")) {}

void Hand::pick_up(dart_Colour colour, Action on_release) {
    colour_ = colour;
    // Cleared so that let_go can tell whether a frame step has placed the marker for this dart.
    aimed_ = false;
    Arr_Mc_.visible = true;
    ball_Mc_.visible = true;
    // The address of the hand is the key under which stop_following later removes both hooks.
    stage_.pointer.on_release.add(this, std::move(on_release));
    stage_.on_frame.add(this, [this] { Mouse_Move_Fun(); });
}

Rect Hand::drag_limits() const {
    // Sideways the limits scale with the clip of the lines, but up and down with the device's
    // vertical scale.
    const Transform to_display{line_Mc_.position(), {line_Mc_.scale_x, device_.scale_value_y}};
    return to_display(Rect{left_Mc_.x, up_Mc_.y, right_Mc_.x, down_Mc_.y});
}

void Hand::Mouse_Move_Fun() {
    const Rect limits = drag_limits();
    const Point touch = stage_.pointer.position();
    // If the limits ever cross, this form still has a defined result, in which right and bottom
    // win; std::clamp would not.
    const Point dart{std::min(std::max(touch.x, limits.left), limits.right),
                     std::min(std::max(touch.y, limits.top), limits.bottom)};
    // Exact comparison works here because the clamp hands back the limit's own value.
    const bool on_limit = dart.y == limits.top || dart.y == limits.bottom;

    Arr_Mc_.move_to(dart);
    Arr_Mc_.stop_at(colour_);
    arrow_Mc_.stop_at(held_frame);
    // With a vertical scale of 0.5 and the dart at y = 600, the marker is set at 600 - 400 * 0.5 =
    // 400, or at 600 - 100 * 0.5 = 550 when the dart is on the upper or lower limit.
    ball_Mc_.move_to({dart.x - ball_Mc_.width() / 2 + aim_shift * device_.scale_val,
                      dart.y - (on_limit ? aim_height_on_limit : aim_height) * device_.scale_value_y});
    // Never rewound: each swing goes on from where the last release stopped it.
    ball_Mc_.play();
    ball_.play();
    aimed_ = true;
}

Point Hand::let_go() {
    if (!aimed_) {
        Mouse_Move_Fun(); // or a quick tap would land wherever the last throw left the aim
    }
    stop_following();
    // Read after both clips have stopped, so the point belongs to the frozen swing.
    return ball_.to_display().origin;
}

void Hand::stop_following() {
    stage_.pointer.on_release.remove(this);
    stage_.on_frame.remove(this);
    ball_Mc_.stop();
    ball_.stop();
}

Point Hand::computer_position() const {
    return {device_.stage_width / 2, device_.stage_height - computer_hand_height};
}

void Hand::hold_for_computer(dart_Colour colour) {
    hide_aim();
    Arr_Mc_.visible = true;
    Arr_Mc_.stop_at(colour);
    arrow_Mc_.stop_at(held_frame);
    Arr_Mc_.move_to(computer_position());
}

void Hand::throw_to(Point landing) {
    arrow_Mc_.stop_at(thrown_frame);
    Arr_Mc_.move_to(landing);
}

void Hand::hide() {
    hide_dart();
    hide_aim();
}

void Hand::drop() {
    // Unhooked first, so that the finger's later release cannot throw a dart that has been given
    // up.
    stop_following();
    hide();
    arrow_Mc_.stop_at(held_frame);
}

} // namespace quiverly
