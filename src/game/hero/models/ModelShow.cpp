/*
 * Picks the one node of a list that is visible, either by leafing with buttons or by the current
 * role.
 */
#include "game/hero/models/ModelShow.h"

#include "core/blackboard/GameDataManager.h"
#include "game/hero/models/NodeLists.h"

namespace lumenar {
namespace {

const Register<ModelShow, RoleTransformer> kRegistered;

}  // namespace

void ModelShow::Describe(Type<ModelShow>& type) {
    type.Field("Models", &ModelShow::Models)
        .Field("ID", &ModelShow::ID)
        .Method("Show", &ModelShow::Show)
        .Method("PreBtn", &ModelShow::PreBtn)
        .Method("NextBtn", &ModelShow::NextBtn);
}

// Leaves ID alone, so the buttons go on from their own last position and not from an id shown
// directly.
void ModelShow::Show(int id) {
    if (id >= 0 && id < std::ssize(Models)) ShowOnly(Models, id);
}

void ModelShow::Leaf(int step) {
    const auto count = static_cast<int>(Models.size());
    if (count == 0) return;  // an empty list has no next entry, and the wrap would divide by zero
    // Adding the count keeps a step back from going negative: with four models, 0 and -1 give 3.
    ID = (count + ID + step) % count;
    Show(ID);
}

void RoleTransformer::Describe(Type<RoleTransformer>& type) {
    type.Field("transformers", &RoleTransformer::transformers);
}

void RoleTransformer::OnEnabled() { ShowOnly(transformers, GameDataManager::getCurrentRoleIndex()); }

}  // namespace lumenar
