#include "platform/sdk/ranks/TarnvikUserInfo.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar {

std::vector<TarnvikUserInfo> TarnvikUserInfo::ReadRanks(const Json& data) {
    // The entries after a bad one are left out rather than kept as empty places, which every reader would trip on.
    std::vector<TarnvikUserInfo> ranks;
    const Json* list = SDKUtils::GetList(data, "rank");
    if (!list) return ranks;
    try {
        for (const Json& entry : *list) {
            TarnvikUserInfo user;
            user.userId = SDKUtils::RequireText(entry, "uid");
            user.nickName = SDKUtils::RequireText(entry, "nickname");
            user.score = SDKUtils::RequireText(entry, "score");
            user.rank = SDKUtils::RequireInt(entry, "rank");
            user.LogShow();
            ranks.push_back(std::move(user));
        }
    } catch (const std::exception&) {
        engine::Log::Info("allRankJson error.");
    }
    return ranks;
}

void TarnvikUserInfo::LogShow() const { Log::d("nickName:{} userId:{} rank:{} score:{}", nickName, userId, rank, score); }

}  // namespace lumenar
