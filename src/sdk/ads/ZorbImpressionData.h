#pragma once

#include <string>

/// One paid impression, as the analytics receivers get it.
struct ZorbImpressionData {
    std::string AdUnit;  ///< Such as "banner".
    std::string AdNetwork;
    double Revenue = 0;  ///< US dollars.
    std::string Currency = "USD";
    std::string AdFormat;  ///< The network's instance name.
    std::string Country;
    std::string Placement;
    std::string EcpmPayload;
};
