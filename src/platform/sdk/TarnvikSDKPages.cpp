/*
 * Opens the SDK's pages on the game's behalf and handles what comes back from them. Calls that
 * need the player's state run SetParamJson first, so the service holds the current score, open
 * levels and items before its page appears. The activity icon needs two things, a loaded sprite
 * and a registered picture; they may arrive in either order, and ShowActLogo joins them once both
 * are there. Requests in the other direction enter through JumpIntoGameType, which parses the
 * JSON, lets Jump show a game panel and turns exceptions into a log line.
 */
#include <nlohmann/json.hpp>

#include "core/items/ItemManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/ranks/RankManager.h"
#include "platform/sdk/services/ITav.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

namespace fs = std::filesystem;

ITav& Sdk() { return ServerLibControl::getTav(); }

// These four helpers answer 0 or an empty text while their manager has no instance, so a page can
// be opened before the managers exist.
int BestScore() { return RankManager::instance ? RankManager::instance->highestScore : 0; }
int BestDistance() { return RankManager::instance ? RankManager::instance->highestDistance : 0; }
int OpenLevels() { return ItemManager::instance ? ItemManager::instance->GetItem(ItemID::GameLevel).Count() : 0; }
std::string OwnedItems() { return ItemManager::instance ? ItemManager::instance->GetItemDataString() : ""; }

// Null when Decode yields no image. A failed read is passed on as empty text, so it takes the same
// path as a broken file.
std::shared_ptr<engine::Sprite> ReadIcon(const fs::path& path) {
    const std::optional<engine::Image> image = engine::Image::Decode(engine::Files::Read(path).value_or(""));
    return image ? engine::Sprite::FromTexture(std::make_shared<engine::Texture>(*image)) : nullptr;
}

/// Inside the save folder once every link is followed, and neither the save nor the settings.
bool IsOwnDownload(const fs::path& path) {
    std::error_code error;
    // canonical() resolves links and "..", so a link is judged by its target. With the folder at
    // /s, /s/icons/a.png becomes "icons/a.png" and is accepted, while /x/a.png becomes
    // "../x/a.png" and is refused by its first element.
    const fs::path inside = fs::canonical(path, error).lexically_relative(fs::canonical(engine::SaveFolder::Path(), error));
    if (inside.empty() || *inside.begin() == "..") return false;
    return !inside.string().starts_with("save.") && inside != "settings.txt";
}

/// A panel's name becomes a path below the panels' folder, and must stay there.
bool IsPanelName(std::string_view name) {
    return !name.starts_with('/') && !engine::Contains(name, "..") && !engine::Contains(name, "\\");
}

// A request without "param" gives an empty map; one of the wrong type throws, and JumpIntoGameType
// logs it. Members with an empty key are skipped.
std::map<std::string, std::string> ReadJumpParameters(const Json& request) {
    std::map<std::string, std::string> parameters;
    const Json* param = SDKUtils::Find(request, "param");
    if (!param) return parameters;
    if (!param->is_object()) throw std::invalid_argument("\"param\" is no object");
    for (const auto& member : param->items()) {
        engine::Log::Error("key : " + member.key());
        if (!member.key().empty()) parameters[member.key()] = SDKUtils::RequireText(*param, member.key());
    }
    return parameters;
}

// Everything is read and checked before ShowPanel runs, so a request refused by an exception opens
// no panel. A request without "pageName" ends quietly.
void Jump(const Json& request) {
    if (!request.contains("pageName")) return;
    const std::string pageName = SDKUtils::RequireText(request, "pageName");
    if (!IsPanelName(pageName)) throw std::invalid_argument(pageName + " is no panel name");
    // Its value has no use, but a request with a bad one is refused.
    if (request.contains("vector")) SDKUtils::RequireInt(request, "vector");
    const std::string method = SDKUtils::GetVal(request, "method", "");
    const auto parameters = ReadJumpParameters(request);

    TarnvikManager::UI().ShowPanel(pageName, SDKUtils::GetVal(request, "depth", 0));
    // ShowPanel returns nothing, so the panel is fetched by name afterwards and may be null. The
    // message goes out only with a method and at least one parameter; otherwise showing the panel
    // is all that happens.
    const Ref<Node> panel = TarnvikManager::UI().getPanel(pageName);
    if (!panel || method.empty() || parameters.empty()) return;
    engine::Log::Info(fmt::format("method {}  {}", method, SDKUtils::Serialize(Json(parameters))));
    panel->Send(method, parameters);
}

}  // namespace

void TarnvikSDK::SetParamJson() { Sdk().SetParamJson(BestScore(), OpenLevels(), OwnedItems()); }

// Distance and score are written as JSON strings but level as a number: 1200, 300 and 7 become
// "1200", "300" and 7.
std::string TarnvikSDK::getParamJson(const std::string& linkType) {
    const std::string text = SDKUtils::Serialize({{"distance", std::to_string(BestDistance())},
                                                  {"score", std::to_string(BestScore())},
                                                  {"dropCount", OwnedItems()},
                                                  {"level", OpenLevels()},
                                                  {"linkType", linkType}});
    Log::d("openOldRank:{}", text);
    return text;
}

void TarnvikSDK::showInitAd() {
    SetParamJson();
    Sdk().showInitAd();
}

// Without a network the player gets a note and the service is not called at all.
void TarnvikSDK::openOldRank(const std::string& data, const std::string& linkType) {
    if (!IsHaveInternet()) return TarnvikManager::UI().showNotePanel(NOTE_FROM::OPEN_RANK, NOTE_REASON::NO_NET, "");
    SetParamJson();
    Sdk().openOldRank(data, linkType, getParamJson(linkType));
}

void TarnvikSDK::showMailDialogT(const std::string& /*linkType*/) {
    SetParamJson();
    Sdk().showMailDialogT();
}

int TarnvikSDK::getUnReadMailNum() { return Sdk().getUnReadMailNum(); }

// The count is not returned but sent out as an event. The event object is static and refilled on
// each call, so a reference kept past the dispatch would show a later count.
void TarnvikSDK::GetNeverReadMailNum() {
    static OnMailCountChangeEvent event;
    event.curCount = getUnReadMailNum();
    GameEventDispatcher::dispatcherEvent(this, event);
}

bool TarnvikSDK::showActivityPage(bool autoAlertTip) {
    SetParamJson();
    const bool isOpened = Sdk().showActivityPage();
    if (!isOpened && autoAlertTip) {
        TarnvikManager::UI().ShowAlertTip(IsHaveInternet() ? "活动暂未开启，敬请期待" : "数据异常，请检查你的网络");
    }
    return isOpened;
}

// These four pages open without SetParamJson being run first.
void TarnvikSDK::ShowLotteryPage() { Sdk().ShowLotteryPage(); }
void TarnvikSDK::openKefu() { Sdk().openKefu(); }
void TarnvikSDK::jumpUserprivacyPage() { Sdk().jumpUserprivacyPage(); }
void TarnvikSDK::jumpUserServerPage() { Sdk().jumpUserServerPage(); }

void TarnvikSDK::activityIconPath(const std::string& imgPath) { StartRoutine(LoadActivityIcon(imgPath)); }

// The path is taken by value because the routine can outlive the caller's string; a reference
// could dangle after the first suspension.
Routine TarnvikSDK::LoadActivityIcon(std::string imgPath) {
    if (engine::Files::Exists(imgPath)) {
        // This replaces the earlier icon even when reading fails. If the broken file is then
        // deleted, the routine goes on and reports false to the callback; if not, it stops before
        // the callback. A path that does not exist leaves the earlier icon alone.
        mTexLogoRes = ReadIcon(imgPath);
        // Only the game's own downloads are deleted: the path comes from outside. One that stays is a failed delete.
        if (!mTexLogoRes && !(IsOwnDownload(imgPath) && engine::Files::Remove(fs::canonical(imgPath)))) {
            engine::Log::Error("The broken activity icon " + imgPath + " could not be deleted");
            co_return;
        }
        ShowActLogo();
        if (OnActLogoLoadResult) OnActLogoLoadResult(mTexLogoRes != nullptr);
    }
    co_await NextFrame();
}

// The fields are stored before ShowActLogo reads them. The callback is kept for later loads and
// also called at once if an icon is already there; without one it hears nothing yet, as a load may
// still follow.
void TarnvikSDK::RegisterActLogo(Ref<engine::Picture> image, bool autoFit, CallBack_Void_B onLoadResult) {
    texActLogo = image;
    isAutoFitActLogo = autoFit;
    OnActLogoLoadResult = onLoadResult;
    ShowActLogo();
    if (mTexLogoRes && onLoadResult) onLoadResult(true);
}

void TarnvikSDK::ShowActLogo() {
    if (!mTexLogoRes || !texActLogo) return;
    texActLogo->sprite = mTexLogoRes;
    if (isAutoFitActLogo) texActLogo->SetNativeSize();
}

void TarnvikSDK::JumpIntoGameType(const std::string& data) {
    Log::d("listen data is{}", data);
    try {
        const std::optional<Json> request = SDKUtils::TryParseObject(data);
        // Text that is no JSON object joins the exception path, so it ends in the same log line as
        // a request that Jump refuses.
        if (!request) throw std::invalid_argument("no JSON object");
        Jump(*request);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("JumpIntoGameType::--{}", error.what()));
    }
}

}  // namespace lumenar
