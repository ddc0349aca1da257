/*
 * Answers questions about the edition, the button words and the heroes unlocked by videos, and
 * keeps the lists of recently upgraded items. The hero questions parse `iosLightLMR` anew on each
 * call and check ownership with `ItemManager`, so they follow the player's items without a state
 * of their own. The upgrade lists are comma-joined ids in the preferences, oldest first:
 * `SaveUpgradeItemId` appends and `GetUpgradeItemId` reads from the end.
 */
#include "ui/bridge/DataController.h"

#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<DataController, TestIOS> kRegistered;

constexpr std::string_view kVersionKey = "current_version";

// Positions in an entry such as "101_name_9": 101 is the item id and 9 the number of videos.
enum VideoRoleField { kRoleId = 0, kVideoCount = 2 };

int FieldOf(const std::string& videoRole, VideoRoleField field) {
    const std::vector<std::string> fields = engine::Split(videoRole, '_');
    // A missing or non-numeric field gives -1, the same answer as for no hero at all.
    return field < std::ssize(fields) ? engine::ParseInt(fields[field]).value_or(-1) : -1;
}

bool IsOwned(const std::string& videoRole) { return ItemManager::instance->GetItem(FieldOf(videoRole, kRoleId)).Count() > 0; }

// With the first hero owned and the second not, this reads the field from the second entry.
int FieldOfFirstUnowned(const std::vector<std::string>& videoRoles, VideoRoleField field) {
    const auto found = std::ranges::find_if_not(videoRoles, IsOwned);
    return found == videoRoles.end() ? -1 : FieldOf(*found, field);
}

}  // namespace

void TestIOS::Describe(Type<TestIOS>& type) { type.Field("isTestIOS", &TestIOS::isTestIOS); }

void DataController::Describe(Type<DataController>& type) {
    type.Field("Is_TestGift", &DataController::Is_TestGift)
        .Field("Is_Standard", &DataController::Is_Standard)
        .Field("iosLightLMR", &DataController::iosLightLMR)
        .Field("_IsIPTV", &DataController::_IsIPTV);
}

void DataController::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
    if (PlayerUtils::GetInt(kVersionKey) != CurVerCode) PlayerUtils::Save(kVersionKey, CurVerCode);
}

// Can be asked before the controller exists; then the platform alone decides.
bool DataController::IsIPTV() { return engine::Platform::IsTv() || (instance && instance->_IsIPTV); }

bool DataController::TakesIosPaths() { return engine::Platform::IsIos() || (TestIOS::instance && TestIOS::instance->isTestIOS); }

bool DataController::IsPromotion() { return IsIos() && ItemManager::instance->GetItem(ItemID::GameLevel).Count() > 0; }

std::string DataController::GetButtonWord(bool isGift) const { return LanguageManager::GetString(UseValidateUI(isGift) ? "购 买" : "获 取"); }

std::string DataController::AddButtonWord(bool isGift) const { return UseValidateUI(isGift) ? LanguageManager::GetString("购买") : ""; }

int DataController::GetIOSVideoCurrentRoleID() const { return FieldOfFirstUnowned(iosLightLMR, kRoleId); }

int DataController::GetIOSVideoCurrentRoleCount() const { return FieldOfFirstUnowned(iosLightLMR, kVideoCount); }

int DataController::IOSNexunlockRole() const {
    for (std::size_t i = 1; i < iosLightLMR.size(); ++i) {
        if (IsOwned(iosLightLMR[i])) return FieldOf(iosLightLMR[i], kRoleId);
    }
    return -1;
}

void DataController::SaveUpgradeItemId(DealReason reason, int itemId) {
    // The iOS paths keep no such list, and other reasons have no key.
    if (TakesIosPaths() || (reason != DealReason::QuickUpgrade && reason != DealReason::OnKeyEvolution)) return;
    const std::string_view key = reason == DealReason::QuickUpgrade ? "QUICKUPGRADE_ROLES" : "OnKeyEvolution";
    const std::string saved = PlayerUtils::GetString(key);
    std::string list;
    // Puts commas between pieces only, so the list does not begin with one.
    const auto append = [&](std::string_view piece) {
        if (!list.empty()) list += ',';
        list += piece;
    };
    // Pieces that are not ids stay as they were written; empty ones before the first piece with text fall away.
    if (!saved.empty()) {
        for (const std::string& piece : engine::Split(saved, ',')) {
            // Drops the old place of the id, so it occurs once and moves to the end: saving 8 to
            // "5,8,12" gives "5,12,8". A piece that is no number compares as unequal and is kept.
            if (engine::ParseInt(piece) != itemId) append(piece);
        }
    }
    append(engine::ToText(itemId));
    PlayerUtils::Save(key, list);
}

// `key` is one of the two names that `SaveUpgradeItemId` writes. From "5,12,8" a `count` of 2
// returns 8 and 12 if both are below the top level. Items at the top are passed over without
// counting, so the result can be shorter than asked.
std::vector<int> DataController::GetUpgradeItemId(std::string_view key, int count) const {
    const std::string saved = PlayerUtils::GetString(key);
    if (saved.empty()) {
        engine::Log::Error("为空则表示出错，无存储的数据");
        return {};
    }
    const std::vector<std::string> pieces = engine::Split(saved, ',');
    std::vector<int> ids;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<int> id = engine::ParseInt(*piece);
        if (!id) continue;
        if (ItemManager::instance->GetItem(*id).Level() < NXUIInterface::GetRoleMaxLevel()) ids.push_back(*id);
        if (std::ssize(ids) == count) break;
    }
    return ids;
}

}  // namespace lumenar
