// The callbacks that watch one event of the whole display.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace quiverly {

/// Each owner has at most one callback here. A callback may add or remove any, itself included; one
/// that is added during an event first runs on the next.
class Watchers {
public:
    /// Does nothing if `owner` is watching already.
    void add(const void* owner, std::function<void()> callback) {
        if (std::ranges::find(entries_, owner, &Entry::owner) == entries_.end()) {
            entries_.push_back({owner, std::move(callback)});
        }
    }

    void remove(const void* owner) {
        if (const auto entry = std::ranges::find(entries_, owner, &Entry::owner); entry != entries_.end()) {
            entry->owner = nullptr;
        }
    }

    void notify() {
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (entries_[i].owner != nullptr) {
                const auto callback = entries_[i].callback;
                callback();
            }
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner == nullptr; });
    }

private:
    struct Entry {
        const void* owner;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
};

} // namespace quiverly
