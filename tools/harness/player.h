// Plays the game by touch alone, as a person with a very steady hand would.
#pragma once

#include "app/quiverly.h"
#include "board/match.h"

namespace quiverly {

/// Whatever it cannot do, because a control is not there to be touched, throws.
class Player {
public:
    /// `after_frame` runs at the end of every display frame that the player waits through.
    explicit Player(Quiverly& game, Action after_frame = {})
        : game_(game), stage_(game.shell.stage), after_frame_(std::move(after_frame)) {}

    [[nodiscard]] Clip& clip(std::string_view path) const { return stage_.root().at(path); }
    [[nodiscard]] Point middle_of(std::string_view path) const {
        return clip(path).display_bounds().centre();
    }
    /// Whether a touch at `point` would land on `target` or on something inside it.
    [[nodiscard]] bool reaches(Point point, const Clip& target) const;

    void wait(Time span);
    void frame() { wait(stage_.until_next_frame()); }
    /// Waits frame by frame, for a minute at most.
    void wait_until(const std::function<bool()>& done);
    void tap(std::string_view path);
    void swipe(std::string_view path, Swipe direction);

    void skip_splash() { wait(4100ms); }
    /// These three start from the home screen.
    void choose_level(comp_Level level);
    void start_tutorial();
    void start_game(game_Kind game, std::optional<player_Side> comp_Side);

    /// The game or the tutorial that is showing.
    [[nodiscard]] Screen& screen() const;
    [[nodiscard]] Match& match() const { return dynamic_cast<Match&>(screen()); }
    [[nodiscard]] Clip& on_screen(std::string_view path) const { return screen().clip.at(path); }
    [[nodiscard]] Clip& region_clip(board_Region region) const;
    /// The rack dart that waits for a touch, if one does.
    [[nodiscard]] Clip* armed_dart() const;

    /// Waits for a rack dart to be armed, and presses it.
    void pick_up();
    /// Moves the finger until the marker is over a region, or over the wall beside the board.
    void aim_at(Hit target);
    void let_go() { stage_.pointer.up(stage_.pointer.position()); }
    void throw_at(Hit target);
    /// Plays until the win panel is up. A person on the left throws `script`; any other dart is a miss.
    void play_out(comp_Script script = {});

private:
    Quiverly& game_;
    Stage& stage_;
    Action after_frame_;
};

} // namespace quiverly
