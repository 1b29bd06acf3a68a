// Where each side chooses its player and its darts, and from where a game starts.
#pragma once

#include "shell/colour_wheel.h"
#include "shell/game_list.h"
#include "shell/kind_selector.h"
#include "shell/screen.h"

namespace quiverly {

class Palette {
public:
    Palette(app_Shell& shell, const GameList& list, const screen_Set& screens);

    /// Opens the palette afresh. The wheels stay where they were left.
    void select_Level_Fun();
    void hide() { pallette_Mc_.visible = false; }

private:
    /// The upper half is the left side's, the lower the right side's.
    struct Half {
        colour_Wheel wheel;
        kind_Selector selector;
    };
    /// The frames of the alert.
    enum class Refusal : std::uint8_t { same_kind = 1, same_colour };

    Half make_half(player_Side side);
    void wire_half(player_Side side);
    void initFun();
    void alpha_Fun();
    void wheel_moved(player_Side side, Time rearm_delay);
    void start_Fun();
    void refuse(Refusal reason);
    void start_game();
    [[nodiscard]] game_Screen& chosen_screen() const;
    void alert_Mc_Fun();
    void close_alert();
    void back_btn_Fun();

    app_Shell& shell_;
    const GameList& list_;
    const screen_Set& screens_;
    Clip& pallette_Mc_;
    Clip& start_btn_;
    Clip& alert_Mc_;
    Clip& ok_btn_;
    Clip& anim_Mc_;
    PerSide<Half> halves_;
    /// Whether the upper wheel made the last move. When both show one colour, the last to move shows it dim.
    bool up_Click_ = false;
};

} // namespace quiverly
