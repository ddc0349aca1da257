/*
 * Stands in for the device SDK in the editor. Requests build a form from the bridge component and
 * the item data, then run as routines on `TarnvikManager`, which must exist by then. Rank answers
 * go straight to the caller's callback, whereas the package list is sent as a message to the
 * manager's node, as on a device. Nick name changes take another path, through the `UServerTest`
 * harness of the scene.
 */
#include "platform/sdk/services/Tav_Editor.h"

#include "core/config/FileUtil.h"
#include "core/items/ItemManager.h"
#include "engine/render/Texture.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/services/EditorServers.h"
#include "platform/sdk/services/UServerTest.h"

namespace lumenar {
namespace {

// Null without a manager, so `AppId` and `getChannelID` can fall back to 0 and an empty text.
Ref<TarnvikSDK> Bridge() { return TarnvikManager::Instance() ? TarnvikManager::instance->Get<TarnvikSDK>() : nullptr; }

int AppId() { return Bridge() ? Bridge()->appId : 0; }

void DeliverPackage(const std::string& text) { TarnvikManager::instance->node->Send("onGotPackageListData", text); }

}  // namespace

// There is no account in the editor, so the app id serves as the user id; without a bridge that
// gives "0".
std::string Tav_Editor::getUid() { return std::to_string(AppId()); }

std::string Tav_Editor::getChannelID() { return Bridge() ? Bridge()->chanelId : ""; }

engine::Form Tav_Editor::GetBasicForm() {
    return engine::Form()
        .Add("app_id", AppId())
        .Add("channel_id", getChannelID())
        .Add("data", ItemManager::instance ? ItemManager::instance->GetItemDataString() : "")
        .Add("uid", getUid());
}

void Tav_Editor::getPackageListData() { TarnvikManager::instance->StartRoutine(GetPackageListDataByUrl()); }

Routine Tav_Editor::GetPackageListDataByUrl() {
    // This is no coroutine itself: the form is filled as soon as the function is called, and the
    // caller gets the routine of `Post` to start.
    const std::string address = EditorServers::Address(EditorServers::kUser, "/ranmoth/getPacksList/");
    return EditorServers::Post(address, GetBasicForm(), DeliverPackage);
}

void Tav_Editor::getGameRank(CallBack_Void_S callBack) {
    TarnvikManager::instance->StartRoutine(GetRankInfoByUrl(std::move(callBack)));
}

Routine Tav_Editor::GetRankInfoByUrl(CallBack_Void_S callBack) {
    const std::string address = EditorServers::Address(EditorServers::kUser, "/ranmoth/getAddRank/?app_id=221");
    return EditorServers::Post(address, GetBasicForm(), std::move(callBack));
}

void Tav_Editor::getBeatRat(int /*score*/, CallBack_Void_S callBack) {
    // Answers before the method returns, with a fixed text that does not depend on the score.
    if (callBack) callBack("43%_124123");
}

bool Tav_Editor::UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_S callback) {
    const Ref<UServerTest> harness = UServerTest::Instance();
    if (!harness) {
        // Without a harness the caller still gets an answer, at once, although the result is
        // false.
        if (callback) callback(R"({"status":1})");
        return false;
    }
    harness->getFromServer_("user/updateUser", {{"nickname", nickName}, {"phone", phoneNum}}, std::move(callback));
    return true;
}

Routine Tav_Editor::TestActivityIconPath(CallBack_Void_S callback) {
    const auto icon = engine::Download::Get(EditorServers::Address(EditorServers::kResources, "/225/img_activity.png"));
    // The body is decoded only after this wait. `callback` is taken by value, so it lives in the
    // coroutine until then.
    co_await icon->Finished();
    const std::string path = PathConfig::getFilePath(ConfigType::IMAGE, "img_activity", true);
    FileUtil::makesureFileExist(path, false);
    const std::optional<engine::Image> image = engine::Image::Decode(icon->Body());
    // A download that is no picture is not written over the icon; the caller still hears where it would be.
    if (!image || !image->SavePng(path)) engine::Log::Warning("No activity icon from " + icon->Url());
    if (callback) callback(path);
}

}  // namespace lumenar
