// The home screen's four links.
#include "shell/home_links.h"

#include "scene/percent_encoding.h"

namespace quiverly {

HomeLinks::HomeLinks(app_Shell& shell) : shell_(shell) {
    Clip& Home_Bg = shell.stage.root().at("Home_Bg");
    Home_Bg.at("rate_btn").on_tap = [this] { rate_Fun(); };
    Home_Bg.at("mail_btn").on_tap = [this] { mail_Fun(); };
    Home_Bg.at("fb_btn").on_tap = [this] { fb_Fun(); };
    Home_Bg.at("twit_btn").on_tap = [this] { twit_Fun(); };
}

void HomeLinks::rate_Fun() const {
    open(on_ios() ? shell_.publisher.ios_rate_page : shell_.publisher.google_play_page);
}

void HomeLinks::mail_Fun() const {
    const Publisher& publisher = shell_.publisher;
    // Inside the mail link an & or a # would end the body, and a % would be decoded once too often.
    const std::string store_link =
        percent_encoded(on_ios() ? publisher.ios_mail_store_page : publisher.google_play_page,
                        [](unsigned char byte) { return byte == '%' || byte == '&' || byte == '#'; });
    const std::string body = "Check out this application on the App Store:<br><h3><a href='" + store_link +
                             "'>Quiverly</a></h3>by Brindlecote Pvt. Ltd.<br><br>";
    open("mailto:" + publisher.contact_address + "?subject=About: Quiverly" + "&body=" + body);
}

} // namespace quiverly
