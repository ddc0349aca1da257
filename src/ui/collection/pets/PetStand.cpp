/*
 * Empties the stand, then puts the pet's UI model on it and returns that model's animation driver;
 * a missing model is logged and leaves the stand empty.
 */
#include "ui/collection/pets/PetStand.h"

#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetModelManager.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {

Ref<PetAnimsCtrl> StandPet(Ref<Node> stand, int petId) {
    UI_TransformExtension::DeleteAllChild(stand);
    const Ref<Node> model = PetModelManager::SharedPetModelManager()->GetPetModel(petId, ModelType::UI);
    if (!model) {
        engine::Log::Info(fmt::format("The model of pet {} is not there", petId));
        return nullptr;
    }
    UI_TransformExtension::SetParentAndInit(model, stand);
    // Null here still leaves the model standing.
    return model->Get<PetAnimsCtrl>();
}

}  // namespace lumenar
