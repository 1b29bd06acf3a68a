// What a game screen tells the players: the boxes, the turn mark, the two banners and the win panel.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

class Announcer {
public:
    Announcer(app_Shell& shell, Clip& screen, Placements& placements);

    /// Puts each side's player in its box.
    void name_players();
    void show_count(player_Side side, int count) { boxes_[side].text.set_text(std::to_string(count)); }
    void mark_turn(player_Side side) { turns_Mc_.stop_at(kind_of(side)); }

    /// The banner that says who throws next.
    void call_player(player_Side side);
    void call_next_round();
    void hide_banners();
    void rewind_banners();

    void open_win_panel(player_Side winner, Action play_again);
    /// Takes down the player's banner and the win panel. The round banner is left to the next round.
    void reset();

private:
    struct Box {
        Clip& text;
        Clip& play_Mc;
    };

    [[nodiscard]] player_Kind kind_of(player_Side side) const {
        return shell_.setup.sides[side].pla_Cur_Frame;
    }

    app_Shell& shell_;
    PerSide<Box> boxes_;
    Clip& turns_Mc_;
    Clip& players_Mc_;
    Clip& players_animation_;
    Clip& next_Round_Mc_;
    Clip& win_Mc_;
    Clip& win_text_;
    Clip& reset_btn_;
    Clip& home_btn_;
};

} // namespace quiverly
