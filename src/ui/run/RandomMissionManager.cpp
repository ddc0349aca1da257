/*
 * Keeps one distance mission at a time: a target is set when it begins, and UpdateDistance ends it
 * once the run's distance reaches that target. Owning the pet decides whether the next mission is
 * Nimbin or a random kind.
 */
#include "ui/run/RandomMissionManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<RandomMissionManager> kRegistered;

int DistanceSoFar() { return static_cast<int>(GameDataManager::getValf(G_DataType::Distance_Game)); }

}  // namespace

void RandomMissionManager::Describe(Type<RandomMissionManager>& type) {
    type.Field("nimbinDistance", &RandomMissionManager::nimbinDistance);
}

void RandomMissionManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
}

bool RandomMissionManager::IsCompletedNimbin() const { return ItemManager::instance->GetItem(ItemID::PetNimbin).Count() > 0; }

void RandomMissionManager::Initialize() {
    if (IsCompletedNimbin()) {
        curMissionType = RandomMissionType::None;
        return;
    }
    curMissionType = RandomMissionType::Nimbin;
    // Targets are compared with the whole distance of the run, so the part already covered is
    // added: 500 covered makes 3500.
    targetDistance = nimbinDistance + DistanceSoFar();
}

void RandomMissionManager::GetRandomMission() {
    if (curMissionType != RandomMissionType::None && curMissionType != RandomMissionType::PlayerRank) return;
    // Drawing from 2 upwards leaves out None and Nimbin.
    curMissionType = IsCompletedNimbin() ? static_cast<RandomMissionType>(Random::Int(2, 6)) : RandomMissionType::Nimbin;
    targetDistance = IsCompletedNimbin() ? Random::Int(200, 500) + DistanceSoFar() : nimbinDistance;
}

void RandomMissionManager::UpdateDistance(float distance) {
    if (curMissionType == RandomMissionType::None || distance < static_cast<float>(targetDistance)) return;
    if (curMissionType == RandomMissionType::Nimbin) {
        // Raises the count that IsCompletedNimbin reads, so later missions are of the random
        // kinds.
        ItemManager::instance->AddItem(ItemID::PetNimbin, 1);
        Game().addPet();
        UIManager::instance->showAlertTip("获得云团");
    }
    // Back to None, or the next update would grant the reward again.
    CompleteMission();
}

}  // namespace lumenar
