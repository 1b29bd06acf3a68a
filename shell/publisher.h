// What whoever publishes the game supplies: the banner's keys and the addresses of the links.
#pragma once

#include <string>

namespace quiverly {

struct Publisher {
    std::string ios_ad_unit;
    std::string android_ad_unit;

    std::string ios_rate_page;
    std::string ios_mail_store_page;
    std::string google_play_page;
    std::string contact_address;
    std::string facebook_page;
    std::string twitter_page;
};

} // namespace quiverly
