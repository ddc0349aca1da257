#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

class UIAnimatorControl;

/// On the node "Start": the set with the boat, on which the chosen hero stands, the two rows of heroes who greet the
/// player, the set's camera with a slot for each boat position, and the pet stand. The role choice panel and the
/// menu-return paths drive it, mostly by messages. A `role` is a role id or a role index (id less 100).
class StartSceneCtrl : public Component {
public:
    static void Describe(Type<StartSceneCtrl>& type);

    Ref<Node> sceneCamera;
    Ref<Node> Boat;  ///< its child "pos1" carries the hero
    Ref<Node> player1;  ///< the hero on the boat
    Ref<Node> player2;  ///< the one coming in during a swap
    Ref<Node> Pet;
    std::vector<Ref<Node>> playerCameraPosition;  ///< one a boat position
    std::vector<Ref<Node>> PlayerArray1;  ///< the first heroes
    std::vector<Ref<Node>> PlayerArray2;  ///< the rest
    int roleIndex = 0;
    bool isCameraMove = false;
    Ref<Node> posA;  ///< hidden unless the camera moves
    Ref<Template> CGStartPrefab;
    float durTime = 1;  ///< from the newcomer's entrance to the leaving hero's removal
    Ref<Template> CGSelectRolePrefab;
    Ref<Node> cameraBac;  ///< the backdrop behind the camera, stretched to the screen
    Ref<UIAnimatorControl> anima1;  ///< on the hero animated last
    bool isLookRide = false;
    bool isLookPet = false;
    bool isLookDaverinFromeRide = false;
    float beginTime = 0;  ///< of the glide under way
    Vec3 cameraPosition{-13.03f, 3.59f, 10.29f};
    Vec3 ridePosition{-796.6f, -3.59f, -77};  ///< looked at throughout a glide
    Vec3 cameraLookRidePosition{-8.59f, 4.31f, 12.46f};
    Ref<Node> petPositionObj;
    Vec3 upPosition, downPosition;
    float tweenTime = 0.5f;
    Vec3 levelPosition;
    Ref<Node> levelRot;  ///< its rotation is the camera's in the level view
    Ref<Node> petCameraPosition;  ///< its rotation is the camera's in the pet view
    Vec3 backPosition, rolePositon;
    /// "PlayerAB" moves the camera from boat position A to B.
    std::vector<std::string> animations{"Player12", "Player23", "Player34", "Player41", "Player11"};
    std::vector<Vec3> lookPositions{{-2.729f, 4.187f, 13.5806f},
                                    {-4.2247f, 4.18736f, 11.1961f},
                                    {-8.486f, 5.7767f, 17.4705f},
                                    {-13.81f, 3.5191f, 9.07281f}};
    std::vector<Vec3> lookRotations{{0, 179, 0}, {0, 207.44f, 0}, {13.7537f, 198.1f, 359.209f}, {334.804f, 131.649f, 358.679f}};
    int speed = 0;  ///< 1 when the last step went to the next hero, -1 when to the previous
    int AnimaIndex = 0;  ///< into `animations`
    bool _isNext = false;
    bool isLeftClick = false;  ///< the last change went to the previous hero

    // The hero on the boat.
    void UpdateBoatAndRoles(int role);
    void CreateRoles(int role);
    void PlayPlayer2Anima();
    Routine DestroyPlayer();
    void PlaySingleSelect();
    bool IsHaveModel() const { return static_cast<bool>(player1); }
    void SetMovePre() { isLeftClick = true; }
    void SetMoveNext() { isLeftClick = false; }

    // The rows of heroes.
    void PlayPlayerChoice(int nowIndex, bool isNext);
    void PlayChoiceAnim(Ref<Node> model);
    void PlayArrayAnim(const std::vector<Ref<Node>>& models);
    void SetArrayActive(const std::vector<Ref<Node>>& models, bool active);
    /// The first row shown, the second hidden.
    void SetArrayActive();

    // The role choice.
    void ZoomIn();
    void ZoomOut();
    void BackZoomIn();
    Routine PlayZoomIn();
    Routine PlayBackZoomIn();
    Routine PlayZoomOut();

    // The camera.
    void LookRide();
    void LookDaverinFromRide();
    Routine WaitAndStop();
    void LookPet() { isLookPet = true; }
    void LookOnPet();
    void LookDaverinFromPet();
    void LookLevelScene();
    void BackFromLevelScene();
    /// The camera slot of the chosen hero, or, without one, the camera's own pose.
    Vec3 GetRoleCameraPosition() const;
    Quat GetRoleCameraRotation() const;
    void GoNowPlayer(int index);

    // The pet stand.
    void CreatePet(int petId);
    Routine ChangeDress(int petId);

    static void AddChildToParent(Ref<Node> child, Ref<Node> parent);

    void Initialize() {}
    void CreateBoat(int /*roleId*/) {}
    void LookRoleScene() {}
    void MoveTo(Ref<Node> /*target*/, Vec3 /*position*/, float /*delay*/) {}
    void RotateTo(Ref<Node> /*target*/, Vec3 /*rotation*/, float /*delay*/) {}

private:
    void OnStarted() override;
    void OnEnabled() override;
    void Step() override;

    void FinishSwap();
    void PlayExit();
    Ref<Node> RoleModel(int index) const;
    Ref<Node> RoleCameraSlot() const;
    void Glide(Vec3 from, Vec3 to);
    /// Turns the camera in place.
    void TurnCamera(Quat rotation);
};

}  // namespace lumenar
