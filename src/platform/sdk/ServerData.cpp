/*
 * Serves named server parameters and empties the package tables when a world is set back. The
 * getters keep nothing themselves: each passes key and default on to the service that
 * `ServerLibControl` hands out. The tables are static and shared, and `TarnvikSDK::ApplyPackage`
 * fills them.
 */
#include "platform/sdk/ServerData.h"

#include "engine/scene/World.h"
#include "platform/sdk/services/IServerData.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

// A package is accepted once a launch; a world that is set back is launched again and waits for its own.
const engine::FrameSystem kForget(engine::Phase::Reset, [] {
    ServerData::TresureBoxItemTable.clear();
    ServerData::TresureBoxDropTable1.clear();
    ServerData::TresureBoxDropTable2.clear();
    ServerData::TresureBoxDropTable3.clear();
    ServerData::TresureBoxNumTable.clear();
    ServerData::lotteryProperties.clear();
    ServerData::isShowResurrectCloseBtn = false;
    ServerData::initAddPages.clear();
    // Names left here would make `StoreNamedParameters` throw on the next package that repeats
    // one, and its switches would then not be applied.
    ServerData::Dynamicparams.clear();
});

}  // namespace

bool ServerData::GetBoolParam(std::string_view key, bool defaultVal) {
    return ServerLibControl::getServerData().GetBoolParam(key, defaultVal);
}

int ServerData::GetIntParam(std::string_view key, int defaultVal) {
    return ServerLibControl::getServerData().GetIntParam(key, defaultVal);
}

float ServerData::GetFloatParam(std::string_view key, float defaultVal) {
    return ServerLibControl::getServerData().GetFloatParam(key, defaultVal);
}

std::string ServerData::GetStringParam(std::string_view key, std::string_view defaultVal) {
    return ServerLibControl::getServerData().GetStringParam(key, defaultVal);
}

}  // namespace lumenar
