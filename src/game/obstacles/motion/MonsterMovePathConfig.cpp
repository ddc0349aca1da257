/*
 * Draws a monster path as a guide while the game isn't playing, and picks one of several paths at
 * random in proportion to their weights.
 */
#include "game/obstacles/motion/MonsterMovePathConfig.h"

#include "engine/app/Platform.h"

namespace lumenar {
namespace {

const Register<MonsterMovePathConfig, MonsterMovePathController> kRegistered;

}  // namespace

void MonsterMovePathConfig::DeSerialize(const BaseMovePathInfo& info) { ReadPath(info); }

void MonsterMovePathConfig::DrawEditorGuides(EditorView& view) {
    if (!engine::Platform::IsPlaying()) DrawPath(view, node);
}

void MonsterMovePathConfig::DrawEditorGuidesSelected(EditorView& view) {
    if (!engine::Platform::IsPlaying()) view.DrawSphere({}, node->Position(), 0.5f, Color::Green());
}

void MonsterMovePathController::PathConfig::Describe(Type<PathConfig>& type) {
    type.Field("mPathCfg", &MonsterMovePathController::PathConfig::mPathCfg)
        .Field("weight", &MonsterMovePathController::PathConfig::weight);
}

void MonsterMovePathController::Describe(Type<MonsterMovePathController>& type) {
    type.Field("PathConfigList", &MonsterMovePathController::PathConfigList);
}

void MonsterMovePathController::OnCreated() {
    // Summed once, so weights changed later don't count towards the total that GetMovePath rolls
    // against.
    for (const PathConfig& path : PathConfigList) allweight += path.weight;
}

Ref<MonsterMovePathConfig> MonsterMovePathController::GetMovePath() const {
    const float roll = Random::Float(0, allweight);
    float sum = 0;
    for (const PathConfig& path : PathConfigList) {
        sum += path.weight;
        // The first running sum to reach the roll wins: with weights 1 and 3, a roll of 0.5 takes
        // the first path and 2.5 the second, which has three chances in four.
        if (sum >= roll) return path.mPathCfg;
    }
    return nullptr;
}

}  // namespace lumenar
