// The palette: its wheels, its selectors, its alerts and its start.
#include "tests/fixture.h"

#include <random>

namespace quiverly {
namespace {

// Plays the palette by taps, swipes and waits, and checks its two colour wheels, its two kind
// selectors, the alert that refuses equal choices and the start button. The fixture opens the
// palette from the menu, and its helpers read the state back from clip positions and frames, as a
// player would see it. Where touches cannot bring about a state, the clips are set by hand. The
// last test leaves the wheels aside and checks which screen opens for a game and a computer's
// side.
class PaletteTest : public GameTest {
protected:
    PaletteTest() { tap_all({"Home_Bg.play_btn", "Menu_Bg.level_Mc1"}); }

    static std::string in(const std::string& name) { return "Menu_Bg.pallette_Mc." + name; }
    // Derives the stop from the height of colour 4, which is in the row at y 520 on stop 1 and 80
    // higher with each further stop: y 440 gives 2. During a move the result is a fraction.
    [[nodiscard]] double upper_stop() const { return 1 + (520 - clip(in("up_Arrow.Mc.mc4")).y) / 80; }
    [[nodiscard]] std::pair<int, int> kinds() const {
        return {frame_of(in("up_Mc")), frame_of(in("down_Mc"))};
    }

    /// The colours that stand exactly in a wheel's row.
    [[nodiscard]] std::vector<int> in_row(const std::string& half) const {
        std::vector<int> colours;
        for (int colour = 1; colour <= colour_count; ++colour) {
            // The comparison is exact on purpose: a wheel caught between two stops yields an empty
            // list, so a list of one proves that it rests.
            if (clip(in(half + "_Arrow.Mc.mc" + std::to_string(colour))).y == (half == "up" ? 520 : 990)) {
                colours.push_back(colour);
            }
        }
        return colours;
    }
};

TEST_F(PaletteTest, TapsRunUpTheWheelAndDownAgainAndAHastyOneIsIgnored) {
    std::vector<double> stops;
    for (int taps = 0; taps < 8; ++taps) {
        tap(in("up_Arrow"));
        wait(499ms);
        // Comes 499 ms after the accepted tap and is ignored, while the next one, at 500 ms,
        // counts. Sixteen taps thus make eight moves and eight sounds, starting from stop 2.
        tap(in("up_Arrow"));
        wait(1ms);
        stops.push_back(upper_stop());
    }
    EXPECT_THAT(stops, ElementsAre(3, 4, 3, 2, 1, 2, 3, 4));
    EXPECT_EQ(sounds("select"), 8);
}

TEST_F(PaletteTest, SwipesStopAtTheEndsAndBackRestoresTheWheels) {
    for (const auto& [direction, stop] : {std::pair{Swipe::down, 1},
                                          {Swipe::down, 1},
                                          {Swipe::up, 2},
                                          {Swipe::up, 3},
                                          {Swipe::up, 4},
                                          {Swipe::up, 4}}) {
        swipe(in("up_Arrow"), direction);
        // The second swipe falls into the move begun by the first and must not add a stop.
        swipe(in("up_Arrow"), direction);
        wait(250ms);
        EXPECT_EQ(upper_stop(), stop);
    }
    // Four swipes changed the stop: 2 to 1, then up to 2, 3 and 4. Those against an end made no
    // sound.
    EXPECT_EQ(sounds("select"), 4);
    swipe(in("up_Arrow"), Swipe::down);
    // Back is tapped in the middle of the move from 4 to 3. The wheel has to return to its opening
    // stop, 2, and the broken-off move must not pull it away later.
    wait(50ms);
    tap(in("back_btn"));
    wait(1s);
    EXPECT_EQ(upper_stop(), 2);
    EXPECT_EQ(clip("Menu_Bg.level_Mc2").alpha, 1);
}

TEST_F(PaletteTest, UnderAnyInputTheWheelsRestOnAStopAndStartTakesWhatIsSeen) {
    // The seed is fixed and the raw numbers are used with a remainder, because the standard's
    // distributions may differ between libraries. A failure can thus be repeated anywhere.
    std::mt19937 dice(7);
    int starts = 0;
    for (int burst = 0; burst < 80; ++burst) {
        for (int input = 0; input < 12; ++input) {
            const std::string wheel = in(dice() % 2 == 0 ? "up_Arrow" : "down_Arrow");
            // One roll in ten leaves the palette and opens it again; taps, swipes up and swipes
            // down get three in ten each.
            if (const auto roll = dice() % 10; roll == 0) {
                tap_all({in("back_btn"), "Menu_Bg.level_Mc2"});
            } else if (roll < 4) {
                tap(wheel);
            } else {
                swipe(wheel, roll < 7 ? Swipe::up : Swipe::down);
            }
            wait(1ms * (dice() % 160));
        }
        // Gives the last move time to end, since the rows are compared exactly.
        wait(250ms);
        ASSERT_EQ(in_row("up").size(), 1U);
        ASSERT_EQ(in_row("down").size(), 1U);
        // Equal colours would bring the alert instead of a game, so such bursts check the wheels
        // alone.
        if (in_row("up") != in_row("down")) {
            tap(in("start_btn"));
            ASSERT_EQ(frame_of("arr_left_1"), in_row("up")[0]);
            ASSERT_EQ(frame_of("arr_right_3"), in_row("down")[0]);
            wait(banner_Delay);
            tap_all({"pause_btn", "pause_Bg.home_Mc", "Home_Bg.play_btn", "Menu_Bg.level_Mc1"});
            ++starts;
        }
    }
    // Guards against a run in which the colours were mostly equal and start was hardly tried.
    EXPECT_GT(starts, 40);
}

TEST_F(PaletteTest, StartKnowsTheColoursBeforeAnyFrameAndDuringAMove) {
    // Read before the tap, so a start during the move takes the colour that the wheel is leaving.
    const int colour = in_row("up")[0];
    tap(in("up_Arrow"));
    tap(in("start_btn"));
    EXPECT_EQ(game.shell.setup.sides.left.Arr_Num, colour);
    EXPECT_EQ(game.shell.setup.sides.right.Arr_Num, in_row("down")[0]);
}

TEST_F(PaletteTest, ASelectorSkipsTheOthersKind) {
    EXPECT_EQ(kinds(), std::pair(1, 3));
    // Kinds run from 1 to 3 and wrap. From 2 and 3 the upper selector passes over 3, which the
    // other side holds, and lands on 1.
    const std::pair<const char*, std::pair<int, int>> steps[] = {
        {"up_Select", {2, 3}}, {"up_Select", {1, 3}},   {"down_Select", {1, 2}},
        {"up_Select", {3, 2}}, {"down_Select", {3, 1}}, {"down_Select", {3, 2}}};
    for (const auto& [button, expected] : steps) {
        tap(in(button));
        EXPECT_EQ(kinds(), expected) << button;
    }
    tap_all({in("back_btn"), "Menu_Bg.level_Mc1"});
    EXPECT_EQ(kinds(), std::pair(2, 1)) << "an opening with the computer on the left";
}

TEST_F(PaletteTest, OneColourForBothDimsTheLastMovedAndIsRefused) {
    tap(in("up_Arrow"));
    wait(600ms);
    // One move of the upper wheel brings it to the colour that the lower one already had. The
    // upper moved last, so it is the one dimmed and stopped.
    ASSERT_EQ(in_row("up"), in_row("down"));
    EXPECT_EQ(clip(in("up_Arrow.Mc.mc2")).alpha, 0.2);
    EXPECT_EQ(clip(in("down_Arrow.Mc.mc2")).alpha, 1);
    EXPECT_TRUE(clip(in("down_Arrow.Mc.mc2.Mc")).playing());
    EXPECT_FALSE(clip(in("up_Arrow.Mc.mc2.Mc")).playing());

    // Empties the record, so that the next check sees the events of start alone.
    take_events();
    tap(in("start_btn"));
    EXPECT_THAT(take_events(), ElementsAre("sound Sounds/click.mp3", "sound Sounds/page.mp3"));
    EXPECT_EQ(frame_of(in("alert_Mc")), 2);
    EXPECT_FALSE(shown(in("anim_Mc")) || reaches(middle_of(in("back_btn")), clip(in("back_btn"))));
    EXPECT_EQ(game.shell.setup.sides.left.Arr_Num, 0);

    tap(in("alert_Mc.ok_btn"));
    // Start stays dead until 100 ms after the alert was closed: the tap at 99 ms does nothing and
    // the one at 100 ms works.
    wait(99ms);
    tap(in("start_btn"));
    EXPECT_FALSE(shown(in("alert_Mc")));
    wait(1ms);
    tap(in("start_btn"));
    EXPECT_TRUE(shown(in("alert_Mc")));

    // Leaves with the alert still open, by the home button and not by ok, and the palette must
    // come back usable.
    tap_all({"home_btn", "Home_Bg.play_btn", "Menu_Bg.level_Mc1"});
    EXPECT_TRUE(shown(in("anim_Mc")));
    take_events();
    tap(in("start_btn"));
    EXPECT_EQ(sounds("page"), 1) << "start works however the palette was left";
}

/// No touch can bring this about, since the selectors skip, so one is turned by hand.
TEST(PaletteAlert, OneKindForBothIsRefused) {
    Harness harness({});
    Player player(harness.game);
    player.skip_splash();
    player.tap("Home_Bg.play_btn");
    player.frame();
    player.tap("Menu_Bg.level_Mc1");
    // With the palette off the stage no frame action runs.
    harness.stage.root().stop_at(1);
    // The lower side opened with the computer, so this makes both kinds the same.
    player.clip("Menu_Bg.pallette_Mc.up_Mc").stop_at(computer_kind);
    // Off the stage the button cannot be touched, so its handler is copied and called directly.
    const Action start = player.clip("Menu_Bg.pallette_Mc.start_btn").on_tap;
    start();
    EXPECT_TRUE(player.clip("Menu_Bg.pallette_Mc.alert_Mc").visible);
    // Frame 1 of the alert is for equal kinds, frame 2 for equal colours. Nothing may have reached
    // the setup by then.
    EXPECT_EQ(player.clip("Menu_Bg.pallette_Mc.alert_Mc").frame(), 1);
    EXPECT_EQ(harness.game.shell.setup.sides.left.pla_Cur_Frame, 0);
}

TEST_F(GameTest, TheGameAndTheComputersSideChooseTheScreen) {
    // A row is a game and a column the computer's side, in the order of comp_Sides: none, right,
    // left.
    const std::array<const char*, 3> names[] = {{"Five_Bg", "Five_comp_Bg", "Five_play_comp_Bg"},
                                                {"Clock_Bg", "Comp_clock_Bg", "Comp_play_clock_Bg"},
                                                {"Cricket_Bg", "Cricket_comp_Bg", "Cricket_play_comp_Bg"}};
    const std::array<std::optional<player_Side>, 3> comp_Sides{two_people, right, left};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        for (std::size_t side = 0; side < 3; ++side) {
            start_game(static_cast<game_Kind>(kind + 1), comp_Sides[side]);
            EXPECT_EQ(screen().clip.path(), names[kind][side]);
            wait(banner_Delay);
            tap_all({"pause_btn", "pause_Bg.home_Mc"});
        }
    }
}

} // namespace
} // namespace quiverly
