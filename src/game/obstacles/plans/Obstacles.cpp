/*
 * Shows the chosen obstacle and building plans of a road piece and takes them down again when the
 * piece is released. SetObstacleID stores the choice and starts a routine that hides the other
 * plans, waits a frame and displays the chosen ones. OnDisableObstacle puts back buildings, extra
 * plans and the main plan, and isInDisable keeps that from running twice before the next
 * activation. OnPutbackObstaclesObstacleOver is the last step, which hands the piece itself to the
 * pool. The functions at the end order and rename the plans for editing.
 */
#include "game/obstacles/plans/Obstacles.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/run/buildings/BuildGroup.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/AssetManager.h"
#include "road/track/baking/RoadBakingReceiver.h"

namespace lumenar {
namespace {

const Register<Obstacles> kRegistered;

// An index outside the list gives null, so callers need one test for both a missing plan and an
// empty entry.
Ref<Node> At(const std::vector<Ref<Node>>& plans, int index) {
    return index >= 0 && index < std::ssize(plans) ? plans[index] : nullptr;
}

// With an index outside the list nothing is spared and every plan present is switched off.
void HideAllBut(const std::vector<Ref<Node>>& plans, int index) {
    for (const Ref<Node>& plan : plans) {
        if (plan && plan != At(plans, index)) plan->SetActive(false);
    }
}

/// Switches a plan on and starts it while there is a run. Returns its group.
Ref<ObstacleGroup> Display(Node& plan) {
    plan.SetActive(true);
    const auto group = plan.Get<ObstacleGroup>();
    // Without a hero, or once the level is complete, the plan is switched on but not started; its
    // group is returned all the same.
    if (group && HeroNode() && Master::GameState() != GameState::LevelComplete) group->ShowObstacles();
    return group;
}

/// The number before the first "-" of its name; a plan without one comes last.
int NumberOf(const Ref<Node>& plan) {
    // With no dash, find gives npos and substr takes the whole name. So "3-coins" gives 3, "12"
    // gives 12 and "coins" gives the largest int.
    return engine::ParseInt(plan->Name().substr(0, plan->Name().find('-'))).value_or(std::numeric_limits<int>::max());
}

}  // namespace

void Obstacles::Describe(Type<Obstacles>& type) {
    type.Field("obstacle", &Obstacles::obstacle)
        .Field("build", &Obstacles::build)
        .Field("isShowObstacles", &Obstacles::isShowObstacles)
        .Method("OnPutbackObstaclesObstacleOver", &Obstacles::OnPutbackObstaclesObstacleOver)
        .Method("HideObstacles", &Obstacles::HideObstacles)
        .Method("RenameObstacle", &Obstacles::RenameObstacle)
        .Method("InitObstacleGroups", &Obstacles::InitObstacleGroups);
}

void Obstacles::OnCreated() {
    ground = Get<Ground>();
    // A node assigned beforehand wins over the hero. If neither exists, Step does nothing.
    if (!playerTrans) playerTrans = HeroNode();
}

void Obstacles::SetObstacleID(int obstacleId, int buildNumber, BuildLoadType loadType) {
    // Turns numbers from 1 into list indexes from 0: 3 becomes 2, and 0 becomes -1, which At
    // treats as no plan.
    ID = obstacleId - 1;
    buildId = buildNumber - 1;
    buildLoadType = loadType;
    StartRoutine("SetActive", SetActive());
}

Routine Obstacles::SetActive() {
    HideAllBut(obstacle, ID);
    HideAllBut(build, buildId);
    // Hiding lies before this pause and showing after it, so the other plans are already off when
    // the chosen one starts.
    co_await NextFrame();
    if (const Ref<Node> plan = At(obstacle, ID)) obstacleGroup = Display(*plan);
    ShowBuild();
    // Lets OnDisableObstacle run its teardown again for this new use of the piece.
    isInDisable = false;
}

void Obstacles::ShowBuild() {
    const Ref<Node> plan = At(build, buildId);
    if (!plan) return;
    plan->SetActive(true);
    buildGroup = plan->Get<BuildGroup>();
    if (!buildGroup) return;
    // The load type is handed over before IsBuildLoadStatic is asked. Buildings that are not
    // static stop there; static ones go on to ShowBuild below.
    buildGroup->Init(buildLoadType);
    if (!buildGroup->IsBuildLoadStatic()) return;
    // Baking data has to reach the group before ShowBuild. Without a receiver the buildings are
    // shown without it.
    if (const auto baking = RoadBakingReceiver::Instance()) {
        buildGroup->SetRoadBakingData(baking->GetRoadBakingData(node->Name(), buildId));
    }
    buildGroup->ShowBuild();
}

void Obstacles::ShowPlan(int number) {
    const Ref<Node> plan = At(obstacle, number - 1);
    if (!plan) return;
    // Starting a plan twice would forget what it has taken from the pool.
    const auto group = plan->Get<ObstacleGroup>();
    if (group && (group == obstacleGroup || std::ranges::count(extraGroups, group) > 0)) return;
    // A plan that has a group is remembered, so that OnDisableObstacle can put its objects back.
    if (Display(*plan)) extraGroups.push_back(group);
}

void Obstacles::Step() {
    // The flag starts out true, so this test does nothing until something clears it.
    if (isShowObstacles || !obstacleGroup || !ground || !ground->StartPoint() || !playerTrans) return;
    const float reach = obstacleGroup->ShowDistance;
    // Squared lengths are compared, which spares a square root: with a ShowDistance of 50 the plan
    // restarts once the squared distance falls below 2500.
    if ((ground->StartPoint()->Position() - playerTrans->Position()).SqrLength() >= reach * reach) return;
    // The activation has started the plan already; starting it again would lose what it took from the pool.
    obstacleGroup->PutbackObstacleObjects();
    obstacleGroup->ShowObstacles();
    isShowObstacles = true;
}

void Obstacles::StopObstacleCheckShow() {
    if (obstacleGroup) obstacleGroup->StopCheckShow();
}

void Obstacles::OnDisableObstacle() {
    // The exchange sets the flag and reads its old value at once, so a second call before the next
    // activation ends here.
    if (std::exchange(isInDisable, true)) return;
    if (const auto scenery = std::exchange(buildGroup, nullptr)) scenery->DestroyBuild();
    // Plans that a level script switched on go back too, or their objects would stay on the reused piece.
    for (const Ref<ObstacleGroup>& extra : std::exchange(extraGroups, {})) {
        if (!extra) continue;
        extra->PutbackObstacleObjects();
        extra->node->SetActive(false);
    }
    // With a main group, control passes to its PutbackObstacles and the final step is not called
    // from here. Without one, nothing needs putting back and the final step runs directly.
    if (const auto group = std::exchange(obstacleGroup, nullptr)) return group->PutbackObstacles();
    OnPutbackObstaclesObstacleOver();
}

void Obstacles::OnPutbackObstaclesObstacleOver() {
    // ID still names the chosen plan, which is switched off before the piece goes to the pool.
    if (const Ref<Node> plan = At(obstacle, ID)) plan->SetActive(false);
    if (const auto pieces = AssetManager::Instance()) pieces->addObject(node, true);
}

std::string Obstacles::GetObstacleName() const {
    const Ref<Node> plan = At(obstacle, ID);
    // The names are joined without a separator: piece "Road" with plan "2-jump" gives
    // "Road2-jump".
    return plan ? node->Name() + plan->Name() : node->Name();
}

void Obstacles::HideObstacles() {
    for (const Ref<Node>& plan : obstacle) {
        if (!plan) continue;
        // Serializing comes first, while the plan's node has not yet been switched off by this
        // loop.
        if (const auto group = plan->Get<ObstacleGroup>()) group->SerializeObstacles();
        plan->SetActive(false);
    }
}

void Obstacles::RenameObstacle() {
    for (int i = 0; i < std::ssize(obstacle); ++i) {
        const Ref<Node> plan = obstacle[i];
        if (!plan) continue;
        VelkoLog::Log(plan->Name());
        // A name that already has a dash is kept, even if its number differs from its place.
        // "coins" in first place becomes "1-coins".
        if (!engine::Contains(plan->Name(), "-")) plan->SetName(fmt::format("{}-{}", i + 1, plan->Name()));
    }
}

void Obstacles::InitObstacleGroups() {
    const Ref<Node> holder = node->FindChild("Obstacles");
    if (!holder) return VelkoLog::Error("请将所有障碍方案放于 “Obstacles”下！");
    obstacle = holder->Children();
    // Plans with equal numbers, which includes all those without a number, keep their order among
    // the children.
    std::ranges::stable_sort(obstacle, {}, NumberOf);
    for (int i = 0; i < std::ssize(obstacle); ++i) {
        const std::string name = obstacle[i]->Name();
        // Replaces a wrong number: "7-coins" in second place becomes "2-coins". With no dash, npos
        // + 1 wraps to 0 and the whole name is kept, so "coins" becomes "2-coins".
        if (NumberOf(obstacle[i]) != i + 1) obstacle[i]->SetName(fmt::format("{}-{}", i + 1, name.substr(name.find('-') + 1)));
    }
}

}  // namespace lumenar
