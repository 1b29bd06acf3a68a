// The whole game without a window.
#include "tools/harness/harness.h"

#include "platform/artwork.h"

namespace quiverly {

// Builds the game on its stage, store and recorder, members that are initialised in the order
// declared; look() then draws the stage on demand.
Harness::Harness(const HarnessOptions& options)
    : stage(load_artwork(options.assets, gallery_), options.size),
      store(options.data ? *options.data : scratch_.emplace().path()),
      recorder(stage, options.os, options.assets),
      game(stage, {recorder, store, recorder, recorder}, load_publisher(options.assets)) {}

const Snapshot& Harness::look() {
    // Made on first use and reused, so a later call changes the picture behind an earlier
    // reference.
    Snapshot& snapshot = snapshot_ ? *snapshot_ : snapshot_.emplace(stage, gallery_);
    snapshot.take();
    return snapshot;
}

} // namespace quiverly
