// Navigation, the settings, the links and the help text.
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Follows a player through the panels, the settings, the links and the help text, and checks what
// a step shows, plays, stores or opens. The navigation test walks one unbroken route, so a row of
// its table starts where the row before it ended and rows cannot be reordered freely. Tests of
// what outlives a run start several Sessions on one data folder. Effects outside the stage, such
// as sounds, banner calls and opened links, are read from the recorded events.
TEST_F(GameTest, EachMoveShowsItsViewAndMakesItsSoundAndBannerCalls) {
    const std::map<std::string, char> letters{{"banner hide", 'h'},
                                              {"banner show", 's'},
                                              {"sound Sounds/click.mp3", 'c'},
                                              {"sound Sounds/page.mp3", 'p'}};
    struct Move {
        const char* control;
        const char* showing;
        const char* events;
    };
    const char* going_home = "chhhhhhhhhhs"; // each game screen's reset hides the banner
    const Move moves[] = {
        {"Home_Bg.help_btn", "Home_Bg help_Bg home_btn", "hsc"},
        {"home_btn", "Home_Bg", going_home},
        {"Home_Bg.info_btn", "Home_Bg credit_Bg home_btn", "hsc"},
        {"home_btn", "Home_Bg", going_home},
        {"Home_Bg.settings_btn", "Home_Bg settings_Bg", "hsc"},
        {"settings_Bg.done_btn", "Home_Bg", "hc"},
        {"Home_Bg.play_btn", "Menu_Bg home_btn", "hsc"},
        {"Menu_Bg.level_Mc3", "Menu_Bg home_btn", "hsc"},
        {"Menu_Bg.pallette_Mc.start_btn", "Cricket_comp_Bg pause_btn", "cph"},
        {"pause_btn", "Cricket_comp_Bg pause_Bg", "hc"},
        {"pause_Bg.resume_Mc", "Cricket_comp_Bg pause_btn", "hc"},
        {"pause_btn", "Cricket_comp_Bg pause_Bg", "hc"},
        {"pause_Bg.setting_Mc", "Cricket_comp_Bg settings_Bg", "hsc"},
        {"settings_Bg.back_btn", "Cricket_comp_Bg pause_btn", "hc"},
        {"pause_btn", "Cricket_comp_Bg pause_Bg", "hc"},
        {"pause_Bg.restart_Mc", "Cricket_comp_Bg pause_btn", "hh"},
        {"pause_btn", "Cricket_comp_Bg pause_Bg", "hc"},
        {"pause_Bg.home_Mc", "Home_Bg", going_home},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.control);
        tap(move.control);
        // The view and the events are read once banner_Delay has passed, so that what is due by
        // then counts for this row and not for the next.
        wait(banner_Delay);
        std::string showing;
        // Collects the names in the order of the children, not in the order of opening, so the
        // table has to list them that way too.
        for (const auto& view : clip("Home_Bg").parent()->children()) {
            showing += view->shown() ? (showing.empty() ? "" : " ") + view->art().name : "";
        }
        std::string events;
        for (const std::string& event : take_events()) {
            // An event without a letter makes at throw, so an unexpected one fails the test
            // instead of being skipped.
            events += letters.at(event);
        }
        EXPECT_EQ(showing, move.showing);
        EXPECT_EQ(events, move.events);
    }
}

class Settings : public GameTest {
protected:
    void change_all() {
        tap_all(
            {"Home_Bg.settings_btn", "settings_Bg.level_btn", "settings_Bg.tut_Mc", "settings_Bg.sound_Mc"});
        // Drops the clicks made on the way, so that a test counts what follows.
        take_events();
    }
    [[nodiscard]] std::array<int, 3> level_tutorial_sound() const {
        return {frame_of("settings_Bg.level_Mc"), frame_of("settings_Bg.tut_Mc"),
                frame_of("settings_Bg.sound_Mc")};
    }
};

TEST_F(Settings, DoneCommitsAndBackRestores) {
    change_all();
    tap("settings_Bg.done_btn");
    // The change has just switched the sound off, so done itself is already silent.
    EXPECT_EQ(sounds("click"), 0);
    EXPECT_EQ(game.shell.level_Frame, 2);
    EXPECT_EQ(store.read("my_str"), "on");

    change_all();
    // The first round went from 1, 1, 1 to 2, 2, 2 and was committed. The level has a third frame
    // to go to, while the two switches flip back to 1.
    EXPECT_THAT(level_tutorial_sound(), ElementsAre(3, 1, 1));
    tap("settings_Bg.back_btn");
    EXPECT_THAT(level_tutorial_sound(), ElementsAre(2, 2, 2));
    EXPECT_EQ(sounds("click"), 0) << "back clicks by the setting that it restores";
    EXPECT_EQ(game.shell.level_Frame, 2);
    EXPECT_EQ(store.read("my_str"), "on");

    // Starts from the restored 2, so the level is on 3 here and one more tap wraps it to 1.
    change_all();
    tap("settings_Bg.level_btn");
    EXPECT_EQ(frame_of("settings_Bg.level_Mc"), 1);
}

TEST_F(Settings, FromPauseThereIsOnlySoundAndThePauseButtonStaysOutOfReach) {
    start_game(game_Kind::five, two_people);
    throw_darts({miss, miss, miss, miss, miss, miss});
    tap_all({"pause_btn", "pause_Bg.setting_Mc"});
    EXPECT_TRUE(shown("settings_Bg.sound_Mc"));
    EXPECT_FALSE(shown("settings_Bg.level_btn") || shown("settings_Bg.tut_Mc"));
    wait(banner_Delay);
    EXPECT_TRUE(shown("pause_btn"));
    // Being shown is not enough to be touched: the settings panel is open, and a touch in the
    // middle of the button must not get to it.
    EXPECT_FALSE(reaches(middle_of("pause_btn"), clip("pause_btn")));
}

TEST(TutorialRequest, OutlivesTheRunAndIsUsedOnceUnlessThePanelIsClosedFirst) {
    const TemporaryFolder data;
    const HarnessOptions options{.data = data.path()};
    const auto ask = [&] {
        // The Session is a temporary that ends with this statement, so the request can reach the
        // next run through the data folder alone.
        Session(options).tap_all({"Home_Bg.settings_btn", "settings_Bg.tut_Mc", "settings_Bg.done_btn"});
    };
    const auto teaches = [&](std::initializer_list<std::string_view> first) {
        Session session(options);
        // A request still waiting from an earlier run does not show on the switch, which starts at
        // frame 1.
        EXPECT_EQ(session.frame_of("settings_Bg.tut_Mc"), 1);
        session.tap_all(first);
        session.tap("Home_Bg.play_btn");
        return session.shown("Tutorial_Bg");
    };
    ask();
    EXPECT_TRUE(teaches({}));
    // The run before has used the request up, so this one goes to the menu without a tutorial.
    EXPECT_FALSE(teaches({}));
    ask();
    // Opening the settings and going back drops the waiting request, although nothing was changed
    // there.
    EXPECT_FALSE(teaches({"Home_Bg.settings_btn", "settings_Bg.back_btn"}));
}

TEST(Links, OpenTheAddressesOfTheSystemAndTheMailIsAValidAddress) {
    const auto mail = [](const std::string& store_page) {
        return "link "
               "mailto:hello@example.com?subject=About:%20Quiverly&body=Check%20out%20this%20application%"
               "20on%20the"
               "%20App%20Store:%3Cbr%3E%3Ch3%3E%3Ca%20href='" +
               store_page + "'%3EQuiverly%3C/a%3E%3C/h3%3Eby%20Brindlecote%20Pvt.%20Ltd.%3Cbr%3E%3Cbr%3E";
    };
    // An ampersand in the store page stays plain when the page is opened directly, but becomes %26
    // within the mail, where a plain one would end the body. Windows gets the same pages as Linux.
    const std::array<const char*, 3> cases[] = {
        {"iPhone OS", "app-store/quiverly/review", "app-store/quiverly"},
        {"Linux", "play/details?id=quiverly&hl=en", "play/details?id=quiverly%26hl=en"},
        {"Windows", "play/details?id=quiverly&hl=en", "play/details?id=quiverly%26hl=en"}};
    const std::string site = "https://example.com/";
    for (const auto& [os, rate_page, mail_page] : cases) {
        Session session({.os = os});
        session.tap_all({"Home_Bg.rate_btn", "Home_Bg.mail_btn", "Home_Bg.fb_btn", "Home_Bg.twit_btn"});
        EXPECT_THAT(session.take_events(), ElementsAre("link " + site + rate_page, mail(site + mail_page),
                                                       "link " + site + "facebook/brindlecote",
                                                       "link " + site + "twitter/brindlecote"));
    }
}

TEST(Links, PercentAmpersandAndHashInTheStorePageDoNotCutTheMailShort) {
    const TemporaryFolder assets;
    // Links just the art and the fonts, so that the publisher.conf written below is the one this
    // session finds.
    for (const char* folder : {"art", "fonts"}) {
        std::filesystem::create_symlink(assets_folder() + folder, assets.path() + folder);
    }
    write_file(assets.path() + "publisher.conf", "google_play_page = https://example.com/a%20b?c&d#e");
    Session session({.assets = assets.path()});
    session.tap("Home_Bg.mail_btn");
    // The percent sign turns into %25, so %20 reads %2520, and decoding the mail once gives back
    // the page as configured. The closing quote in the expected text shows that the address was
    // not cut at the ampersand or the hash.
    EXPECT_THAT(session.take_events(),
                ElementsAre(testing::HasSubstr("'https://example.com/a%2520b?c%26d%23e'")));
}

TEST(HelpText, ScrollsToBothEndsByTextAndByThumbAndStaysWhereItWasLeft) {
    Session session({.size = {1920, 1080}});
    session.tap("Home_Bg.help_btn");
    // Measures afresh at each call, because the text and the thumb move between the checks.
    const auto bounds = [&](const std::string& name) {
        return session.clip("help_Bg.white_bg." + name).display_bounds();
    };
    const auto drag = [&](const std::string& name, double distance) {
        session.stage.pointer.down(bounds(name).centre());
        // Moves 300 sideways as well, which must have no effect; the last line of the test checks
        // that the text kept its left edge.
        session.stage.pointer.move(bounds(name).centre() + Point{300, distance});
        session.frame();
        session.let_go();
    };
    // Takes the edge as a member pointer, so one check serves both ends: the text's edge meets the
    // window's, and the thumb's meets its track's.
    const auto expect_at = [&](double Rect::* edge) {
        EXPECT_NEAR(bounds("theoryText").*edge, bounds("mask_mc").*edge, 1e-6);
        EXPECT_NEAR(bounds("scrollbar_mc.scroller_mc").*edge, bounds("scrollbar_mc.bg").*edge, 1e-6);
    };
    // Without enough text to scroll, both ends would coincide and the checks below would prove
    // little.
    ASSERT_GT(bounds("theoryText").height(), 2 * bounds("mask_mc").height());
    // Pulling the text up shows its end, while pulling the thumb up, as done next, goes back to
    // the start. A distance of 9000 is far more than needed, so these drags also test the stop at
    // the ends.
    drag("mask_mc", -9000);
    expect_at(&Rect::bottom);
    drag("scrollbar_mc.scroller_mc", -9000);
    expect_at(&Rect::top);
    drag("scrollbar_mc.scroller_mc", 9000);
    // Closes the help at its end and opens it again, where it should still be.
    session.tap_all({"home_btn", "Home_Bg.help_btn"});
    expect_at(&Rect::bottom);
    drag("mask_mc", 9000);
    expect_at(&Rect::top);
    EXPECT_EQ(bounds("theoryText").left, bounds("mask_mc").left);
}

} // namespace
} // namespace quiverly
