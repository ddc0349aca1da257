/*
 * Declares the run's answers to the interface and the component that installs them. The overrides
 * fall into three kinds: those defined in the source file query the run or act on it, those with a
 * constant in the header answer the same whatever the run does, and those with an empty body
 * accept the request and do nothing. ProjectControl installs the object when it is created, and
 * the installer is static, so it can also be called without a scene node.
 */
#pragma once
#include "ui/bridge/UIInterface.h"

namespace lumenar {

/// What the interface may ask of the run, answered from the scene's singletons. It keeps no state.
class TesselUIGameInterface : public UIInterface {
public:
    // The state of the run.
    bool PauseGame() override;
    void ResumeGame() override;
    void SaveGameStateAndPause() override;
    void ReverseGameState() override;
    bool IsGameRunState() override;
    bool isTutorial() override;
    // Gives 0 as long as there is no AssetManager, so a caller can ask before the scene has one.
    float getLoadAssetPercent() override;
    void ResetLoadPercent() override;
    // Needs the level goal in the scene, unlike GiveUpLevel, which does without.
    void DoLevelComplete() override;
    bool GiveUpLevel() override;
    void overCg() override;

    // Props and skills.
    bool IsCanUseProp(PropType type, float& duration) override;
    // Like UseSkill, writes `duration` only when it returns true.
    bool UseProp(PropType type, float& duration) override;
    bool UseSkill(int skillId, int skillLevel, float& duration) override;
    int getSkillItemId(int skillId) override;
    float GetSkillCDTime(int skillId, int skillLevel) override;
    bool IsCanUseWeaponSkill() override;
    bool UseWeaponSkill() override;
    bool IsCanUsePlayerSkill() override;
    bool UsePlayerSkill() override;
    // Answers false whatever is passed; UsePetSkill makes its own tests and doesn't ask here.
    bool IsCanUsePetSkill(int, float, float) override { return false; }
    bool UsePetSkill(int count, float interval, float duration) override;

    // The models' animations.
    void PlayChoiceAnima(int petId) override;
    void PlayRoleChoiceAnima(int aniId) override;
    void PlayNeedPetAni() override;
    void PlayRoleFailAnim() override;

    // The hero.
    void createRoadAndRole(bool) override;
    void Resurrection() override;
    void CallWeapon() override;
    void UseSuperShield() override;
    void UseMissile(Vec3 screenPosition) override;
    void UseSuperBomp() override;
    void UseFrozenBomb() override;
    void UseMechSkill(int damage) override;
    void UseRoleSkill(int damage) override;
    void TakeWeapon() override;
    void PutDownWeapon() override;
    void ReloadPet() override;
    // Changes nothing while the hero has no model or the model has no emitter.
    void ChangeShootBulletTyoe(int bulletType) override;
    bool IsShootMode() override;
    // `swipeDir` must be the number of a SwipeDir value, since it is cast as it comes.
    void HandleSwipe(int swipeDir) override;
    void DoubleDamageHurt() override;
    void CloseDoubleDamageHurt() override;

    // The special modes.
    void PreViewMechWeapon(int level, int mechIndex) override;
    void ShowDefenseObjHintArrow(bool isShow) override;
    // Gives -1 when there is no object to defend.
    int GetDefenseObjCurPlayerIndex() override;

    // Fixed answers, against which the panels are written.
    int getPlayerItemDropAdd() override { return 1; }
    bool getIsTessel() override { return true; }
    std::string getStartTime() override { return "0"; }
    int getDistance() override { return 1111; }
    bool isDoubleCoin() override { return false; }
    bool isPowerUpShark() override { return false; }
    bool isPowerUpDophin() override { return false; }
    bool isAssetLoading() override { return false; }
    bool isPre1000() override { return false; }
    int getPowerUpItemNum() override { return 0; }
    int getRideSharkPropNum() override { return 0; }
    int getRideDolphinPropNum() override { return 0; }
    std::string getObstacleName() override { return "ObstacleName"; }
    std::string getPlayerRunTime() override { return {}; }
    int getPlayerScore() override { return 2000; }
    int getSingleRoundCoin() override { return 100; }
    int getPlayerSingleRoundCurrencyWithoutEncode() override { return 100; }
    int acquiredToyCardDistance() override { return 100; }
    int disCheck() override { return 1000; }
    // Null, not an empty map: a caller has to test the pointer before reading items.
    const std::map<int, Item>* costItem() override { return nullptr; }
    const Item* acquiredToyCard() override { return nullptr; }

    // Requests that mean nothing to this run.
    void setNimbinDistance(int) override {}
    void addPet() override {}
    void PlayHumanAnima(Ref<Node>) override {}
    void playHumanHello(Ref<Node>) override {}
    void addCoin(int) override {}
    void setDoubleCoin(bool) override {}
    void setAcquiredToyCardDistance(int) override {}
    void setAcquiredToyCard(const Item*) override {}
    void setDisCheck(int) override {}
    void setIsPre1000(bool) override {}
    void OnRide() override {}
    void UpGradeWeapon(int) override {}
    void CallMechNPC(int) override {}
    void CallKorubaNPC(int) override {}
    void HideBossHealth() override {}
};

/// Lies in the launch scene and connects the interface to the game.
class ProjectControl : public Component {
public:
    static void Describe(Type<ProjectControl>& type);

    // The bridge must exist before this is called; it receives the object as a unique_ptr, so
    // ownership passes to it.
    static void InstallGameInterface();

private:
    void OnCreated() override;
};

}  // namespace lumenar
