// What a screen with a dartboard offers the shell. The shell knows no more of one than this.
#pragma once

#include "scene/services.h"
#include "shell/layout.h"
#include "shell/rack.h"

namespace quiverly {

class Screen : public Interface {
public:
    explicit Screen(Clip& screen_clip) : clip(screen_clip), rack(screen_clip) {}

    /// Back to idle from any state: nothing armed, in hand or pending. Visibility is the shell's.
    virtual void resetFun() = 0;

    Clip& clip;
    Rack rack;
    Placements placements; ///< how the shell is to lay out its children
};

class game_Screen : public Screen {
public:
    using Screen::Screen;

    /// The palette starts the screen that matches the game and the side that the computer plays.
    [[nodiscard]] virtual game_Kind kind() const = 0;
    [[nodiscard]] virtual std::optional<player_Side> comp_Side() const = 0;

    /// The start routine of every game: a new one, on an idle screen, with the current setup.
    virtual void Bg_Fun() = 0;
    /// Arms the side on turn after a pause. It changes nothing at all while a dart is in hand or a step
    /// is pending, or once a side has won.
    virtual void initFun() = 0;
};

class TutorialScreen : public Screen {
public:
    using Screen::Screen;

    /// Runs the lesson, at the end of which the screen hides itself.
    virtual void tutorial_Fun() = 0;
};

struct screen_Set {
    std::vector<std::unique_ptr<game_Screen>> games;
    std::unique_ptr<TutorialScreen> tutorial;

    void for_each(auto visit) const {
        for (const auto& game : games) {
            visit(*game);
        }
        visit(*tutorial);
    }

    /// The game screen that shows, if one does.
    [[nodiscard]] game_Screen* current_Screen() const {
        const auto found = std::ranges::find_if(games, [](const auto& game) { return game->clip.visible; });
        return found == games.end() ? nullptr : found->get();
    }
};

} // namespace quiverly
