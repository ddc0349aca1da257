/*
 * Brings a script straight into a level by setting the state that a run reads and then opening its
 * scene. The steps share the game's global managers, so their order matters: the launcher goes
 * first, the scene is opened next, and a substitute road or the run display follows.
 */
#include "drive/LevelStart.h"

#include "core/blackboard/GameDataManager.h"
#include "engine/resources/Assets.h"
#include "engine/resources/BuildPaths.h"
#include "engine/storage/Preferences.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/streaming/GroundManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/GameRunUI.h"

namespace lumenar::drive {

void LevelStart::StayOutOfMenu() {
    if (const Ref<Node> launcher = Node::Find("/Launcher")) launcher->DestroyNow();
}

void LevelStart::OpenScene(int level, std::string_view scene) {
    GameDataManager::setVal(G_DataType::Game_Level, level);
    // Without a table or a record for the level, the goal type keeps its former value and the
    // scene opens all the same.
    if (const auto levels = ModelLevelManager::instance()) {
        levels->SetCurLevelID(level);
        if (const auto record = levels->getModelLevelMessage()) NXUIInterface::instance->curLvType = record->GoalType();
    }
    NXUIInterface::instance->curChId = -1;
    UIManager::instance->HidePanel(PanelNames::GameRun(), true);
    engine::Scenes::Open(scene);
    // A level that the table lacks still gets its own road.
    LevelModelManager::Instance()->levelID = std::max(level, 0);
}

void LevelStart::UseProvingGround(int level, std::string_view sequence) {
    engine::Preferences::SetInt("IsTutorial", 0);
    // The level's preloading list is that of its own road, and would leave out what this one shows.
    engine::Assets::Unmount(std::filesystem::path(engine::kBuildFolder) / "preload");
    // The road is named after the level, not its template: level 7 gives "Level7".
    Instantiate(Templates::Require(sequence), GroundManager::Instance()->node)->SetName(fmt::format("Level{}", level));
}

void LevelStart::ShowRunDisplay() { GameRunUI::Show(); }

}  // namespace lumenar::drive
