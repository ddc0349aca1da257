/*
 * Watches the engine's log, reports lines that hold a listed keyword and writes errors to a file.
 * ErrorLogCollector holds the common path from the log listener through ParseLog to WriteToFile.
 * UILogCollect and UUILogCollect fill in its hooks, the first from the game's data and the second
 * from the tool library. Before the first write an older log.txt is moved aside, and a stored mark
 * keeps this from happening again.
 */
#include "platform/sdk/logs/UILogCollect.h"

#include <algorithm>

#include "core/blackboard/GameDataManager.h"
#include "core/config/PathConfig.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/app/Platform.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "platform/sdk/logs/LogPageManager.h"
#include "platform/sdk/tools/UPlayerUtils.h"
#include "platform/sdk/tools/USDKUtils.h"
#include "platform/sdk/tools/UTarnvik.h"

namespace lumenar {
namespace {

using engine::Files;

const Register<UILogCollect, UUILogCollect> kRegistered;

constexpr std::string_view kTestChannel = "9999999";
constexpr std::string_view kRotatedKey = "log_version_iiiii";

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) { return engine::Contains(text, word); });
}

ErrorLogCollector::LogType KindOf(engine::LogLevel level) {
    using enum ErrorLogCollector::LogType;
    return level == engine::LogLevel::Error ? Error : level == engine::LogLevel::Warning ? Warning : Log;
}

// The save folder stands in for the device's storage: Android keeps the log below "vxeLog", other devices in the
// folder itself.
Files::Path LogRoot() {
    if (engine::Platform::IsEditor()) return PathConfig::getDirPath(ConfigType::IMAGE);
    if (engine::Platform::IsAndroid()) return engine::SaveFolder::Path() / "vxeLog";
    return engine::SaveFolder::Path();
}

// Takes the first free number: with log_back_0.txt and log_back_1.txt present, the file becomes
// log_back_2.txt. Without a file the loop does not run.
void MoveAside(const Files::Path& file) {
    for (int n = 0; Files::Exists(file); ++n) {
        const Files::Path backup = file.parent_path() / fmt::format("log_back_{}.txt", n);
        if (Files::Exists(backup)) continue;
        Files::Move(file, backup);
        return;
    }
}

// Store is the preferences class of the collector that asks, so each one consults its own under
// the same key.
template <class Store>
bool IsRotatedIn() {
    return Store::GetInt(kRotatedKey, 0) != 0;
}

template <class Store>
void MarkRotatedIn() {
    Store::Save(kRotatedKey, 1);
}

}  // namespace

void ErrorLogCollector::OnStarted() {
    // The trace is always empty on this path, so the checks on it matter only to direct callers of
    // ParseLog.
    subscription = engine::Log::AddListener(
        [this](engine::LogLevel level, std::string_view text) { ParseLog(text, {}, KindOf(level)); });
}

void ErrorLogCollector::OnDestroyed() {
    // A collector that is gone must not be called by the next log line.
    if (subscription) engine::Log::RemoveListener(*subscription);
}

void ErrorLogCollector::ParseLog(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Only the text is lowered, while the keywords are compared as stored, so they belong in the
    // list in lower case.
    const std::string lowerCondition = engine::ToLower(condition), lowerTrace = engine::ToLower(stackTrace);
    const auto isNamed = [&](const std::string& keyword) {
        return engine::Contains(lowerCondition, keyword) || engine::Contains(lowerTrace, keyword);
    };
    if (std::ranges::any_of(listeners, isNamed)) ReportFatal(fmt::format("{}=>{}", condition, stackTrace));
    // The level alone does not decide: a plain Log line whose trace contains "Exception" is also
    // written. Reporting above and writing below are independent, so one line may do both.
    const bool isError =
        type == LogType::Error || type == LogType::Exception || ContainsAny(stackTrace, {"Null", "Miss", "Exception"});
    if (isError && IsCollecting()) WriteToFile(fmt::format("{}--------------{}--------------", condition, stackTrace));
}

void ErrorLogCollector::WriteToFile(std::string_view message) {
    // The app id names the folder, so nothing is written while there is none.
    const std::optional<int> appId = AppId();
    if (message.empty() || !appId) return;
    const Files::Path file = LogRoot() / std::to_string(*appId) / "log.txt";
    // The old file must be moved before the append below, or new lines would land in it. The mark
    // is set afterwards, and later writes go on in the same file.
    if (!IsRotated()) {
        MoveAside(file);
        MarkRotated();
    }
    // A failed write is not logged: the line would come straight back here and fail again.
    Files::Append(file, fmt::format("{}{}\n\n", message, engine::DateTime::Now().ToString()));
}

void UILogCollect::OnStarted() {
    channel = GameDataManager::getValstr(G_DataType::Channel_ID);
    // Set before the base class subscribes, because log lines can arrive from then on.
    needCollect = engine::Platform::IsEditor() || channel == kTestChannel;
    ErrorLogCollector::OnStarted();
}

void UILogCollect::ReportFatal(const std::string& line) {
    // Without a Send callback the line is dropped.
    if (Send) Send(line);
}

std::optional<int> UILogCollect::AppId() const { return GameDataManager::getVali(G_DataType::GAME_APP_ID); }

bool UILogCollect::IsRotated() const { return IsRotatedIn<PlayerUtils>(); }

void UILogCollect::MarkRotated() { MarkRotatedIn<PlayerUtils>(); }

void UUILogCollect::Describe(Type<UUILogCollect>& type) {
    type.Field("NeedSendToServer", &UUILogCollect::NeedSendToServer);
}

void UUILogCollect::ReportFatal(const std::string& line) {
    // The line goes out only if the field allows it, the new SDK is in use and an instance exists.
    if (NeedSendToServer && ULogPageManager::isNewSDK && UTarnvik::Instance()) UTarnvik::Instance()->recordErrorLog(line);
}

bool UUILogCollect::IsCollecting() const { return engine::Platform::IsEditor() || USDKUtils::UChannelID::IsTestChannel(); }

std::optional<int> UUILogCollect::AppId() const {
    // No instance means no id, which makes WriteToFile return early.
    return UTarnvik::Instance() ? std::optional(UTarnvik::appId()) : std::nullopt;
}

bool UUILogCollect::IsRotated() const { return IsRotatedIn<UPlayerUtils>(); }

void UUILogCollect::MarkRotated() { MarkRotatedIn<UPlayerUtils>(); }

}  // namespace lumenar
