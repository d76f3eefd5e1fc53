#pragma once

// One ad impression as an ad adapter reports it, handed from the ads to the analytics trackers.

#include <string>

namespace Kestrune {

struct ImpressionData {
    std::string impression_id;
    std::string ad_placement;
    std::string ad_platform;  // the mediation platform that served the ad
    std::string ad_source;    // the network that delivered it
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;  // of value
    double value = 0;      // revenue of this impression
};

}  // namespace Kestrune
