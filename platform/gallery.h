// All the pictures of the artwork, each held once however often it is placed.
#pragma once

#include "platform/picture.h"
#include "scene/clip_art.h"

#include <unordered_map>

namespace quiverly {

class Gallery {
public:
    /// The picture known by `key`, which `make` is asked for the first time only.
    Stamp stamp(const std::string& key, auto make) {
        auto known = ids_.find(key);
        if (known == ids_.end()) {
            pictures_.push_back(make());
            known = ids_.emplace(key, pictures_.size() - 1).first;
        }
        return {known->second, {}, pictures_[known->second]->box()};
    }

    const Picture& operator[](PictureId id) const { return *pictures_[id]; }

private:
    std::unordered_map<std::string, PictureId> ids_;
    std::vector<std::unique_ptr<Picture>> pictures_;
};

} // namespace quiverly
