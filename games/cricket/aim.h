// The computer's aim in Cricket: a script at levels 1 and 2, the state of the game at level 3.
#pragma once

#include "games/cricket/rules.h"

#include <span>
#include <vector>

namespace quiverly::cricket {

/// Fourteen darts, two at each target, with the numbers hit in `ring`.
std::vector<board_Region> script_in(Ring ring);

enum class Whose : std::uint8_t { person, computer };

/// Aim at `target` if it is open for that player.
struct Fallback {
    Whose open_for;
    Target target;
};

using FallbackChain = std::span<const Fallback>;

// clang-format off
/// For a computer that throws second in every round.
inline constexpr std::array<Fallback, 7> chain_when_second{{
    {Whose::person, 15}, {Whose::person, bull},
    {Whose::person, 20}, {Whose::person, 19}, {Whose::person, 18}, {Whose::person, 17}, {Whose::person, 16},
}};

/// For one that throws first. It stays on 15 for as long as the person leaves that open.
inline constexpr std::array<Fallback, 14> chain_when_first{{
    {Whose::person, 15}, {Whose::computer, 15}, {Whose::person, bull},
    {Whose::person, 20}, {Whose::person, 19}, {Whose::person, 18}, {Whose::person, 17}, {Whose::person, 16},
    {Whose::computer, 20}, {Whose::computer, bull},
    {Whose::computer, 19}, {Whose::computer, 18}, {Whose::computer, 17}, {Whose::computer, 16},
}};
// clang-format on

/// The first link that holds names the target.
Hit fallback_Aim(FallbackChain chain, const mark_Tally& person, const mark_Tally& computer);

/// What the computer remembers for level 3. The lists are kept at every level.
struct AimLists {
    /// In `default_Arr`, a dart at the bull that the person's own bulls do not strike out.
    static constexpr Target kept_bull = 1;

    std::vector<Target> user_Arr; ///< what the person has hit this round, to be answered first
    std::vector<Target> default_Arr{bull, kept_bull, bull, 20, 19, 18, 17, 16, 15};
    std::vector<Target> comp_Arr; ///< what the computer has hit in this game

    void record(Whose thrower, Target target);
    /// After every dart: the person's hits leave the default order, and the computer's need no answer.
    void list_Prune();
    /// Takes the next entry off the lists, and when they are empty follows the chain.
    Hit list_Aim(FallbackChain chain, const mark_Tally& person, const mark_Tally& computer);
};

} // namespace quiverly::cricket
