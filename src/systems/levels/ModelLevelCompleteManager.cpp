/*
 * Keeps the player's progress as one record per level, loads it from a single saved text and
 * writes it back. `Init` reads the records, listens for changes of the unlock counter and applies
 * the counter once. Finished runs then arrive through `UpdateMessage`, which works on the current
 * level of `ModelLevelManager` and saves. Look-ups use the level id minus 1 as the index, so the
 * order of the vector matters.
 */
#include "systems/levels/ModelLevelCompleteManager.h"

#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/scene/World.h"
#include "systems/common/Holdings.h"
#include "systems/levels/ModelLevelManager.h"

namespace lumenar {

namespace {

int UnlockCounter() { return Holdings::Of(ItemID::GameLevel).Count(); }

// The records are the save's: a world that is set back reads them again when its level map starts.
const engine::FrameSystem kForget(engine::Phase::Reset,
                                  [] { ModelLevelCompleteManager::instance().completeMessages.clear(); });

}  // namespace

// "7,1,3,120" is level 7, open, with three stars and a best score of 120. A flag other than "1"
// means closed, and fields after the fourth are ignored.
std::optional<ModelLevelCompleteMessage> ModelLevelCompleteMessage::Parse(std::string_view message) {
    const std::vector<std::string> parts = engine::Split(message, ',');
    if (parts.size() < 4) return std::nullopt;
    const auto id = engine::ParseInt(parts[0]), stars = engine::ParseInt(parts[2]), score = engine::ParseInt(parts[3]);
    if (!id || !stars || !score || *id < 1 || *stars < 0) return std::nullopt;
    ModelLevelCompleteMessage record(*id, parts[1] == "1");
    record._starNum = *stars;
    record._bestScore = *score;
    return record;
}

std::string ModelLevelCompleteMessage::ToString() const {
    return fmt::format("{},{},{},{}", _levelID, _canChallenge ? 1 : 0, _starNum, _bestScore);
}

ModelLevelCompleteManager& ModelLevelCompleteManager::instance() {
    static ModelLevelCompleteManager manager;
    return manager;
}

void ModelLevelCompleteManager::Init() {
    Read();
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &ModelLevelCompleteManager::OnItemCountChangeEvent});
    // Runs after `Read`, since it sets flags on records that must already be there.
    openLevel();
}

void ModelLevelCompleteManager::Read() {
    completeMessages.clear();
    // The new record's id comes from its place: a damaged third entry becomes a fresh, closed
    // level 3 and the later ones keep their positions. Level 1 alone starts open.
    const auto appendFresh = [this] {
        const int id = static_cast<int>(completeMessages.size()) + 1;
        completeMessages.emplace_back(id, id == 1);
    };
    if (PlayerUtils::HasKey(COMPLETE_MESSAGE)) {
        for (const std::string& saved : engine::Split(PlayerUtils::GetString(COMPLETE_MESSAGE), '#')) {
            if (const auto record = ModelLevelCompleteMessage::Parse(saved)) {
                completeMessages.push_back(*record);
            } else {
                engine::Log::Error(fmt::format("The saved level record \"{}\" is damaged", saved));
                appendFresh();
            }
        }
    }
    while (std::ssize(completeMessages) < ModelLevelManager::instance()->getLevelNumber()) appendFresh();
    // `GetStarNum` and `CurrentRecord` find level n at index n - 1, which needs the records in id
    // order.
    std::ranges::stable_sort(completeMessages, {}, &ModelLevelCompleteMessage::LevelID);
}

void ModelLevelCompleteManager::Save() const {
    std::vector<std::string> records;
    for (const ModelLevelCompleteMessage& record : completeMessages) records.push_back(record.ToString());
    PlayerUtils::Save(COMPLETE_MESSAGE, engine::Join(records, "#"));
}

// The pointer leads into the vector, so it must not be kept across a `Read`.
ModelLevelCompleteMessage* ModelLevelCompleteManager::CurrentRecord() {
    const int level = ModelLevelManager::instance()->CurLevelID();
    if (HasRecord(level)) return &completeMessages[level - 1];
    engine::Log::Error(fmt::format("Level {} has no record", level));
    return nullptr;
}

void ModelLevelCompleteManager::UpdateMessage(int score, int starNum, bool isTimeLimit, bool isOpenNext) {
    ModelLevelCompleteMessage* record = CurrentRecord();
    if (!record) return;
    record->_starNum = std::max(record->_starNum, starNum);
    const int best = record->_bestScore;
    // A stored 0 means no result yet. On a time-limit level a first run of 45 is therefore taken,
    // then 38 replaces it and 50 does not.
    const bool isBetter = isTimeLimit ? best <= 0 || score < best : score > best;
    // A negative result is no result: kept as a best time, no later run could beat it.
    if (score >= 0 && isBetter) record->_bestScore = score;
    // Comes before `Save`, so that the newly opened level goes into the same text.
    if (isOpenNext) OpenAfter(ModelLevelManager::instance()->CurLevelID());
    Save();
}

void ModelLevelCompleteManager::OpenAfter(int level) {
    // Index `level` holds the record of level + 1. Leaving when that one is already open keeps a
    // replay from raising the counter again.
    if (!HasRecord(level + 1) || completeMessages[level].CanChallenge()) return;
    // The counter stops at `m_SetLevelCount`, but the flag below is set regardless. At a limit of
    // 30, finishing level 30 opens level 31 by its flag alone.
    if (UnlockCounter() < ModelLevelManager::m_SetLevelCount) ItemManager::instance->AddItem(ItemID::GameLevel, 1);
    completeMessages[level]._canChallenge = true;
}

void ModelLevelCompleteManager::UpdateMessageStar(int starNum) {
    ModelLevelCompleteMessage* record = CurrentRecord();
    if (!record) return;
    record->_starNum = std::max(record->_starNum, starNum);
    Save();
}

int ModelLevelCompleteManager::GetStarNum(int level) const { return HasRecord(level) ? completeMessages[level - 1].StarNum() : 0; }

// The index of the first closed record equals the number of open ones before it: open, open,
// closed, open gives 2. No records give 0.
int ModelLevelCompleteManager::NextChallengeLevel() const {
    const auto closed = std::ranges::find_if_not(completeMessages, &ModelLevelCompleteMessage::CanChallenge);
    return static_cast<int>(closed - completeMessages.begin());
}

int ModelLevelCompleteManager::GetAllStarNumber() const {
    int stars = 0;
    for (const ModelLevelCompleteMessage& record : completeMessages) stars += record.StarNum();
    return stars;
}

// Only opens, never closes: a counter that falls leaves the flags as they are. It does not save
// either, as `Init` applies the counter again after reading.
void ModelLevelCompleteManager::openLevel() {
    const int last = std::min(UnlockCounter(), ModelLevelManager::m_SetLevelCount);
    for (int level = 1; level <= last && HasRecord(level); ++level) completeMessages[level - 1]._canChallenge = true;
}

void ModelLevelCompleteManager::OnItemCountChangeEvent(const ItemCountChangeEvent& evet) {
    if (evet.itemId == ItemID::GameLevel) openLevel();
}

}  // namespace lumenar
