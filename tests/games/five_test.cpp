// 501.
#include "games/five/rules.h"
#include "games/five/scripts.h"
#include "tests/fixture.h"

namespace quiverly::five {
namespace {

// A dart counts if it leaves at least 4, or if it leaves exactly 0 and is a double. d(20) takes
// 60: from 64 it leaves 4 and counts, from 63 it leaves 3 and is void, and from 60 it leaves 0 but
// is no double. t(20) takes 40, so it may finish from 40, while from 43 to 41 it is void.
TEST(FiveRules, ADartThatWouldLeaveLessThanFourIsVoidUnlessADoubleFinishes) {
    struct Case {
        board_Region dart;
        std::vector<int> counts_from;
        std::vector<int> void_from;
    };
    const Case cases[] = {
        {d(20), {66, 65, 64}, {63, 61, 60, 40}},
        {inner_bull, {56, 55, 54}, {53, 50}},
        {outer_bull, {31, 30, 29}, {28, 25}},
        {t(20), {61, 44, 40}, {43, 42, 41, 39}},
        {u(20), {60, 40, 24}, {23, 20}},
        {s(1), {5}, {4}},
        {t(1), {6}, {5, 4}},
        {t(2), {8, 4}, {7, 5}},
    };
    for (const auto& [dart, counts_from, void_from] : cases) {
        for (const int total : counts_from) {
            EXPECT_TRUE(counts(total, dart)) << total << ' ' << testing::PrintToString(dart);
        }
        for (const int total : void_from) {
            EXPECT_FALSE(counts(total, dart)) << total << ' ' << testing::PrintToString(dart);
        }
    }
}

TEST(FiveScripts, LeaveTheirTotalsAfterEachTurn) {
    // Subtracts the raw dart values without asking counts(), and notes the total after every third
    // dart.
    const auto totals = [](comp_Level level) {
        std::vector<int> after_turns;
        int total = start_total;
        int Count = 0;
        for (const board_Region dart : script_for(level)) {
            total -= dart.value();
            // The test for 0 catches a last turn of fewer than three darts. At level 3 a single
            // dart takes the 40 that is left.
            if (++Count % 3 == 0 || total == 0) {
                after_turns.push_back(total);
            }
        }
        return after_turns;
    };
    EXPECT_THAT(totals(1), ElementsAre(381, 301, 241, 181, 121, 31, 0));
    EXPECT_THAT(totals(2), ElementsAre(381, 261, 161, 101, 30, 0));
    EXPECT_THAT(totals(3), ElementsAre(341, 231, 101, 40, 0));
}

class FiveTest : public GameTest {
protected:
    /// The box, then the three slots.
    [[nodiscard]] std::string column(const std::string& side) const {
        // Reads for example "321: 20T 20T 20T". A slot shows what was thrown, even if the dart was
        // void and the total did not move.
        return text(side + "_box." + side + "_text") + ": " + text(side + "_show.txt_1") + " " +
               text(side + "_show.txt_2") + " " + text(side + "_show.txt_3");
    }
};

TEST_F(FiveTest, TwoPeoplePlayToADoubleFinish) {
    start_game(game_Kind::five, two_people);
    // The left takes 3 * 60 from 501, which leaves 321. The right takes 32, 0 and 25, which leaves
    // 444.
    throw_darts({d(20), d(20), d(20), t(16), miss, outer_bull});
    EXPECT_EQ(column("left"), "321: 20T 20T 20T");
    EXPECT_EQ(column("right"), "444: 16D 0 25");
    wait(banner_Delay);
    EXPECT_EQ(column("left"), "321: 0 0 0");

    // The left goes from 321 to 141, then with d(17) to 90 and with t(20) to 50. The inner bull
    // would make exactly 0 but is no double, so it is void: no score flies and the box stays at
    // 50.
    throw_darts({d(20), d(20), d(20), miss, miss, miss, d(17), t(20)});
    throw_at(inner_bull);
    EXPECT_FALSE(shown("anim_Mc"));
    EXPECT_THAT(regions_shown(), ElementsAre("bullseye_mc_single:2"));
    wait(dart_Delay);
    EXPECT_EQ(column("left"), "50: 17T 20D 50") << "the bull never finishes";

    // d(20) is worth 60, too much for 50, and is void; s(10) then leaves 40, which t(20) finishes.
    throw_darts({miss, miss, miss, d(20), s(10)});
    EXPECT_EQ(column("left"), "40: 20T 10 0") << "the turn goes on after a void dart";
    throw_at(t(20));
    wait(999ms);
    EXPECT_FALSE(shown("win_Mc"));
    wait(1ms);
    EXPECT_TRUE(shown("win_Mc"));
    EXPECT_EQ(column("left"), "0: 20T 10 20D");
    // Long enough for another turn to be announced, which must not happen once the game is won.
    wait(5s);
    EXPECT_FALSE(shown("players_Mc"));
}

TEST_F(FiveTest, ACountedScoreFliesToTheThrowersBox) {
    start_game(game_Kind::five, two_people);
    // The places to reach are those of the left box, then the right. The two misses at the end of
    // the loop complete the turn, so the second d(19) is the other side's.
    for (const Point target : {Point{384, 125}, Point{1664, 125}}) {
        throw_at(d(19));
        // A reference to the live clip, so the checks after each wait see where it has moved to.
        const Clip& score = at("anim_Mc");
        EXPECT_EQ(text("anim_Mc.txt_Mc"), "57");
        EXPECT_EQ(score.position(), at("Arr_Mc").position());
        EXPECT_EQ(std::pair(score.alpha, score.scale_x), std::pair(0.0, 0.4));
        wait(999ms);
        EXPECT_TRUE(score.shown());
        EXPECT_LT(length(score.position() - target), 2);
        wait(1ms);
        EXPECT_FALSE(score.shown());
        throw_darts({miss, miss});
    }
}

TEST_F(FiveTest, ARestartStopsAFlyingScore) {
    start_game(game_Kind::five, two_people);
    throw_at(d(20));
    // Well inside the one second that a score flies, so the restart finds it halfway. Its position
    // is read after the restart and must be the same two seconds on.
    wait(400ms);
    tap_all({"pause_btn", "pause_Bg.restart_Mc"});
    const Point stopped = at("anim_Mc").position();
    wait(2s);
    EXPECT_FALSE(shown("anim_Mc"));
    EXPECT_EQ(at("anim_Mc").position(), stopped);
    EXPECT_EQ(column("left"), "501: 0 0 0");
}

TEST_F(FiveTest, TheComputerWinsOnItsDartFromEitherSide) {
    for (const player_Side side : both_sides) {
        // The counts follow from the scripts' turns: level 1 takes six full turns and two darts,
        // level 2 five turns and one, level 3 four turns and one.
        for (const auto& [level, darts] : {std::pair{1, 20}, {2, 16}, {3, 13}}) {
            choose_level(level);
            start_game(game_Kind::five, side);
            EXPECT_EQ(lose(), darts);
            EXPECT_EQ(frame_of("win_Mc.win_text"), computer_kind);
            const std::string box = name_of(side) + "_box." + name_of(side) + "_text";
            EXPECT_EQ(text(box) == "0", side == left)
                << "on the right the panel comes before the display step";
            wait(200ms);
            EXPECT_EQ(text(box), "0");
            EXPECT_EQ(shown("Arr_Mc"), side == left);
            tap_all({"win_Mc.home_btn"});
        }
    }
}

} // namespace
} // namespace quiverly::five
