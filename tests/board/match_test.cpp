// Turns and rounds, the computer's throw, and what pause, restart and Home do to them.
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Plays rounds on stage time and checks turns, banners, scores and the computer's throw at exact
// moments. Some tests script a single situation. The Interrupted fixture instead records one
// undisturbed round as a list of changes, then plays it again and again with a pause, a restart or
// a trip Home at moments 450 ms apart, and checks what follows. Waits that stop 1 ms short and
// then add 1 ms pin a change to its very moment.
TEST_F(GameTest, ARoundIsThreeDartsASideWithABannerAfterEach) {
    start_game(game_Kind::five, two_people);
    EXPECT_TRUE(shown("players_Mc"));
    EXPECT_FALSE(shown("pause_btn"));
    throw_darts({d(20), miss, s(1)});
    EXPECT_EQ(std::pair(frame_of("players_Mc"), frame_of("turns_Mc")), std::pair(2, 2));
    wait(banner_Delay - 1ms);
    EXPECT_TRUE(shown("players_Mc") && shown("arr_left_2") && shown("Arr_Mc"));
    EXPECT_FALSE(at("players_Mc.Mc").playing());
    EXPECT_EQ(armed(), "");
    wait(1ms);
    EXPECT_FALSE(shown("players_Mc") || shown("arr_left_2") || shown("Arr_Mc"));
    EXPECT_EQ(armed(), "arr_right_1");

    throw_darts({s(1), s(1), s(1)});
    EXPECT_EQ(frame_of("turns_Mc"), 1);
    wait(banner_Delay - 1ms);
    EXPECT_TRUE(shown("next_Round_Mc"));
    // Frame 2 is the stuck look; the new round has to bring each dart back to frame 1 and into the
    // rack.
    EXPECT_EQ(frame_of("arr_right_1.Mc"), 2);
    wait(1ms);
    EXPECT_FALSE(shown("next_Round_Mc"));
    EXPECT_EQ(armed(), "arr_left_1");
    screen().rack.for_each([](rack_Dart& dart) {
        EXPECT_TRUE(dart.clip.shown() && dart.Mc.frame() == 1 && dart.clip.position() == Point{});
    });
}

TEST(ComputersThrow, IsHeldAtTheBottomOfTheScreenThenLandsOnItsRegionsOrigin) {
    for (const auto& [kind, pickup_Delay, first] : {std::tuple{game_Kind::clock, 500ms, s(20)},
                                                    {game_Kind::five, 500ms, s(20)},
                                                    {game_Kind::cricket, 1000ms, inner_bull}}) {
        Session session({.size = {960, 576}});
        session.start_game(kind, left);
        // Stops 1 ms before the pick-up. Adding flight_Delay passes the pick-up and stops 1 ms
        // before the landing, so two waits fix both moments.
        session.wait(banner_Delay + pickup_Delay - 1ms);
        EXPECT_FALSE(session.shown("Arr_Mc"));
        session.wait(flight_Delay);
        EXPECT_TRUE(session.shown("Arr_Mc"));
        EXPECT_FALSE(session.shown("ball_Mc") || session.shown("arr_left_1"));
        // Half of the 960 across, and 200 above the bottom of the 576 down.
        EXPECT_EQ(session.at("Arr_Mc").position(), (Point{480, 376}));
        EXPECT_EQ(session.frame_of("Arr_Mc"), session.frame_of("arr_left_1"));
        session.wait(1ms);
        EXPECT_EQ(session.at("Arr_Mc").position(), session.region_clip(first).to_display().origin);
        EXPECT_EQ(session.region_clip(first).frame(), 2);
    }
}

TEST_F(GameTest, APauseHoldsTheComputerBeforeItsPickUpButNotADartInHand) {
    start_game(game_Kind::five, left);
    wait(banner_Delay + 200ms);
    tap("pause_btn");
    wait(5s);
    EXPECT_TRUE(shown("arr_left_1"));
    tap("pause_Bg.resume_Mc");
    // The pause came 200 ms into the 500 ms before the pick-up. The resume starts that delay
    // afresh instead of finishing the 300 ms left.
    wait(499ms);
    EXPECT_TRUE(shown("arr_left_1"));
    wait(1ms);
    EXPECT_FALSE(shown("arr_left_1"));

    // The dart is in hand by now, so it lands under the panel: 501 less 20 is 481. No other
    // follows until the settings are closed with done, which also resumes the game.
    tap("pause_btn");
    wait(10s);
    EXPECT_EQ(text("left_box.left_text"), "481");
    EXPECT_EQ(sounds("hit"), 1);
    tap_all({"pause_Bg.setting_Mc", "settings_Bg.done_btn"});
    wait(2500ms);
    EXPECT_EQ(text("left_box.left_text"), "421");
}

TEST_F(GameTest, AWinUnderThePausePanelArmsNothingOnResume) {
    choose_level(3);
    start_game(game_Kind::five, left);
    for (int round = 0; round < 4; ++round) {
        throw_darts({miss, miss, miss});
    }
    // Past the 500 ms delay, so the computer already holds its dart when the panel opens. That
    // dart still lands, and it wins the game.
    wait(banner_Delay + 600ms);
    tap("pause_btn");
    wait(3s);
    EXPECT_TRUE(shown("win_Mc"));
    tap("pause_Bg.resume_Mc");
    EXPECT_TRUE(shown("pause_btn"));
    EXPECT_FALSE(match().busy());
    EXPECT_EQ(armed(), "");
}

TEST(RoundBanner, IsLeftShowingByARestartAndPlaysOnOnlyForTwoPeople) {
    for (const auto comp_Side : {two_people, std::optional(right)}) {
        Session session;
        session.start_game(game_Kind::clock, comp_Side);
        // An armed dart is thrown away as a miss; otherwise time moves on by a frame, until the
        // round banner comes.
        while (!session.shown("next_Round_Mc")) {
            session.armed().empty() ? session.frame() : session.throw_at(miss);
        }
        session.tap_all({"pause_btn", "pause_Bg.restart_Mc"});
        EXPECT_TRUE(session.shown("next_Round_Mc") && session.shown("players_Mc"));
        EXPECT_EQ(session.at("next_Round_Mc").playing(), !comp_Side);
    }
}

/// Tries an interruption at moments all through a round: every stage of both sides' darts and both banners.
class Interrupted : public testing::TestWithParam<std::tuple<game_Kind, player_Side>>, public Session {
protected:
    /// A person's dart is thrown as soon as it is armed, unless a panel is in the way.
    void play_for(Time span) {
        for (const Time end = stage.now() + span; stage.now() < end;) {
            armed().empty() ? frame() : throw_at(s(19));
        }
    }

    /// What the game has come to, and when: each sound and each change of banner or box over one round.
    std::vector<std::string> course(const Action& interruption = {}, Time moment = {}) {
        std::vector<std::string> notes;
        take_events();
        const Time start = stage.now();
        for (bool due = static_cast<bool>(interruption); stage.now() < start + 24s;) {
            if (due && stage.now() >= start + moment) {
                interruption();
                due = false;
            }
            play_for(1ms);
            const std::string note = text("left_box.left_text") + " " + text("right_box.right_text") + " " +
                                     std::to_string(sounds("hit")) + (shown("players_Mc") ? " called" : "");
            // Compares without the time stamp, so a state that lasts many frames is noted once.
            // The " @" keeps a count of 1 from passing for 12, or a plain note for a called one.
            if (notes.empty() || !notes.back().starts_with(note + " @")) {
                notes.push_back(note + " @" + std::to_string((stage.now() - start) / frame_time));
            }
        }
        return notes;
    }

    void begin() { start_game(std::get<0>(GetParam()), std::get<1>(GetParam())); }
    void leave() { tap_all({"pause_btn", "pause_Bg.home_Mc"}); }

    void at_every_stage(const std::function<void(Time, const std::vector<std::string>&)>& trial) {
        begin();
        const auto undisturbed = course();
        // At least as many strikes as three darts a side make, or the recording is too short to be
        // worth comparing.
        ASSERT_GE(sounds("hit"), 6);
        leave();
        // Starts just after the opening banner, during which the pause button is hidden, and ends
        // before the 24 s of a course run out. Each trial has to leave for Home itself, since the
        // next one begins a new game.
        for (Time moment = banner_Delay + 50ms; moment < 22s; moment += 450ms) {
            SCOPED_TRACE(Milliseconds(moment).count());
            begin();
            trial(moment, undisturbed);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Match, Interrupted,
                         testing::Values(std::tuple{game_Kind::clock, right},
                                         std::tuple{game_Kind::clock, left},
                                         std::tuple{game_Kind::five, right},
                                         std::tuple{game_Kind::cricket, left}));

TEST_P(Interrupted, AnInstantPauseChangesNothing) {
    at_every_stage([this](Time moment, const auto& undisturbed) {
        const auto pause_and_resume = [this] {
            tap("pause_btn");
            tap("pause_Bg.resume_Mc");
        };
        // The lists carry frame numbers, so even a shift of one frame fails.
        EXPECT_EQ(course(pause_and_resume, moment), undisturbed);
        leave();
    });
}

TEST_P(Interrupted, AfterALongPauseTheGameGoesOn) {
    at_every_stage([this](Time moment, const auto&) {
        play_for(moment);
        tap("pause_btn");
        wait(8s);
        EXPECT_FALSE(match().busy() || shown("pause_btn"));
        tap("pause_Bg.resume_Mc");
        // Just one of the two must hold: a step is pending or a dart is armed.
        EXPECT_NE(match().busy(), !armed().empty());
        leave();
    });
}

TEST_P(Interrupted, AfterARestartTheGameIsAsNew) {
    at_every_stage([this](Time moment, const auto& undisturbed) {
        play_for(moment);
        tap("pause_btn");
        tap("pause_Bg.restart_Mc");
        EXPECT_EQ(course(), undisturbed);
        leave();
    });
}

TEST_P(Interrupted, AfterHomeNothingMoreHappens) {
    at_every_stage([this](Time moment, const auto&) {
        play_for(moment);
        // Taken before leaving, while match() still means this game.
        const Match& abandoned = match();
        leave();
        take_events();
        EXPECT_FALSE(abandoned.busy());
        wait(5s);
        EXPECT_THAT(take_events(), IsEmpty());
        EXPECT_FALSE(shown("pause_btn"));
    });
}

/// One finger cannot pause with a dart in hand, but the shell may call on a screen at any time.
TEST_F(GameTest, ADartInHandLandsAfterAResumeAndIsDroppedByAReset) {
    start_game(game_Kind::five, two_people);
    pick_up();
    aim_at(s(20));
    // Called with the finger down: it arms no further dart, and the one held is still thrown on
    // release.
    match().initFun();
    EXPECT_EQ(armed(), "");
    let_go();
    pick_up();
    EXPECT_EQ(text("left_box.left_text"), "481");

    aim_at(s(20));
    // After a reset the release throws nothing, so the total stays at its start.
    match().resetFun();
    let_go();
    wait(2s);
    EXPECT_FALSE(shown("Arr_Mc"));
    EXPECT_EQ(text("left_box.left_text"), "501");
}

TEST_F(GameTest, PlayAgainStartsOneSilentNewGameAndEndsTheIris) {
    start_game(game_Kind::cricket, left);
    // The second pass plays the game that the first pass's restart began, so leftovers of the
    // first win would show.
    for (int wins = 0; wins < 2; ++wins) {
        EXPECT_EQ(lose(), 10);
        EXPECT_EQ(recorder.events.back(), "banner show");
        EXPECT_FALSE(shown("pause_btn"));
        EXPECT_LT(at("win_Mc").iris, 1);
        take_events();
        tap_all({"win_Mc.reset_btn"});
        EXPECT_THAT(take_events(), ElementsAre("banner hide"));
        frame();
        EXPECT_EQ(at("win_Mc").iris, 1);
        EXPECT_FALSE(shown("win_Mc"));
        EXPECT_EQ(frame_of("left_show.mc20"), 1);
    }
}

} // namespace
} // namespace quiverly
