// The list of the three games, which lies behind the palette.
#pragma once

#include "scene/clip.h"
#include "shell/player_setup.h"

namespace quiverly {

struct GameList {
    explicit GameList(Clip& root)
        : Menu_Bg(root.at("Menu_Bg")), bg(Menu_Bg.at("bg")), dummy_bg(Menu_Bg.at("dummy_bg")),
          entries{{{game_Kind::five, Menu_Bg.at("level_Mc1")},
                   {game_Kind::clock, Menu_Bg.at("level_Mc2")},
                   {game_Kind::cricket, Menu_Bg.at("level_Mc3")}}} {}

    void show_entries(bool shown) const {
        for (const Entry& entry : entries) {
            entry.clip.visible = shown;
        }
    }

    /// Dimmed entries still answer taps. The background never dims.
    void dim_entries(bool dimmed) const {
        bg.alpha = 1;
        for (const Entry& entry : entries) {
            entry.clip.alpha = dimmed ? 0.3 : 1;
        }
    }

    struct Entry {
        game_Kind game;
        Clip& clip;
    };

    Clip& Menu_Bg;
    Clip& bg;
    Clip& dummy_bg;
    std::array<Entry, 3> entries;
};

} // namespace quiverly
