#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

class PetAnimsCtrl;
class UIAnimatorControl;

/// The stage for looping skill demos and side-by-side comparisons. Its cameras draw into the textures
/// "Showroom/Views/{Skill,Left,Right,Gift}", which panels show. End each demo with Reset. Ids are item ids.
class PreviewBox : public Component {
public:
    enum class showType { device, pet, weapon, role };
    enum class cameraType { showSkill, showUI };

    static void Describe(Type<PreviewBox>& type);

    Ref<Node> RolePos;
    Ref<engine::Animator> CameraAniCtl;
    Ref<Node> PetPos;
    Ref<Node> UIShowCameraL;
    Ref<Node> UWeaponPosL, UWeaponPos2L, UWeaponPosR, UWeaponPos2R;
    Ref<Node> UIShowCameraR;
    std::vector<Ref<Node>> UPetPosL, UPetPosR;
    Ref<Node> RobotGift;
    Ref<Template> ObstaclePref_pet, ObstaclePref_weapon, ObstaclePref_device;
    std::vector<Ref<Node>> ObstaclePos;

    bool loopAni = false;
    float loopTime = 8;  ///< until the demo starts again
    int prevId = 0;      ///< a hero's index, a pet's number, or a weapon's or device's item id
    Ref<UIAnimatorControl> roleAniCtr;
    Ref<PetAnimsCtrl> petAnisCtr;
    showType ctype = showType::device;
    Vec3 cameraDefaultPos;  ///< the skill camera rig's, when the stage starts
    Ref<PetAnimsCtrl> petCtrL, petCtrR;

    void showScene(bool visible, cameraType _type);
    void Reset();

    void ShowRole(int roleId);
    void ShowDevice(int deviceId);
    void ShowPet(int petId);
    void ShowWeapon(int weaponId);

    /// The present grade on the left and the next on the right; at the top grade, the right alone.
    void CreatePet(int petId, bool isMax);
    void RefreshEvoState(bool ismax, int curEvoLevel);
    void CreateWeapon(int weaponId, bool inImbue, bool isMaxState);
    void clearUIPos();

    void ShowRobotGift() { RobotGift->SetActive(true); }
    void HideRobotGiftCamera() { EnableGiftCamera(false); }
    void ShowRobotGiftCamera() { EnableGiftCamera(true); }
    void PlayNextTween3(Ref<Node> target);

private:
    void OnCreated() override;
    void Step() override;

    void Stage(showType kind, int subject);
    void RestartCamera();
    void AddHero(int index);
    void Perform(bool isReplay);
    void Replay();
    void RemoveSkillObjects();
    void PlaceDummies(Ref<Template> dummy, int hitPoints);
    void EnableGiftCamera(bool isEnabled);
};

}  // namespace lumenar
