// The lesson of one dart: the engine with an instruction panel, and no turns.
#pragma once

#include "board/throw_engine.h"

namespace quiverly {

class Tutorial final : public TutorialScreen {
public:
    /// The game that `make_game` makes lights the targets and judges the dart.
    Tutorial(app_Shell& shell, const GameMaker& make_game);

    void tutorial_Fun() override;
    void resetFun() override { engine_.reset(); }

private:
    /// The frames of the instruction panel.
    enum Lesson : std::uint8_t { press = 1, drag, let_go, well_done };

    void picked_up();
    void resolved(const Dart& dart);
    void arr_vis_Fun(const Dart& dart);
    void end();

    app_Shell& shell_;
    Clip& board_Mc_;
    ThrowEngine engine_;
};

} // namespace quiverly
