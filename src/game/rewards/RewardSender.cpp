#include "game/rewards/RewardSender.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/Strings.h"

namespace {

struct DefaultPort {
    std::string_view scheme;
    std::string_view port;
};

constexpr std::array kDefaultPorts = {DefaultPort{"http", "80"}, DefaultPort{"https", "443"}};
/// The spelling of this machine's loopback that is written: the one that the service prints, and older saves hold.
constexpr std::string_view kLoopback = "127.0.0.1";
/// The only name that is known without being looked up.
constexpr std::string_view kLoopbackName = "localhost";

/// The address functions stop at white space and take the address before it for the whole, so only the characters
/// that an address literal may hold reach them.
constexpr std::string_view kIPv4Characters = "0123456789abcdefx.";
constexpr std::string_view kIPv6Characters = "0123456789abcdef:.";

std::string Text(const in_addr& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address, text.data(), text.size());
    return text.data();
}

std::string Text(const in6_addr& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, &address, text.data(), text.size());
    return text.data();
}

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

/// A host in lower case, in one form when it is an address literal in any form that the system reads: IPv4 in four
/// decimal parts, IPv6 in brackets as the system writes it, an IPv4-mapped IPv6 address as IPv4, and the loopback as
/// kLoopback. A name is not looked up, and stays as it is.
std::string CanonicalHost(std::string host) {
    if (host == kLoopbackName) return std::string(kLoopback);
    if (host.starts_with('[') && host.ends_with(']')) {
        const std::string inside = host.substr(1, host.size() - 2);
        in6_addr address{};
        if (!IsMadeOf(inside, kIPv6Characters) || inet_pton(AF_INET6, inside.c_str(), &address) != 1) return host;
        if (IN6_IS_ADDR_LOOPBACK(&address)) return std::string(kLoopback);
        if (!IN6_IS_ADDR_V4MAPPED(&address)) return '[' + Text(address) + ']';
        in_addr mapped{};
        std::memcpy(&mapped, &address.s6_addr[12], sizeof mapped);
        return Text(mapped);
    }
    in_addr address{};
    if (!IsMadeOf(host, kIPv4Characters) || inet_aton(host.c_str(), &address) == 0) return host;
    return Text(address);
}

}  // namespace

std::string RewardSender::CanonicalAddress(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(address);
    const std::string scheme = ToLower(address.substr(0, schemeEnd));
    std::string_view rest = address.substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view path = rest.substr(authority.size());
    while (path.ends_with('/')) path.remove_suffix(1);
    // Who logs in is no part of which service it is.
    if (const std::size_t userEnd = authority.rfind('@'); userEnd != std::string_view::npos)
        authority.remove_prefix(userEnd + 1);

    // A host in brackets holds colons of its own.
    const std::size_t bracketEnd = authority.starts_with('[') ? authority.find(']') : 0;
    const std::size_t hostEnd = authority.find(':', std::min(bracketEnd, authority.size()));
    const std::string host = CanonicalHost(ToLower(authority.substr(0, hostEnd)));
    std::string_view port = hostEnd == std::string_view::npos ? std::string_view() : authority.substr(hostEnd + 1);
    if (IsMadeOf(port, "0123456789")) port.remove_prefix(std::min(port.find_first_not_of('0'), port.size() - 1));
    for (const DefaultPort& known : kDefaultPorts) {
        if (known.scheme == scheme && known.port == port) port = {};
    }
    return scheme + "://" + host + (port.empty() ? "" : ":") + std::string(port) + std::string(path);
}
