// The dialog that the system's Back and Home keys open. It pauses nothing and no other view closes it.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

class ExitDialog {
public:
    explicit ExitDialog(app_Shell& shell)
        : shell_(shell), alert_Mc_(shell.stage.root().at("alert_Mc")), yes_btn_(alert_Mc_.at("yes_btn")),
          no_btn_(alert_Mc_.at("no_btn")) {}

    /// Takes the keys over from the system, with the dialog closed.
    void key_board() {
        alert_Mc_.visible = false;
        shell_.stage.on_key = [this](SystemKey) { onKeyDownn(); };
    }

private:
    void onKeyDownn() {
        alert_Mc_.visible = true;
        yes_btn_.on_tap = [this] { yes_btn_Fun(); };
        no_btn_.on_tap = [this] { no_btn_Fun(); };
    }
    void yes_btn_Fun() const { shell_.services.device.quit(); }
    void no_btn_Fun() { alert_Mc_.visible = false; }

    app_Shell& shell_;
    Clip& alert_Mc_;
    Clip& yes_btn_;
    Clip& no_btn_;
};

} // namespace quiverly
