// The least that any frame of a darts game could cost on this renderer.
#pragma once

#include "platform/window.h"
#include "tools/bench/samples.h"

namespace quiverly::bench {

/// Times a bare loop: one opaque full-screen picture, one blended board-sized picture, present.
Samples measure_floor(Window& window);

} // namespace quiverly::bench
