// The scene's rules, on trees of a few clips.
#include "scene/display_list.h"
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Checks timers, frame changes, tweens, touches and masks on small clip trees. A Sketch gathers
// art settings and child sketches through chained calls, build turns it into a tree of Clips, and
// stage_of puts that tree on a 960 by 960 stage. The tests then move time on by hand or drive the
// pointer, and compare the clips or a log written by the handlers with what the rules demand.
struct Sketch {
    Sketch& frames(int count) {
        art.frame_count = count;
        return *this;
    }
    // Both ends are frames of the parent and both are included, so on(2, 2) means a single frame.
    Sketch& on(int first, int last) {
        art.first_frame = first;
        art.last_frame = last;
        return *this;
    }
    Sketch& solid(Rect box) {
        art.solid = true;
        art.stamps = {{0, {}, box}};
        return *this;
    }
    // Sets a ClipArt field through a member pointer, which spares a method for fields that few
    // sketches need.
    Sketch& with(auto ClipArt::* field, auto value) {
        art.*field = value;
        return *this;
    }
    Sketch& holding(const Sketch& child) {
        children.push_back(child);
        return *this;
    }
    // Copies the art for the new clip, so one sketch can be built repeatedly and later changes to
    // it do not reach clips already made. Children are adopted in the order they were held, and a
    // later one lies in front.
    [[nodiscard]] std::unique_ptr<Clip> build() const {
        auto clip = std::make_unique<Clip>(std::make_shared<ClipArt>(art));
        for (const Sketch& child : children) {
            clip->adopt(child.build());
        }
        return clip;
    }

    ClipArt art;
    // A vector may name the type still being defined since C++17, which lets a sketch hold its
    // children by value.
    std::vector<Sketch> children;
};

Sketch named(const char* name) {
    return Sketch{}.with(&ClipArt::name, name);
}

Stage stage_of(const Sketch& root) {
    return {root.build(), {960, 960}};
}

TEST(Timers, RunByDueTimeThenAsSetAndCountFromTheirOwnMoment) {
    Timers timers;
    std::string order;
    timers.after(20ms, [&] { order += 'c'; });
    timers.after(10ms, [&] {
        order += 'a';
        // Counts from the 10 ms at which its parent step runs, not from the 20 ms that run_until
        // aims for. It is due at 20 ms together with c and follows it because it was set later.
        timers.after(10ms, [&] { order += 'd'; });
    });
    timers.after(10ms, [&] { order += 'b'; });
    timers.after(21ms, [&] { order += 'e'; });
    timers.run_until(20ms);
    EXPECT_EQ(order, "abcd");
}

TEST(Timers, AStepCanDiscardItsOwnersOtherStepsAndItsOwnRepeat) {
    Timers timers;
    PendingSteps mine(timers);
    int ticks = 0;
    int others = 0;
    mine.every(10ms, [&] {
        // The third tick, at 30 ms, drops both this repeat and the step at 35 ms that would add
        // 10. The step set directly on timers is not among mine, so others ends at 1.
        if (++ticks == 3) {
            mine.discard();
        }
    });
    mine.after(35ms, [&] { others += 10; });
    timers.after(35ms, [&] { ++others; });
    timers.run_until(1s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(mine.any());
}

TEST(Frames, ASpanningChildKeepsItsStateAndASingleFrameChildStartsAfresh) {
    Stage stage =
        stage_of(named("root")
                     .frames(3)
                     .holding(named("spanning").frames(9).on(1, 2))
                     .holding(named("single").frames(9).on(2, 2).with(&ClipArt::starts_playing, true)));
    Clip& root = stage.root();
    root.at("spanning").stop_at(5);
    root.stop_at(2);
    stage.advance(3 * frame_time);
    // Turning to the frame already shown changes nothing: single began at frame 1, moved on by
    // three and stays at 4.
    root.stop_at(2);
    EXPECT_EQ(root.at("spanning").frame(), 5);
    EXPECT_EQ(root.at("single").frame(), 4);

    // Frame 1 lies outside single's span, so it leaves the stage, and its next entry begins at
    // frame 1 again.
    root.stop_at(1);
    EXPECT_FALSE(root.at("single").shown());
    root.stop_at(2);
    EXPECT_EQ(root.at("single").frame(), 1);
}

TEST(Frames, AnActionRunsAtOnceMayTurnFramesAndIsNotRunForTheFrameAlreadyShown) {
    Stage stage =
        stage_of(named("root").frames(3).holding(named("echo").frames(3).with(&ClipArt::follows, "root")));
    Clip& root = stage.root();
    int arrivals = 0;
    root.on_frame(2, [&] { root.stop_at(3); });
    root.on_frame(3, [&] { ++arrivals; });
    // The action on frame 2 turns to 3 from inside this call, which is the one arrival. The stop
    // there also outlasts the play that was asked for, so a second later the root still stands on
    // 3.
    root.play_from(2);
    root.stop_at(3);
    stage.advance(1s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(root.frame(), 3);
    EXPECT_EQ(root.at("echo").frame(), 3);
}

TEST(Tweens, EndExactlyOnTargetAndReplaceOneAnother) {
    Stage stage = stage_of(named("root"));
    Clip& root = stage.root();
    stage.tweens.to(root, &Pose::x, 1000, 1s);
    stage.tweens.fade_out(root, 500ms);
    stage.advance(250ms);
    EXPECT_NEAR(root.alpha, 0.5, 1e-9);
    // Replaces the tween towards 1000, which would otherwise end within the next second and leave
    // x there. The fade is on another field and carries on to its end, where it hides the clip.
    stage.tweens.to(root, &Pose::x, 0.1, 205ms);
    stage.advance(1s);
    EXPECT_EQ(root.x, 0.1);
    EXPECT_FALSE(root.visible);
}

/// `front` overlaps the right half of `back`.
class Touches : public testing::Test {
protected:
    Touches() {
        back.on_tap = [this] { log += "back "; };
        front.on_tap = [this] { log += "front "; };
    }
    void touch(Point from, Point to) {
        stage.pointer.down(from);
        stage.pointer.up(to);
    }

    // The boxes share x from 100 to 200. The solid part of front is an unnamed child, so a touch
    // has to find its way from there to the handler on the parent. The stage stands above the two
    // references because they are taken from it.
    Stage stage = stage_of(named("root")
                               .holding(named("back").solid({0, 0, 200, 200}))
                               .holding(named("front").holding(Sketch{}.solid({100, 0, 300, 200}))));
    Clip& back = stage.root().at("back");
    Clip& front = stage.root().at("front");
    std::string log;
};

TEST_F(Touches, ATapIsAPressAndAReleaseOnTheFrontmostControlThatTakesTouches) {
    touch({150, 50}, {250, 50});
    // Pressed on back but released on front, so neither gets a tap.
    touch({50, 50}, {150, 50});
    EXPECT_EQ(log, "front ");
    front.on_tap = nullptr;
    touch({150, 50}, {150, 50});
    EXPECT_EQ(log, "front ") << "a clip without a handler still shields what is behind it";
    front.touchable = false;
    touch({150, 50}, {150, 50});
    EXPECT_EQ(log, "front back ");
}

TEST_F(Touches, ASwipeComesOnceAndIsNoTap) {
    front.on_swipe = [this](Swipe swipe) { log += swipe == Swipe::up ? "up " : "down "; };
    // The way up is split between a move and a release, yet it gives one swipe.
    stage.pointer.down({150, 150});
    stage.pointer.move({150, 100});
    stage.pointer.up({150, 20});
    touch({150, 20}, {150, 150});
    // Goes 100 across but just 40 down, which is no swipe. Both ends lie on front, so it is a tap.
    touch({150, 20}, {250, 60});
    EXPECT_EQ(log, "up down front ");
}

TEST_F(Touches, OtherFingersAreIgnoredUntilTheFirstLifts) {
    stage.pointer.down({50, 50}, 1);
    // The second finger presses and lifts on front while the first still holds back, and leaves no
    // trace in the log.
    stage.pointer.down({250, 50}, 2);
    stage.pointer.up({250, 50}, 2);
    EXPECT_EQ(log, "");
    stage.pointer.up({50, 50}, 1);
    EXPECT_EQ(log, "back ");
}

TEST_F(Touches, AHandlerMayRewireItselfWhileItRuns) {
    // Clearing on_tap from inside the handler must not destroy the captures still in use. The word
    // has 100 characters so that it lives on the heap, where a use after its release is more
    // likely to show.
    back.on_tap = [this, word = std::string(100, 'x')] {
        back.on_tap = nullptr;
        log += word;
    };
    stage.pointer.on_release.add(this, [this] {
        stage.pointer.on_release.remove(this);
        // The listener added here waits for the next release. The first touch therefore logs a and
        // the word, and the second logs b alone, since back has no handler by then.
        stage.pointer.on_release.add(this, [this] { log += "b"; });
        log += "a";
    });
    touch({50, 50}, {50, 50});
    touch({50, 50}, {50, 50});
    EXPECT_EQ(log, "a" + std::string(100, 'x') + "b");
}

TEST(Masks, BoundWhatIsSeenAndTouched) {
    const Rect window{0, 0, 100, 100};
    Stage stage =
        stage_of(named("root")
                     .holding(named("window").with(&ClipArt::bounds, window))
                     .holding(named("text").solid({0, 0, 100, 900}).with(&ClipArt::mask, "window")));
    DisplayList list;
    list_sprites(stage, list);
    // The window clip has bounds but nothing to draw, so the text is the one sprite, cut to the
    // window.
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].window, window);
    EXPECT_EQ(stage.root().touched_at({50, 50}), &stage.root().at("text"));
    // This point is on the text, which is 900 high, but below the mask's 100.
    EXPECT_EQ(stage.root().touched_at({50, 150}), nullptr);
}

} // namespace
} // namespace quiverly
