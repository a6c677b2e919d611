#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Who offered a reward: the service at an address, to one of its players. Each service counts its boards, and so
/// its reward ids, on its own, and from the start again when its store is new.
struct RewardSender {
    /// The address in one spelling for each service: scheme and host in lower case, a host that is an address
    /// literal in one form, the port without leading zeros and none when it is the default, no user, no trailing
    /// slash, and one name for this machine's loopback, so that "http://u@LOCALHOST:080/", "http://0x7f000001" and
    /// "http://127.0.0.1" agree. A host name other than the loopback's is not looked up, and stays another service.
    static std::string CanonicalAddress(std::string_view address);

    RewardSender() = default;
    RewardSender(std::string_view address, std::int64_t playerId)
        : service(CanonicalAddress(address)), playerId(playerId) {}

    bool operator==(const RewardSender&) const = default;

    std::string service;  ///< Its canonical base address.
    std::int64_t playerId = 0;
};
