// One element of an artwork file, with the parameters in its values filled in.
#pragma once

#include "platform/files.h"
#include "platform/xml_file.h"

#include <map>
#include <vector>

namespace quiverly {

struct ArtNode {
    const XmlFile* file;
    pugi::xml_node node;
};

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Every reader throws AssetError, with the file and line, on a value that it cannot use.
class ArtElement {
public:
    /// Each `{name}` in a value stands for that one of `parameters`.
    ArtElement(ArtNode source, const Parameters& parameters);

    [[nodiscard]] std::string_view kind() const { return source_.node.name(); }
    [[nodiscard]] const std::string& content() const { return content_; }
    [[nodiscard]] bool has(std::string_view name) const { return unread_.contains(name); }

    /// Its content and its unread attributes, run together.
    [[nodiscard]] std::string values() const;

    /// Takes over the attributes of `other` that this element does not give itself.
    void inherit(const ArtElement& other);

    // Each attribute is read once. Without a fallback it must be there.
    std::string text(std::string_view name);
    std::string text(std::string_view name, std::string_view fallback);
    double number(std::string_view name);
    double number(std::string_view name, double fallback);
    bool flag(std::string_view name) { return choice<bool>(name, {{"false", false}, {"true", true}}); }
    Rect rect(std::string_view name);
    SDL_Color colour(std::string_view name);

    /// The first option is the fallback.
    template <typename Value>
    Value choice(std::string_view name, std::initializer_list<std::pair<std::string_view, Value>> options) {
        const std::string word = text(name, options.begin()->first);
        for (const auto& [option, value] : options) {
            if (option == word) {
                return value;
            }
        }
        reject(name, word);
    }

    /// Runs `load` on a file that this element names, and takes the blame if it is the wrong one.
    auto ask_for(auto load) const {
        try {
            return load();
        } catch (const WrongFile& wrong) {
            fail(std::string("asks for ") + wrong.what());
        }
    }

    /// An attribute that nobody has read is a slip of the pen.
    void expect_all_read() const;
    [[noreturn]] void reject(std::string_view name, const std::string& value) const;
    [[noreturn]] void fail(const std::string& complaint) const {
        source_.file->fail(source_.node, complaint);
    }

private:
    [[nodiscard]] std::string filled_in(std::string_view value, const Parameters& parameters) const;
    auto parsed(std::string_view name, auto parse);

    ArtNode source_;
    Parameters unread_;
    std::string content_;
};

} // namespace quiverly
