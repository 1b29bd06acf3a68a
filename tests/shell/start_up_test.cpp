// Start-up, the layout, the banner and the exit dialog.
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Checks start-up by moving a virtual clock on by hand, reading the state of named clips and
// comparing the list of recorded events. Taking the events also empties the list, so an
// expectation covers only what happened since the previous call. The tests take in the timing of
// the splash, the choice of banner key, the scaling rules of the layout and the exit dialog.
TEST(StartUp, TheSplashWaitsForTheContentThenShowsForThreeSecondsAndFades) {
    Harness harness({});
    Player player(harness.game);
    const Clip& splash = player.clip("preimg_mc");
    harness.recorder.loaded = false;
    player.wait(1s);
    EXPECT_FALSE(splash.shown());

    harness.recorder.loaded = true;
    // The three seconds run from this frame, which finds the content loaded. The second already
    // waited does not count: 2999 ms later the splash still hides the home screen.
    player.frame();
    player.wait(2999ms);
    EXPECT_TRUE(splash.shown());
    EXPECT_FALSE(player.clip("Home_Bg").shown());
    EXPECT_FALSE(harness.stage.press_key(SystemKey::back));
    EXPECT_THAT(harness.take_events(), IsEmpty());

    player.frame();
    EXPECT_TRUE(player.clip("Home_Bg.bg").shown());
    EXPECT_FALSE(player.clip("Home_Bg.play_btn").shown());
    player.wait(1ms);
    EXPECT_TRUE(player.clip("Home_Bg.play_btn").shown());
    player.wait(499ms);
    EXPECT_NEAR(splash.alpha, 0.5, 0.05);
    player.wait(10s);
    EXPECT_FALSE(splash.shown());
    EXPECT_THAT(harness.take_events(), ElementsAre("banner key example-ad-unit/android", "banner show"));
}

TEST(StartUp, TheBannerGetsTheKeyOfItsSystemAndShowsNothingWithoutOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone OS", "banner key example-ad-unit/ios"},
        {"LINUX on an IPad", "banner key example-ad-unit/ios"},
        {"Android Linux", "banner key example-ad-unit/android"},
        {"Windows", "banner show"}};
    // In the second case the IPad decides, not LINUX. Windows has no key, so its very first event
    // is already the show.
    for (const auto& [os, first_event] : cases) {
        const Session session({.os = os});
        EXPECT_EQ(session.start_up_events.front(), first_event);
        EXPECT_EQ(session.shown("house_banner"), std::string_view(os) != "Windows");
    }
}

TEST(Layout, EachRuleFitsItsClipsToAWideScreen) {
    // These are 960 / 2048 and 576 / 1536. Both are exact in binary (15/32 and 3/8), so the
    // products below carry no rounding error.
    constexpr double sx = 0.46875;
    constexpr double sy = 0.375;
    const Session session({.size = {960, 576}});
    const std::pair<const char*, Transform> cases[] = {
        {"pause_Bg", {{480, 288}, {sx, sx}}},
        {"Cricket_Bg.right_show", {{1664 * sx, 345 * sy}, {sx, sx}}},
        {"Menu_Bg.level_Mc1", {{384 * sx, 800 * sy}, {sy, sy}}},
        {"Five_Bg.arr_right_2", {{0, 0}, {sx, sy}}},
        {"Five_Bg.ball_Mc", {{0, 0}, {sy, sy}}},
        {"Five_Bg.anim_Mc", {{0, 0}, {1, 1}}},
        {"Comp_play_clock_Bg.dart_Mc", {{480 - 590 * sy, 0}, {sy, sy}}},
        {"Tutorial_Bg.ball_Mc", {{0, 0}, {sx, sy}}},
        {"Tutorial_Bg.bg_MC", {{480, 288}, {sx, sx}}},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(session.clip(path).to_display(), expected) << path;
    }
}

TEST_F(GameTest, TheExitDialogChangesNothingElseAndOnlyItsButtonsCloseIt) {
    stage.press_key(SystemKey::back);
    stage.press_key(SystemKey::home);
    tap("alert_Mc.no_btn");
    EXPECT_FALSE(shown("alert_Mc"));
    EXPECT_THAT(take_events(), IsEmpty());

    start_game(game_Kind::five, left);
    stage.press_key(SystemKey::home);
    wait(6s);
    EXPECT_EQ(text("left_box.left_text"), "481") << "the computer throws on behind it";
    // Back must leave the open dialog up, because yes_btn is tapped next. Dropping the events of
    // the play so far leaves only the quit to compare.
    stage.press_key(SystemKey::back);
    take_events();
    tap("alert_Mc.yes_btn");
    EXPECT_THAT(take_events(), ElementsAre("quit"));
}

} // namespace
} // namespace quiverly
