// The whole game without a window: real artwork, touch routing, drawing and store, on a virtual clock.
#pragma once

#include "app/quiverly.h"
#include "platform/file_store.h"
#include "platform/snapshot.h"
#include "tools/harness/recorder.h"
#include "tools/harness/temporary_folder.h"

#include <utility>

namespace quiverly {

struct HarnessOptions {
    Size size{2048, 1536};
    std::string os = "Linux";
    std::optional<std::string> data{}; ///< the store's folder; by default a fresh temporary one
    std::string assets = assets_folder();
};

class Harness {
public:
    /// At time 0, before the first display frame.
    explicit Harness(const HarnessOptions& options);

    /// What has left the program since the last call, in order.
    std::vector<std::string> take_events() { return std::exchange(recorder.events, {}); }
    /// What the display shows now.
    const Snapshot& look();

private:
    std::optional<TemporaryFolder> scratch_;
    Gallery gallery_;
    std::optional<Snapshot> snapshot_;

public:
    Stage stage;
    FileStore store;
    Recorder recorder;
    Quiverly game;
};

} // namespace quiverly
