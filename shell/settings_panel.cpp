// The settings: difficulty, the request for the tutorial, and sound.
#include "shell/settings_panel.h"

namespace quiverly {
namespace {

/// The store's only key: "on" asks for the tutorial at the next Play.
constexpr const char* tutorial_key = "my_str";

} // namespace

SettingsPanel::SettingsPanel(app_Shell& shell, const screen_Set& screens)
    : shell_(shell), screens_(screens), settings_Bg_(shell.stage.root().at("settings_Bg")),
      level_Mc_(settings_Bg_.at("level_Mc", level_count + 1)), tut_Mc_(settings_Bg_.at("tut_Mc", 2)),
      sound_Mc_(settings_Bg_.at("sound_Mc", 2)) {
    for (const char* name : {"level_btn", "level_Mc", "tut_text", "tut_bg_Mc", "tut_Mc"}) {
        full_form_only_.push_back(&settings_Bg_.at(name));
    }
    level_Mc_.on_frame(1, [this] { level_Mc_.touchable = false; });
    // The control has one frame more than there are levels. Taps step it 1, 2, 3, and the next tap
    // reaches frame 4, whose action sends it straight back to 1.
    level_Mc_.on_frame(level_count + 1, [this] { level_Mc_.stop_at(1); });
    settings_Bg_.at("level_btn").on_tap = [this] { level_Mc_Fun(); };
    settings_Bg_.at("done_btn").on_tap = [this] { done_Fun(); };
    settings_Bg_.at("back_btn").on_tap = [this] { back_Fun(); };
    tut_Mc_.on_tap = [this] { tut_Fun(); };
    sound_Mc_.on_tap = [this] { sound_Mc_Fun(); };
}

void SettingsPanel::open(Form form) {
    settings_Bg_.visible = true;
    for (Clip* clip : full_form_only_) {
        clip->visible = form == Form::full;
    }
}

bool SettingsPanel::take_tutorial_request() {
    if (shell_.services.store.read(tutorial_key) != "on") {
        return false;
    }
    // The committed frame, the control and the store are cleared together. The control must change
    // before the store is written, because the stored word is read off its frame.
    prev_tut_Frame_ = 1;
    tut_Mc_.stop_at(prev_tut_Frame_);
    store_tutorial_request();
    return true;
}

void SettingsPanel::done_Fun() {
    resume_game();
    shell_.level_Frame = level_Mc_.frame();
    prev_tut_Frame_ = tut_Mc_.frame();
    prev_sound_Frame_ = sound_Mc_.frame();
    close();
}

void SettingsPanel::back_Fun() {
    resume_game();
    // The reverse of `done_Fun`: the controls go back to the committed frames, where Done copies
    // the frames into the committed values.
    level_Mc_.stop_at(shell_.level_Frame);
    tut_Mc_.stop_at(prev_tut_Frame_);
    sound_Mc_.stop_at(prev_sound_Frame_);
    close();
}

// Shared by Done and back, whether the panel lies over a paused game or over home. Over home
// `current_Screen` gives null, so only the banner and the flag are touched and no pause button
// appears.
void SettingsPanel::resume_game() {
    shell_.hide_banner();
    shell_.game_Paused = false;
    if (game_Screen* screen = screens_.current_Screen()) {
        shell_.pause_btn.visible = true;
        screen->initFun();
    }
}

// Called after the controls have been committed or restored, so the request that it stores is the
// committed one even when the player backs out.
void SettingsPanel::close() {
    shell_.play(Sound::Click);
    hide();
    store_tutorial_request();
}

void SettingsPanel::store_tutorial_request() const {
    shell_.services.store.write(tutorial_key, tutorial_On() ? "on" : "off");
}

} // namespace quiverly
