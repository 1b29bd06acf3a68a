// Takes UTF-8 text apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quiverly {

inline std::vector<std::string> characters_of(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (characters.empty() || (byte & 0xC0) != 0x80) {
            characters.emplace_back();
        }
        characters.back() += byte;
    }
    return characters;
}

inline std::uint32_t code_point(const std::string& character) {
    // The first of n bytes holds 7 - n bits, unless it is alone; each of the others holds 6.
    const std::uint32_t first_bits =
        character.size() == 1 || character.size() > 4 ? 0x7FU : 0x7FU >> character.size();
    std::uint32_t code = static_cast<unsigned char>(character.front()) & first_bits;
    for (const char byte : character.substr(1)) {
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    return code;
}

} // namespace quiverly
