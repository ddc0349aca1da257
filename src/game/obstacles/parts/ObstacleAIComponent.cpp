/*
 * Holds which swipe directions are allowed for an obstacle and draws one of them on request. The
 * settings travel to and from a plan record through a matching pair of copy methods, so a new
 * setting has to be added to both.
 */
#include "game/obstacles/parts/ObstacleAIComponent.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/SwipeDir.h"
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {
namespace {

const Register<ObstacleAIComponent> kRegistered;

constexpr int kTestDraws = 10;

}  // namespace

void ObstacleAIComponent::Describe(Type<ObstacleAIComponent>& type) {
    type.Field("aiType", &ObstacleAIComponent::aiType)
        .Field("up", &ObstacleAIComponent::up)
        .Field("down", &ObstacleAIComponent::down)
        .Field("left", &ObstacleAIComponent::left)
        .Field("right", &ObstacleAIComponent::right)
        .Method("GetMoveDirTest", &ObstacleAIComponent::GetMoveDirTest);
}

int ObstacleAIComponent::GetMoveDir() const {
    std::vector<SwipeDir> ways;
    if (up) ways.push_back(SwipeDir::Up);
    if (down) ways.push_back(SwipeDir::Down);
    if (left) ways.push_back(SwipeDir::Left);
    if (right) ways.push_back(SwipeDir::Right);
    // The empty check comes first because there would be no element to index. With only left and
    // right set, the list has two entries and the draw picks between them.
    return static_cast<int>(ways.empty() ? SwipeDir::Middle : ways[Random::Int(0, static_cast<int>(ways.size()))]);
}

void ObstacleAIComponent::GetMoveDirTest() const {
    std::string draws;
    for (int i = 0; i < kTestDraws; ++i) draws += fmt::format("{}_", GetMoveDir());
    VelkoLog::Log(draws);
}

void ObstacleAIComponent::Deserialize(const ObstacleComponentFieldInfo& obsInfo) {
    // The record keeps the type as a plain number, so renumbering AIType would change the meaning
    // of stored records.
    aiType = static_cast<AIType>(obsInfo.aiType);
    up = obsInfo.up;
    down = obsInfo.down;
    left = obsInfo.left;
    right = obsInfo.right;
}

void ObstacleAIComponent::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    fieldInfo.aiType = static_cast<int>(aiType);
    fieldInfo.up = up;
    fieldInfo.down = down;
    fieldInfo.left = left;
    fieldInfo.right = right;
}

}  // namespace lumenar
