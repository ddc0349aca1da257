#pragma once
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/run/guides/Typewriter.h"

namespace engine {
class Camera;
}

namespace lumenar {

class SimpleTweenAni;

enum class UITutorialType { None, Shoot, Skill, Enengy };

/// Slows the run to a stop and points at what to touch: the screen to shoot, a skill button, a weak point.
/// It lies among the panels for the life of the game.
class GuidUI : public Component {
public:
    static void Describe(Type<GuidUI>& type);

    static inline Ref<GuidUI> Instance;

    Ref<Node> textArea;
    std::vector<std::string> ShowMessage;  ///< a tip for each guide in turn; the last one serves all later guides
    Ref<engine::Label> talkLab;
    UITutorialType tutorialType = UITutorialType::None;
    Ref<Node> ClickPanel;
    Ref<Node> LeftRightMoveFinger;
    Ref<SimpleTweenAni> textAreaAnim;
    std::string shootContent = "这里是射击引导信息";
    Ref<Node> Background;
    /// The run's display sets these to its buttons.
    Ref<Node> SkillBtn, WeaponBtn;
    float WaitTimesForEnergy = 2;

    /// Shoot takes no target; Skill takes a button; Enengy a node of the scene, and the camera that sees it.
    void Show(UITutorialType type, Ref<Node> target, Vec3 clickOffset, Ref<engine::Camera> camera,
              CallBack_Void callback);
    void ShowTextPanel(UITutorialType type);
    void ShowTip(const std::string& tip);
    void InitShowCount() { ShowTimes = 0; }
    bool IsGuiding() const { return isGuiding; }
    /// Takes down a guide whose run is over, without calling back.
    void Abandon();

private:
    void OnCreated() override { Instance = this; }
    void OnEnabled() override { LeftRightMoveFinger->SetActive(false); }
    void Step() override;

    bool Present(Ref<Node> target, Vec3 clickOffset, Ref<engine::Camera> camera);
    void PointAtButton(Vec3 clickOffset);
    void HighlightInScene(Ref<engine::Camera> camera);
    Routine SlowDown();
    bool HasPlayerAnswered() const;
    void EndTowerTutorial();

    int ShowTimes = 0;
    /// A guide is up. Not the type alone: a skill guide's type outlives the guide until the button clears it, and
    /// the guide must not end, or call back, a second time meanwhile; the display's pause asks it too.
    bool isGuiding = false;
    Ref<Node> GameCamera;
    Ref<Node> curObject;
    int targetLayer = 0;
    CallBack_Void endCallback;
    bool isShowEnergyGuider = false;  ///< a weak-point guide has brought time to a stop
    /// Real seconds: when a weak-point guide first stopped time on this overlay, taken once, and now.
    float lastTime = 0, curTime = 0;
    Typewriter typewriter;
};

/// Brings a widget, and each of its parents up to the panels' root, in front of its siblings.
void RaiseWithParents(Ref<Node> widget);

}  // namespace lumenar
