/*
 * Keeps one flag per step in the preferences: SaveStepSaved writes it and IsStepSend reads it
 * under the same key.
 */
#include "platform/sdk/logs/StepLoggerManager.h"

#include "engine/storage/Preferences.h"

namespace lumenar {

const Register<StepLoggerManager> kRegistered;

void StepLoggerManager::Describe(Type<StepLoggerManager>& type) {
    type.Field("version", &StepLoggerManager::version)
        .Field("appId", &StepLoggerManager::appId)
        .Field("printSendData", &StepLoggerManager::printSendData)
        .Field("channelId", &StepLoggerManager::channelId)
        .Field("imei", &StepLoggerManager::imei);
}

Ref<StepLoggerManager> StepLoggerManager::Instance() {
    // The scene is searched only while no instance is known; OnCreated stores the one in use.
    if (!instance) instance = FindInScene<StepLoggerManager>();
    return instance ? instance : Node::Create("StepLoggerManager")->Add<StepLoggerManager>();
}

void StepLoggerManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
}

// Sends nothing and stores nothing; the step is ignored.
void StepLoggerManager::SendStep(int /*step*/) const {
    engine::Log::Error("StepLoggerManager的调用游戏可以取消了，2017年7月18日10:35:11");
}

void StepLoggerManager::SaveStepSaved(int step) const {
    engine::Preferences::SetInt(KeyOf(step), 1);
    // Flushed at once, so the flag does not depend on a later save.
    engine::Preferences::Flush();
}

bool StepLoggerManager::IsStepSend(int step) const { return engine::Preferences::GetInt(KeyOf(step)) == 1; }

}  // namespace lumenar
