#pragma once
#include "core/Vocabulary.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Camera;
}

namespace lumenar {

class PetAnimsCtrl;
class PreviewBox;
class SimpleTweenAni;
class UIAnimatorControl;
class UIWeaponModelController;

/// The showroom behind the collection panels: its camera, and the turntable with a slot for each kind of model.
/// The panel on top says what to show. Ids are item ids; turning speeds are degrees a frame, positive clockwise.
class DemoSceneManager : public Component {
public:
    /// The values of `wEffectState`.
    static constexpr int kParticlesShown = 0, kParticlesHidden = 1, kParticlesAlternating = 2;

    static void Describe(Type<DemoSceneManager>& type);

    static inline Ref<DemoSceneManager> instance;

    Ref<engine::Camera> scCamera;
    Ref<Node> playerPos, weaponPos, petPos, deviceGiftPos;
    Ref<Node> modelPos;  ///< the turntable, which carries the slots
    Ref<Template> upgradeParObj;
    float roleRotateSpeed = 2;
    Ref<Node> BaseEffect;
    std::vector<Ref<SimpleTweenAni>> CameraAnis;  ///< from the usual place to that of the fight-value panel
    Ref<PreviewBox> PrevBox;
    Ref<SimpleTweenAni> BottAni;  ///< its end brings in the hub's bottom buttons

    int roleId = 100;
    int lastRoleId = -1;
    int weaponId = 850;
    int petId = 31;
    int deviceId = 300;
    Ref<Node> weaponModel;
    bool isNextModel = true;
    Ref<Node> playerModel;  ///< the hero on display
    Ref<UIAnimatorControl> playerAni;
    Ref<Node> lastPlayer;  ///< the newest hero, who takes over after his entrance
    Ref<UIAnimatorControl> lastPlayerAni;
    bool showWingsUI = false;
    Ref<PetAnimsCtrl> petAniCtr;

    float tempspeed = 0;
    bool isRotate = false;  ///< a step is under way
    float autoSpeed = 0;
    bool autoClockwise = false;
    bool isAutoRotate = false;
    float decaySpeed = 20;  ///< lost from `autoSpeed` each second
    float targetY = 0;
    bool isRotateAlways = false;  ///< the panel clears these two when its button is released
    bool isRotatePet = false;
    int wEffectState = kParticlesShown;
    Ref<UIWeaponModelController> wEffectCtr;

    void SetChoiceRole(int id, bool showWings);
    void SetIsNextModel(bool isNext) { isNextModel = isNext; }
    void LookRole();
    void SetChoiceWeapon(int id, int effectState);
    void LookWeapon();
    void SetChoicePet(int id);
    void LookPet();
    void SetChoiceDevice(int id);
    void LookDevice();
    void ClearPos();
    void ShowRoleAni();
    void ShowRoleIdle(int id);

    /// Models may be turned only while they stand idle.
    bool canRotateModel() const;
    bool canRotatePet() const;
    /// One step of a tenth of a turn.
    void rotateModel(bool clockwise);
    void rotateAlways(bool clockwise);
    void rotatePet(bool clockwise);
    void rotateModelAuto(bool clockwise, float speed);
    /// Turns the whole turntable by a slider's travel.
    void RotateModel(float length);

    void ToggleCameraAni(bool isShowFightUI, bool useAni);
    void ShowScCamera();
    void HideScCamera();
    void ShakeCamera();
    void ShowRoleUpgrade(int id);
    void ShowDeviceUpgrade();
    void ShowWeaponUpgrde();
    void ShowBaseUpEffect();
    void ShowBuyMode();
    void ShowUpgradeModel();
    void OnBottAniEnd();
    void ShowShaderAni() {}
    void CameraMoveRight() {}
    void CameraMoveLeft() {}

    /// Straight into the next level to be won.
    void StartGame();

private:
    void OnCreated() override { instance = this; }
    void Step() override;

    void CreateRole();
    void NextPlayerIn();
    void DestroyPlayer1();
    bool AddRoleModel(int id);
    void PlayEntrance();
    void HideRole();
    void CreateWeapon();
    Routine toggleWeaponEffect();
    void CreatePet();
    void InitModelPos() { modelPos->SetLocalRotation({}); }
    float SpeedTowards(bool clockwise) const { return clockwise ? roleRotateSpeed : -roleRotateSpeed; }
    void AdvanceStep();
    void AdvanceInertia();

    engine::TweenHandle shake;
};

}  // namespace lumenar
