// Tells the two phone systems apart by the name that the device reports.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace quiverly {

enum class OperatingSystem : std::uint8_t { unset, IOS, ANDROID };

inline bool isIOS(const std::string& lower_case_name) {
    return lower_case_name.find("ip") != std::string::npos;
}

/// True of desktop Linux too.
inline bool isAndroid(const std::string& lower_case_name) {
    return lower_case_name.find("linux") != std::string::npos;
}

inline OperatingSystem check_device(std::string name) {
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (isIOS(name)) {
        return OperatingSystem::IOS;
    }
    return isAndroid(name) ? OperatingSystem::ANDROID : OperatingSystem::unset;
}

} // namespace quiverly
