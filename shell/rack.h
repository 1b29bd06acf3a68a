// The darts that wait beside the board: three for each side, on every screen.
#pragma once

#include "scene/clip.h"
#include "shell/player_setup.h"

namespace quiverly {

inline constexpr int darts_per_turn = 3;

/// A clip as large as the screen, whose frame is its colour.
struct rack_Dart {
    static constexpr int racked = 1;
    static constexpr int stuck = 2;

    rack_Dart(Clip& screen, player_Side side, int number)
        : clip(screen.at("arr_" + name_of(side) + "_" + std::to_string(number), colour_count)),
          Mc(clip.at("Mc", stuck)) {}

    void record_rack_position() {
        vx = clip.x;
        vy = clip.y;
    }

    /// Leaves its colour and its visibility alone.
    void put_back() const {
        clip.move_to({vx, vy});
        Mc.stop_at(racked);
    }

    Clip& clip;
    Clip& Mc;
    double vx = 0;
    double vy = 0;
};

class Rack {
public:
    explicit Rack(Clip& screen)
        : darts_(per_side([&screen](player_Side side) {
              return Darts{{{screen, side, 1}, {screen, side, 2}, {screen, side, 3}}};
          })) {}

    /// `number` counts from 1.
    rack_Dart& dart(player_Side side, int number) {
        return darts_[side].at(static_cast<std::size_t>(number - 1));
    }

    void for_each(player_Side side, auto visit) {
        for (rack_Dart& dart : darts_[side]) {
            std::invoke(visit, dart);
        }
    }

    void for_each(auto visit) {
        for (const player_Side side : both_sides) {
            for_each(side, visit);
        }
    }

private:
    using Darts = std::array<rack_Dart, darts_per_turn>;
    PerSide<Darts> darts_;
};

} // namespace quiverly
