/*
 * Formats the default Chinese tips that carry a number; `itemId` never enters the text, but a
 * subclass can use it.
 */
#include "platform/sdk/text/LanguageInf.h"

#include "core/log/Log.h"

namespace lumenar {

std::string LanguageInf::getAddItemTip(int itemId, const std::string& name, int num) {
    // Each call logs its arguments and a hash of the object's address, which tells apart several
    // instances.
    Log::e("getAddItemTip:{}, {}, {}, {}", itemId, name, num, std::hash<LanguageInf*>()(this));
    return fmt::format("恭喜你获得{} x {}", name, num);
}

std::string LanguageInf::getUpgradeTip(int /*itemId*/, const std::string& name, int num) {
    return fmt::format("恭喜你升级 {} x {}级", name, num);
}

std::string LanguageInf::getOpenLevelTip(int num) { return fmt::format("恭喜你解锁了{}关卡", num); }

std::string LanguageInf::getCostItemTip(int /*itemId*/, const std::string& name, int num) {
    return fmt::format("消耗 {} x {}", name, num);
}

}  // namespace lumenar
