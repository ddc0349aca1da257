#include "game/run/flow/GameControl.h"


#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/base/Residency.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Picture.h"
#include "game/bosses/defense/DefenseTrigger.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/StartCGCtrl.h"
#include "game/run/goals/ActivityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "platform/sdk/logs/DevieceLogManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/ItemDropMgr.h"

namespace lumenar {

const Register<GameControl> kRegistered;

void GameControl::Describe(Type<GameControl>& type) {
    type.Field("isLevelMode", &GameControl::isLevelMode)
        .Field("FrameRate", &GameControl::FrameRate)
        .Field("PlayerMoveSpeed", &GameControl::PlayerMoveSpeed)
        .Method("StartDefense", &GameControl::StartDefense);
}

void GameControl::StartRun() {
    Master::SetState(GameState::Start);
    GameDataManager::Initialize();
    GameDataManager::ResetInGame();
    ItemDropMgr::LevelInit();
    SkillManager::Instance()->Initialize();
    if (isLevelMode) {
        InitLevelMode();
    } else if (const auto activity = ActivityManager::Instance()) {
        activity->Initialize();
    }
    TutorialManager::Instance()->Initialize();
    AssetManager::Instance()->LoadAsset([self = Ref(this)] { self->OnAssetLoaded(); });
}

void GameControl::InitLevelMode() {
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    goal->Initialize();
    GroundManager::Instance()->InitLevelModel(goal->levelID);
}

void GameControl::OnAssetLoaded() {
    VelkoLog::Log("OnAssetLoaded");
    SpawnManager::Instance()->Initialize([self = Ref(this)] { self->OnSpawnLoaded(); });
}

void GameControl::OnSpawnLoaded() {
    engine::Log::Info("1111");
    VelkoLog::Log("OnSpawnLoaded");
    GroundManager::Instance()->Initialize();
    engine::Log::Info("222");
    PlayerControl::Instance()->playerContainer->Init([self = Ref(this)] { self->OnPlayerCreated(); });
    engine::Log::Info("33");
}

namespace {

/// The pictures of the road's pieces, the pool's copies and the hero, read and sent to the card behind the loading
/// screen rather than in the frame in which each first comes into view. Undrawn, they are left unread.
void PrepareTextures(const Node& root) {
    if (!engine::Display::Current()) return;
    for (const Ref<engine::Renderer>& renderer : root.GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials()) {
            if (material && material->mainTexture) material->mainTexture->Prepare();
        }
    }
}

}  // namespace

void GameControl::OnPlayerCreated() {
    // The run's panels are all made by now: their pictures are read behind the loading screen, not in the run's first
    // frames.
    for (const auto& root : engine::SceneTree::Roots()) {
        engine::Picture::PrepareAll(*root);
        PrepareTextures(*root);
    }
    // Reading the road and the pictures leaves holes in the heap, and loading touched code that the run may not use:
    // both go back to the system before the run.
    engine::Residency::Release();
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->playerAnimCtrl->SetRunSpeed(hero->currentSpeed / hero->startSpeed);
    StartCG();
}

void GameControl::StartCG() {
    if (const auto opening = StartCGCtrl::Instance()) {
        opening->StartCG();
    } else {
        StartGame();
        if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::LoadGameScene(), true);
    }
    MusicManager::PlayBGM1();
    DevieceLogManager::instance().SendStartGameStep();
}

void GameControl::StartGame() {
    Master::SetState(GameState::Running);
    Master::SetGameMode(GameMode::NormalRun);
    Master::canPause = true;
}

void GameControl::StartDefense() {
    const Ref<Node> creator = Node::Find("MonsterCreater");
    defenseTrigger = creator ? creator->Get<DefenseTrigger>() : nullptr;
    if (defenseTrigger) defenseTrigger->InitDefense();
}

}  // namespace lumenar
