#include "ui/bridge/TestUIInterface.h"

#include "core/blackboard/DynamicData.h"

namespace lumenar {

// The cast drops any fraction, so 12.9 would be reported as 12.
int TestUIInterface::getDistance() { return static_cast<int>(DynamicData::RunDistance()); }

int TestUIInterface::getPlayerScore() { return static_cast<int>(DynamicData::RunScore()); }

void TestUIInterface::overCg() {
    // The node is looked up by name at each call; in a scene without a "Control" node nothing is
    // sent.
    if (const Ref<Node> control = Node::Find("Control")) control->Send("OverCG");
}

void TestUIInterface::setAcquiredToyCardDistance(int distance) { cardDistance = distance; }

bool TestUIInterface::UseProp(PropType, float& duration) {
    // Each prop type gets the same duration.
    duration = 10;
    return true;
}

bool TestUIInterface::UseSkill(int, int, float& duration) {
    duration = 20;
    return true;
}

void TestUIInterface::PlayChoiceAnima(int) { engine::Log::Info(" call local PlayChoiceAnima"); }

void TestUIInterface::PlayRoleChoiceAnima(int) { engine::Log::Info(" call local PlayRoleChoiceAnima"); }

void TestUIInterface::RefuseOutsideRun() { throw std::logic_error("this needs a run"); }

}  // namespace lumenar
