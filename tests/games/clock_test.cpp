// Around the clock.
#include "games/clock/rules.h"
#include "games/clock/scripts.h"
#include "tests/fixture.h"

namespace quiverly::clock {
namespace {

// A number is finished once hit, double_hit and triple are all set, in whatever order they come.
// With hit and triple set on 7, t(7) brings the last mark, so the count drops to 6 with its marks
// cleared. At 0, inner_bull changes nothing until outer_bull is set.
TEST(ClockRules, ADartCountsOnlyForATargetThatIsStillNeeded) {
    struct Case {
        Marks before;
        board_Region dart;
        Marks after;
    };
    const Case cases[] = {
        {{7}, u(7), {.Clock_Count = 7, .hit = true}},
        {{7}, d(6), {7}},
        {{7}, outer_bull, {7}},
        {{.Clock_Count = 7, .hit = true, .triple = true},
         s(7),
         {.Clock_Count = 7, .hit = true, .triple = true}},
        {{.Clock_Count = 7, .hit = true, .triple = true}, t(7), {6}},
        {{.Clock_Count = 1, .double_hit = true, .triple = true}, s(1), {0}},
        {{0}, inner_bull, {0}},
        {{0}, outer_bull, {.Clock_Count = 0, .outer_bull = true}},
        {{.Clock_Count = 0, .outer_bull = true},
         inner_bull,
         {.Clock_Count = 0, .outer_bull = true, .inner_bull = true}},
    };
    for (const auto& [before, dart, after] : cases) {
        EXPECT_EQ(after_dart(before, dart), after) << testing::PrintToString(dart);
        // needs() has to be true exactly when after_dart() would change the marks. For d(6) at {7}
        // the marks stay {7}, so it must be false.
        EXPECT_EQ(needs(before, dart), before != after);
    }
}

TEST(ClockScripts, StrayOnTheirOwnDarts) {
    // Replays a script from fresh marks and lists the darts that change nothing, counted from 1:
    // "3s1" is the third dart, in s(1).
    const auto strays = [](comp_Level level) {
        std::string list;
        Marks marks;
        int Count = 0;
        for (const board_Region dart : script_for(level)) {
            ++Count;
            // Asked before after_dart() runs; afterwards the dart's own mark would be set, and a
            // useful dart would look like a stray.
            list += needs(marks, dart) ? "" : std::to_string(Count) + name_of(dart, long_bull_names) + " ";
            marks = after_dart(marks, dart);
        }
        return list;
    };
    // Without its strays a script has 62 darts, three for each of 20 numbers and two for the bull:
    // 72 - 10 at level 1, 69 - 7 at level 2, 65 - 3 at level 3.
    EXPECT_EQ(strays(1), "3s1 10u4 17t7 24d11 36d5 44t11 51d10 56u13 65s15 71s20 ");
    EXPECT_EQ(strays(2), "9u4 16t7 23d11 42t11 49d10 62s15 68s20 ");
    EXPECT_EQ(strays(3), "15t7 40t11 59s15 ");
}

using ClockTest = GameTest;

TEST_F(ClockTest, TheBoardLightsWhatTheThrowerNeedsAndShowsWhatADartDid) {
    start_game(game_Kind::clock, two_people);
    throw_at(u(20));
    EXPECT_THAT(regions_shown(), ElementsAre("s20:1", "u20:2", "t20:1", "d20:1"));
    EXPECT_TRUE(at("dart_Mc.s20.Mc").playing());
    // u(20) has already earned the single, so s(20) lights with frame 3 instead of the frame 2 of
    // a dart that counted.
    throw_at(s(20));
    EXPECT_THAT(regions_shown(), ElementsAre("s20:3", "t20:1", "d20:1"));
    throw_darts({d(20)});
    EXPECT_THAT(regions_shown(), IsEmpty());
    wait(banner_Delay);
    EXPECT_THAT(regions_shown(), ElementsAre("s20:1", "u20:1", "t20:1", "d20:1"));

    // Three misses hand the turn back to the left, whose t(20) is the last mark it lacks on 20.
    // Its box changes only at the display step, dart_Delay later.
    throw_darts({miss, miss, miss});
    throw_at(t(20));
    EXPECT_EQ(text("left_box.left_text"), "20");
    wait(dart_Delay);
    EXPECT_EQ(text("left_box.left_text"), "19");
    EXPECT_THAT(regions_shown(), ElementsAre("s19:1", "u19:1", "t19:1", "d19:1"));
}

TEST_F(ClockTest, APersonPlaysToTheWinPanel) {
    start_game(game_Kind::clock, two_people);
    play_out(script_for(3));
    EXPECT_EQ(frame_of("win_Mc.win_text"), 1);
    EXPECT_EQ(text("left_box.left_text"), "0");
    // The winner's 65 darts are 21 full turns and two more darts; the other side has had 21 turns
    // by then, 63 darts.
    EXPECT_EQ(sounds("hit"), 65 + 63);
    wait(10s);
    EXPECT_EQ(armed(), "");
}

TEST_F(ClockTest, TheComputerWinsOnItsDartFromEitherSide) {
    for (const player_Side side : both_sides) {
        for (const auto& [level, darts] : {std::pair{1, 72}, {2, 69}, {3, 65}}) {
            choose_level(level);
            start_game(game_Kind::clock, side);
            EXPECT_EQ(lose(), darts);
            EXPECT_EQ(frame_of("win_Mc.win_text"), computer_kind);
            tap_all({"win_Mc.home_btn"});
        }
    }
}

TEST_F(ClockTest, OnlyTheComputerScreensLeaveARingsAnimationWhereItStopped) {
    for (const auto comp_Side : {two_people, std::optional(right)}) {
        start_game(game_Kind::clock, comp_Side);
        throw_darts({t(5), s(5)});
        // An empty comp_Side means two people, and only then must the animation of t5 be back at
        // frame 1.
        EXPECT_EQ(frame_of("dart_Mc.t5.Mc") == 1, !comp_Side);
        EXPECT_EQ(frame_of("dart_Mc.s5.Mc"), 1);
        tap_all({"pause_btn", "pause_Bg.home_Mc"});
    }
}

} // namespace
} // namespace quiverly::clock
