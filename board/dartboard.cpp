// A screen's board: which region a point is in, and what the regions show.
#include "board/dartboard.h"

namespace quiverly {
namespace {

// Names the regions, keeps a clip for each and finds the one under a point. The clips lie in one
// fixed storage order, which storage_index computes and the constructor has to follow. Apart from
// that, each side has its own order of testing from the traits, and hit_test walks through it.
constexpr int rings_per_number = 4;

/// The order that the clips are kept in: all the numbers, then the outer and the inner bull.
constexpr hit_Order storage_order{highest_number, Ring::outer_bull};

std::size_t storage_index(board_Region region) {
    // The four rings of a number lie together, so the triple of 20 is at 19 * 4 + 3 = 79. A bull
    // is placed as if it were a further ring of 20, which puts the outer at 80 and the inner at
    // 81. This rests on the order of the values in Ring.
    const int numbers_before = (region.is_bull() ? highest_number : region.number) - 1;
    const int index = numbers_before * rings_per_number + static_cast<int>(region.ring);
    return static_cast<std::size_t>(index);
}

} // namespace

std::string name_of(board_Region region, BullNames bulls) {
    if (region.is_bull()) {
        return region.ring == Ring::outer_bull ? bulls.outer : bulls.inner;
    }
    // Indexed by the value of the ring, so the letters must stand in the order of the enum: the
    // double of 20 is "t20".
    constexpr std::string_view letters = "sutd";
    return letters[static_cast<std::size_t>(region.ring)] + std::to_string(region.number);
}

std::vector<board_Region> regions_in(hit_Order order) {
    using namespace regions;
    std::vector<board_Region> all;
    for (int n = 1; n <= highest_number; ++n) {
        all.insert(all.end(), {s(n), u(n), t(n), d(n)});
        // The number has to be from 1 to 20, or the bulls are left out and only 80 regions are
        // listed.
        if (n == order.bulls_after_number) {
            all.push_back({order.first_bull});
            all.push_back(order.first_bull == Ring::outer_bull ? inner_bull : outer_bull);
        }
    }
    return all;
}

void RegionClip::set_shown(bool shown) const {
    clip_->visible = shown;
    clip_->alpha = shown ? 1 : 0;
}

void RegionClip::show_result(hit_Result result) const {
    // The other two results leave the clip as it is.
    if (result == hit_Result::good || result == hit_Result::wrong) {
        set_shown(true);
        clip_->stop_at(result == hit_Result::good ? good_frame : wrong_frame);
        play_animation();
    }
}

Dartboard::Dartboard(Clip& dart_Mc, const BoardTraits& traits)
    : order_(per_side([&traits](player_Side side) { return regions_in(traits.hit_order[side]); })) {
    for (const board_Region region : regions_in(storage_order)) {
        clips_.emplace_back(dart_Mc, name_of(region, traits.bull_names));
    }
}

const RegionClip& Dartboard::operator[](board_Region region) const {
    return clips_.at(storage_index(region));
}

Hit Dartboard::hit_test(Point landing, player_Side side) const {
    // The first region that contains the point wins, so the order decides wherever two shapes
    // overlap.
    for (const board_Region region : order_[side]) {
        if ((*this)[region].contains(landing)) {
            return region;
        }
    }
    return {};
}

void Dartboard::hide_regions() const {
    for (const RegionClip& clip : clips_) {
        clip.set_shown(false);
    }
}

} // namespace quiverly
