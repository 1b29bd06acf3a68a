// The ways between the home screen, its panels, the game list, a game and its pause panel.
#include "shell/navigation.h"

namespace quiverly {

// Wires the taps of the home screen, the pause panel and the game list to the changes between
// views. Views change by setting the visibility of shared clips, and the game in progress is
// whichever game screen is visible, so the handlers look it up afresh instead of remembering it.
// From home, Play opens the list, a list entry opens the palette, and the palette starts the game;
// the home button resets the screens and comes back.
Navigation::Navigation(app_Shell& shell, const screen_Set& screens)
    : shell_(shell), screens_(screens), Home_Bg_(shell.stage.root().at("Home_Bg")),
      credit_Bg_(shell.stage.root().at("credit_Bg")), help_Bg_(shell.stage.root().at("help_Bg")),
      list_(shell.stage.root()), palette_(shell, list_, screens), settings_(shell, screens) {
    for (const char* name : home_button_names) {
        home_buttons_.push_back(&Home_Bg_.at(name));
    }
    shell.game_showing = [&screens] { return screens.current_Screen() != nullptr; };
    shell.home_btn_Fun = [this] { home_btn_Fun(); };
    shell.home_btn.on_tap = shell.home_btn_Fun;
    Home_Bg_.at("info_btn").on_tap = [this] { Info_Fun(); };
    Home_Bg_.at("play_btn").on_tap = [this] { Play_Fun(); };
    Home_Bg_.at("help_btn").on_tap = [this] { Help_Fun(); };
    Home_Bg_.at("settings_btn").on_tap = [this] { Settings_Fun(); };
    shell.pause_btn.on_tap = [this] { pause_btn_Fun(); };
    shell.pause_Bg.at("setting_Mc").on_tap = [this] { setting_Fun(); };
    shell.pause_Bg.at("resume_Mc").on_tap = [this] { resume_Fun(); };
    shell.pause_Bg.at("restart_Mc").on_tap = [this] { restart_Fun(); };
    shell.pause_Bg.at("home_Mc").on_tap = shell.home_btn_Fun;
}

void Navigation::show_home() {
    for (Clip* clip :
         {&shell_.home_btn, &credit_Bg_, &help_Bg_, &shell_.pause_btn, &shell_.pause_Bg, &list_.Menu_Bg}) {
        clip->visible = false;
    }
    settings_.hide();
    screens_.for_each([](Screen& screen) { screen.clip.visible = false; });
    for (Clip* button : home_buttons_) {
        button->visible = false;
    }
    list_.dim_entries(false);
    Home_Bg_.visible = true;
    shell_.stage.timers.after(1ms, [this] { TweenFun(); });
}

void Navigation::TweenFun() {
    for (Clip* button : home_buttons_) {
        button->visible = true;
    }
}

void Navigation::home_btn_Fun() {
    shell_.play(Sound::Click);
    // Each screen goes idle before it is hidden, so that nothing armed or pending in the game just
    // left goes on behind the home screen.
    screens_.for_each([](Screen& screen) { screen.resetFun(); });
    shell_.banner_Refresh();
    show_home();
}

void Navigation::Play_Fun() {
    shell_.banner_Refresh();
    shell_.play(Sound::Click);
    // `home_btn_Fun` does not clear this flag itself, so after a game that was left from its pause
    // panel it is cleared here.
    shell_.game_Paused = false;
    Home_Bg_.visible = false;
    list_.Menu_Bg.visible = true;
    palette_.hide();
    list_.show_entries(false);

    // Asking uses the request up, so the answer is taken once and kept for the lines below.
    const bool teach = settings_.take_tutorial_request();
    shell_.home_btn.visible = !teach;
    screens_.tutorial->clip.visible = teach;
    if (teach) {
        screens_.tutorial->tutorial_Fun();
    }
    menu_add_Fun();
    shell_.stage.timers.after(1ms, [this] { TweenFun_Menu(); });
}

void Navigation::menu_add_Fun() {
    list_.dummy_bg.visible = false;
    for (const GameList::Entry& entry : list_.entries) {
        entry.clip.on_tap = [this, game = entry.game] { Level_Fun(game); };
    }
}

void Navigation::Level_Fun(game_Kind game) {
    shell_.banner_Refresh();
    shell_.play(Sound::Click);
    // The palette's `chosen_screen` matches on this value when the game starts, so it has to be
    // set by then.
    shell_.setup.menu_Num = game;
    screens_.for_each([](Screen& screen) { screen.rack.for_each(&rack_Dart::put_back); });
    list_.dim_entries(true);
    Home_Bg_.visible = false;
    palette_.select_Level_Fun();
}

void Navigation::make_way_for_panel() {
    shell_.banner_Refresh();
    shell_.play(Sound::Click);
    shell_.pause_btn.visible = false;
    shell_.pause_Bg.visible = false;
}

void Navigation::open_over_home(Clip& panel) {
    make_way_for_panel();
    shell_.home_btn.visible = true;
    panel.visible = true;
}

// Leaves `game_Paused` as it is: over a paused game it stays set until Done or back in the
// settings panel clears it.
void Navigation::open_settings(SettingsPanel::Form form) {
    make_way_for_panel();
    settings_.open(form);
}

void Navigation::pause_btn_Fun() {
    shell_.hide_banner();
    shell_.play(Sound::Click);
    shell_.game_Paused = true;
    shell_.pause_Bg.visible = true;
    shell_.pause_btn.visible = false;
}

void Navigation::resume_Fun() {
    shell_.hide_banner();
    shell_.play(Sound::Click);
    shell_.game_Paused = false;
    shell_.pause_Bg.visible = false;
    shell_.pause_btn.visible = true;
    // The flag and the panel are settled first, then the game arms the side on turn. With no game
    // screen showing there is nothing to arm.
    if (game_Screen* screen = screens_.current_Screen()) {
        screen->initFun();
    }
}

void Navigation::restart_Fun() {
    shell_.hide_banner();
    shell_.game_Paused = false;
    shell_.pause_Bg.visible = false;
    if (game_Screen* screen = screens_.current_Screen()) {
        // `Bg_Fun` expects an idle screen, so the reset comes first, and the darts return to their
        // recorded places before the new game begins.
        screen->resetFun();
        screen->rack.for_each(&rack_Dart::put_back);
        screen->Bg_Fun();
    }
}

} // namespace quiverly
