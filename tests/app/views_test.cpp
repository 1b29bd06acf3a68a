// Every view on every screen shape: its controls are whole, large enough, and in reach.
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Walks the program through its views on each screen shape and measures the controls met on the
// way. expect_usable() takes a path prefix and names, and checks the size, the place on the
// display, the clearance from the banner and the reach of a finger; it ends by checking that the
// wall covers the display. The order of taps matters, because each list is checked on the view
// that the taps before it opened.
class Views : public testing::TestWithParam<Size>, public Session {
protected:
    Views() : Session({.size = GetParam()}) {}

    void expect_usable(const std::string& parent, std::initializer_list<const char*> names) {
        const Rect display = rect_of(stage.size());
        const Clip& banner = clip("house_banner");
        for (const char* name : names) {
            const Clip& control = clip(parent + name);
            SCOPED_TRACE(control.path());
            const Rect box = control.display_bounds();
            // Dividing by the scale gives design units, so the limit of 110 means the same on each
            // shape: at a horizontal scale of 2400/2048, a box 129 wide measures about 110.08. The
            // small tolerance absorbs rounding in that division.
            const Point design_size = Point{box.width(), box.height()} / control.to_display().scale;
            EXPECT_GE(std::min(design_size.x, design_size.y), 110 - 1e-6);
            EXPECT_EQ(overlap(box, display), box);
            EXPECT_FALSE(banner.shown() && !overlap(box, banner.display_bounds()).empty());
            // One unit inside the box, as a point exactly on the edge need not count as inside.
            const Rect inner = box.grown(-1);
            for (const Point point : {box.centre(),
                                      {inner.left, inner.top},
                                      {inner.right, inner.top},
                                      {inner.left, inner.bottom},
                                      {inner.right, inner.bottom}}) {
                EXPECT_TRUE(reaches(point, control));
            }
        }
        expect_no_bare_edge(display);
    }

    void expect_no_bare_edge(Rect display) const {
        DisplayList list;
        list_sprites(stage, list);
        const Clip& wall = *clip("Home_Bg.bg").children().front()->children().front();
        const Stamp& picture = wall.stamps().at(0);
        // The wall has to be the first sprite in the list, with everything else after it. Its box
        // is then placed as drawn, and the overlap equals the display just when the picture covers
        // all of it.
        ASSERT_EQ(list.front().print.picture, picture.picture);
        EXPECT_EQ(overlap(list.front().place(picture.box), display), display);
    }
};

INSTANTIATE_TEST_SUITE_P(Artwork, Views, testing::ValuesIn(screen_sizes), testing::PrintToStringParamName());

TEST_P(Views, OfTheShell) {
    const std::string palette = "Menu_Bg.pallette_Mc.";
    expect_usable("Home_Bg.", {"play_btn", "help_btn", "settings_btn", "info_btn", "rate_btn", "mail_btn",
                               "fb_btn", "twit_btn"});
    tap("Home_Bg.help_btn");
    expect_usable("", {"home_btn", "help_Bg.white_bg.scrollbar_mc.scroller_mc"});
    tap_all({"home_btn", "Home_Bg.info_btn"});
    expect_usable("", {"home_btn"});
    tap_all({"home_btn", "Home_Bg.settings_btn"});
    expect_usable("settings_Bg.", {"level_btn", "sound_Mc", "tut_Mc", "done_btn", "back_btn"});
    tap_all({"settings_Bg.tut_Mc", "settings_Bg.done_btn", "Home_Bg.play_btn"});
    expect_usable("Tutorial_Bg.", {"arr_left_1"});
    for (const char* seen : {"arr_left_1", "dart_Mc.t20", "dart_Mc.t11"}) {
        EXPECT_TRUE(overlap(at("board_Mc").display_bounds(), at(seen).display_bounds()).empty()) << seen;
    }
    // The miss ends the tutorial, and 3 s outlast the flight and the pause before the game list
    // comes up.
    throw_at(miss);
    wait(3s);
    expect_usable("", {"home_btn", "Menu_Bg.level_Mc1", "Menu_Bg.level_Mc2", "Menu_Bg.level_Mc3"});
    tap("Menu_Bg.level_Mc2");
    expect_usable(palette, {"up_Select", "down_Select", "up_Arrow", "down_Arrow", "start_btn", "back_btn"});
    expect_usable("", {"home_btn"});
    // After this wheel move, start raises the alert whose button is checked next.
    tap(palette + "up_Arrow");
    wait(1s);
    tap(palette + "start_btn");
    expect_usable(palette, {"alert_Mc.ok_btn"});
    stage.press_key(SystemKey::back);
    expect_usable("alert_Mc.", {"yes_btn", "no_btn"});
}

TEST_P(Views, OfTheGames) {
    for (const game_Kind kind : {game_Kind::five, game_Kind::clock, game_Kind::cricket}) {
        start_game(kind, right);
        const std::string on = screen().clip.path() + ".";
        // The pause button stays hidden until the opening banner has gone.
        wait(banner_Delay);
        expect_usable(
            on, {"arr_left_1", "arr_left_2", "arr_left_3", "arr_right_1", "arr_right_2", "arr_right_3"});
        expect_usable("", {"pause_btn"});
        tap("pause_btn");
        expect_usable("pause_Bg.", {"resume_Mc", "restart_Mc", "setting_Mc", "home_Mc"});
        tap("pause_Bg.setting_Mc");
        expect_usable("settings_Bg.", {"sound_Mc", "done_btn", "back_btn"});
        tap("settings_Bg.back_btn");
        play_out();
        expect_usable(on, {"win_Mc.reset_btn", "win_Mc.home_btn"});

        // A restart can leave both banners up.
        at("players_Mc.Mc").stop_at(90);
        at("next_Round_Mc").stop_at(90);
        EXPECT_TRUE(overlap(at("players_Mc").display_bounds(), at("next_Round_Mc").display_bounds()).empty());
        tap_all({"win_Mc.home_btn"});
    }
}

} // namespace
} // namespace quiverly
