/*
 * Lets menu code call the run's interface while no run exists. Most queries return a constant and
 * most commands do nothing, so a caller needs no special case for the menu. Distance and score are
 * read from shared run data, the card distance is the one value stored here, and a few weapon
 * commands throw instead of being ignored.
 */
#pragma once
#include "ui/bridge/UIInterface.h"

namespace lumenar {

/// The fixed answers that the menu gets until the game installs its own UIInterface.
class TestUIInterface : public UIInterface {
public:
    int getPlayerItemDropAdd() override { return 0; }
    bool getIsTessel() override { return true; }
    void setNimbinDistance(int) override {}
    std::string getStartTime() override { return "0"; }
    bool isTutorial() override { return false; }
    void addPet() override {}
    int getDistance() override;
    bool isDoubleCoin() override { return false; }
    bool isPowerUpShark() override { return false; }
    bool isPowerUpDophin() override { return false; }
    int getPowerUpItemNum() override { return 0; }
    int getRideSharkPropNum() override { return 0; }
    int getRideDolphinPropNum() override { return 0; }
    void overCg() override;
    std::string getObstacleName() override { return "ObstacleName"; }
    // An empty string, not "0" as getStartTime() gives; code that parses it has to allow for that.
    std::string getPlayerRunTime() override { return {}; }
    int getPlayerScore() override;
    void createRoadAndRole(bool) override {}
    void Resurrection() override {}
    // Stays at 0.6 while isAssetLoading() stays true, and ResetLoadPercent() does not alter it, so
    // a wait for loading to finish would not end on these answers.
    float getLoadAssetPercent() override { return 0.6f; }
    void ResetLoadPercent() override {}
    bool isAssetLoading() override { return true; }
    void PlayHumanAnima(Ref<Node>) override {}
    void playHumanHello(Ref<Node>) override {}
    int getSingleRoundCoin() override { return 100; }
    int getPlayerSingleRoundCurrencyWithoutEncode() override { return 100; }
    void addCoin(int) override {}
    void setDoubleCoin(bool) override {}
    // Returns what the setter last stored, or 100 before the first call.
    int acquiredToyCardDistance() override { return cardDistance; }
    void setAcquiredToyCardDistance(int distance) override;
    // Null stands for no cost table at all, so callers have to test the pointer before looking
    // anything up. acquiredToyCard() answers null in the same way.
    const std::map<int, Item>* costItem() override { return nullptr; }
    void setAcquiredToyCard(const Item*) override {}
    const Item* acquiredToyCard() override { return nullptr; }
    int disCheck() override { return 1000; }
    void setDisCheck(int) override {}
    void setIsPre1000(bool) override {}
    bool isPre1000() override { return false; }
    void OnRide() override {}
    // Reports success without changing any state; IsGameRunState() goes on answering true
    // afterwards.
    bool PauseGame() override { return true; }
    void ReverseGameState() override {}
    void SaveGameStateAndPause() override {}
    bool IsGameRunState() override { return true; }
    void ResumeGame() override {}
    // The checks answer false while the matching Use calls answer true, so the menu offers no prop
    // or skill, yet a direct call succeeds. `duration` is left untouched here.
    bool IsCanUseProp(PropType, float&) override { return false; }
    bool UseProp(PropType type, float& duration) override;
    bool UseSkill(int skillId, int skillLevel, float& duration) override;
    bool IsCanUsePetSkill(int, float, float) override { return false; }
    bool UsePetSkill(int, float, float) override { return true; }
    bool IsCanUseWeaponSkill() override { return false; }
    bool UseWeaponSkill() override { return true; }
    bool IsCanUsePlayerSkill() override { return false; }
    bool UsePlayerSkill() override { return true; }
    void PlayChoiceAnima(int petId) override;
    void PlayRoleChoiceAnima(int aniId) override;
    void PlayNeedPetAni() override {}
    // Answers 11 for any id, and so never the -1 that the interface reserves for an unknown skill.
    int getSkillItemId(int) override { return 11; }
    float GetSkillCDTime(int, int) override { return 0; }
    void PlayRoleFailAnim() override {}
    // This and the next three throw std::logic_error, so calling them without a run shows up at
    // once instead of passing unnoticed.
    void CallWeapon() override { RefuseOutsideRun(); }
    void UseSuperShield() override { RefuseOutsideRun(); }
    void UseMissile(Vec3) override { RefuseOutsideRun(); }
    void UseSuperBomp() override { RefuseOutsideRun(); }
    void UpGradeWeapon(int) override {}
    void UseFrozenBomb() override {}
    void CallMechNPC(int) override {}
    void CallKorubaNPC(int) override {}
    void UseMechSkill(int) override {}
    void UseRoleSkill(int) override {}
    void DoLevelComplete() override {}
    void PreViewMechWeapon(int, int) override {}
    void ShowDefenseObjHintArrow(bool) override {}
    // -1 is no valid index, so it must not be used to look up an entry.
    int GetDefenseObjCurPlayerIndex() override { return -1; }
    void ChangeShootBulletTyoe(int) override {}
    void TakeWeapon() override {}
    void PutDownWeapon() override {}
    void ReloadPet() override {}
    bool IsShootMode() override { return false; }
    void HideBossHealth() override {}
    void HandleSwipe(int) override {}
    void DoubleDamageHurt() override {}
    void CloseDoubleDamageHurt() override {}

    // These are not part of UIInterface and can be called only through the TestUIInterface type,
    // not through a pointer to the base.
    int getResurrectCount() const { return 1; }
    void equipMagnet() {}
    void equipShield() {}
    void rideShark() {}
    void ConsumeGame() {}
    void ShakeScreen() {}
    std::string GetSkillName(int /*petId*/) const { return {}; }

private:
    // Being [[noreturn]], it tells the compiler that control does not come back to the overrides
    // that call it.
    [[noreturn]] static void RefuseOutsideRun();

    int cardDistance = 100;
};

}  // namespace lumenar
