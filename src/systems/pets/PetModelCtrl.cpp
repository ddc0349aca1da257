/*
 * Switches a pet's shell between evolution stages by activating one entry of the stage list and
 * hiding the rest. AutoFit fills the list from the model placed in the shell, so it has to run
 * once that model is there. It and the update calls all end in ShowStage, and Step then eases the
 * growth value if the change is not quick.
 */
#include "systems/pets/PetModelCtrl.h"

#include "systems/pets/PetManager.h"

namespace lumenar {

namespace {

const Register<PetModelCtrl> kRegistered;

constexpr float kGrowthPerStage = 0.15f;

}  // namespace

void PetModelCtrl::Describe(Type<PetModelCtrl>& type) {
    type.Field("petID", &PetModelCtrl::petID)
        .Field("LevelModels", &PetModelCtrl::LevelModels)
        .Field("growTime", &PetModelCtrl::growTime)
        .Method("AutoFit", &PetModelCtrl::AutoFit)
        .Method("ShowNextModel", &PetModelCtrl::ShowNextModel);
}

void PetModelCtrl::AutoFit() {
    // A template that lists fewer stages than there are gets room for all of them.
    if (LevelModels.size() < MaxPetLevel) LevelModels.resize(MaxPetLevel);
    if (const Ref<Node> model = node->Child(0)) {
        for (int stage = 1; stage <= MaxPetLevel; ++stage) LevelModels[stage - 1] = model->FindChild(fmt::format("pet/level{}", stage));
    }
    UpdatePetModel(true);
}

void PetModelCtrl::UpdatePetModel(bool quick) { UpdateToLevel(EvoLevel(), quick); }

int PetModelCtrl::EvoLevel() {
    petManager = PetManager::SharedPetManager();
    petAttr = petManager ? petManager->GetPetAttribute(petID) : nullptr;
    return petAttr ? petAttr->m_EvoLevel : 1;
}

void PetModelCtrl::ShowNextModel() {
    isShowNext = true;
    UpdatePetModelNext(true);
}

void PetModelCtrl::UpdatePetModelNext(bool quick) { ShowStage(EvoLevel() + 1, 2 - EvoLevel(), quick); }
void PetModelCtrl::UpdateToLevel(int level, bool quick) { ShowStage(level, 4 - level, quick); }

// Stages count from 1 and entries from 0, so stage 3 activates entry 2, and a stage past the list
// hides them all. From UpdateToLevel, stage 2 is 4 - 2 = 2 steps down and aims at 1 - 0.15 * 2 =
// 0.7.
void PetModelCtrl::ShowStage(int stage, int stepsBelowFullSize, bool quick) {
    for (int i = 0; i < std::ssize(LevelModels); ++i) {
        if (LevelModels[i]) LevelModels[i]->SetActive(i == stage - 1);
    }
    destScale = 1 - kGrowthPerStage * static_cast<float>(stepsBelowFullSize);
    // A quick change is at its target at once and leaves update off, so Step returns early.
    if (quick) curScale = destScale;
    update = !quick;
}

void PetModelCtrl::Step() {
    if (!update) return;
    curScale = MoveTowards(curScale, destScale, Time::Delta() * growTime);
    update = curScale != destScale;
    // The stages are modelled at their sizes, so the shell keeps its own.
    mTrans->SetLocalScale(Vec3::One());
}

}  // namespace lumenar
