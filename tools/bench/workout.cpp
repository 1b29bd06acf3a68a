// Takes the real game through every view and screen, and times each frame that it draws.
#include "tools/bench/workout.h"

#include "games/clock/scripts.h"
#include "games/cricket/aim.h"
#include "games/five/scripts.h"

namespace quiverly::bench {

// Drives one game through two players: seen_ draws and times a frame after every display frame it
// waits through, while unseen_ moves the game on without drawing. Drawn times go to whichever list
// timings_ points to, so that must be set before seen_ waits. After stretches played by unseen_,
// the stopwatch is lapped to throw their time away.
Workout::Workout(WindowedGame& program)
    : program_(program), seen_(program.game, [this] { draw_frame(); }), unseen_(program.game) {}

/// A frame's time is all that has happened since the last: its touches, its steps and its drawing.
void Workout::draw_frame() {
    SDL_PumpEvents();
    const bool drew = program_.display.refresh();
    // The lap is taken even when nothing was drawn, so that an idle frame's time is not added to
    // the next drawn one.
    const double time = stopwatch_.lap();
    if (drew) {
        timings_->push_back(time);
    }
}

void Workout::watch(std::string view, Time span) {
    // Map entries stay where they are when others are added, so the pointer remains good until
    // another view is chosen.
    timings_ = &other_frames[std::move(view)];
    seen_.wait(span);
}

void Workout::visit_panels() {
    stopwatch_.lap();
    Pointer& pointer = program_.stage.pointer;
    seen_.tap("Home_Bg.help_btn");
    pointer.down(seen_.middle_of("help_Bg.white_bg.scrollbar_mc.scroller_mc"));
    for (int step = 0; step < 100; ++step) {
        // One small move a frame with the finger held down, so the 100 steps scroll by 400 times
        // the scale in all.
        pointer.move(pointer.position() + Point{0, 4 * program_.game.shell.device.scale_val});
        watch("help, scrolling", frame_time);
    }
    seen_.let_go();
    // The order is a path: a tap throws unless its control can be touched. Tapping tut_Mc is what
    // makes play_btn open the tutorial.
    for (const char* control : {"home_btn", "Home_Bg.info_btn", "home_btn", "Home_Bg.settings_btn",
                                "settings_Bg.tut_Mc", "settings_Bg.done_btn", "Home_Bg.play_btn"}) {
        seen_.tap(control);
        watch("other views, first shown", 100ms);
    }
    timings_ = &other_frames["tutorial"];
    seen_.throw_at(regions::u(20));
    seen_.wait(3100ms);
    seen_.tap("Menu_Bg.level_Mc1");
    watch("palette", 1s);
    for (const char* control : {"up_Arrow", "start_btn", "alert_Mc.ok_btn", "back_btn"}) {
        seen_.tap(std::string("Menu_Bg.pallette_Mc.") + control);
        watch("palette", 700ms);
    }
    seen_.tap("home_btn");
}

void Workout::drag_about() {
    const Rect screen = rect_of(program_.stage.size());
    // Waiting for a dart still counts towards the previous view; only then does timing switch to
    // the drags.
    seen_.pick_up();
    timings_ = &drag_frames[seen_.match().kind()];
    // Steps of 4 degrees give 90 frames on a circle with a radius of a quarter of the screen
    // height, 384 on a screen 1536 high. Aiming adds two more frames.
    for (int bearing = 0; bearing < 360; bearing += 4) {
        program_.stage.pointer.move(screen.centre() + polar(screen.height() / 4, bearing));
        seen_.frame();
    }
    seen_.aim_at(regions::s(5));
    seen_.let_go();
}

void Workout::play_out(const game_Screen& screen) {
    if (screen.comp_Side()) {
        unseen_.play_out();
    } else if (screen.kind() == game_Kind::clock) {
        unseen_.play_out(clock::script_for(3));
    } else if (screen.kind() == game_Kind::five) {
        unseen_.play_out(five::script_for(3));
    } else {
        unseen_.play_out(cricket::script_in(Ring::triple_ring));
    }
}

void Workout::play_screen(const game_Screen& screen) {
    unseen_.start_game(screen.kind(), screen.comp_Side());
    stopwatch_.lap();
    watch("a screen's iris", 2s);
    for (int dart = 0; dart < darts_per_turn; ++dart) {
        watch("darts and banners", 1s);
        drag_about();
    }
    watch("darts and banners", 4s);
    seen_.tap("pause_btn");
    watch("panels over a game", 1s);
    program_.stage.press_key(SystemKey::back);
    watch("panels over a game", 100ms);
    // Restart comes last because play_out() counts a script's darts from the first, so it needs a
    // fresh game.
    for (const char* control : {"alert_Mc.no_btn", "pause_Bg.setting_Mc", "settings_Bg.back_btn", "pause_btn",
                                "pause_Bg.restart_Mc"}) {
        seen_.tap(control);
        watch("panels over a game", 100ms);
    }
    play_out(screen);
    stopwatch_.lap();
    watch("the win panel's iris", 2s);
    seen_.tap(screen.clip.path() + ".win_Mc.home_btn");
    watch("other views, first shown", 100ms);
}

void Workout::play_all_screens() {
    for (const auto& screen : program_.game.screens.games) {
        play_screen(*screen);
    }
}

void Workout::play_quickly(int games) {
    const auto& screens = program_.game.screens.games;
    for (int game = 0; game < games; ++game) {
        // Takes the screens in rotation: with nine of them, 100 games make eleven full rounds and
        // one more game.
        const game_Screen& screen = *screens[static_cast<std::size_t>(game) % screens.size()];
        unseen_.start_game(screen.kind(), screen.comp_Side());
        unseen_.wait(1s);
        // Refreshing directly, rather than through draw_frame(), draws without adding to the
        // timings.
        program_.display.refresh();
        play_out(screen);
        unseen_.wait(1s);
        program_.display.refresh();
        unseen_.tap(screen.clip.path() + ".win_Mc.home_btn");
        program_.display.refresh();
    }
}

} // namespace quiverly::bench
