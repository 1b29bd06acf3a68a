// What a game screen tells the players: the boxes, the turn mark, the two banners and the win panel.
#include "board/announcer.h"

namespace quiverly {

// Shows the state of a match by turning clips to frames; the constructor looks the clips up once
// and keeps references to them. A side's player kind is itself the frame number, so the same value
// picks the look of the box, the turn mark, the banner and the win text. Both banner calls also
// set the turn mark, which keeps the two in step.
Announcer::Announcer(app_Shell& shell, Clip& screen, Placements& placements)
    : shell_(shell), boxes_(per_side([&screen](player_Side side) {
          Clip& box = screen.at(name_of(side) + "_box");
          return Box{box.at(name_of(side) + "_text"), box.at("play_Mc", kind_count)};
      })),
      turns_Mc_(screen.at("turns_Mc", kind_count)), players_Mc_(screen.at("players_Mc", kind_count)),
      players_animation_(players_Mc_.at("Mc", 2)), next_Round_Mc_(screen.at("next_Round_Mc", 2)),
      win_Mc_(screen.at("win_Mc")), win_text_(win_Mc_.at("win_text", kind_count)),
      reset_btn_(win_Mc_.at("reset_btn")), home_btn_(win_Mc_.at("home_btn")) {
    place(placements, screen, Fit::fit_Width,
          {"players_Mc", "win_Mc", "next_Round_Mc", "left_box", "right_box", "turns_Mc"});
}

void Announcer::name_players() {
    for (const player_Side side : both_sides) {
        boxes_[side].play_Mc.stop_at(kind_of(side));
    }
}

void Announcer::call_player(player_Side side) {
    players_Mc_.visible = true;
    players_Mc_.stop_at(kind_of(side));
    players_animation_.play_from(2);
    mark_turn(side);
}

void Announcer::call_next_round() {
    next_Round_Mc_.visible = true;
    next_Round_Mc_.play_from(2);
    // A round begins with the left side, so the mark moves there as the banner opens, before the
    // first dart is armed.
    mark_turn(player_Side::left);
}

void Announcer::hide_banners() {
    players_Mc_.visible = false;
    next_Round_Mc_.visible = false;
}

// Hiding a banner leaves it on whatever frame it had reached. Match asks for this rewind only on
// screens whose traits set rewinds_banners.
void Announcer::rewind_banners() {
    players_animation_.stop_at(1);
    next_Round_Mc_.stop_at(1);
}

void Announcer::open_win_panel(player_Side winner, Action play_again) {
    players_Mc_.visible = false;
    win_Mc_.visible = true;
    win_text_.stop_at(kind_of(winner));
    shell_.stage.tweens.iris_Reveal(win_Mc_);
    reset_btn_.on_tap = std::move(play_again);
    home_btn_.on_tap = shell_.home_btn_Fun;
}

void Announcer::reset() {
    players_Mc_.visible = false;
    win_Mc_.visible = false;
    // A reset can come while the reveal is still running, so the tween is ended along with the
    // panel.
    shell_.stage.tweens.cancel(win_Mc_);
}

} // namespace quiverly
