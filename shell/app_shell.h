// What every screen and panel shares: the setup, the sounds, the banner and the shell's own buttons.
#pragma once

#include "scene/services.h"
#include "scene/stage.h"
#include "shell/layout.h"
#include "shell/operating_system.h"
#include "shell/player_setup.h"
#include "shell/publisher.h"

namespace quiverly {

enum class Sound : std::uint8_t { Click, throws, page, select, hit };

class app_Shell {
public:
    app_Shell(Stage& the_stage, Services the_services, Publisher the_publisher);

    void load_sounds() const;
    /// Silent unless the sound switch is on at this very moment.
    void play(Sound sound) const;

    /// Gives the advertising service the key for `current_OS`, if there is one.
    void Ads() const;
    void show_banner() const { services.banner.show(); }
    void hide_banner() const { services.banner.hide(); }
    void banner_Refresh() const;

    Stage& stage;
    const Services services;
    const Publisher publisher;
    const DeviceScreen device;

    OperatingSystem current_OS = OperatingSystem::unset;
    player_Setup setup;
    comp_Level level_Frame = 1;
    /// Holds the computer's side back. Everything else on a screen runs on through a pause.
    bool game_Paused = false;

    Clip& home_btn;
    Clip& pause_btn;
    Clip& pause_Bg;
    /// Leaves whatever is showing for the home screen.
    Action home_btn_Fun;
    /// Whether one of the nine game screens is showing.
    std::function<bool()> game_showing;

private:
    const Clip& sound_Mc_;
};

} // namespace quiverly
