// The hooks that a game fills. The engine does the rest, the same for every game and both sides.
#pragma once

#include "board/dartboard.h"
#include "scene/services.h"
#include "scene/stage.h"

#include <span>

namespace quiverly {

/// What a game is made from. Its constructor looks up the clips that it needs and adds their placements.
struct GameParts {
    Stage& stage;
    Clip& screen;
    const Dartboard& board;
    Placements& placements;
};

/// A dart that has landed.
struct Dart {
    player_Side side;
    int number;    ///< 1 to 3, within its turn
    Point landing; ///< on the display
    Hit hit;
};

/// The hooks of one dart run in the order in which they stand here, and no other dart comes between.
class Game : public Interface {
public:
    /// Back to the start of a game, in its state and in what it shows.
    virtual void reset() = 0;
    /// A round has begun, and the left side has just been armed.
    virtual void on_round_start() {}

    /// `side` is about to get a dart. This can come more than once for the same dart.
    virtual void on_arming(player_Side /*side*/) {}
    /// Where the computer's `Count`-th dart of the game lands. With no region it drops where it is held.
    virtual Hit aim_Choice(comp_Level level, int Count) = 0;
    /// At the landing: judges the dart and says what the board is to show for it.
    virtual hit_Result rule_Step(const Dart& dart) = 0;
    /// A second later: the change that a game puts off until the player has seen the hit.
    virtual void mark_Step(const Dart& /*dart*/) {}
    /// The game's share of the display step. The engine writes the box and hides the regions.
    virtual void on_display(const Dart& /*dart*/) {}
    /// Asked of the thrower only, at the moment that the screen's `WinStep` names.
    [[nodiscard]] virtual bool has_won(player_Side side) const = 0;
    /// The win panel is opening.
    virtual void on_win(player_Side /*winner*/) {}

    /// The figure in the side's box.
    [[nodiscard]] virtual int Clock_Count(player_Side side) const = 0;
};

using GameMaker = std::function<std::unique_ptr<Game>(const GameParts&)>;

/// The regions that the computer aims at, dart by dart.
using comp_Script = std::span<const board_Region>;

/// The target of the `Count`-th dart, counted from 1; none once the script is used up.
constexpr Hit script_entry(comp_Script script, int Count) {
    return Count >= 1 && Count <= std::ssize(script) ? Hit{script[static_cast<std::size_t>(Count - 1)]}
                                                     : Hit{};
}

} // namespace quiverly
