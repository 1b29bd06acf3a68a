// A clip's place in the tree, and its text.
#include "scene/clip.h"

namespace quiverly {

// Builds the tree of clips, resolves dotted names in it and ties clips to the masks, rivals and
// leaders that their art names. A parent owns its children and each child points back at it, while
// the ties are plain pointers within the same tree. All adopting must come before go_live, because
// a name that is not found there throws. A new clip takes its pose and visibility from its art,
// which is read before the shared pointer is moved into its member.
Clip::Clip(std::shared_ptr<const ClipArt> art)
    : Pose(art->pose), visible(art->visible), sharp_scale{scale_x, scale_y}, art_(std::move(art)) {}

Clip& Clip::adopt(std::unique_ptr<Clip> child) {
    child->parent_ = this;
    // The reference outlives any growth of the vector, which moves the pointers and not the clips.
    return *children_.emplace_back(std::move(child));
}

std::string Clip::path() const {
    if (parent_ == nullptr) {
        // The root adds nothing, whatever its name, so paths begin below it.
        return {};
    }
    const std::string outer = parent_->path();
    // An unnamed clip adds neither name nor dot: "b" inside an unnamed group inside "a" is "a.b".
    return outer + (outer.empty() || art_->name.empty() ? "" : ".") + art_->name;
}

Clip* Clip::named_child(std::string_view name) {
    for (const auto& child : children_) {
        if (child->art_->name.empty()) {
            // The search is depth first in child order, so a match inside an earlier unnamed group
            // wins over a later direct child.
            if (Clip* inner = child->named_child(name)) {
                return inner;
            }
        } else if (child->art_->name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    Clip* child = named_child(path.substr(0, dot));
    // Only the first clip that matches the part before the dot is searched for the rest; a
    // namesake after it is not tried.
    return child == nullptr || dot == std::string_view::npos ? child : child->find(path.substr(dot + 1));
}

Clip& Clip::at(std::string_view path, int frames_needed) {
    Clip* found = find(path);
    if (found == nullptr) {
        const std::string outer = this->path();
        throw AssetError("the artwork has no clip " + outer + (outer.empty() ? "" : ".") + std::string(path));
    }
    if (found->art_->frame_count < frames_needed) {
        throw AssetError("the clip " + found->path() + " needs " + std::to_string(frames_needed) + " frames");
    }
    return *found;
}

void Clip::for_each(const std::function<void(Clip&)>& visit) {
    visit(*this);
    for (const auto& child : children_) {
        child->for_each(visit);
    }
}

/// Going outwards, the first ancestor of that name, or the first clip that an ancestor holds by it.
Clip& Clip::relative(const std::string& name) const {
    for (Clip* outer = parent_; outer != nullptr; outer = outer->parent_) {
        if (Clip* found = outer->art_->name == name ? outer : outer->find(name)) {
            return *found;
        }
    }
    throw AssetError("the artwork has no clip " + name + ", which " + path() + " relies on");
}

void Clip::go_live(Projector& projector) {
    for_each([&projector](Clip& clip) {
        clip.projector_ = &projector;
        if (!clip.art_->mask.empty() && clip.parent_ != nullptr) {
            // This is the space in which the mask's bounds are measured later, so the lookup
            // starts at the parent.
            clip.mask_ = &clip.parent_->at(clip.art_->mask);
        }
        if (!clip.art_->gives_way_to.empty()) {
            clip.rival_ = &clip.relative(clip.art_->gives_way_to);
        }
        if (!clip.art_->follows.empty()) {
            Clip& leader = clip.relative(clip.art_->follows);
            clip.leader_ = &leader;
            // The tie runs both ways: the follower reads its leader's frame when it starts afresh,
            // and the leader passes on later changes.
            leader.followers_.push_back(&clip);
        }
    });
    // This waits until the whole tree is tied, since entering frames already uses the projector
    // and the followers.
    start_afresh();
}

bool Clip::shown() const {
    // Being on stage already accounts for the ancestors, but `visible` does not, hence the climb.
    return on_stage_ && visible && (parent_ == nullptr || parent_->shown());
}

void Clip::set_text(std::string text) {
    // The stamps are made first, because the next line moves the text away.
    std::vector<Stamp> stamps = art_->lettering ? art_->lettering(text) : art_->stamps;
    written_ = std::make_unique<Written>(Written{std::move(text), std::move(stamps)});
}

} // namespace quiverly
