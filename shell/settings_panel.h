// The settings: difficulty, the request for the tutorial, and sound.
#pragma once

#include "shell/app_shell.h"
#include "shell/screen.h"

namespace quiverly {

/// A setting's value is the frame that its control shows. Done commits what is shown; back restores
/// what was committed. Only the tutorial request outlives a run.
class SettingsPanel {
public:
    /// From the pause panel there is only the sound switch.
    enum class Form : std::uint8_t { full, pause };

    SettingsPanel(app_Shell& shell, const screen_Set& screens);

    void open(Form form);
    /// Neither commits nor restores.
    void hide() { settings_Bg_.visible = false; }

    /// Whether the tutorial has been asked for. Answering yes uses the request up.
    bool take_tutorial_request();

private:
    /// Misleading, but the game's own name: true while sound is *off*.
    [[nodiscard]] bool Sound_On() const { return sound_Mc_.frame() == 2; }
    [[nodiscard]] bool tutorial_On() const { return tut_Mc_.frame() == 2; }

    void tut_Fun() { tut_Mc_.stop_at(tutorial_On() ? 1 : 2); }
    void sound_Mc_Fun() { sound_Mc_.stop_at(Sound_On() ? 1 : 2); }
    void level_Mc_Fun() { level_Mc_.next_frame(); }
    void done_Fun();
    void back_Fun();
    void resume_game();
    void close();
    void store_tutorial_request() const;

    app_Shell& shell_;
    const screen_Set& screens_;
    Clip& settings_Bg_;
    Clip& level_Mc_;
    Clip& tut_Mc_;
    Clip& sound_Mc_;
    std::vector<Clip*> full_form_only_;
    /// The committed difficulty is the shell's `level_Frame`.
    int prev_tut_Frame_ = 1;
    int prev_sound_Frame_ = 1;
};

} // namespace quiverly
