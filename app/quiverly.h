// The wiring: the shell and its ten screens, on any stage and any services.
#pragma once

#include "shell/start_up.h"

namespace quiverly {

/// Reads `publisher.conf` below `assets`. Throws AssetError if it is missing or malformed.
Publisher load_publisher(const std::string& assets);

/// The whole game. It runs as its stage is driven. Throws AssetError if the artwork lacks a clip.
struct Quiverly {
    Quiverly(Stage& stage, Services services, Publisher publisher);

    app_Shell shell;
    screen_Set screens;
    StartUp start_up;
};

} // namespace quiverly
