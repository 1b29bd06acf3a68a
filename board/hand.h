// The dart in hand and the aim marker that swings above it.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

class Hand {
public:
    Hand(app_Shell& shell, Clip& screen);

    /// A person's dart follows the pointer until a release anywhere, which calls `on_release`.
    void pick_up(dart_Colour colour, Action on_release);
    /// Freezes the swing and gives the point of the display that the marker is on.
    Point let_go();

    /// The computer's dart waits at a fixed point and has no marker.
    void hold_for_computer(dart_Colour colour);
    [[nodiscard]] Point computer_position() const;

    /// Sends the dart flying to `landing`, where it stays until it is hidden.
    void throw_to(Point landing);

    /// The thrown dart's shadow is not wanted while its rack dart, stuck beneath it, casts the same one.
    void cast_shadow(bool cast) { shadow_.visible = cast; }

    void hide_aim() { ball_Mc_.visible = false; }
    void hide_dart() { Arr_Mc_.visible = false; }
    void hide();
    /// Abandons a dart in hand or in flight: it neither lands nor sounds.
    void drop();

private:
    void Mouse_Move_Fun();
    [[nodiscard]] Rect drag_limits() const;
    void stop_following();

    Stage& stage_;
    const DeviceScreen& device_;
    Clip& Arr_Mc_;
    Clip& arrow_Mc_;
    Clip& shadow_;
    Clip& ball_Mc_;
    Clip& ball_;
    const Clip& line_Mc_;
    const Clip& left_Mc_;
    const Clip& right_Mc_;
    const Clip& up_Mc_;
    const Clip& down_Mc_;
    dart_Colour colour_ = 1;
    bool aimed_ = false; ///< a drag step has run since the pick-up
};

} // namespace quiverly
