// A column of the four dart colours that moves behind a selection row.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

/// At stop s the s-th colour from the top is in the row. Every move is aimed at a stop, never by a
/// step from wherever the clips happen to be, so no mix of input can leave the wheel between two.
class colour_Wheel {
public:
    /// `select_Row` is the y of the chosen colour within the wheel's `Mc`.
    colour_Wheel(app_Shell& shell, Clip& wheel, double select_Row);

    /// For the palette's opening: ends a move at once and remembers the stop.
    void save();
    /// Jumps back to the saved stop.
    void restore() { jump_to(saved_stop_); }

    /// After a swipe or a tap the wheel ignores another of the same kind until it is armed again.
    void arm() { takes_swipes_ = takes_taps_ = true; }
    /// Both say whether the wheel moved.
    bool Arrow_Swipe(Swipe swipe);
    bool Arrow_Clicks();

    /// Notes the colour that is in the row now, if any.
    void read_row();
    /// The colour in the row; during a move, the one before it.
    [[nodiscard]] dart_Colour cur_Clip() const { return cur_Clip_; }
    [[nodiscard]] bool in_row(dart_Colour colour) const;
    /// Dims and stills every colour but the one in the row, and that too unless it is `allowed`.
    void highlight(bool allowed);

private:
    struct Swatch {
        dart_Colour colour;
        Clip* clip;
        Clip* Mc;
    };

    [[nodiscard]] double y_at(int stop, std::size_t swatch) const;
    void move_to(int stop);
    void jump_to(int stop);

    app_Shell& shell_;
    double select_Row_;
    std::vector<Swatch> swatches_; ///< from the top
    int stop_ = 1;                 ///< where it rests or is heading
    int saved_stop_ = 1;
    /// Taps go up until this has counted three, then down until the first stop clears it.
    int Count_ = 1;
    dart_Colour cur_Clip_ = 0;
    bool takes_swipes_ = false;
    bool takes_taps_ = false;
};

} // namespace quiverly
