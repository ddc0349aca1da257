#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
class Slider;
class TweenPlayer;
}  // namespace engine

namespace lumenar {

class BossHurtTipsEls;
class GameRunLevelUI;
class PetAnimsCtrl;
class SimpleTweenAni;
class SkillCdItem;
class UI_SpriteLabel;
struct BossHurtInfo;
struct KillMosterEvent;
enum class BossType;
enum class LevelType;

/// The run's display: health, coins and kills, the level's goal, skills, the aim cross, the boss overlays and the
/// pause countdown. The loading screen brings it up; leaving the run destroys it, so each run has a fresh one.
/// Its first child is the main content, which stays off during the opening seconds.
class GameRunUI : public IptvPanel {
public:
    static void Describe(Type<GameRunUI>& type);

    /// Exists exactly while a run has a display.
    static inline Ref<GameRunUI> instance;

    static void Show();

    Ref<engine::Picture> roleAvatarImage;
    std::vector<Ref<engine::Picture>> RoleHp;
    int hpScale = 3;  ///< health for each pip
    Ref<engine::Label> CoinNum;
    Ref<engine::Label> KillNum;
    Ref<Node> DoorObj;
    std::vector<Ref<SimpleTweenAni>> DoorAnis;
    Ref<GameRunLevelUI> levelUI;

    void Flush();
    void OnPlayerHurt(int health);
    void ShowCollectCoinAni();
    void HideDoor() { DoorObj->SetActive(false); }
    void InitPropManager();

    // The combo of shot kills.
    Ref<Node> comboObject;
    Ref<UI_SpriteLabel> comboSpriteLabel;
    Ref<Node> comboPos;
    float comboWaitTime = 2;
    float comboScale = 2;
    float comboChangeTime = 0.2f;

    // The goal: a banner at the start, then a bar with the stars.
    Ref<Node> TaskTarget;
    Ref<Node> CenterPart;
    Ref<engine::Picture> TargetIcon;
    Ref<engine::Label> TaskDescription;
    Ref<engine::TweenPlayer> LeftTween, RightTween, UpTween, DownTween, CenterTween, CenterBgTween, TargetIconTween;
    float targetShowTime = 1.5f;
    Ref<Node> TargetProgress;
    Ref<engine::Slider> TargetProgressSlider;
    Ref<engine::Picture> TargetProgressIcon;
    std::vector<Ref<engine::Picture>> stars;
    Ref<engine::Label> collectionCoinNumOrKillNum;
    float targetProgressWaitTimeShow = 2;
    float SliderSpeed = 1;

    /// Folds the banner away after `targetShowTime`.
    void PlayTargetAnim2();
    /// The bar's value for a count, when `earnedStars` of the thresholds have been rewarded.
    static float ProgressFor(int count, std::span<const int> thresholds, int earnedStars);

    // Pausing.
    Ref<Node> TimeCountObj;
    Ref<UI_SpriteLabel> TimeCountNum;
    Ref<Node> TextGo;

    /// The pause button, and the back key.
    void OnClose();
    void ShowPauseTimeCount();
    /// One step of the countdown; the end of the step's tween calls it again.
    void ShowPauseCountAni();

    // Skills and offers.
    Ref<Node> PetSkillBtn, WeaponSkillBtn, DeviceSkillBtn, CallRobotBtn;
    Ref<engine::Picture> PetSkillIcon, WeaponSkillIcon, DeviceSkillIcon;
    Ref<SkillCdItem> PetSCItem, WeaponSCItem, DeviceSCItem, CallRobotSCItem;
    Ref<Node> PushPetObj;
    Ref<Node> PushPetPos;
    float pushShowTime = 10;
    float pushHideTime = 8;
    Ref<Node> objDoubleShootGift;
    Ref<Template> skillCardTemplate;  ///< a `GameSkillPanel`, shown as the mech answers its call

    void refreshSkillBtns();
    void ResetSkillCD();
    void UseCallRobotSkill();
    void UsePetSkill();
    void UseDeviceSkill();
    void UseWeaponSkill();
    void UseRoleSkill();
    void ShowPetUI();
    void OnClickDoubleShootGift();
    void ChangeShoot1() { ChangeShoot(0); }
    void ChangeShoot2() { ChangeShoot(1); }
    void ChangeShoot3() { ChangeShoot(2); }

    bool OnPressedUp() override { return Swipe(0); }
    bool OnPressedDown() override { return Swipe(1); }
    bool OnPressedLeft() override { return Swipe(2); }
    bool OnPressedRight() override { return Swipe(3); }
    /// Uses one of the skills that are ready, at random.
    bool OnPressedConfirm() override;

    // Aiming.
    Ref<Node> cross;
    bool Is_ShootLevel = false;  ///< the remote control's arrows then aim instead of steering

    void SetCrossShow(bool isShow);
    void SetCroseePosition(Vec3 screenPosition, bool isLoading, bool isFlash);

    // Fights.
    Ref<Node> BossHealthObj;
    Ref<engine::Picture> BossHealthIcon;
    Ref<engine::Label> BossHealthLbl;
    Ref<engine::Slider> BossHealthSlider;
    Ref<Node> BossWarningObj;
    float WarningTime = 2;
    Ref<Node> HurtTipsContainer;
    Ref<Template> speedTipTemplate, ballTipTemplate, bubbleTemplate;

    void UpdateBossHealth(float health, float maxHealth, BossType bType);
    void HideBossHealth() { BossHealthObj->SetActive(false); }
    void ShowBossWarningAni();
    void ShowBossHurtInfo(const BossHurtInfo& info);
    void ShowMonsterWorld(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType);

    // The assistants' bar.
    std::vector<int> callIdArry;

    int GetGuidAssitId(int id) const { return callIdArry.at(id == 2 ? 2 : 1); }
    /// Replaces the ids that the hero, his mech, the protected NPC or an earlier entry already have.
    void AdjustCallArry(std::vector<int>& ids) const;
    void CallAssitLeft();
    void OnBuyLeftCallResult(bool) { Resume(); }
    void OnBuyMiddleCallResult(bool) { Resume(); }
    void OnBuyRightCallResult(bool) { Resume(); }
    void OnBuyRoleSkillResult(bool) { Resume(); }

    // Hooks for which the display shows nothing.
    void OnSpecialMonsterKill(Vec3 /*worldPosition*/) {}
    void OnItemCountChange() {}
    void CallAassitMiddle() {}
    void CallAssitRight() {}
    void ShowRoleSkill() {}
    void RefreshCurrency() {}
    void HideDesText() {}
    void ChangeHpMode(int /*mode*/) {}
    void RefreshCallIcon() {}
    void CallGuidAssit(int /*id*/) {}
    void ShowPanelSkill() {}
    void ShowRolePanelSkill() {}
    void ShowTuRoleSkill() {}
    void ShowDriverButton() {}
    void UpdateCross(bool /*isLoading*/, bool /*isFlash*/) {}
    void RefreshTargetMessage() {}

private:
    /// What the display needs of the level's description.
    struct Goal {
        std::string iconSpriteName;
        std::string description;
        std::vector<int> starConditions;
        LevelType levelType{};
    };
    /// The weapon's and the device's skills are pressed in the same way.
    struct GearSkill;

    static void Resume();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnApplicationPaused(bool) override;
    void Step() override;

    void Open();
    Routine Reveal();
    void PreparePage();
    void OnCoinCollectEvent();
    void OnKillMonsterEvent(const KillMosterEvent& event);
    void StepCombo();
    bool Swipe(int direction);

    void ShowTarget();
    void ShowProgressLater();
    Routine FoldBanner();
    void PauseBanner();
    void ResumeBanner();
    void RemoveBanner();
    void CountTowardsGoal(int count);
    void StepProgress();
    std::array<Ref<engine::TweenPlayer>, 4> SideTweens() const { return {LeftTween, RightTween, UpTween, DownTween}; }
    std::array<Ref<engine::TweenPlayer>, 3> CenterTweens() const { return {CenterTween, CenterBgTween, TargetIconTween}; }

    void Pause();
    void ShowPausePanel();

    GearSkill DeviceSkill() const;
    void ShowSkillCard(int itemId);
    GearSkill WeaponSkill() const;
    void UseGearSkill(const GearSkill& skill, const GearSkill& other);
    void RefreshPetButton();
    void RefreshDoubleShootGift();
    Routine OfferPet();
    /// Trades the display for the menu's backdrop, and returns what trades back and resumes the run.
    CallBack_Void BeginDetour(std::function<void(GameRunUI&)> onReturn);
    void ChangeShoot(int bulletType);

    void StepBossBar();
    Routine HideWarningLater();
    void TakeScreenScale();

    Goal message;
    Ref<Node> mainContent;
    Ref<Node> CameraBoxObj;
    bool isRevealed = false;
    int curHealth = 100;
    int roleId = 100;
    int nowStar = 0;
    float targetSliderValue = 0;
    int comboCount = 0;
    float comboStartTime = 0;
    int beginCount = 4;
    Ref<SimpleTweenAni> timeCountAni;  ///< plays each step of the countdown
    int pushPetId = 31;
    Ref<PetAnimsCtrl> petAniCtr;
    bool FirstCurlevel = true;  ///< the double damage has not been taken in this run
    float bossHealthPercent = 0;
    float screenXScale = 1, screenYScale = 1;  ///< from screen pixels to the damage numbers' picture
    std::vector<Ref<BossHurtTipsEls>> HurtTips_speed, HurtTips_ball;
};

}  // namespace lumenar
