// The facade's saved flags.

#include "core/preferences/PlayerUtils.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

// Saved values are found by these strings, so changing one cuts players off from what they have
// already stored.
constexpr std::string_view kFirstResurrectKey = "UIIsFirstResurrect";
constexpr std::string_view kFirstPlayerGifKey = "UIIsFirstPlayerGif";
constexpr std::string_view kNewPlayerGifFirstKey = "UINewPlayerGifFirst";
constexpr std::string_view kMuteKey = "IsMute";
constexpr std::string_view kTowerTutorialKey = "UIIsTowerTutorial";
constexpr std::string_view kTowerSkillTutorialKey = "UIIsTowerSkillTutorial";
constexpr std::string_view kCallArmorTutorialKey = "UIIsCallArmorTutorial";
constexpr std::string_view kChooseDifficultKey = "HasChooseDifficult";
constexpr std::string_view kGameDifficultyKey = "UIGameDifficulty";
constexpr std::string_view kTaskFirstKey = "UIIsTaskFirst";
constexpr std::string_view kTowerPropBuyCountKey = "UITowerPropBuyCount";
constexpr std::string_view kQihuLoginKey = "UIHasQihuLogin";
// Handed to GetInt as the fallback for a player who has not saved a difficulty.
constexpr int kDefaultDifficulty = 2;

}  // namespace

// This is a count, not a yes or no: 0 means no revive has been taken, and PayResurrect then
// charges nothing.
int NXUIInterface::IsFirstResurrect() const { return PlayerUtils::GetInt(kFirstResurrectKey); }
// Stores the number as given; OnResurrectResult does the adding, so going from 2 to 3 means
// passing 3.
void NXUIInterface::SetIsFirstResurrect(int count) { PlayerUtils::Save(kFirstResurrectKey, count); }

// The raw number is returned, 1 once marked, so true here means already seen, unlike
// UINewPlayerGifFirst.
int NXUIInterface::IsFirstPlayerGif() const { return PlayerUtils::GetInt(kFirstPlayerGifKey); }
void NXUIInterface::MarkIsFirstPlayerGif() { PlayerUtils::Save(kFirstPlayerGifKey, 1); }

// The saved 1 means seen, so the answer is turned round: true until marked, false afterwards.
bool NXUIInterface::UINewPlayerGifFirst() const { return PlayerUtils::GetInt(kNewPlayerGifFirstKey) == 0; }
void NXUIInterface::MarkUINewPlayerGifFirst() { PlayerUtils::Save(kNewPlayerGifFirstKey, 1); }

// Only a stored 1 mutes; any other number counts as sound on.
bool NXUIInterface::IsMute() const { return PlayerUtils::GetInt(kMuteKey) == 1; }
void NXUIInterface::SetIsMute(bool isMute) { PlayerUtils::Save(kMuteKey, isMute ? 1 : 0); }

// True while the tutorial is still to be shown. isCloseTowerGuid suppresses it without touching
// the saved flag, so clearing that field brings an unseen tutorial back.
bool NXUIInterface::IsTowerTutorial() const { return !isCloseTowerGuid && PlayerUtils::GetInt(kTowerTutorialKey) == 0; }
void NXUIInterface::MarkIsTowerTutorial() { PlayerUtils::Save(kTowerTutorialKey, 1); }

// Works as the tower tutorial does, but with its own switch and key, so closing one leaves the
// other due.
bool NXUIInterface::IsTowerSkillTutorial() const { return !isCloseSkillGuid && PlayerUtils::GetInt(kTowerSkillTutorialKey) == 0; }
void NXUIInterface::MarkIsTowerSkillTutorial() { PlayerUtils::Save(kTowerSkillTutorialKey, 1); }

// No field can switch this one off; only the saved mark ends it.
bool NXUIInterface::IsCallArmorTutorial() const { return PlayerUtils::GetInt(kCallArmorTutorialKey) == 0; }
void NXUIInterface::MarkIsCallArmorTutorial() { PlayerUtils::Save(kCallArmorTutorialKey, 1); }

// Reads the mark directly: false before the choice, true after it, the reverse of the tutorial
// questions.
bool NXUIInterface::HasChooseDifficult() const { return PlayerUtils::GetInt(kChooseDifficultKey) != 0; }
void NXUIInterface::MarkHasChooseDifficult() { PlayerUtils::Save(kChooseDifficultKey, 1); }

int NXUIInterface::UIGameDifficulty() const { return PlayerUtils::GetInt(kGameDifficultyKey, kDefaultDifficulty); }
void NXUIInterface::SetUIGameDifficulty(int difficulty) { PlayerUtils::Save(kGameDifficultyKey, difficulty); }

// True until MarkUIIsTaskFirst has stored its 1.
bool NXUIInterface::UIIsTaskFirst() const { return PlayerUtils::GetInt(kTaskFirstKey) == 0; }
void NXUIInterface::MarkUIIsTaskFirst() { PlayerUtils::Save(kTaskFirstKey, 1); }

// A running total that the caller raises and writes back through the setter, which replaces the
// old number.
int NXUIInterface::TowerPropBuyCount() const { return PlayerUtils::GetInt(kTowerPropBuyCountKey); }
void NXUIInterface::SetTowerPropBuyCount(int count) { PlayerUtils::Save(kTowerPropBuyCountKey, count); }

bool NXUIInterface::HasQihuLogin() const { return PlayerUtils::GetInt(kQihuLoginKey) != 0; }
void NXUIInterface::MarkHasQihuLogin() { PlayerUtils::Save(kQihuLoginKey, 1); }

void NXUIInterface::SetIsCgStartPlay(bool value) { PlayerUtils::Save("IsCgStartPlay", value ? 1 : 0); }

}  // namespace lumenar
