// What every screen and panel shares.
#include "shell/app_shell.h"

namespace quiverly {
namespace {

/// In the order of `Sound`.
constexpr std::array sound_files{"Sounds/click.mp3", "Sounds/throws.mp3", "Sounds/page.mp3",
                                 "Sounds/select.mp3", "Sounds/hit.mp3"};

} // namespace

// Clips are looked up once and kept as references, so they must outlive the shell. The screen
// layout is taken from the stage's size at this moment.
app_Shell::app_Shell(Stage& the_stage, Services the_services, Publisher the_publisher)
    : stage(the_stage), services(the_services), publisher(std::move(the_publisher)), device(stage.size()),
      home_btn(stage.root().at("home_btn")), pause_btn(stage.root().at("pause_btn")),
      pause_Bg(stage.root().at("pause_Bg")), sound_Mc_(stage.root().at("settings_Bg.sound_Mc")) {}

void app_Shell::load_sounds() const {
    for (const char* file : sound_files) {
        services.sound.load(file);
    }
}

void app_Shell::play(Sound sound) const {
    // The switch clip's frame is the setting itself: frame 1 is on, and no separate flag needs to
    // be kept in step.
    if (sound_Mc_.frame() == 1) {
        // The enum value is the index, so a new sound needs its file at the same place in the
        // list.
        services.sound.play(sound_files.at(static_cast<std::size_t>(sound)));
    }
}

void app_Shell::Ads() const {
    if (current_OS != OperatingSystem::unset) {
        // Any system that is set and is not IOS gets the Android unit.
        services.banner.set_key(current_OS == OperatingSystem::IOS ? publisher.ios_ad_unit
                                                                   : publisher.android_ad_unit);
    }
}

void app_Shell::banner_Refresh() const {
    hide_banner();
    show_banner();
}

} // namespace quiverly
