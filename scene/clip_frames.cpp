// A clip's frames: turning them, and the children and actions that stand on them.
#include "scene/clip.h"

namespace quiverly {

// Moves the playing clips on by one frame per tick and carries each change down the tree. A change
// to the frame already shown goes no further than go_to; any other reaches enter_frame, which
// updates the children, then the followers, then runs the actions. The tick noted on entering a
// frame keeps a clip that has already moved in this tick, say through another clip's action, from
// being turned twice.
void Projector::advance() {
    ++tick_;
    // By index, since a frame's action may set more clips playing.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        Clip& clip = *playing_[i];
        if (clip.playing_ && clip.entered_tick_ != tick_) {
            // The last frame wraps to the first: with 3 frames, 3 % 3 + 1 is 1.
            clip.go_to(clip.frame_ % clip.art_->frame_count + 1);
        }
    }
    // Stopping only clears a flag, and the list is pruned here, after the loop, so that its
    // indices hold. Resetting `listed_` lets play() add the clip again, once.
    std::erase_if(playing_, [](Clip* clip) {
        clip->listed_ = clip->playing_;
        return !clip->listed_;
    });
}

bool Projector::plays_in_sight() const {
    return std::ranges::any_of(playing_, [](const Clip* clip) { return clip->playing_ && clip->shown(); });
}

void Clip::play() {
    playing_ = on_stage_;
    if (playing_ && !listed_) {
        listed_ = true;
        projector_->playing_.push_back(this);
    }
}

void Clip::stop_at(int frame) {
    stop();
    go_to(frame);
}

void Clip::play_from(int frame) {
    // Playing comes first, so that entering a last frame that stops the clip has the final word.
    play();
    go_to(frame);
}

void Clip::on_frame(int frame, Action action) {
    frame_actions_.emplace_back(frame, std::move(action));
}

void Clip::go_to(int frame) {
    frame = std::clamp(frame, 1, art_->frame_count);
    if (frame != frame_) {
        enter_frame(frame);
    }
}

void Clip::enter_frame(int frame) {
    frame_ = frame;
    if (!on_stage_) {
        return;
    }
    entered_tick_ = projector_->tick_;
    if (art_->stops_at_end && frame == art_->frame_count) {
        stop();
    }
    // Any action from here on may move this clip again, so `frame_` is read anew each time.
    for (const auto& child : children_) {
        // An action run by an earlier child may have taken this clip off the stage, and then the
        // remaining children must leave too.
        if (!on_stage_ || !child->stands_on(frame_)) {
            child->leave_stage();
        } else if (child->on_stage_) {
            child->follow_tracks();
        } else {
            child->start_afresh();
        }
    }
    for (Clip* follower : followers_) {
        follower->go_to(frame_);
    }
    for (std::size_t i = 0; i < frame_actions_.size() && frame_ == frame; ++i) {
        if (frame_actions_[i].first == frame) {
            // The action is copied because it may call on_frame, which can reallocate the vector
            // that holds it.
            const Action action = frame_actions_[i].second;
            action();
        }
    }
}

void Clip::follow_tracks() {
    for (const Track& track : art_->tracks) {
        this->*track.property = track.at(parent_->frame_);
    }
}

void Clip::start_afresh() {
    // This must precede play(), which does nothing for a clip off the stage.
    on_stage_ = true;
    static_cast<Pose&>(*this) = art_->pose;
    visible = art_->visible;
    touchable = true;
    written_.reset();
    if (parent_ != nullptr) {
        follow_tracks();
    }
    if (art_->starts_playing) {
        play();
    }
    // A leader on frame 5 puts a follower of 3 frames on 3. go_to would not do here, as it ignores
    // a frame equal to the old one.
    enter_frame(leader_ != nullptr ? std::min(leader_->frame_, art_->frame_count) : 1);
}

void Clip::leave_stage() {
    if (!on_stage_) {
        return;
    }
    on_stage_ = false;
    stop();
    for (const auto& child : children_) {
        child->leave_stage();
    }
}

} // namespace quiverly
