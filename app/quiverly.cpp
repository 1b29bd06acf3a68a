// The wiring: the shell and its ten screens.
#include "app/quiverly.h"

#include "board/roles.h"
#include "board/tutorial.h"
#include "games/clock/screens.h"
#include "games/cricket/screens.h"
#include "games/five/screens.h"
#include "platform/files.h"

namespace quiverly {
namespace {

// Builds the screens on one shell and reads the publisher's settings. make_screens pairs each of
// three games with three choices of computer side, none, right and left, which gives nine screens,
// and then adds the tutorial. The order in the list is game first and side second, so five with
// the computer on the right is the fifth screen pushed.
screen_Set make_screens(app_Shell& shell) {
    constexpr std::array<std::optional<player_Side>, 3> comp_Sides{
        {{}, player_Side::right, player_Side::left}};
    screen_Set screens;
    for (const auto make_screen : {clock::make_screen, five::make_screen, cricket::make_screen}) {
        for (const auto comp_Side : comp_Sides) {
            screens.games.push_back(make_screen(shell, comp_Side));
        }
    }
    screens.tutorial = std::make_unique<Tutorial>(shell, clock::lesson());
    return screens;
}

} // namespace

Publisher load_publisher(const std::string& assets) {
    const std::string path = assets + "publisher.conf";
    auto values = parse_key_values(read_asset(path));
    if (!values) {
        throw AssetError(path + ": has a line that is not `key = value`");
    }
    const auto value = [&settings = *values](const char* key) { return settings[key]; };
    return {
        .ios_ad_unit = value("ios_ad_unit"),
        .android_ad_unit = value("android_ad_unit"),
        .ios_rate_page = value("ios_rate_page"),
        .ios_mail_store_page = value("ios_mail_store_page"),
        .google_play_page = value("google_play_page"),
        .contact_address = value("contact_address"),
        .facebook_page = value("facebook_page"),
        .twitter_page = value("twitter_page"),
    };
}

// The order of the members in the header matters here: the shell has to exist before make_screens
// gets a reference to it, and start_up comes last because it takes both. cast_roles waits for the
// body, when all three are built.
Quiverly::Quiverly(Stage& stage, Services services, Publisher publisher)
    : shell(stage, services, std::move(publisher)), screens(make_screens(shell)), start_up(shell, screens) {
    cast_roles(shell);
}

} // namespace quiverly
