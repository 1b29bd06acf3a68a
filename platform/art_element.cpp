// One element of an artwork file, with the parameters in its values filled in.
#include "platform/art_element.h"

namespace quiverly {

// Fills in the parameters of all attributes at once and then hands each attribute out a single
// time. Reading takes the entry out of unread_, so whatever is left when expect_all_read runs is
// something that no reader asked for. inherit adds defaults to the same map and has to come before
// the reads that rely on them. The typed readers go through parsed, which turns an unusable value
// into an error that names the attribute.
ArtElement::ArtElement(ArtNode source, const Parameters& parameters) : source_(source) {
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        unread_.emplace(attribute.name(), filled_in(attribute.value(), parameters));
    }
    content_ = filled_in(source.node.text().get(), parameters);
}

std::string ArtElement::filled_in(std::string_view value, const Parameters& parameters) const {
    std::string result;
    for (std::size_t open = value.find('{'); open != std::string_view::npos; open = value.find('{')) {
        const std::size_t close = value.find('}', open);
        const auto parameter = parameters.find(value.substr(open + 1, close - open - 1));
        // Without a closing brace, substr has taken the whole rest of the value as the name; the
        // npos test refuses that even if a parameter happens to be called so.
        if (close == std::string_view::npos || parameter == parameters.end()) {
            fail("uses an unknown parameter in \"" + std::string(value.substr(0, value.find('\n'))) + '"');
        }
        result.append(value.substr(0, open)).append(parameter->second);
        // With x set to 5, "a{x}b" appends "a5" and goes on with "b". The inserted text is not
        // searched again, so braces inside a parameter's value stay as they are.
        value.remove_prefix(close + 1);
    }
    return result.append(value);
}

std::string ArtElement::values() const {
    std::string all = content_;
    for (const auto& attribute : unread_) {
        all.append("\n").append(attribute.second);
    }
    return all;
}

void ArtElement::inherit(const ArtElement& other) {
    // A map's insert skips names that are already there, which lets the element's own value win
    // over the inherited one.
    unread_.insert(other.unread_.begin(), other.unread_.end());
}

std::string ArtElement::text(std::string_view name) {
    const auto found = unread_.find(name);
    if (found == unread_.end()) {
        fail("needs " + std::string(name));
    }
    // extract removes the entry and keeps its string alive for the move. A second read of the same
    // name therefore fails as if the attribute were missing.
    return std::move(unread_.extract(found).mapped());
}

std::string ArtElement::text(std::string_view name, std::string_view fallback) {
    return has(name) ? text(name) : std::string(fallback);
}

auto ArtElement::parsed(std::string_view name, auto parse) {
    const std::string value = text(name);
    const auto result = parse(value);
    if (!result) {
        reject(name, value);
    }
    // reject never returns, so there is a result to dereference here.
    return *result;
}

double ArtElement::number(std::string_view name) {
    return parsed(name, parse_number);
}

double ArtElement::number(std::string_view name, double fallback) {
    return has(name) ? number(name) : fallback;
}

Rect ArtElement::rect(std::string_view name) {
    return parsed(name, parse_rect);
}

SDL_Color ArtElement::colour(std::string_view name) {
    return parsed(name, parse_colour);
}

void ArtElement::expect_all_read() const {
    if (!unread_.empty()) {
        fail("does not take " + unread_.begin()->first);
    }
}

void ArtElement::reject(std::string_view name, const std::string& value) const {
    fail("cannot use " + std::string(name) + "=\"" + value + '"');
}

} // namespace quiverly
