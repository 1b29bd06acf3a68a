// From launch, through the splash, to the home screen. It owns the shell's panels for the whole run.
#pragma once

#include "shell/exit_dialog.h"
#include "shell/home_links.h"
#include "shell/navigation.h"
#include "shell/text_scroller.h"

namespace quiverly {

/// The root's first frame holds only the splash. All else stands on its second, so although the
/// controls are wired from the outset, none can be touched before the second step.
class StartUp {
public:
    /// Runs the first step.
    StartUp(app_Shell& shell, const screen_Set& screens);

private:
    void loading();
    void mainLoading();
    void second_step();

    app_Shell& shell_;
    const screen_Set& screens_;
    Clip& preimg_mc_;
    Placements placements_;
    PendingSteps myInterval_;

    ExitDialog exit_dialog_;
    HomeLinks links_;
    text_Scroller help_text_;
    Navigation navigation_;
};

} // namespace quiverly
