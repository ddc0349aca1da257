#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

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
    void UpdatePetModel(bool quick = true) { UpdateToLevel(EvoLevel(), quick); }
    void ShowNextModel();
    void UpdatePetModelNext(bool quick);
    void UpdateToLevel(int level, bool quick);

private:
    void Step() override;
    int EvoLevel() const;
    void ShowStage(int stage, int stepsBelowFullSize, bool quick);

    float curScale = 1;
    float destScale = 1;
};

}  // namespace lumenar
