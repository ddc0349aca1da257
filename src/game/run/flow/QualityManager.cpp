/*
 * Fits the program to the device at launch and applies the switches set in the scene.
 * QualityManager writes two static flags and, in the editor, the platform's quality level.
 * EnableByQualityLevel reads that level when it is enabled, and DebugLogClose applies its two log
 * switches on its own.
 */
#include "game/run/flow/QualityManager.h"

#include "core/log/Log.h"
#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "platform/sdk/SDKManager.h"

namespace lumenar {

namespace {

using engine::Platform;

const Register<QualityManager, EnableByQualityLevel, DebugLogClose> kRegistered;

constexpr int kEditorQualityLevel = 3;
constexpr int kEnoughGraphicsMegabytes = 512;

}  // namespace

void QualityManager::Describe(Type<QualityManager>& type) {
    type.Field("isDebug", &QualityManager::isDebug).Field("frameRate", &QualityManager::frameRate);
}

void QualityManager::OnStarted() {
    node->KeepAcrossScenes();
    Platform::KeepScreenAwake(true);
    Platform::SetTargetFrameRate(frameRate);
    VelkoLog::Log(Platform::QualityLevel(), "systemMemorySize:", Platform::SystemMemoryMegabytes());
    // The debug switch decides alone: returning here leaves lowGraphicsLevel and the quality level
    // untouched.
    if (isDebug) {
        isLow = true;
        return;
    }

    const int graphicsMemory = Platform::GraphicsMemoryMegabytes();
    engine::Log::Info(fmt::format("graphicsMemorySize:{}", graphicsMemory));
    if (Platform::IsEditor()) {
        VelkoLog::Log("Running in the editor");
        isLow = false;
        Platform::SetQualityLevel(kEditorQualityLevel);
    }
    // This only raises the flag: 511 sets it, while 512 leaves it as it was.
    if (graphicsMemory < kEnoughGraphicsMegabytes) lowGraphicsLevel = true;
    const bool isLowDevice = SDKManager::instance && SDKManager::instance->lowDevice;
    VelkoLog::Log(
        fmt::format("{}, {}, {}", Platform::QualityLevel(), engine::ToText(isLow), engine::ToText(isLowDevice)));
}

void EnableByQualityLevel::Describe(Type<EnableByQualityLevel>& type) {
    type.Field("enableLevels", &EnableByQualityLevel::enableLevels);
}

void EnableByQualityLevel::OnEnabled() {
    const int level = Platform::QualityLevel();
    // The level is the index. With two entries, level 1 takes the second, while level 2 fails the
    // test and leaves the node as it is.
    if (level < std::ssize(enableLevels)) node->SetActive(enableLevels[level]);
}

void DebugLogClose::Describe(Type<DebugLogClose>& type) {
    type.Field("showLog", &DebugLogClose::showLog).Field("ShowSDKLog", &DebugLogClose::ShowSDKLog);
}

void DebugLogClose::OnEnabled() {
    showLog ? VelkoLog::Open() : VelkoLog::Close();
    Log::SetPrintLogTypes(ShowSDKLog ? PrintLogLevel::ALL : PrintLogLevel::NONE);
}

}  // namespace lumenar
