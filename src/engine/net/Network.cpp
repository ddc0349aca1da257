#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace engine {
namespace {

std::optional<bool> fixedAnswer;

bool IsConnected(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool Network::IsReachable() {
    if (fixedAnswer) return *fixedAnswer;
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (IsConnected(*entry)) return true;
    }
    return false;
}

void Network::OverrideReachable(std::optional<bool> isReachable) { fixedAnswer = isReachable; }

}  // namespace engine
