// Cricket.
#include "games/cricket/aim.h"
#include "tests/fixture.h"

namespace quiverly::cricket {
namespace {

// Frames 1 to 4 stand for none to three marks, and 5 for a number both sides have closed. From {3,
// 2}, two marks give {4, 2, 1}: the first closes and the second scores once. From {3, 4} the
// closing mark turns both sides to 5 and nothing scores.
TEST(CricketRules, MarksCloseFirstAndSpareOnesScoreWhileTheOpponentIsOpen) {
    struct Row {
        mark_Frame thrower;
        mark_Frame opponent;
        std::array<Marking, 3> for_marks; ///< the points are in multiples of the target's value
    };
    const Row table[] = {
        {1, 3, {{{2, 3, 0}, {3, 3, 0}, {4, 3, 0}}}}, {1, 4, {{{2, 4, 0}, {3, 4, 0}, {5, 5, 0}}}},
        {2, 1, {{{3, 1, 0}, {4, 1, 0}, {4, 1, 1}}}}, {2, 4, {{{3, 4, 0}, {5, 5, 0}, {5, 5, 0}}}},
        {3, 2, {{{4, 2, 0}, {4, 2, 1}, {4, 2, 2}}}}, {3, 4, {{{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}}},
        {4, 3, {{{4, 3, 1}, {4, 3, 2}, {4, 3, 3}}}}, {5, 5, {{{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}}},
    };
    const std::tuple<board_Region, std::size_t, int> darts[] = {{s(15), 1, 15},      {u(20), 1, 20},
                                                                {t(17), 2, 17},      {d(19), 3, 19},
                                                                {outer_bull, 1, 25}, {inner_bull, 2, 25}};
    for (const Row& row : table) {
        for (const auto& [dart, marks, value] : darts) {
            // Rows are indexed by marks less one, and their points are scaled by the target's
            // value. For t(17), two marks from {4, 3} expect 2 * 17 = 34 points; for inner_bull, 2
            // * 25 = 50.
            Marking expected = row.for_marks.at(marks - 1);
            expected.points *= value;
            EXPECT_EQ(mark(row.thrower, row.opponent, dart), expected)
                << row.thrower << ' ' << row.opponent << ' ' << testing::PrintToString(dart);
        }
    }
}

// Builds a tally where the listed targets lack one mark and all the others are closed, so that a
// case needs to name only what is open.
mark_Tally open_on(std::initializer_list<Target> open) {
    mark_Tally tally{};
    tally.values.fill(closed);
    for (const Target target : open) {
        tally[target] = closed - 1;
    }
    return tally;
}

// The order within a chain decides, not the order in which a case lists its targets. With the
// person open on 20 and bull and the computer on 15, chain_when_second picks the bull but
// chain_when_first picks 15. With only the computer open, chain_when_second finds nothing here and
// gives a miss.
TEST(CricketAim, EachChainTakesItsFirstOpenTarget) {
    struct Case {
        mark_Tally person;
        mark_Tally computer;
        Hit when_second;
        Hit when_first;
    };
    const Case cases[] = {
        {open_on({20, bull, 15}), open_on({16}), d(15), d(15)},
        {open_on({20, bull}), open_on({15}), inner_bull, d(15)},
        {open_on({16, 18}), open_on({20}), d(18), d(18)},
        {open_on({}), open_on({bull, 20}), miss, d(20)},
        {open_on({}), open_on({19, bull}), miss, inner_bull},
        {open_on({}), open_on({}), miss, miss},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(fallback_Aim(chain_when_second, each.person, each.computer), each.when_second);
        EXPECT_EQ(fallback_Aim(chain_when_first, each.person, each.computer), each.when_first);
    }
}

// Targets the person has hit are answered first, once each, and only if the computer has not hit
// them. After 19, 20, 20, 19 the answers are d(19), d(20), then three bulls, then d(18), because
// 19 and 20 are used up. When the lists run dry, the fallback chain takes over: the closing d(17)
// of the first case comes from open_on({17}).
TEST(CricketAim, TheListsAnswerThePersonFirstButNeverTwice) {
    struct Case {
        std::vector<Target> computer_has_hit;
        std::vector<Target> person_hits;
        std::vector<Hit> answers;
    };
    const Case cases[] = {
        {{}, {}, {inner_bull, inner_bull, inner_bull, d(20), d(19), d(18), d(17), d(16), d(15), d(17)}},
        {{}, {bull}, {inner_bull, inner_bull, d(20)}},
        {{}, {19, 20, 20, 19}, {d(19), d(20), inner_bull, inner_bull, inner_bull, d(18)}},
        {{20}, {20, 16}, {d(16), inner_bull, inner_bull, inner_bull, d(19)}},
    };
    for (const Case& each : cases) {
        AimLists lists;
        lists.comp_Arr = each.computer_has_hit;
        for (const Target target : each.person_hits) {
            lists.record(Whose::person, target);
            lists.list_Prune();
        }
        for (const Hit expected : each.answers) {
            const Hit answer = lists.list_Aim(chain_when_second, open_on({17}), open_on({}));
            // Has to stop at a wrong answer: the next lines dereference it and record it, so every
            // later answer depends on this one.
            ASSERT_EQ(answer, expected);
            lists.record(Whose::computer, answer->number);
            lists.list_Prune();
        }
    }
}

using CricketTest = GameTest;

TEST_F(CricketTest, TheSideThatClosesFirstButIsBehindMustPlayOn) {
    start_game(game_Kind::cricket, two_people);
    throw_at(d(20));
    EXPECT_THAT(regions_shown(), ElementsAre("d20:2"));
    // The marks on show change at the display step, so the d(20) just thrown is not there yet; it
    // is by the time the next dart has landed.
    EXPECT_EQ(frame_of("left_show.mc20"), no_marks);
    throw_at(d(14));
    EXPECT_THAT(regions_shown(), IsEmpty());
    EXPECT_EQ(frame_of("left_show.mc20"), closed);
    // The right closes 15 with its first dart and scores 15 with each of the next two. By the end
    // of the following line the left has closed everything, but trails 0 to 30.
    throw_darts({d(19), /**/ d(15), s(15), s(15), /**/ d(18), d(17), d(16), /**/ miss, miss, miss});
    throw_darts({d(15), inner_bull, outer_bull});
    EXPECT_EQ(frame_of("right_show.mc15"), dead_Number);
    EXPECT_EQ(frame_of("left_show.Mc_b"), closed);
    EXPECT_EQ(text("right_box.right_text"), "30");

    // 15 is closed on both sides by now, so darts there score nothing. The left's s(20) makes 20,
    // still short of 30, and s(16) makes 36 and wins.
    throw_darts({d(15), miss, miss, /**/ s(15), s(20)});
    EXPECT_FALSE(shown("win_Mc"));
    throw_darts({s(16)});
    EXPECT_TRUE(shown("win_Mc"));
    EXPECT_EQ(frame_of("win_Mc.win_text"), 1);
    EXPECT_EQ(text("win_Mc.scr_txt"), "36");
}

TEST_F(CricketTest, ClosingEverythingWinsOnLevelPoints) {
    start_game(game_Kind::cricket, two_people);
    // outer_bull gives one mark and inner_bull two, which closes the bull with none to spare, so
    // the points stay at 0.
    play_out(std::array{d(20), d(19), d(18), d(17), d(16), d(15), outer_bull, inner_bull});
    EXPECT_EQ(text("win_Mc.scr_txt"), "0");
    EXPECT_EQ(armed(), "");
}

TEST_F(CricketTest, TheComputerWinsOnItsDartFromEitherSide) {
    for (const player_Side side : both_sides) {
        // At level 3, three inner bulls are six marks: three close and three score 25 each, which
        // makes 75. Six more darts close 20 down to 15, nine in all.
        for (const auto& [level, darts, points] : {std::tuple{1, 10, "136"}, {2, 14, "130"}, {3, 9, "75"}}) {
            choose_level(level);
            start_game(game_Kind::cricket, side);
            EXPECT_EQ(lose(), darts);
            EXPECT_EQ(text("win_Mc.scr_txt"), points);
            EXPECT_EQ(frame_of("win_Mc.win_text"), computer_kind);
            tap_all({"win_Mc.home_btn"});
        }
    }
}

TEST_F(CricketTest, AtLevelThreeOnlyAComputerThatThrowsSecondAnswersThePerson) {
    // A computer on the right throws after the person and replies to the 17. On the left it has
    // already had a turn when the 17 lands, and goes on to 20 regardless.
    for (const auto& [side, reply] : {std::pair{right, "d17:2"}, {left, "d20:2"}}) {
        choose_level(3);
        start_game(game_Kind::cricket, side);
        throw_darts({s(17), miss, miss});
        EXPECT_EQ(screen().clip.touchable, side == left) << "only one screen's display step turns touches on";
        wait(banner_Delay + 2s);
        EXPECT_THAT(regions_shown(), ElementsAre(reply));
        tap_all({"pause_btn", "pause_Bg.home_Mc"});
    }
}

TEST_F(CricketTest, AfterARestartTheLevelThreeComputerRemembersNothing) {
    choose_level(3);
    start_game(game_Kind::cricket, right);
    throw_darts({s(17), miss, miss});
    // The next banner shows that the computer has finished its turn, and with it its answer to 17.
    // Had that been remembered over the restart, the second 17 would go unanswered.
    wait_until([this] { return shown("next_Round_Mc"); });
    tap_all({"pause_btn", "pause_Bg.restart_Mc"});
    throw_darts({s(17), miss, miss});
    wait(banner_Delay + 2s);
    EXPECT_THAT(regions_shown(), ElementsAre("d17:2")) << "it answered 17 only in the last game";
}

TEST_F(CricketTest, OnceItsScriptIsUsedUpTheComputersDartDropsWhereItIsHeld) {
    choose_level(2);
    start_game(game_Kind::cricket, right);
    // The person closes nothing but 20 and so cannot win. Level 2 wins with its 14th dart when
    // unopposed; the third dart of the fifth turn is the 15th, past the end of the script.
    for (int turn = 0; turn < 5; ++turn) {
        throw_darts({d(20), d(20), d(20)});
    }
    wait_until([this] { return shown("next_Round_Mc"); });
    EXPECT_EQ(at("arr_right_3").position(), (Point{1024, 1336}));
}

} // namespace
} // namespace quiverly::cricket
