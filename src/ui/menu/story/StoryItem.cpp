/*
 * Fills one speaker's place for a turn of a story and empties it afterwards. Init sets the name,
 * puts a model under RolePos and starts the tweens of speaker and speech plate. The model is the
 * player's current hero, a given hero or one of a few extras. PlayBack hides both nodes and
 * destroys the model; Init does not remove an earlier model itself, so PlayBack belongs between
 * two speakers.
 */
#include "ui/menu/story/StoryItem.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/ui/Label.h"
#include "systems/roles/RoleManager.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<StoryItem> kRegistered;

/// A speaker who is no hero.
struct Extra {
    int modelId;
    const char* path;
    float scale;
};

// Negative ids keep the extras apart from 0, which means the player's current hero.
constexpr std::array kExtras{Extra{-1, "ModelLevel/PET1", 2}, Extra{-2, "ModelLevel/guaiwu-2", 1.5f}, Extra{-3, "ModelLevel/guaiwu-1", 1.5f}};
constexpr int kPlayersModel = 0;
constexpr std::string_view kPlayersName = "0";

// The upper end is excluded: with five roles, Role1 to Role1 + 4 are heroes.
bool IsHero(int id) { return id >= ItemID::Role1 && id < ItemID::Role1 + RoleManager::instance().GetRoleCount(); }

}  // namespace

void StoryItem::Describe(Type<StoryItem>& type) {
    type.Field("RolePos", &StoryItem::RolePos)
        .Field("NameLbl", &StoryItem::NameLbl)
        .Field("talk", &StoryItem::talk)
        .Field("Bg", &StoryItem::Bg)
        .Method("TestTween", &StoryItem::TestTween);
}

void StoryItem::Init(const TalkContent& tc) {
    NameLbl->node->SetActive(true);
    posAni = RolePos->Get<SimpleTweenAni>();
    bgAni = Bg->Get<SimpleTweenAni>();
    delayTime = posAni->duration;
    PlaceSpeaker(tc.modelId);
    NameLbl->text = tc.RoleName == kPlayersName ? ItemManager::instance->GetItem(GameDataManager::getCurrentRoleId()).name : tc.RoleName;
    for (const auto& tween : {posAni, bgAni}) {
        // PlayBack switched these nodes off, so they are switched on again before the tween plays.
        tween->node->SetActive(true);
        tween->PlayForward();
    }
}

void StoryItem::PlaceSpeaker(int modelId) {
    if (modelId == kPlayersModel) return PlaceHero(GameDataManager::getCurrentRoleId());
    if (IsHero(modelId)) return PlaceHero(modelId);
    const auto extra = std::ranges::find(kExtras, modelId, &Extra::modelId);
    // An unknown id is logged and leaves the place without a new model, while Init still shows
    // name and plate.
    if (extra == kExtras.end()) return VelkoLog::Error(fmt::format("没有modelId为{}的模型!", modelId));
    curModel = UI_TransformExtension::AddChild(RolePos, Templates::Load(extra->path), extra->scale);
    curModel->SetLayerWithChildren(Layers::Index("UI"));
}

void StoryItem::PlaceHero(int roleId) {
    const Ref<UIAnimatorControl> hero = StandHero(RolePos, roleId);
    if (!hero) return;
    curModel = hero->node;
    hero->HideOpenParticle();
    StartRoutine(IdleAtEndOfFrame(hero, roleId));
}

// The hero is tested again after the wait, since PlayBack may have destroyed it within the same
// frame.
Routine StoryItem::IdleAtEndOfFrame(Ref<UIAnimatorControl> hero, int roleId) {
    co_await EndOfFrame();
    if (hero) hero->PlayIdle(roleId);
}

void StoryItem::PlayBack() {
    RolePos->SetActive(false);
    Bg->SetActive(false);
    if (curModel) curModel->Destroy();
}

}  // namespace lumenar
