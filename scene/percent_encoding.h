// Percent-encoding, as web and mail addresses use it.
#pragma once

#include <string>
#include <string_view>

namespace quiverly {

/// `text` with each byte that `must_encode` picks written as % and two hexadecimal digits.
std::string percent_encoded(std::string_view text, auto must_encode) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (must_encode(byte)) {
            encoded += {'%', digits[byte / 16U], digits[byte % 16U]};
        } else {
            encoded += character;
        }
    }
    return encoded;
}

} // namespace quiverly
