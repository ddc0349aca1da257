#pragma once
#include "engine/base/DateTime.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

class BeastCoinTips;
class KillBeastManager;
class RotateNumAniV2;
class SimpleTweenAni;
struct ItemCountChangeEvent;
struct KillBeastConfig;

/// The beast hunt: every hit knocks coins out of the beast, the last leaves a chest, and the next beast comes after a
/// countdown. What must survive a restart is the KillBeastManager's.
class KillBeastPanel : public IptvPanel {
public:
    static void Describe(Type<KillBeastPanel>& type);

    static inline Ref<KillBeastPanel> instance;

    static void Show(int depth);
    static void Hide();

    bool isTest = true;  ///< any press hits
    float attackInterval = 0.1f;
    float TouchLeft = -325, TouchRight = 325, TouchUp = 360, TouchBottom = -280;
    float TextChangeTime = 3, WordChangeTime = 0.2f;
    Vec3 ShakePos{0, 0.04f, 0}, BeastDiePos{0.02f, 0, 0};
    float ShakeTime = 0.5f, BeastDieTime = 2;
    int BlinkCount = 3;
    float BlinkInterval = 0.2f, lastBinkInterval = 0.2f;
    float GreatTipsShowTime = 0.5f;
    float ComboTime = 3;
    float HammerBackTime = 0.4f;
    /// Screen pixels to reference units.
    float screenXScale = engine::Screen::kDesignHeight / engine::Screen::Size().y;
    float screenYScale = screenXScale;
    std::string chestClostIcon = "dgs_baoxiang", chestOpenIcon = "dgs_baoxiang2";

    Ref<engine::Slider> HealthSlider;
    Ref<engine::Label> HealthLabel, BeastName, BeastTextLbl, MidTimeLab, ComboCountLab;
    Ref<engine::Picture> BIcon, BeastQuality;
    Ref<engine::Picture> ChestObj;  ///< below `TopText`; its two tweens are its move, then its scale
    Ref<Node> BeastGameObj, QuestionLab, ChestEffect, RightPart, TopText, MidText;
    Ref<SimpleTweenAni> TsCurveTextBox, TsCurveTextBoxAtFirst, TpCurveBeastIcon, ComboTipsTsCurve;
    std::vector<std::string> BeastText;
    Ref<Component> RedBtnAni;
    Ref<Node> GreatTips, PerfectTips, Star_Bomb, ComboTips;
    std::vector<Ref<RotateNumAniV2>> RotateAnis;  ///< the ones first
    Ref<Node> HammerIdle, HammerAttack, HammerEffectObj;
    Ref<Node> CoinTipsContainer, BeastRewardsContainer;
    Ref<Template> coinTipPrefab, dropPrefab;

    void OnClose();
    void OnRedBtnClick();
    void ShowCoinNumTips(int num, Vec3 fromPos);
    void chestMoveToCenter();
    void OnTipsAniEnd();
    void onHammerRotateEnd();
    /// -1 when the last swipe ran between bottom left and top right, else 1.
    int judgeFinger() const;
    /// For developers: leaves two seconds of the countdown.
    void ChangeRereshTime();
    void Destroy();

    void OnClickChest() {}
    void showGuidTip() {}
    void createChestModel() {}
    Routine ShowContent() { co_await NextFrame(); }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void Step() override;

    void initPage();
    void initRefreshTime();
    void initBeastAttr();
    void ShowNextSilhouette();
    void ShowHealth();
    void refreshBeast();
    void refreshPage();
    void timeCount();
    bool IsAlive() const;

    void ReadTouch();
    bool checkTouchPos(Vec2 screenPoint) const;
    void appearKniefLight();
    void attackBeast(int damage);
    void Shake(float seconds, Vec3 strength);
    void SwingHammer();
    void CountCombo();
    void ResetCombo();
    void showBeastText();
    void ShowRandomLine();
    Routine SayFirstWords();

    void showBeastDie();
    Routine Blink();
    void OnBeastDisappear();
    void OnChestOpen();
    void ChestOpenCallback();

    void InitCoinsNum(int coins);
    void RollCoins();
    void onItemCountChange(const ItemCountChangeEvent& event);

    Ref<KillBeastManager> beastMgr;
    std::shared_ptr<KillBeastConfig> beastCfg;
    int CYCLE_TIME = 0;  ///< milliseconds
    engine::DateTime beginTime;
    int remainTime = 0;  ///< milliseconds
    bool timeFlag = false;
    bool showTextFlag = false;
    float tempTextTime = 0;
    bool movingFlag = false;  ///< a swipe has begun on the beast
    Vec2 lastPos, nowPos;
    bool stayFlag = false, clickDisable = false;  ///< the locks after a hit, on swipes and on the button
    int comboCount = 0;
    bool isComboing = false;
    float tempComboTime = 0;
    bool isHammerAttack = false;
    float tempHammerTime = 0;
    int tempBlinkCount = 0;
    int lastCoinNum = 0, curCoinNum = 0;  ///< what the counter shows, and what it rolls to
    bool chestIsOpening = false;
    std::vector<Ref<SimpleTweenAni>> chestOpenAnis;  ///< the chest's move, then its scale
    std::vector<Ref<BeastCoinTips>> coinTipsLit;
    engine::TweenHandle shake;
};

}  // namespace lumenar
