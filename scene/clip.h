// A node of the display tree: a pose, numbered frames, children, a shape and the handlers of its touches.
#pragma once

#include "scene/clip_art.h"

#include <cstdint>
#include <memory>

namespace quiverly {

class Clip;

using Action = std::function<void()>;

enum class Swipe : std::uint8_t { up, down };

/// Turns the frames of the clips that are playing, so that the thousands at rest cost nothing.
class Projector {
public:
    void advance();
    [[nodiscard]] bool plays_in_sight() const;

private:
    friend class Clip;
    std::vector<Clip*> playing_;
    std::uint64_t tick_ = 0;
};

class Clip : public Pose {
public:
    /// Clips that are drawn alike, such as a region on each of ten boards, share their `art`.
    explicit Clip(std::shared_ptr<const ClipArt> art);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    bool visible;
    bool touchable = true; ///< when false, touches pass through this clip and all its children

    /// The scale at which its pictures are rasterised. Any other is a passing motion and stretches them.
    Point sharp_scale;

    /// A touch goes to the innermost clip under it that has a handler for it.
    Action on_tap;
    Action on_press;
    std::function<void(Swipe)> on_swipe;

    // The tree. Unnamed clips are transparent to paths.
    Clip& adopt(std::unique_ptr<Clip> child);
    [[nodiscard]] const ClipArt& art() const { return *art_; }
    [[nodiscard]] Clip* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    [[nodiscard]] std::string path() const;
    [[nodiscard]] Clip* find(std::string_view path);
    /// Throws AssetError if there is no such clip, or if it has fewer frames than the caller will turn.
    Clip& at(std::string_view path, int frames_needed = 1);
    /// Visits this clip and all below it.
    void for_each(const std::function<void(Clip&)>& visit);
    /// Called once on the root: ties clips to those that they name and enters the first frame.
    void go_live(Projector& projector);

    // Frames, counted from 1. Going to the frame already shown rebuilds nothing and runs nothing.
    [[nodiscard]] int frame() const { return frame_; }
    [[nodiscard]] bool playing() const { return playing_; }
    void stop_at(int frame);
    void play_from(int frame);
    void next_frame() { stop_at(frame_ + 1); }
    void play();
    void stop() { playing_ = false; }
    /// `action` runs at once whenever `frame` is entered, and may itself change frames.
    void on_frame(int frame, Action action);
    /// Whether it stands on the frame that each of its ancestors shows.
    [[nodiscard]] bool on_stage() const { return on_stage_; }
    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool gives_way() const { return rival_ != nullptr && rival_->shown(); }

    // Text fields.
    [[nodiscard]] const std::string& text() const { return written_ ? written_->text : art_->text; }
    void set_text(std::string text);
    [[nodiscard]] const std::vector<Stamp>& stamps() const {
        return written_ ? written_->stamps : art_->stamps;
    }

    // Geometry, of the current frame, shown or not.
    [[nodiscard]] Point position() const { return {x, y}; }
    void move_to(Point place);
    void set_scale(Point scale);
    /// From its own space outwards, given the same for its parent.
    [[nodiscard]] Transform transform_under(const Transform& outer) const;
    [[nodiscard]] Transform to_display() const;
    [[nodiscard]] Rect bounds_under(const Transform& outer) const;
    [[nodiscard]] Rect display_bounds() const;
    [[nodiscard]] double width() const { return bounds_under({}).width(); }
    [[nodiscard]] double height() const { return bounds_under({}).height(); }
    [[nodiscard]] const Clip* mask() const { return mask_; }
    /// Whether a point of the display lies in the exact shape of this clip or of one below it.
    [[nodiscard]] bool contains(Point point) const;
    /// The frontmost clip here that a touch at `point` lands on, if any.
    [[nodiscard]] Clip* touched_at(Point point, const Transform& outer = {});

private:
    friend class Projector;

    struct Written {
        std::string text;
        std::vector<Stamp> stamps;
    };

    [[nodiscard]] bool stands_on(int frame) const {
        return frame >= art_->first_frame && frame <= art_->last_frame;
    }
    [[nodiscard]] Transform parent_to_display() const;
    [[nodiscard]] bool own_shape_contains(Point point, const Transform& outer) const;
    [[nodiscard]] Clip* named_child(std::string_view name);
    [[nodiscard]] Clip& relative(const std::string& name) const;
    void go_to(int frame);
    void enter_frame(int frame);
    void follow_tracks();
    void start_afresh();
    void leave_stage();

    const std::shared_ptr<const ClipArt> art_;
    Clip* parent_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_;
    const Clip* mask_ = nullptr;
    const Clip* leader_ = nullptr;
    const Clip* rival_ = nullptr;
    std::vector<Clip*> followers_;
    std::vector<std::pair<int, Action>> frame_actions_;
    std::unique_ptr<Written> written_; ///< none while it shows what the artwork gave it

    Projector* projector_ = nullptr;
    std::uint64_t entered_tick_ = 0;
    int frame_ = 1;
    bool playing_ = false;
    bool listed_ = false; ///< among the projector's clips
    bool on_stage_ = false;
};

} // namespace quiverly
