// A vector picture.
#pragma once

#include "platform/picture.h"

namespace quiverly {

class SvgPicture final : public Picture {
public:
    /// The file's `viewBox` says where its origin is. `turn` is in degrees, clockwise about that origin.
    /// Throws AssetError if the file is missing or malformed.
    static std::unique_ptr<SvgPicture> from_file(const std::string& path, double turn = 0);
    /// `paint` is SVG attributes; `stroke_width` is how much room the outline needs.
    static std::unique_ptr<SvgPicture> from_sector(const Sector& sector, const std::string& paint,
                                                   double stroke_width);

    /// `grain` roughens the pixels by that many levels either way, which gives a surface some tooth
    /// and hides the banding of dark gradients.
    SvgPicture(std::string name, std::string content, Rect box, int grain)
        : name_(std::move(name)), content_(std::move(content)), box_(box), grain_(grain) {}

    [[nodiscard]] Rect box() const override { return box_; }
    [[nodiscard]] Bitmap rasterise(Point scale) const override;

private:
    std::string name_;
    std::string content_;
    Rect box_;
    int grain_;
};

} // namespace quiverly
