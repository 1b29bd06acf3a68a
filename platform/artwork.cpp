// Builds the display tree from the artwork files.
#include "platform/artwork.h"

#include "platform/clip_attributes.h"
#include "platform/content_reader.h"

#include <sstream>

namespace quiverly {
namespace {

/// What the inside of a definition knows about the place where it is used.
struct Scope {
    Parameters parameters;
    std::optional<ArtNode> use; ///< whose children go where the definition has its <slot/>
    const Scope* outer = nullptr;
    int depth = 0;
};

using Clips = std::vector<std::unique_ptr<Clip>>;

/// Sets each clip below the one before it. Its own `y` is the gap above it.
void stack(Clips& column) {
    double bottom = 0;
    for (auto& child : column) {
        const Rect bounds = child->bounds_under({});
        auto shifted = std::make_shared<ClipArt>();
        shifted->pose.y = bottom + child->y - bounds.top;
        bottom = shifted->pose.y + bounds.bottom;
        auto row = std::make_unique<Clip>(std::move(shifted));
        row->adopt(std::move(child));
        child = std::move(row);
    }
}

/// In design pixels. Even in the largest window, a picture of this size stays within the 2 GB that the SVG
/// reader can address.
constexpr int longest_picture_side = 4096;

/// The longest side of any one picture in `clip`, on whichever frame, at the scale that the clip gives it.
double longest_side(const Clip& clip) {
    double longest = 0;
    for (const Stamp& stamp : clip.stamps()) {
        longest = std::max({longest, stamp.box.width(), stamp.box.height()});
    }
    for (const auto& child : clip.children()) {
        longest = std::max(longest, longest_side(*child));
    }
    return longest * std::max(clip.scale_x, clip.scale_y);
}

class Loader {
public:
    Loader(std::string assets, Gallery& gallery) : assets_(std::move(assets)), content_(assets_, gallery) {}

    std::unique_ptr<Clip> load() {
        const XmlFile& file = read_file("stage.xml");
        const pugi::xml_node root = file.root().child("clip");
        if (!root) {
            file.fail(file.root(), "needs a <clip>");
        }
        return read_clip({&file, root}, {});
    }

private:
    const XmlFile& read_file(const std::string& name) {
        if (const auto known = files_.find(name); known != files_.end()) {
            return known->second;
        }
        const XmlFile& file = files_.try_emplace(name, assets_ + "art/" + name, "art").first->second;
        for (const pugi::xml_node node : file.root()) {
            const std::string_view kind = node.name();
            if (kind == "include") {
                ArtElement include({&file, node}, {});
                include.ask_for([&] { read_file(include.text("file")); });
            } else if (kind == "style") {
                content_.read_style({{&file, node}, {}});
            } else if (kind == "define") {
                if (!definitions_.emplace(node.attribute("id").value(), ArtNode{&file, node}).second) {
                    file.fail(node, "repeats an id");
                }
            } else if (kind != "clip") {
                file.fail(node, "cannot stand here");
            }
        }
        return file;
    }

    std::unique_ptr<Clip> read_clip(ArtNode source, const Scope& scope) {
        ArtElement element(source, scope.parameters);
        const auto definition = definitions_.find(element.kind());
        const bool defined = definition != definitions_.end();
        Clips children;
        if (defined) {
            read_children(definition->second, enter_definition(definition->second, element, source, scope),
                          children);
        } else {
            read_children(source, scope, children);
        }
        if (element.kind() == "column") {
            stack(children);
        }

        // One element with the same values always says the same.
        auto& art = known_art_[{source.node, element.values()}];
        if (!art) {
            art = std::make_shared<ClipArt>(read_clip_attributes(element));
            if (!defined) {
                content_.read(element, *art);
            }
            read_keys(source, *art);
            element.expect_all_read();
        }
        auto clip = std::make_unique<Clip>(art);
        for (auto& child : children) {
            clip->adopt(std::move(child));
        }
        if (longest_side(*clip) > longest_picture_side) {
            element.fail("makes a picture too large: over " + std::to_string(longest_picture_side) +
                         " pixels long");
        }
        return clip;
    }

    /// Takes the definition's parameters out of `element` and gives it the definition's attributes.
    static Scope enter_definition(ArtNode definition, ArtElement& element, ArtNode use, const Scope& outer) {
        constexpr int deepest = 32;
        if (outer.depth == deepest) {
            element.fail("contains itself");
        }
        Scope inner{{}, use, &outer, outer.depth + 1};
        std::istringstream takes(definition.node.attribute("takes").value());
        for (std::string word; takes >> word;) {
            const std::size_t equals = word.find('=');
            const std::string name = word.substr(0, equals);
            inner.parameters[name] = equals == std::string::npos
                                         ? element.text(name)
                                         : element.text(name, word.substr(equals + 1));
        }
        ArtElement defaults(definition, inner.parameters);
        defaults.text("id");
        defaults.text("takes", "");
        element.inherit(defaults);
        return inner;
    }

    void read_children(ArtNode parent, const Scope& scope, Clips& children) {
        for (const pugi::xml_node node : parent.node) {
            const std::string_view kind = node.name();
            if (kind == "slot" && scope.use) {
                // A named slot takes the <part> of that name; the unnamed one takes everything else.
                const pugi::xml_attribute name = node.attribute("name");
                const pugi::xml_node use = scope.use->node;
                const pugi::xml_node filling =
                    name.empty() ? use : use.find_child_by_attribute("part", "slot", name.value());
                read_children({scope.use->file, filling}, *scope.outer, children);
            } else if (node.type() == pugi::node_element && kind != "key" && kind != "part") {
                children.push_back(read_clip({parent.file, node}, scope));
            }
        }
    }

    static void read_keys(ArtNode parent, ClipArt& art) {
        for (const pugi::xml_node node : parent.node.children("key")) {
            ArtElement key({parent.file, node}, {});
            read_key(key, art.tracks);
        }
    }

    std::string assets_;
    ContentReader content_;
    std::map<std::string, XmlFile> files_;
    std::map<std::string, ArtNode, std::less<>> definitions_;
    std::map<std::pair<pugi::xml_node, std::string>, std::shared_ptr<ClipArt>> known_art_;
};

} // namespace

std::unique_ptr<Clip> load_artwork(const std::string& assets, Gallery& gallery) {
    return Loader(assets, gallery).load();
}

} // namespace quiverly
