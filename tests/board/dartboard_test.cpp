// The board's regions: where they are, that they are what is drawn, and that they can be hit.
#include "tests/fixture.h"

namespace quiverly {
namespace {

// Builds a reference board from two tables, the numbers in order of bearing and the radii of the
// wires, and holds the program's Dartboard against it. region_at() answers from the tables alone
// and is compared with hit_test() close to the wires and with the colours drawn. Other tests throw
// at each region by finger, check the points the computer aims at, and fix which region wins on a
// wire.
constexpr std::array numbers{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
// Must stay in rising order, as region_at() runs a binary search on it. Six wires bound seven
// regions, the last of them the miss.
constexpr std::array<double, 6> wires{24, 54, 262, 298, 434, 470};

/// From the measures alone.
Hit region_at(double radius, double bearing) {
    // Sectors are 18 wide and centred on their number, so 9 shifts the border to a multiple of 18,
    // and 360 keeps small negative bearings positive. Bearing 10 gives 379 / 18 = 21, which wraps
    // to index 1, the number 1; bearing -8.4 gives 20, which wraps to index 0, the number 20.
    const int number = numbers.at(static_cast<std::size_t>((bearing + 369) / 18) % numbers.size());
    const std::array<Hit, 7> outwards{inner_bull, outer_bull, s(number), d(number),
                                      u(number),  t(number),  miss};
    // Finds the first wire not inside the radius: 300 stops at 434, index 4, hence u; 500 passes
    // them all and is a miss.
    return outwards.at(static_cast<std::size_t>(std::ranges::lower_bound(wires, radius) - wires.begin()));
}

class OnEveryShape : public testing::TestWithParam<Size>, public Session {
protected:
    OnEveryShape() : Session({.size = GetParam()}) {}

    [[nodiscard]] Point on_board(double radius, double bearing) const {
        return at("dart_Mc").to_display()(Point{590, 590} + polar(radius, bearing));
    }
};

INSTANTIATE_TEST_SUITE_P(Board, OnEveryShape, testing::ValuesIn(screen_sizes),
                         testing::PrintToStringParamName());

TEST_P(OnEveryShape, TheRegionsMeetAtTheWiresWithoutAGap) {
    start_game(game_Kind::five, two_people);
    const Dartboard board(at("dart_Mc"), {});
    for (double spoke = 9; spoke < 360; spoke += 18) {
        for (const double wire : wires) {
            for (const double bearing : {spoke, spoke + 4.5, spoke + 9}) {
                ASSERT_TRUE(board.hit_test(on_board(wire, bearing), left)) << wire << ' ' << bearing;
                ASSERT_TRUE(board.hit_test(on_board(wire - 20, bearing), left));
            }
            for (const double radius : {wire - 0.01, wire + 0.01}) {
                for (const double bearing : {spoke - 0.01, spoke + 0.01, spoke + 9}) {
                    ASSERT_EQ(board.hit_test(on_board(radius, bearing), left), region_at(radius, bearing));
                }
            }
        }
    }
}

TEST_P(OnEveryShape, APersonCanHitEveryRegionWithTheFingerOnTheScreen) {
    start_game(game_Kind::clock, two_people);
    for (const board_Region region : regions_in({})) {
        pick_up();
        aim_at(region);
        // The finger is below the marker it steers, so the low regions are the ones that could
        // push it off the screen.
        ASSERT_TRUE(rect_of(stage.size()).grown(-20).contains(stage.pointer.position()));
        let_go();
        ASSERT_TRUE(region_clip(region).shown() && region_clip(region).frame() > 1)
            << region_clip(region).path();
    }
}

TEST_P(OnEveryShape, TheComputersAimPointLiesInItsRegionOnEveryBoard) {
    game.screens.for_each([](Screen& each) {
        const bool short_names = each.clip.find("dart_Mc.b0") != nullptr;
        const Dartboard board(each.clip.at("dart_Mc"),
                              {.bull_names = short_names ? short_bull_names : long_bull_names});
        for (const board_Region region : board.regions()) {
            EXPECT_EQ(board.hit_test(board[region].aim_Point(), right), region);
        }
    });
}

TEST_F(GameTest, EachRegionIsDrawnWhereItIsHit) {
    start_game(game_Kind::five, two_people);
    wait(banner_Delay);
    const Snapshot& picture = look();
    const Point middle = at("dart_Mc").display_bounds().centre();
    const auto colour_at = [&](double radius, double bearing) {
        const SDL_Color c = picture.pixel(middle + polar(radius, bearing));
        // Red leads green by over 50 or green leads red by over 25; anything closer counts as a
        // neutral tone, split by brightness at 110.
        if (c.r > c.g + 50 || c.g > c.r + 25) {
            return c.r > c.g ? "red" : "green";
        }
        return c.r > 110 ? "cream" : "black";
    };
    const auto colour_of = [](Hit hit) {
        if (!hit || hit->is_bull()) {
            return !hit ? "black" : hit == inner_bull ? "red" : "green";
        }
        const bool dark = (std::ranges::find(numbers, hit->number) - numbers.begin()) % 2 == 0;
        return hit->is_single() ? (dark ? "black" : "cream") : (dark ? "red" : "green");
    };
    // Just clear of each wire and its shadow, on both sides of it.
    for (double bearing = 0; bearing < 360; bearing += 18) {
        for (const double wire : wires) {
            for (const double radius : {wire - 4, wire + 4}) {
                EXPECT_STREQ(colour_at(radius, bearing), colour_of(region_at(radius, bearing)))
                    << radius << ' ' << bearing;
            }
        }
        // 8.4 is 0.6 short of the spoke, about 4.2 units at radius 400, much the same clearance as
        // the 4 beside a wire.
        for (const double beside : {bearing - 8.4, bearing + 8.4}) {
            EXPECT_STREQ(colour_at(400, beside), colour_of(region_at(400, beside))) << beside;
        }
    }
}

TEST_F(GameTest, OnAWireTheRegionTestedFirstTakesTheDart) {
    const Dartboard board(clip("Cricket_Bg.dart_Mc"),
                          {.hit_order = {{1, Ring::outer_bull}, {20, Ring::inner_bull}}});
    const auto both_sides_hit = [&](double radius, double bearing) {
        const Point point = Point{1024, 590} + polar(radius, bearing);
        return std::pair{board.hit_test(point, left), board.hit_test(point, right)};
    };
    using Hits = std::pair<Hit, Hit>;
    // The wire belongs to both bulls, and each side gets the one its own order tests first.
    EXPECT_EQ(both_sides_hit(24, 77), Hits(outer_bull, inner_bull));
    EXPECT_EQ(both_sides_hit(54, 18), Hits(s(1), s(1)));
    EXPECT_EQ(both_sides_hit(54, 0), Hits(outer_bull, s(20)));
    EXPECT_EQ(both_sides_hit(434, 9), Hits(u(1), u(1)));
}

} // namespace
} // namespace quiverly
