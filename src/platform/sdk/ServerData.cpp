#include "platform/sdk/ServerData.h"

#include "platform/sdk/services/IServerData.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {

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
