// Shows who plays a side, and never stops on the kind that the other side has.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

class kind_Selector {
public:
    /// A frame after the last kind, which only leads back to the first.
    static constexpr int wrap_frame = kind_count + 1;

    kind_Selector(const app_Shell& shell, Clip& selector, const Clip& other_selector)
        : shell_(shell), selector_(selector) {
        selector.on_frame(1, [&selector] { selector.touchable = false; });
        for (player_Kind kind = 1; kind <= kind_count; ++kind) {
            selector.on_frame(kind, [&selector, &other_selector] {
                if (selector.frame() == other_selector.frame()) {
                    selector.next_frame();
                }
            });
        }
        selector.on_frame(wrap_frame, [&selector] { selector.stop_at(1); });
    }

    [[nodiscard]] player_Kind kind() const { return selector_.frame(); }
    /// Goes on to the next kind if the other side has this one.
    void show(player_Kind kind) { selector_.stop_at(kind); }

    void Select_Fun() {
        shell_.play(Sound::Click);
        selector_.next_frame();
    }

private:
    const app_Shell& shell_;
    Clip& selector_;
};

} // namespace quiverly
