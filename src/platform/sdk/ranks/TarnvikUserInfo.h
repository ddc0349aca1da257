#pragma once
#include <string>
#include <vector>

#include "core/Json.h"

namespace lumenar {

/// One entry of a rank list.
struct TarnvikUserInfo {
    /// The entries of the list under "rank", up to the first bad one.
    static std::vector<TarnvikUserInfo> ReadRanks(const Json& data);

    void LogShow() const;

    std::string nickName = "--";
    std::string userId;
    std::string score = "0";
    int rank = 0;
    bool mySelf = false;
};

}  // namespace lumenar
