// The machine itself: its system's name, its handler for links, and quitting.
#include "platform/device.h"

#include "scene/percent_encoding.h"

#include <SDL.h>

namespace quiverly {

std::string valid_address(std::string_view address) {
    return percent_encoded(address, [](unsigned char byte) {
        constexpr std::string_view unsafe = R"("<>\^`{|})";
        return byte <= ' ' || byte > '~' || unsafe.find(static_cast<char>(byte)) != std::string_view::npos;
    });
}

std::string Device::os_name() const {
    // The game knows the two phone systems by "ip" and "linux", which SDL's names for them lack.
    const std::string_view name = SDL_GetPlatform();
    if (name == "iOS") {
        return "iPhone OS";
    }
    return name == "Android" ? "Android Linux" : std::string(name);
}

void Device::open_link(const std::string& address) {
    SDL_OpenURL(valid_address(address).c_str());
}

void Device::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace quiverly
