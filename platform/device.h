// The machine itself: its system's name, its handler for links, and quitting.
#pragma once

#include "scene/services.h"

#include <string_view>

namespace quiverly {

/// `address` with everything that an address cannot hold percent-encoded. Escapes in it stay as they are.
std::string valid_address(std::string_view address);

class Device final : public DeviceService {
public:
    [[nodiscard]] std::string os_name() const override;
    /// The artwork is read whole before there is a stage to ask.
    [[nodiscard]] bool content_loaded() const override { return true; }
    void open_link(const std::string& address) override;
    void quit() override;
};

} // namespace quiverly
