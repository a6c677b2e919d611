#include "game/rewards/RewardSender.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace {

struct DefaultPort {
    std::string_view scheme;
    std::string_view port;
};

constexpr std::array kDefaultPorts = {DefaultPort{"http", "80"}, DefaultPort{"https", "443"}};
/// The first is the one written: the spelling that the service prints, and older saves hold.
constexpr std::array<std::string_view, 3> kLoopbackHosts = {"127.0.0.1", "localhost", "[::1]"};

}  // namespace

std::string RewardSender::CanonicalAddress(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(address);
    const std::string scheme = ToLower(address.substr(0, schemeEnd));
    std::string_view rest = address.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view path = rest.substr(authority.size());
    while (path.ends_with('/')) path.remove_suffix(1);

    // A host in brackets holds colons of its own.
    const std::size_t bracketEnd = authority.starts_with('[') ? authority.find(']') : 0;
    const std::size_t hostEnd = authority.find(':', std::min(bracketEnd, authority.size()));
    std::string host = ToLower(authority.substr(0, hostEnd));
    std::string_view port = hostEnd == std::string_view::npos ? std::string_view() : authority.substr(hostEnd + 1);
    if (std::ranges::find(kLoopbackHosts, host) != kLoopbackHosts.end()) host = kLoopbackHosts.front();
    for (const DefaultPort& known : kDefaultPorts) {
        if (known.scheme == scheme && known.port == port) port = {};
    }
    return scheme + "://" + host + (port.empty() ? "" : ":") + std::string(port) + std::string(path);
}
