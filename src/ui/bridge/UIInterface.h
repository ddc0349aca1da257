#pragma once
#include <map>
#include <string>

#include "core/Vocabulary.h"

namespace lumenar {

class Item;

enum class PropType {
    Shield = 3,
    superShield = 3,
    DoubleCoin = 4,
    Magnet = 20,
    StartRideShark = 21,
    missile = 1300,
    superBomb = 1301,
    FrozenBomb = 3020,
};

/// All that the interface may ask of the run. The game installs its implementation in NXUIInterface, which owns it.
/// An operation that answers false has changed nothing.
class UIInterface {
public:
    virtual ~UIInterface() = default;

    virtual int getPlayerItemDropAdd() = 0;
    virtual bool getIsTessel() = 0;
    virtual void setNimbinDistance(int distance) = 0;
    virtual std::string getStartTime() = 0;
    virtual bool isTutorial() = 0;
    virtual void addPet() = 0;
    virtual int getDistance() = 0;
    virtual bool isDoubleCoin() = 0;
    virtual bool isPowerUpShark() = 0;
    virtual bool isPowerUpDophin() = 0;
    virtual int getPowerUpItemNum() = 0;
    virtual int getRideSharkPropNum() = 0;
    virtual int getRideDolphinPropNum() = 0;
    /// Ends the running cut-scene.
    virtual void overCg() = 0;
    virtual std::string getObstacleName() = 0;
    virtual std::string getPlayerRunTime() = 0;
    virtual int getPlayerScore() = 0;
    /// Fills the hero's health to its new maximum.
    virtual void createRoadAndRole(bool bl) = 0;
    virtual void Resurrection() = 0;
    virtual float getLoadAssetPercent() = 0;
    virtual void ResetLoadPercent() = 0;
    virtual bool isAssetLoading() = 0;
    virtual void PlayHumanAnima(Ref<Node> player) = 0;
    virtual void playHumanHello(Ref<Node> player) = 0;
    virtual int getSingleRoundCoin() = 0;
    virtual int getPlayerSingleRoundCurrencyWithoutEncode() = 0;
    virtual void addCoin(int num) = 0;
    virtual void setDoubleCoin(bool bl) = 0;
    virtual int acquiredToyCardDistance() = 0;
    virtual void setAcquiredToyCardDistance(int distance) = 0;
    virtual const std::map<int, Item>* costItem() = 0;
    virtual void setAcquiredToyCard(const Item* card) = 0;
    virtual const Item* acquiredToyCard() = 0;
    virtual int disCheck() = 0;
    virtual void setDisCheck(int value) = 0;
    virtual void setIsPre1000(bool value) = 0;
    virtual bool isPre1000() = 0;
    virtual void OnRide() = 0;
    /// False, and nothing changes, unless the run is running and may be paused.
    virtual bool PauseGame() = 0;
    /// Restores the state that SaveGameStateAndPause saved.
    virtual void ReverseGameState() = 0;
    virtual void SaveGameStateAndPause() = 0;
    virtual bool IsGameRunState() = 0;
    virtual void ResumeGame() = 0;
    virtual bool IsCanUseProp(PropType type, float& duration) = 0;
    /// On success `duration` is how long the effect lasts.
    virtual bool UseProp(PropType type, float& duration) = 0;
    /// On success `duration` is the cool-down.
    virtual bool UseSkill(int skillId, int skillLevel, float& duration) = 0;
    virtual bool IsCanUsePetSkill(int count, float interval, float duration) = 0;
    virtual bool UsePetSkill(int count, float interval, float duration) = 0;
    virtual bool IsCanUseWeaponSkill() = 0;
    virtual bool UseWeaponSkill() = 0;
    virtual bool IsCanUsePlayerSkill() = 0;
    virtual bool UsePlayerSkill() = 0;
    virtual void PlayChoiceAnima(int petId) = 0;
    virtual void PlayRoleChoiceAnima(int aniId) = 0;
    virtual void PlayNeedPetAni() = 0;
    /// Skills count from 1; -1 for an unknown one.
    virtual int getSkillItemId(int skillId) = 0;
    virtual float GetSkillCDTime(int petid, int evoLevel) = 0;
    virtual void PlayRoleFailAnim() = 0;
    virtual void CallWeapon() = 0;
    virtual void UseSuperShield() = 0;
    virtual void UseMissile(Vec3 screenPosition) = 0;
    virtual void UseSuperBomp() = 0;
    virtual void UpGradeWeapon(int level) = 0;
    virtual void UseFrozenBomb() = 0;
    virtual void CallMechNPC(int index) = 0;
    virtual void CallKorubaNPC(int index) = 0;
    virtual void UseMechSkill(int mechIndex) = 0;
    virtual void UseRoleSkill(int damage) = 0;
    virtual void DoLevelComplete() = 0;
    /// The player gives up his revive; false when the level has ended already, and its own end opens its result.
    virtual bool GiveUpLevel() { return true; }
    virtual void PreViewMechWeapon(int type, int mechIndex) = 0;
    virtual void ShowDefenseObjHintArrow(bool isShow) = 0;
    virtual int GetDefenseObjCurPlayerIndex() = 0;
    virtual void ChangeShootBulletTyoe(int bulletType) = 0;
    virtual void TakeWeapon() = 0;
    virtual void PutDownWeapon() = 0;
    virtual void ReloadPet() = 0;
    virtual bool IsShootMode() = 0;
    virtual void HideBossHealth() = 0;
    virtual void HandleSwipe(int swipeDir) = 0;
    virtual void DoubleDamageHurt() = 0;
    virtual void CloseDoubleDamageHurt() = 0;
};

}  // namespace lumenar
