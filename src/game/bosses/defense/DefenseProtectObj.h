#pragma once
#include <functional>

#include "core/Vocabulary.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace lumenar {

class HPBarCtrl;
class NPCCGController;

/// The ward of a defense battle: another hero, tied to a stake. The monsters attack him, and his fall opens the revive
/// panel. The player cannot pause during his scenes, which hold the run themselves.
class DefenseProtectObj : public Component {
public:
    using OnCGEnded = std::function<void()>;

    static void Describe(Type<DefenseProtectObj>& type);
    static Ref<engine::Camera> GetUICamera();

    static inline Ref<DefenseProtectObj> instance;  ///< none outside that mode

    int Health = 50;
    Ref<Template> hurtEffect;
    Ref<HPBarCtrl> HPBar;
    Ref<engine::Animator> muzhuangAnimator;  ///< the stake's
    std::vector<Ref<Node>> PlayerObjs;       ///< by hero index; Init keeps one
    Ref<Node> cameraTrans_Step1;
    Ref<Node> cameraTrans_Step2;
    Ref<Node> korubaStartTrans;  ///< where the rescuer sets out
    float randTime = 5;          ///< between calls for help
    Ref<Node> hintArrowObj;
    Ref<Node> helpTextPos;
    Ref<Node> helpTextShowCameraPos;
    std::string helpShowText;
    float helpTextSize = 1;
    std::vector<std::string> hurtShowText;
    float hurtTextSize = 0.5f;
    float helpTime = 5;  ///< least time between two cries
    Ref<Template> resurrectEffect;

    int curHp = 0;
    int curPlayerIndex = 0;
    Ref<engine::Animator> curPlayerAnimator;
    bool isDead = false;
    bool isShowCG = false;
    float undeadTime = 0;  ///< of safety after a revive

    void Init();
    /// The damage is rounded up.
    void OnHurt(float damage);
    /// True starts the wait for the next cry.
    bool CanShowHurtText();
    void HideHPBar();
    void OnDie();
    void OnResurrect();
    float GetHPPercent() const { return static_cast<float>(curHp) / static_cast<float>(Health); }
    bool showMod() const;
    void UpdatePlayerActive(bool show);

    void ShowHintArrow(bool isShow);
    void PlayHelpCG(OnCGEnded OnCGEnd = {}) { StartRoutine(HelpScene(std::move(OnCGEnd))); }
    /// Ends the level with that count.
    void PlaySaveKorubaCG(float showNum) { StartRoutine(RescueScene(showNum)); }
    /// Removes the ward, and the run goes on.
    void PlayTutorialSaveKorubaCG();

private:
    void OnCreated() override;
    void Step() override;

    void FreezeWhilePaused();
    void CountSafetyDown();
    void CallForHelp();
    void TakeHurt(int damage);
    void ShowHealth();
    void Say(const std::string& text, float size);
    void TriggerBoth(std::string_view trigger);
    void TriggerWard(std::string_view trigger);
    Routine ClearAround();

    void SetInScene(bool isInScene);
    Vec3 PointBehind(float distance) const { return node->Position() - node->Forward() * distance; }
    Routine HelpScene(OnCGEnded onEnd);
    Routine RescueScene(float showNum);
    Routine TutorialRescueScene();
    Routine CutFree(Ref<NPCCGController> rescuer);
    Routine Celebrate(Ref<NPCCGController> rescuer);

    Ref<engine::Camera> uiCamera;
    float Timer = 0;
    float helpTimer = 0;
    bool lockHurt = false;
    Vec3 preCameraPos;
};

}  // namespace lumenar
