/*
 * Hands out the five SDK services as references to their interfaces, so callers do not depend on
 * the class behind them. `ServiceForPlatform` is told the interface, the editor class and the
 * device class, in that order; swapping the last two would exchange editor and device.
 */
#include "platform/sdk/services/ServerLibControl.h"

#include "platform/sdk/services/ICompetition.h"
#include "platform/sdk/services/ILog.h"
#include "platform/sdk/services/IPay.h"
#include "platform/sdk/services/IServerData.h"
#include "platform/sdk/services/Tav_CN.h"
#include "platform/sdk/services/Tav_Editor.h"

namespace lumenar {

IPay& ServerLibControl::getPay() { return ServiceForPlatform<IPay, PAY_Editor, PAY_CN>(); }

ICompetition& ServerLibControl::getCompetition() {
    return ServiceForPlatform<ICompetition, Competition_Editor, Competition_CN>();
}

IServerData& ServerLibControl::getServerData() {
    return ServiceForPlatform<IServerData, ServerData_Editor, ServerData_CN_IOS>();
}

ILog& ServerLibControl::getLog() { return ServiceForPlatform<ILog, Log_Editor, Log_CN>(); }

ITav& ServerLibControl::getTav() { return ServiceForPlatform<ITav, Tav_Editor, Tav_CN>(); }

}  // namespace lumenar
