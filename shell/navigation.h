// The ways between the home screen, its panels, the game list, a game and its pause panel.
#pragma once

#include "shell/palette.h"
#include "shell/settings_panel.h"

namespace quiverly {

class Navigation {
public:
    Navigation(app_Shell& shell, const screen_Set& screens);

    /// Hides every view but the home screen, whose buttons follow a moment later.
    void show_home();

private:
    void home_btn_Fun();
    void TweenFun();
    void Play_Fun();
    void menu_add_Fun();
    void TweenFun_Menu() const { list_.show_entries(true); }
    void Level_Fun(game_Kind game);
    void Info_Fun() { open_over_home(credit_Bg_); }
    void Help_Fun() { open_over_home(help_Bg_); }
    void Settings_Fun() { open_settings(SettingsPanel::Form::full); }

    void pause_btn_Fun();
    void setting_Fun() { open_settings(SettingsPanel::Form::pause); }
    void resume_Fun();
    void restart_Fun();

    void make_way_for_panel();
    void open_over_home(Clip& panel);
    void open_settings(SettingsPanel::Form form);

    app_Shell& shell_;
    const screen_Set& screens_;
    Clip& Home_Bg_;
    Clip& credit_Bg_;
    Clip& help_Bg_;
    std::vector<Clip*> home_buttons_;
    GameList list_;
    Palette palette_;
    SettingsPanel settings_;
};

/// The children of `Home_Bg` that come and go.
inline constexpr std::array home_button_names{"info_btn", "rate_btn", "mail_btn", "fb_btn",
                                              "twit_btn", "play_btn", "help_btn", "settings_btn"};

} // namespace quiverly
