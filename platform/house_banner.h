// Our own stand-in for an advertising service: it shows the artwork's house banner and uses no network.
#pragma once

#include "scene/services.h"
#include "scene/stage.h"

namespace quiverly {

/// Like the real thing, it serves nothing without a key.
class HouseBanner final : public BannerService {
public:
    explicit HouseBanner(Stage& stage) : banner_(stage.root().at("house_banner")) {
        constexpr double share_of_height = 0.09;
        const Rect display = rect_of(stage.size());
        const double scale = share_of_height * display.height() / banner_.height();
        banner_.sharp_scale = {scale, scale};
        banner_.set_scale(banner_.sharp_scale);
        banner_.move_to({display.centre().x, display.bottom});
        banner_.visible = false;
    }

    void set_key(const std::string& key) override { has_key_ = !key.empty(); }
    void show() override { banner_.visible = has_key_; }
    void hide() override { banner_.visible = false; }

private:
    Clip& banner_;
    bool has_key_ = false;
};

} // namespace quiverly
