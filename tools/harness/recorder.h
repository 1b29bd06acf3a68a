// Stands in for the speaker and the device, and notes everything that leaves the program.
#pragma once

#include "platform/device.h"
#include "platform/files.h"
#include "platform/house_banner.h"

#include <set>

namespace quiverly {

// Implements the three services in memory, turning calls that would reach the outside into lines
// of text in one shared list, in call order. Sounds must be loaded before they are played, or they
// leave no line. Banner calls are noted and then passed on to a real banner on the given stage.
class Recorder final : public SoundService, public BannerService, public DeviceService {
public:
    Recorder(Stage& stage, std::string os, std::string assets)
        : banner_(stage), os_(std::move(os)), assets_(std::move(assets)) {}

    std::vector<std::string> events;
    bool loaded = true;

    void load(const std::string& path) override {
        // Plain joining adds no separator: "a/" and "b.ogg" give "a/b.ogg". The set keeps the path
        // without the folder, as play() looks it up.
        if (read_file(assets_ + path)) {
            sounds_.insert(path);
        }
    }
    void play(const std::string& path) override {
        if (sounds_.contains(path)) {
            events.push_back("sound " + path);
        }
    }

    void set_key(const std::string& key) override {
        // Noted first, so the event stays even if the banner throws.
        events.push_back("banner key " + key);
        banner_.set_key(key);
    }
    void show() override {
        events.emplace_back("banner show");
        banner_.show();
    }
    void hide() override {
        events.emplace_back("banner hide");
        banner_.hide();
    }

    [[nodiscard]] std::string os_name() const override { return os_; }
    [[nodiscard]] bool content_loaded() const override { return loaded; }
    void open_link(const std::string& address) override {
        events.push_back("link " + valid_address(address));
    }
    void quit() override { events.emplace_back("quit"); }

private:
    HouseBanner banner_;
    std::string os_;
    std::string assets_;
    std::set<std::string> sounds_;
};

} // namespace quiverly
