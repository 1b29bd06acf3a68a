// The computer's aim in Cricket.
#include "games/cricket/aim.h"

namespace quiverly::cricket {
namespace {

// Picks the computer's target, either from a fixed script or from lists of what both sides have
// hit. record fills the lists, list_Prune thins them, and list_Aim uses them up before it turns to
// the chain. Either bull entry becomes the inner bull, whatever the ring.
board_Region region_for(Target target, Ring ring = Ring::triple_ring) {
    return target == bull || target == AimLists::kept_bull ? regions::inner_bull : board_Region{ring, target};
}

void strike_out(std::vector<Target>& list, const std::vector<Target>& struck) {
    std::erase_if(list,
                  [&struck](Target target) { return std::ranges::find(struck, target) != struck.end(); });
}

} // namespace

std::vector<board_Region> script_in(Ring ring) {
    std::vector<board_Region> script;
    for (const Target target : {bull, 19, 15, 17, 18, 16, 20, 17, 20, bull, 19, 15, 18, 16}) {
        script.push_back(region_for(target, ring));
    }
    return script;
}

Hit fallback_Aim(FallbackChain chain, const mark_Tally& person, const mark_Tally& computer) {
    // With chain_when_first, once the person has closed 15 the second link still aims there while
    // the computer has it open.
    for (const auto [open_for, target] : chain) {
        if (is_open((open_for == Whose::person ? person : computer)[target])) {
            return region_for(target);
        }
    }
    return {};
}

void AimLists::record(Whose thrower, Target target) {
    if (thrower == Whose::computer) {
        comp_Arr.push_back(target);
    } else if (user_Arr.empty() || user_Arr.front() != target) {
        user_Arr.push_back(target);
    }
}

void AimLists::list_Prune() {
    // The order matters: pruning user_Arr first could drop a target before it was struck from
    // default_Arr.
    strike_out(default_Arr, user_Arr);
    strike_out(user_Arr, comp_Arr);
}

Hit AimLists::list_Aim(FallbackChain chain, const mark_Tally& person, const mark_Tally& computer) {
    std::vector<Target>& list = user_Arr.empty() ? default_Arr : user_Arr;
    if (list.empty()) {
        return fallback_Aim(chain, person, computer);
    }
    const Target target = list.front();
    // Each aim uses up its entry in the stored list.
    list.erase(list.begin());
    return region_for(target);
}

} // namespace quiverly::cricket
