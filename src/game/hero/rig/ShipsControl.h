#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

class CharacterControl;
class DriverModelController;
class Healthy;
class PetModelController;
class PlayerModelController;

/// The hero's container: builds and owns the models that move with him - his role or mech, his pet and what he rides.
class ShipsControl : public Component {
public:
    using OnPlayerInitCallback = CallBack_Void;

    static void Describe(Type<ShipsControl>& type);

    static inline Ref<ShipsControl> instance;
    static Ref<ShipsControl> Instance() { return instance; }

    Ref<Node> PlayerContainer;
    Ref<Node> PetContainer;
    Ref<Node> DriverContainer;
    Ref<Template> changeEffect;  ///< where the mech turns back into the role
    float airShipHeight = 1.5f;

    Ref<CharacterControl> characterCtrl;
    Ref<Healthy> healthy;
    Ref<Node> playerObj;
    Ref<PlayerModelController> playerModelCtrl;
    int playerId = -1;
    Ref<Node> Pet;
    Ref<PetModelController> petModelCtrl;
    Ref<Node> PetContainerTrans;
    int petId = 0;  ///< an index; negative for none
    bool isHavePet = false;
    Ref<Node> Driver;
    Ref<DriverModelController> driverModelCtrl;
    bool isDriver = false;
    Ref<Node> AirShip;

    /// Builds the hero and his pet, and calls back a second later.
    void Init(OnPlayerInitCallback callback);
    void InitContainer();
    Routine CreatePlayer();
    Routine CreateMech();
    void CallRole() { StartRoutine(CreatePlayer()); }
    void CallMech() { StartRoutine(CreateMech()); }
    void ChangeMechToRole();
    void CreatePet();
    void CreatePetOffsetPos();
    void UpgradeRoleInGame();

    void startRide();
    void endRide();
    void StartRideAirShip();
    Routine DriveAirShip();
    void changePlayerPos_Y();

private:
    void OnCreated() override;
    /// Replaces the hero's model by a copy of the template, and binds it. A named model is a mech, which opens.
    void BuildModel(const std::string& path, int roleIndex, const std::string& name = {});
    bool IsMechShown() const;

    OnPlayerInitCallback onPlayerInitCallback;
    Vec3 tempPetConPos;  ///< of the pet's holder before a ride lifted it
};

}  // namespace lumenar
