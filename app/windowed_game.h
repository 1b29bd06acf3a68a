// The game on the real platform: a window, a speaker and the user's store.
#pragma once

#include "app/quiverly.h"
#include "platform/device.h"
#include "platform/file_store.h"
#include "platform/house_banner.h"
#include "platform/main_loop.h"
#include "platform/speaker.h"

namespace quiverly {

struct WindowedGame {
    /// Returns with the splash on screen. The store goes into `data` if that is given.
    explicit WindowedGame(const WindowOptions& options, std::optional<std::string> data = {});

    const std::string assets = assets_folder();
    Gallery gallery;
    std::unique_ptr<Clip> artwork; ///< until the stage takes it: bad artwork should open no window
    Window window;
    Stage stage;
    Speaker speaker{assets};
    FileStore store;
    HouseBanner banner{stage};
    Device device;
    Quiverly game;
    Display display{window, stage, gallery};
    MainLoop loop{window, stage, display};
};

} // namespace quiverly
