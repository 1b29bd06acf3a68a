// The 82 regions of a dartboard, as plain values.
#pragma once

#include <cstdint>
#include <optional>

namespace quiverly {

enum class Ring : std::uint8_t { single_s, single_u, double_ring, triple_ring, outer_bull, inner_bull };

inline constexpr int highest_number = 20;
inline constexpr int bull_value = 25;

struct board_Region {
    Ring ring;
    int number = 0; ///< 1 to 20; 0 for a bull

    [[nodiscard]] constexpr bool is_single() const {
        return ring == Ring::single_s || ring == Ring::single_u;
    }
    [[nodiscard]] constexpr bool is_bull() const {
        return ring == Ring::outer_bull || ring == Ring::inner_bull;
    }

    /// How many times over it counts its number, the inner bull being the outer's double.
    [[nodiscard]] constexpr int multiplier() const {
        if (ring == Ring::triple_ring) {
            return 3;
        }
        return ring == Ring::double_ring || ring == Ring::inner_bull ? 2 : 1;
    }
    [[nodiscard]] constexpr int value() const { return multiplier() * (is_bull() ? bull_value : number); }

    bool operator==(const board_Region&) const = default;
};

/// The region that a dart is in; none for a miss.
using Hit = std::optional<board_Region>;

/// The regions by their letters in the artwork. Beware: `t` is the *double* ring and `d` the *triple*.
namespace regions {

constexpr board_Region s(int number) {
    return {Ring::single_s, number};
}
constexpr board_Region u(int number) {
    return {Ring::single_u, number};
}
constexpr board_Region t(int number) {
    return {Ring::double_ring, number};
}
constexpr board_Region d(int number) {
    return {Ring::triple_ring, number};
}
inline constexpr board_Region outer_bull{Ring::outer_bull};
inline constexpr board_Region inner_bull{Ring::inner_bull};

} // namespace regions

/// What the board shows for a dart.
enum class hit_Result : std::uint8_t { good, wrong, unshown, miss };

} // namespace quiverly
