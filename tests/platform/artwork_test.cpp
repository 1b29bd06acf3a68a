// Loading the artwork, and drawing it.
#include "platform/artwork.h"
#include "platform/xml_file.h"
#include "tests/fixture.h"

#include <set>

namespace quiverly {
namespace {

std::string complaint_about(const std::string& stage_xml) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.path() + "art");
    std::filesystem::create_directory(assets.path() + "fonts");
    write_file(assets.path() + "art/stage.xml", stage_xml);
    write_file(assets.path() + "art/inner.xml", "<art>\n<include file='gone.xml'/></art>");
    write_file(assets.path() + "art/cut.svg", "<svg viewBox='0 0 9 9'><path");
    write_file(assets.path() + "art/boxless.svg", "<svg/>");
    try {
        Gallery gallery;
        // Building the stage belongs inside the try as well, so that a fault found only at that
        // point is reported like one found while loading.
        const Stage stage(load_artwork(assets.path(), gallery), {200, 200});
    } catch (const AssetError& error) {
        return error.what();
    }
    return "none";
}

TEST(Artwork, AFaultIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<art><clip/></art>", "none"},
        {"", "stage.xml:1"},
        {"<art>\n<clip>\n</art>", "stage.xml:3"},
        {"<art/>", "needs a <clip>"},
        {"<art>\n<include file='gone.xml'/><clip/></art>", "stage.xml:2: .*gone.xml: cannot be read"},
        {"<art><include file='inner.xml'/><clip/></art>", "^[^:]*inner.xml:2: .*gone.xml: cannot be read"},
        {"<art><clip>\n<picture file='gone.svg'/></clip></art>", "stage.xml:2: .*gone.svg: cannot be read"},
        {"<art>\n<style id='a' font='gone.otf'/><clip/></art>", "stage.xml:2: .*gone.otf: cannot be read"},
        {"<art><clip><picture file='cut.svg'/></clip></art>", "cut.svg:1"},
        {"<art><clip><picture file='boxless.svg'/></clip></art>", "boxless.svg:1: <svg> needs a viewBox"},
        {"<art><clip>\n<buton/></clip></art>", "stage.xml:2: <buton> is not defined"},
        {"<art><clip x='1O'/></art>", "cannot use x=\"1O\""},
        {"<art><clip scale='0'/></art>", "needs a scale above 0"},
        {"<art><clip on='2-x'/></art>", "cannot use on"},
        {"<art><clip hiden='true'/></art>", "does not take hiden"},
        {"<art><clip name='{who}'/></art>", "unknown parameter"},
        {"<art><clip><key frame='3' x='1'/><key frame='3' x='2'/></clip></art>", "must come after"},
        {"<art><define id='a'><a/></define><clip><a/></clip></art>", "contains itself"},
        {"<art><clip><clip follows='nobody'/></clip></art>", "no clip nobody"},
        {"<art><style id='a' font='../art/cut.svg'/><clip/></art>", "stage.xml:1: .*cut.svg: is not a font"},
        {"<art><clip scale='9'>\n<clip scale='9'><sector outer='99' fill='red'/></clip></clip></art>",
         "stage.xml:1: <clip> makes a picture too large"},
    };
    for (const auto& [xml, complaint] : cases) {
        EXPECT_THAT(complaint_about(xml), testing::ContainsRegex(complaint)) << xml;
    }
}

// Checks one element and then its children. The checks are EXPECTs, so one run reports everything
// wrong with a picture. Text has an empty name in pugixml, so it fails the list of elements too.
void expect_drawable(pugi::xml_node node) {
    const std::set<std::string_view> elements{
        "svg",  "g",       "defs",     "path",           "rect",           "circle", "ellipse",
        "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
    const std::set<std::string_view> misdrawn{"class", "style", "clip-path", "mask",      "filter",
                                              "fx",    "fy",    "href",      "xlink:href"};
    const std::string_view kind = node.name();
    EXPECT_TRUE(elements.contains(kind)) << kind;
    EXPECT_FALSE(kind == "g" && node.attribute("opacity")) << "a group's opacity is applied shape by shape";
    if (kind.ends_with("Gradient")) {
        // Has to be written out: SVG's default is objectBoundingBox, and a missing attribute reads
        // as an empty string here and fails.
        EXPECT_STREQ(node.attribute("gradientUnits").value(), "userSpaceOnUse");
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string value = attribute.value();
        EXPECT_FALSE(misdrawn.contains(attribute.name()) || value.starts_with("rgba")) << attribute.name();
        // Allows #rgb and #rrggbb, 4 and 7 characters with the #. Forms with alpha digits have 5
        // or 9 and fail.
        EXPECT_FALSE(value.starts_with('#') && value.size() != 4 && value.size() != 7) << value;
        if (value.starts_with("url(#")) {
            // Drops the five characters of "url(#" and the closing bracket: "url(#sky)" has 9
            // characters, and substr(5, 3) gives "sky".
            const std::string id = value.substr(5, value.size() - 6);
            // Searches from the document's root, since what is referred to may stand anywhere in
            // the picture, not only below this node.
            EXPECT_TRUE(node.root().find_node([&id](pugi::xml_node other) {
                return id == other.attribute("id").value();
            })) << id;
        }
    }
    for (const pugi::xml_node child : node) {
        expect_drawable(child);
    }
}

TEST(Artwork, PicturesUseOnlyWhatOurSvgReaderDrawsCorrectly) {
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets_folder() + "art")) {
        if (file.path().extension() == ".svg") {
            SCOPED_TRACE(file.path());
            expect_drawable(XmlFile(file.path(), "svg").root());
            ++pictures;
        }
    }
    // Without this, a wrong or empty folder would pass with nothing checked.
    EXPECT_GT(pictures, 0);
}

// From 0 for black to 765 for white; alpha is left out.
int brightness(SDL_Color colour) {
    return colour.r + colour.g + colour.b;
}

// Both sessions go through the same actions. One is looked at after every frame, so its picture is
// built up from many small repaints, while the other is first looked at here once all is over. A
// change that was not repainted would remain as a difference. The play ends with a dart in hand
// over the board, so a moving clip is part of the comparison.
TEST(Drawing, PaintingOverWhatChangedGivesTheSamePictureAsPaintingAll) {
    const HarnessOptions small{.size = {480, 300}};
    Session watched(small);
    Session unwatched(small);
    const auto play = [&](const Action& after_frame, Session& session) {
        Player player(session.game, after_frame);
        player.start_game(game_Kind::five, two_people);
        player.throw_at(d(20));
        player.throw_at(miss);
        player.pick_up();
        player.aim_at(s(3));
    };
    play([&] { watched.look(); }, watched);
    play({}, unwatched);

    const Snapshot& patched = watched.look();
    const Snapshot& whole = unwatched.look();
    for (double y = 0; y < small.size.height; ++y) {
        for (double x = 0; x < small.size.width; ++x) {
            // Stops at the first differing pixel; there are 480 * 300 = 144,000 of them.
            ASSERT_EQ(brightness(patched.pixel({x, y})), brightness(whole.pixel({x, y}))) << x << ',' << y;
        }
    }
}

TEST(Drawing, TheIrisOpensRoundFromTheMiddle) {
    Session session({.size = {400, 300}});
    session.start_game(game_Kind::five, two_people);
    session.wait(200ms); // a radius of about 100
    const Snapshot& opening = session.look();
    // The middle is (200, 150). The first two points lie 90 from it, inside the radius, while
    // (110, 240) is 90 away both ways, about 127 in all, and must still be black. A square opening
    // would show it.
    EXPECT_GT(brightness(opening.pixel({200, 240})), 0);
    EXPECT_GT(brightness(opening.pixel({110, 150})), 0);
    EXPECT_EQ(brightness(opening.pixel({110, 240})), 0);
    session.wait(1820ms);
    // The corner is about 249 from the middle, so light there means that the iris has opened past
    // the whole screen.
    EXPECT_GT(brightness(session.look().pixel({399, 0})), 0);
}

// A held dart and one just thrown both keep the stage from resting, up to the very millisecond of
// the display step. After that the sprites are listed again for 200 frames and compared with the
// first list, so at_rest() is not merely taken at its word.
TEST_F(GameTest, NothingChangesOnScreenWhileAGameWaitsForATouch) {
    start_game(game_Kind::clock, two_people);
    throw_darts({d(20)});
    pick_up();
    EXPECT_FALSE(stage.at_rest());
    let_go();
    wait(dart_Delay - 1ms);
    EXPECT_FALSE(stage.at_rest());
    wait(1ms);
    EXPECT_TRUE(stage.at_rest()) << "though the palette's animations play on out of sight";
    DisplayList before;
    DisplayList after;
    list_sprites(stage, before);
    for (int frames = 0; frames < 200; ++frames) {
        frame();
        list_sprites(stage, after);
        ASSERT_TRUE(after == before);
    }
}

} // namespace
} // namespace quiverly
