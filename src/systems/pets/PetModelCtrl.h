#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class PetAttribute;
class PetManager;

/// On a pet's shell: shows the one stage of the model that fits its evolution.
class PetModelCtrl : public Component {
public:
    static constexpr int MaxPetLevel = 5;

    static void Describe(Type<PetModelCtrl>& type);

    int petID = 0;
    std::vector<Ref<Node>> LevelModels;
    bool isShowNext = false;
    float growTime = 0.5f;  ///< growth a second

    /// Finds the stages, "pet/level1" and on, below the first child.
    void AutoFit();
    void UpdatePetModel() { UpdatePetModel(true); }
    void UpdatePetModel(bool quick);
    void ShowNextModel();
    void UpdatePetModelNext(bool quick);
    void UpdateToLevel(int level, bool quick);

private:
    void OnCreated() override { mTrans = node; }
    void Step() override;
    /// Looks the pet up again; 1 for an id that names none.
    int EvoLevel();
    void ShowStage(int stage, int stepsBelowFullSize, bool quick);

    Ref<PetManager> petManager;
    std::shared_ptr<PetAttribute> petAttr;
    Ref<Node> mTrans;
    float curScale = 1;
    float destScale = 1;
    bool update = false;
};

}  // namespace lumenar
