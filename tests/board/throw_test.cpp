// A person's throw, from the rack to the stuck dart, and the tutorial.
#include "tests/fixture.h"

// From the address sanitizer; null in a build without it.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*,
                                                                                         std::size_t),
                                                                       void (*on_free)(const volatile void*));

namespace quiverly {
namespace {

// Follows one throw from the touch on the rack, through the drag and the swinging marker, to the
// landing and the stuck dart, and then the tutorial that wraps the same throw. The fixture starts
// a 501 game for two on a wide screen where the two axes scale differently, so a mix-up of axes
// shows. Positions written in design units are multiplied by scale before they are compared with
// the display.
class Throw : public testing::Test, public Session {
protected:
    // Display over design size: 2048 by 1536 is stretched to 2400 by 1080, about 1.17 across and
    // 0.70 down.
    static constexpr Point scale{2400 / 2048.0, 1080 / 1536.0};

    Throw() : Session({.size = {2400, 1080}}) { start_game(game_Kind::five, two_people); }

    [[nodiscard]] Point marker() const { return at("ball_Mc.ball").to_display().origin; }
};

TEST_F(Throw, OnlyTheNextDartAnswers) {
    wait(banner_Delay - 1ms);
    tap("Five_Bg.arr_left_1");
    wait(1ms);
    tap_all({"arr_left_2", "arr_right_1"});
    EXPECT_FALSE(shown("Arr_Mc"));
    pick_up();
    EXPECT_TRUE(shown("Arr_Mc") && shown("ball_Mc"));
    EXPECT_FALSE(shown("arr_left_1"));
}

TEST_F(Throw, TheDartStaysWithinItsLimitsAndOnTheTopAndBottomOnesTheAimDrops) {
    struct Case {
        Point finger;
        Point dart;
        double aim_height;
    };
    // The dart is held to 160..1888 across and 360..1510 down. The marker rides 400 above it, but
    // 100 once the dart lies on the top or bottom limit; at 361, one unit inside, it is 400 still,
    // and the side limits make no difference.
    const Case cases[] = {{{900, 700}, {900, 700}, 400},
                          {{10, 361}, {160, 361}, 400},
                          {{900, 360}, {900, 360}, 100},
                          {{-50, -50}, {160, 360}, 100},
                          {{2040, 1530}, {1888, 1510}, 100}};
    pick_up();
    for (const auto& [finger, dart, aim_height] : cases) {
        stage.pointer.move(finger * scale);
        frame();
        EXPECT_THAT(at("Arr_Mc").position(), IsAt(dart * scale));
        // Centres the marker 50 to the right of the dart, hence the half width taken off. In the
        // first case the aim is (950, 300), or about (1113.3, 210.9) on the display, before that.
        const Point aim = (dart + Point{50, -aim_height}) * scale - Point{at("ball_Mc").width() / 2, 0};
        EXPECT_THAT(at("ball_Mc").position(), IsAt(aim));
    }
}

TEST_F(Throw, TheMarkerSwingsSmoothlyNeverRestsAndGoesOnWhereItStopped) {
    pick_up();
    frame();
    constexpr int frames = 264;
    double distance = 0;
    Point last_step;
    for (int i = 0; i < frames; ++i) {
        const Point before = at("ball_Mc.ball").position();
        frame();
        const Point step = at("ball_Mc.ball").position() - before;
        // At 60 frames a second the slowest step is still above half the mean speed of 300.
        ASSERT_GT(length(step) * 60, 150);
        ASSERT_TRUE(i == 0 || length(step - last_step) < 1);
        distance += length(step);
        last_step = step;
    }
    EXPECT_NEAR(distance * 60 / frames, 300, 20);

    wait(300ms);
    let_go();
    const int stopped_at = frame_of("ball_Mc");
    pick_up();
    frame();
    EXPECT_EQ(frame_of("ball_Mc"), stopped_at);
}

TEST_F(Throw, TheDartLandsOnTheMarkerAndTheStuckDartTakesOverUnseen) {
    throw_darts({miss, miss});
    throw_at(u(6));
    const Point landing = marker();
    EXPECT_THAT(at("Arr_Mc").position(), IsAt(landing));

    // The pictures that stand exactly on the landing point.
    const auto pictures = [&] {
        DisplayList list;
        list_sprites(stage, list);
        std::erase_if(list,
                      [&](const Sprite& sprite) { return length(sprite.place.origin - landing) > 1e-6; });
        return list;
    };
    wait(dart_Delay);
    frame();
    const DisplayList stuck = pictures();
    EXPECT_THAT(at("arr_left_3").position(), IsAt(landing));
    EXPECT_TRUE(shown("arr_left_3") && shown("Arr_Mc"));
    ASSERT_EQ(stuck.size(), 3U) << "one shadow, the stuck dart and the thrown one";
    // Sprites that are equal draw alike, so the change from one dart to the other cannot be seen.
    EXPECT_TRUE(stuck[1] == stuck[2]);
}

TEST_F(Throw, AQuickTapThrowsFromTheRackInItsOwnColourNotWhereTheLastDartWent) {
    throw_darts({d(20), d(20), d(20)});
    pick_up();
    let_go();
    // A tap with no drag counts as a miss, and the turn is the right side's, so the dart must fly
    // from the right-hand rack.
    EXPECT_THAT(regions_shown(), IsEmpty());
    EXPECT_EQ(frame_of("Arr_Mc"), frame_of("arr_right_1"));
    EXPECT_GT(at("Arr_Mc").x, 1600 * scale.x);
    wait(dart_Delay);
    EXPECT_EQ(text("right_box.right_text"), "501");
    EXPECT_EQ(sounds("hit"), 4);
}

TEST_F(Throw, AReleaseOverThePauseButtonThrowsAndDoesNotPause) {
    pick_up();
    stage.pointer.up(middle_of("pause_btn"));
    EXPECT_EQ(frame_of("Arr_Mc.arrow_Mc"), 2);
    EXPECT_FALSE(shown("pause_Bg"));
}

TEST_F(Throw, TheDragStepAllocatesNothing) {
    if (__sanitizer_install_malloc_and_free_hooks == nullptr) {
        GTEST_SKIP() << "allocations are counted by the address sanitizer";
    }
    // Static because the hooks are plain function pointers, so the lambda cannot capture a local.
    static std::size_t allocations = 0;
    // Pick-up and a first frame come before the hooks, so what they allocate is not counted.
    pick_up();
    frame();
    ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(
                  [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {}),
              0);
    for (double step = 0; step < 300; ++step) {
        stage.pointer.move({8 * step, 4 * step});
        frame();
    }
    const std::size_t during_drag = allocations;
    let_go();
    EXPECT_EQ(during_drag, 0U);
    EXPECT_GT(allocations, 0U) << "the count works";
}

TEST_F(GameTest, EachDartSoundsOnceAsItFliesAndOnceAsItStrikesUnlessSoundIsOff) {
    start_game(game_Kind::clock, right);
    throw_at(s(20));
    wait(10 * frame_time);
    EXPECT_EQ(std::pair(sounds("throws"), sounds("hit")), std::pair(1, 0));
    frame();
    EXPECT_EQ(sounds("hit"), 1);
    throw_darts({u(3), miss});
    wait_until([this] { return armed() == "arr_left_1"; });
    EXPECT_EQ(std::pair(sounds("throws"), sounds("hit")), std::pair(6, 6));

    tap_all({"pause_btn", "pause_Bg.setting_Mc", "settings_Bg.sound_Mc", "settings_Bg.done_btn"});
    throw_darts({t(20), u(3), miss});
    wait(12s);
    // Six of each come from the first round; the darts thrown since then, with sound off, add
    // none.
    EXPECT_EQ(sounds("throws") + sounds("hit"), 12);
}

TEST_F(GameTest, TheTutorialLeadsFromTheSwitchThroughOneDartToTheGameList) {
    // A hit on one of the regions lit for the lesson puts it on frame 2, a hit elsewhere on frame
    // 3, while the lit regions that were missed stay on frame 1.
    for (const auto& [target, shown_for_it] : {std::pair{s(20), "s20:2"}, {d(17), "d17:3"}}) {
        start_tutorial();
        EXPECT_THAT(regions_shown(), ElementsAre("s20:1", "u20:1", "t20:1", "d20:1"));
        EXPECT_FALSE(clip("home_btn").shown());
        EXPECT_EQ(frame_of("board_Mc"), 1);
        EXPECT_EQ(frame_of("settings_Bg.tut_Mc"), 1);
        take_events();

        pick_up();
        wait(499ms);
        EXPECT_EQ(frame_of("board_Mc"), 2);
        wait(1ms);
        EXPECT_EQ(frame_of("board_Mc"), 3);
        aim_at(target);
        let_go();
        EXPECT_THAT(regions_shown(), testing::IsSupersetOf({shown_for_it, "u20:1"}));
        EXPECT_TRUE(reaches(middle_of("Menu_Bg.level_Mc2"), clip("Menu_Bg"))) << "touches go through for now";

        wait(dart_Delay);
        EXPECT_EQ(frame_of("board_Mc"), 4);
        EXPECT_EQ(frame_of("arr_left_1.Mc"), 2);
        EXPECT_THAT(regions_shown(), IsEmpty());
        EXPECT_EQ(armed(), "");
        wait(1999ms);
        EXPECT_TRUE(shown("Tutorial_Bg"));
        wait(1ms);
        EXPECT_FALSE(shown("Tutorial_Bg"));
        EXPECT_TRUE(shown("Menu_Bg.level_Mc1"));
        EXPECT_THAT(take_events(), ElementsAre("sound Sounds/throws.mp3", "sound Sounds/hit.mp3"));
        tap_all({"home_btn"});
    }
}

TEST_F(GameTest, AGameStartedThroughTheTutorialGetsNoHomeButton) {
    start_tutorial();
    throw_at(s(20));
    // Taps the list while the tutorial is still showing, then waits past its end to see that
    // closing it brings no Home button into the game.
    tap_all({"Menu_Bg.level_Mc3", "Menu_Bg.pallette_Mc.start_btn"});
    wait(3s);
    EXPECT_TRUE(shown("Cricket_comp_Bg"));
    EXPECT_FALSE(shown("Tutorial_Bg") || clip("home_btn").shown());
}

TEST_F(GameTest, AQuickTapInTheTutorialThrowsFromTheRack) {
    start_tutorial();
    pick_up();
    let_go();
    // The release moves the tutorial on at once, without the 500 ms that a held dart needs.
    EXPECT_EQ(frame_of("board_Mc"), 3);
    EXPECT_NEAR(at("Arr_Mc").y, stage.pointer.position().y - 320, 60);
}

} // namespace
} // namespace quiverly
