/*
 * Brings the game's configuration files up to the version held in `CONFIG_VERSION`. `Initialize`
 * loads the saved list and the built-in one, then a routine fetches the server's list if needed,
 * merges it and compares every item. Each download lands in a temporary file, and only when a
 * whole group has arrived are its files moved into place and reloaded. In an item, `downloadVer`
 * records the version that has arrived and `localVer` the one installed. The list is saved after
 * each of these steps, so a later launch can carry on from it.
 */
#include "core/config/ConfigUpdateManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "core/log/Log.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/net/Download.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace lumenar {
namespace {

using engine::Download;
using engine::Files;

const Register<ConfigUpdateManager> kRegistered;

std::string TemporaryPath(const UpdateItem& item) { return PathConfig::getTmpFilePath(item.type, item.fileName); }
std::string InstalledPath(const UpdateItem& item) { return PathConfig::getFilePath(item.type, item.fileName, true); }

// Writer and reader of a saved version must both build the key here, as the preferences hold it
// only in its hashed form.
std::string VersionKey(std::string_view tag) {
    return MD5Code::Encode(fmt::format("{}{}", ConfigUpdateManager::KEY_VERSION, tag));
}

/// Only tables and images are looked for; an installed file of another type is fetched again at every start.
bool IsOnDisk(const UpdateItem& item) {
    return (item.type == ConfigType::XML || item.type == ConfigType::IMAGE) && Files::Exists(InstalledPath(item));
}

void DeleteTemporaryCopy(const UpdateItem& item) {
    if (Files::Remove(TemporaryPath(item))) Log::d("delete update temp config file {}", item.fileName);
}

void DeleteBothCopies(const UpdateItem& item) {
    DeleteTemporaryCopy(item);
    if (Files::Remove(InstalledPath(item))) Log::d("delete update config file {}", item.fileName);
}

bool WriteBundle(std::string_view body, const std::string& path) {
    const engine::FileResult written = Files::Write(path, body);
    if (!written) Log::d("download assetbounds erro : {}", written.error);
    return static_cast<bool>(written);
}

bool WriteImage(std::string_view body, const std::string& path) {
    FileUtil::makesureFileExist(path, false);
    // Decoding first keeps an answer that is no image, such as an error page, from being stored.
    // Whatever its format, the image is saved again as PNG.
    const auto image = engine::Image::Decode(body);
    if (image && image->SavePng(path)) return true;
    Log::d("download img erro : {}", image ? path + " cannot be written" : "the answer is no image");
    return false;
}

bool WriteTemporaryCopy(const UpdateItem& item, std::string_view body) {
    FileUtil::makesureFileExist(InstalledPath(item), false);
    // The installed copy goes too, so the item has no installed file until `TryReloadConfig` moves
    // the new one into place.
    DeleteBothCopies(item);
    switch (item.type) {
        case ConfigType::XML:
            return FileUtil::writeToFile(body, TemporaryPath(item));
        case ConfigType::PREFAB:
            return WriteBundle(body, TemporaryPath(item));
        case ConfigType::IMAGE:
            return WriteImage(body, TemporaryPath(item));
        default:
            return true;  // nothing to write for other types
    }
}

}  // namespace

void ConfigUpdateManager::OnCreated() {
    node->KeepAcrossScenes();
    instance = this;
}

void ConfigUpdateManager::Initialize() {
    const std::string server = engine::Settings::Get(kServerSetting);
    UPDATE_FIEL_URL_ROOT = fmt::format("{}/vxe/{}/", server, GameDataManager::getVali(G_DataType::GAME_APP_ID));
    Log::d("ConfigUpdateManager Initialize");
    newVer = GameDataManager::getVali(G_DataType::CONFIG_VERSION);
    // Appends to the member itself, so this may run only once: with version 7 a second call would
    // end the name in 77. The loads below and `SaveList` rely on the finished name.
    defaultFileName += engine::ToText(newVer);
    const bool wasDamaged = FileUtil::loadConfig(defaultFileName, mLastUpdateInfo);
    Log::d("{} new config load result: _isNewVerResDirty_{}", defaultFileName, engine::ToText(wasDamaged));
    if (mLastUpdateInfo) mLastUpdateInfo->DropUnusableItems();
    // Without a saved list the version counts as 0.
    curVer = mLastUpdateInfo ? mLastUpdateInfo->version : 0;
    try {
        FileUtil::loadConfig(defaultFileName, builtInList, {}, true);
        Log::d("on new old load result: {}", builtInList.version);
        // With no version or no server, both lists are loaded but nothing is checked or
        // downloaded.
        if (newVer <= 0 || server.empty()) return;
        MarkStaleInstalls();
        StartRoutine(CheckUpdateList());
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

void ConfigUpdateManager::MarkStaleInstalls() {
    // An older list is left alone here, because `CheckUpdateList` will merge a newer one into it.
    if (!HasSavedItems() || curVer < newVer) return;
    for (UpdateItem& item : mLastUpdateInfo->items) {
        // Zeroing both versions forgets the earlier copy, so that the comparison fetches the item
        // again. This also covers an item that had arrived but was never installed.
        if (!item.IsInstalled() || !IsOnDisk(item)) item.localVer = item.downloadVer = 0;
    }
}

Routine ConfigUpdateManager::CheckUpdateList() {
    // A saved list of the wanted version spares the request, and the comparison works from it
    // alone.
    if (!HasSavedItems() || curVer != newVer) {
        const auto download = Download::Get(UPDATE_FIEL_URL_ROOT + defaultFileName + ".xml");
        ++pendingDownloads;
        co_await download->Finished();
        // Counted down before the result is looked at, so the early return cannot leave the count
        // too high.
        --pendingDownloads;
        if (download->Failed()) {
            Log::e("check update list error == {}", download->Error());
            co_return;
        }
        // An answer that cannot be read is passed over, and the comparison goes on with the saved
        // list. A failed request, in contrast, ends the routine.
        if (UpdateInfo offered; NXTool::OpenSerializedInfoByContent(download->Body(), offered)) Merge(offered);
    }
    // The steps below dereference the saved list.
    if (!HasSavedItems()) co_return;
    CollectGroups();
    compare();
}

void ConfigUpdateManager::Merge(UpdateInfo offered) {
    offered.DropUnusableItems();
    // An offer without usable items changes nothing, not even the groups.
    if (offered.items.empty()) return;
    if (!mLastUpdateInfo) mLastUpdateInfo = UpdateInfo{.version = offered.version};
    mLastUpdateInfo->groups = std::move(offered.groups);
    for (UpdateItem& item : offered.items) {
        if (UpdateItem* known = mLastUpdateInfo->FindByName(item.fileName)) {
            // A known item keeps its `localVer` and `downloadVer`. If 3 is installed and 4 is
            // offered, the difference marks it as out of date.
            known->version = item.version;
        } else {
            // A negative `localVer` would make `CompareItem` delete the files of an item that is
            // not built in; 0 makes it a plain new download.
            item.localVer = 0;
            mLastUpdateInfo->items.push_back(std::move(item));
        }
    }
    mLastUpdateInfo->DropUnusableItems();
}

// A later group replaces an earlier one with the same id, in the earlier one's place: ids 1, 2, 1
// leave two groups, the first with the members of the third.
void ConfigUpdateManager::CollectGroups() {
    mGroups.clear();
    for (const UpdeteGroup& group : mLastUpdateInfo->groups) {
        const auto earlier = std::ranges::find(mGroups, group.groupId, &UpdeteGroup::groupId);
        (earlier == mGroups.end() ? mGroups.emplace_back() : *earlier) = group;
    }
}

void ConfigUpdateManager::compare() {
    try {
        for (UpdateItem& item : mLastUpdateInfo->items) CompareItem(item);
        // Reached once every item has been compared, which does not mean that the downloads have
        // finished. An exception on the way skips it.
        PlayerUtils::Save(VersionKey(KEY_CONFIG_VERSION), MD5Code::Encode(engine::ToText(newVer)));
    } catch (const std::exception& error) {
        Log::d("error:{}", error.what());
    }
}

void ConfigUpdateManager::CompareItem(UpdateItem& item) {
    const UpdateItem* builtIn = builtInList.FindByName(item.fileName);
    // A built-in file of the same version makes downloaded copies needless: built-in 3 and listed
    // 3 deletes them, listed 4 goes on to the branches below. For an item that is not built in, a
    // negative `localVer` asks for removal.
    if (builtIn ? builtIn->version == item.version : item.localVer < 0) {
        DeleteBothCopies(item);
    } else if (item.IsInstalled()) {
        if (IsOnDisk(item)) return;
        Log::d("file not exist and download it");
        item.localVer = 0;
        StartRoutine(DownloadItem(item.id));
    } else if (item.IsDownloaded()) {
        // The file arrived earlier but was not installed, perhaps because its group was
        // incomplete, so only the group check is repeated.
        CheckUpdateResult(item);
        Log::d("config has already download but not copy : {} __{}__{}", item.fileName, item.version, item.localVer);
    } else {
        Log::d("update config : {} __{}__{}", item.fileName, item.version, item.localVer);
        StartRoutine(DownloadItem(item.id));
    }
}

Routine ConfigUpdateManager::DownloadItem(int itemId) {
    // The list gains and loses no item once the comparison has begun.
    UpdateItem& item = *mLastUpdateInfo->FindById(itemId);
    Log::d("更新配置=={}", item.fileName);
    const auto download = Download::Get(item.url);
    ++pendingDownloads;
    co_await download->Finished();
    --pendingDownloads;
    // An empty answer counts as a failure. The item's versions stay as they are, so a later
    // comparison can try again.
    if (download->Failed() || download->Body().empty()) {
        Log::d("download error {}___{}", download->Error(), item.url);
        co_return;
    }
    try {
        if (!WriteTemporaryCopy(item, download->Body())) {
            // A copy that was not written stays undownloaded: counted as arrived, its group would be installed
            // without it.
            Log::d("UPDATE ERROR : {} was not written__{}", TemporaryPath(item), item.url);
            co_return;
        }
        // Set only after the file is written and before the group check, which goes by it to tell
        // whether the item has arrived.
        item.downloadVer = item.version;
        SaveList();
        CheckUpdateResult(item);
    } catch (const std::exception& error) {
        Log::d("UPDATE ERROR : {}__{}", error.what(), item.url);
    }
}

// Installs whatever is now complete. With the groups {1} and {1, 2}, the arrival of item 1
// installs it through the first group, while the second waits for item 2. An item in no group is
// installed by itself. An id may be listed twice; `TryReloadConfig` skips it the second time.
void ConfigUpdateManager::CheckUpdateResult(UpdateItem& item) {
    std::vector<int> readyIds;
    bool isInGroup = false;
    for (const UpdeteGroup& group : mGroups) {
        isInGroup |= std::ranges::count(group.groupIds, item.id) > 0;
        if (IsComplete(group)) readyIds.insert(readyIds.end(), group.groupIds.begin(), group.groupIds.end());
    }
    if (!isInGroup) readyIds.push_back(item.id);
    // The lookup cannot fail: `IsComplete` has found each member of a ready group, and an
    // ungrouped item comes from the list itself.
    for (const int id : readyIds) TryReloadConfig(*mLastUpdateInfo->FindById(id));
}

bool ConfigUpdateManager::IsComplete(const UpdeteGroup& group) {
    for (const int id : group.groupIds) {
        const UpdateItem* member = mLastUpdateInfo->FindById(id);
        // An id that the list does not contain keeps its group from ever being complete.
        if (!member || !member->IsDownloaded()) {
            Log::e("有关联文件没有下载完成 -- {}", member ? member->fileName : engine::ToText(id));
            return false;
        }
        Log::e("该文件已经更新 -- {}", member->fileName);
    }
    return true;
}

void ConfigUpdateManager::TryReloadConfig(UpdateItem& item) {
    if (item.IsInstalled() || !item.IsDownloaded()) return;
    // The version is recorded and saved before the move. If the move fails, the item still counts
    // as installed, and the check for the file on disk at a later start is what gets it fetched
    // again.
    item.localVer = item.version;
    SaveList();
    Log::e("文件更新完成--{}", item.fileName);
    try {
        FileUtil::MoveFile(TemporaryPath(item), InstalledPath(item));
        FileUtil::ReloadConfig(item.fileName);
    } catch (const std::runtime_error& error) {
        Log::e("{}  ReloadFile Error : {}", item.fileName, error.what());
    }
}

void ConfigUpdateManager::SaveList() const { FileUtil::writeConfigToFile(defaultFileName, *mLastUpdateInfo); }

std::string ConfigUpdateManager::getUpdateFileRootPath(ConfigType type, std::string_view fileName, bool external,
                                                       bool isTmp) {
    // `external` has no effect on a temporary path.
    return isTmp ? PathConfig::getTmpFilePath(type, fileName) : PathConfig::getFilePath(type, fileName, external);
}

int ConfigUpdateManager::getCurVersion(std::string_view tag) {
    // Undoes the encoding with which `compare` saved the number; a text that is not a number gives
    // 0.
    return engine::ParseInt(MD5Code::Decode(PlayerUtils::GetString(VersionKey(tag)))).value_or(0);
}

// Writes a sample list that shows the format: two default items, and two groups that share item 1.
void ConfigUpdateManager::CreateDefaultConfig() {
    const UpdateInfo sample{.version = 1, .items = std::vector<UpdateItem>(2), .groups = {{1, {1}}, {2, {1, 2}}}};
    FileUtil::writeConfigToFile("updateConfigV", sample, false);
}

}  // namespace lumenar
