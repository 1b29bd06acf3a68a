// From launch, through the splash, to the home screen.
#include "shell/start_up.h"

namespace quiverly {
namespace {

// Takes the program from the splash to the home screen in steps. The constructor lays out the
// splash, forecasts the scales of the rest and then checks on each frame whether the content has
// loaded. Once it has, the splash shows for 3 seconds, then starts to fade as the root plays on to
// its second frame. Reaching that frame triggers the remaining work, in which the layout comes
// before the home screen and the recording of the rack positions.
constexpr Time splash_time = 3000ms;
constexpr Time splash_fade = 1s;
constexpr int running_frame = 2;

Placements all_placements(Clip& root, const screen_Set& screens) {
    Placements placements;
    Clip& Home_Bg = root.at("Home_Bg");
    place(placements, Home_Bg, Fit::fit_Width, {"bg"});
    for (const char* button : home_button_names) {
        place(placements, Home_Bg, Fit::fit_Width, {button});
    }
    Clip& Menu_Bg = root.at("Menu_Bg");
    place(placements, Menu_Bg, Fit::stretch_Full, {"bg"});
    place(placements, Menu_Bg, Fit::fit_Width, {"pallette_Mc"});
    place(placements, Menu_Bg, Fit::fit_Height, {"dummy_bg", "level_Mc1", "level_Mc2", "level_Mc3"});
    place(placements, root, Fit::fit_Width,
          {"pause_Bg", "settings_Bg", "home_btn", "pause_btn", "alert_Mc", "help_Bg", "credit_Bg"});
    screens.for_each([&placements](const Screen& screen) {
        placements.insert(placements.end(), screen.placements.begin(), screen.placements.end());
    });
    return placements;
}

} // namespace

StartUp::StartUp(app_Shell& shell, const screen_Set& screens)
    : shell_(shell), screens_(screens), preimg_mc_(shell.stage.root().at("preimg_mc")),
      placements_(all_placements(shell.stage.root(), screens)), myInterval_(shell.stage.timers),
      exit_dialog_(shell), links_(shell), help_text_(shell.stage, shell.stage.root().at("help_Bg.white_bg")),
      navigation_(shell, screens) {
    Clip& root = shell.stage.root();
    if (root.art().frame_count < running_frame) {
        throw AssetError("the clip " + root.art().name + " needs 2 frames");
    }
    // The splash is needed before the main layout, so it is laid out alone. It is not in
    // `placements_`, which keeps its position from being multiplied a second time.
    screen_Layout({{&preimg_mc_, Fit::fit_Width}}, shell.device);
    forecast_scales(placements_, shell.device);
    root.stop();
    root.on_frame(running_frame, [this] { second_step(); });
    preimg_mc_.visible = false;
    shell.stage.on_frame.add(this, [this] { loading(); });
}

void StartUp::loading() {
    if (shell_.services.device.content_loaded()) {
        preimg_mc_.visible = true;
        preimg_mc_.alpha = 1;
        // A repeating timer used for a single step: `mainLoading` discards it the first time it
        // fires.
        myInterval_.every(splash_time, [this] { mainLoading(); });
        shell_.stage.on_frame.remove(this);
    }
}

void StartUp::mainLoading() {
    shell_.stage.tweens.fade_out(preimg_mc_, splash_fade);
    shell_.stage.root().play();
    myInterval_.discard();
}

void StartUp::second_step() {
    // Holds the root on this frame; `mainLoading` had set it playing to get here.
    shell_.stage.root().stop();
    screen_Layout(placements_, shell_.device);
    shell_.current_OS = check_device(shell_.services.device.os_name());
    shell_.load_sounds();
    shell_.Ads();
    exit_dialog_.key_board();
    shell_.services.store.open("quiverly");
    shell_.show_banner();
    navigation_.show_home();
    // Has to follow the layout, which moves the darts. Recorded earlier, the places would be those
    // of the design screen, and `put_back` would send the darts there.
    screens_.for_each([](Screen& screen) { screen.rack.for_each(&rack_Dart::record_rack_position); });
}

} // namespace quiverly
