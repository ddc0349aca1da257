/*
 * Turns the block of one plan statement into an ObstacleGroupData. BuildPlan takes the origin and
 * the plan's own fields, then hands the child commands one by one to a PlanBuilder, which appends
 * records to the plan's lists and lets written fields overwrite the defaults. Obstacles, coins and
 * triggers hang on the plan or in a container, and a Carrier tells them which. Chances, health and
 * bounce speed are checked only after a record's fields and block have been read, since either can
 * change them.
 */
#include "road/compiler/Fields.h"
#include "road/compiler/Motion.h"
#include "road/compiler/Plans.h"

namespace lumenar::roads {
namespace {

/// Pickups and props hang at the height of the hero's chest.
constexpr float kPickupLift = 1;
constexpr float kCoinGap = 3;
constexpr int kMaxCoins = 200;
constexpr int kHandPlacedGroup = 1, kPickupSpawnType = 1;
constexpr float kMonsterShowDistance = 120;
constexpr float kMinBounceSpeed = 5;

void CheckChance(float chance) {
    if (chance < 0 || chance > 1) Reject("a chance lies between 0 and 1");
}

/// What carries a plan's content: the plan itself, or a container.
struct Carrier {
    // 0 stands for the plan itself; AddContainer numbers its containers from 1.
    int containerId = 0;
    Pose pose = {};
};

class PlanBuilder {
public:
    PlanBuilder(Site& site, ObstacleGroupData& plan) : site(site), plan(plan) {}

    void Handle(Command& command) {
        // The shared verbs come first, with an empty carrier. Props, monsters and containers are
        // handled only here, so inside a container those verbs fall through to its SetOrAdd.
        if (AddCarried(command, {})) return;
        if (command.Verb() == "prop") return AddProp(command);
        if (command.Verb() == "monster") return AddMonster(command);
        if (command.Verb() == "container") return AddContainer(command);
        SetOrAdd(plan, command);
    }

private:
    bool AddCarried(Command& command, const Carrier& carrier) {
        if (command.Verb() == "obstacle") {
            AddObstacle(command, carrier);
        } else if (command.Verb() == "coins") {
            AddCoins(command, carrier);
        } else if (command.Verb() == "trigger") {
            AddTrigger(command, carrier);
        } else {
            // No argument has been taken yet, so the caller can still read the command in its own
            // way.
            return false;
        }
        return true;
    }

    template <class Record>
    void Move(Command& command, const Placement& placement, Record& record) const {
        // Motion is stored first, so a field written in the same statement overrides what Motion
        // derived.
        Motion(command, site, placement).StoreIn(record);
        SetFields(record, command);
    }

    void AddObstacle(Command& command, const Carrier& carrier) {
        ObstacleComponentFieldInfoData& obstacle = plan.obstacleInfoList.emplace_back();
        obstacle.obstacleID = site.pool.Id(PoolList::Obstacles, command.Next("a template's name"));
        obstacle.containerId = carrier.containerId;
        const Placement placement = site.Place(command);
        Store(placement, obstacle, carrier.pose);
        SetFields(obstacle, command);
        command.RunBlock(placement.spot, [&](Command& child) {
            if (child.Verb() == "move") return Move(child, placement, obstacle);
            if (child.Verb() == "bounce") return Bounce(child, placement, obstacle);
            SetOrAdd(obstacle, child);
        });

        FinishMotion(obstacle);
        CheckChance(obstacle.showRate);
        // Fields and later children can set the result or the speed too, so the pair is judged
        // here and not in Bounce.
        if (obstacle.triggerResult == kBounce && obstacle.flySpeed <= kMinBounceSpeed) {
            Reject("a bounce needs a speed above {}", kMinBounceSpeed);
        }
    }

    void Bounce(Command& command, const Placement& placement, ObstacleComponentFieldInfoData& obstacle) const {
        const Vec3 target = site.Offset(placement, command.Next("a landing place (side,lift,ahead)").Vector());
        obstacle.triggerResult = kBounce;
        // The offset is in unscaled axes and is stored in scaled ones: at scale 2, a landing place
        // 10 ahead becomes 5. Site refuses scales of 0 or less, so the division is defined.
        obstacle.bounceTarget = {target.x / placement.scale.x, target.y / placement.scale.y,
                                 target.z / placement.scale.z};
        obstacle.flySpeed = command.Float("speed", obstacle.flySpeed);
        SetFields(obstacle, command);
    }

    void AddCoins(Command& command, const Carrier& carrier) {
        const int count = command.Next("a count").Int();
        if (count < 1 || count > kMaxCoins) Reject("a string has 1 to {} coins", kMaxCoins);
        Spot first = command.TakeSpot();
        first.lift += kPickupLift;
        const std::optional<Value> toLane = command.Take("toLane");
        // The lane counts from the statement's origin, not from the first coin. Without toLane the
        // string keeps its side.
        const float lastSide =
            toLane ? command.Origin().Moved({toLane->Float() * Spot::kLaneWidth, 0, 0}).side : first.side;
        const float gap = command.Float("gap", kCoinGap), arc = command.Float("arc", 0),
                    rise = command.Float("rise", 0);
        // The index of the last coin, but at least 1, so that a single coin gives t = 0 and not 0
        // / 0. Five coins give t = 0, 0.25, 0.5, 0.75 and 1.
        const float last = static_cast<float>(std::max(count - 1, 1));
        // By default the string crosses over once. With zigzag=2, five coins stand at 0, half,
        // full, half and 0 of the way to the other side.
        const float sweep = command.Float("zigzag", last);
        if (sweep <= 0) Reject("'zigzag' is the number of coins from one side to the other");

        PickupSpawnGroupData& group = plan.pickupGroups.emplace_back();
        group.name = fmt::format("Pickups{}", plan.pickupGroups.size());
        group.containerId = carrier.containerId;
        group.spawnGroupType = kHandPlacedGroup;
        group.spawnType = kPickupSpawnType;
        group.spawnID = site.pool.Id(PoolList::Pickups, command.Take("kind").value_or(1.0));
        // The group stands where its first coin hangs, so that coin's local position is zero.
        const Placement placement{first, site.road.PoseOnRoad(first)};
        Store(placement, group, carrier.pose);
        for (int i = 0; i < count; ++i) {
            const float t = i / last;
            // The arc term is 0 at both ends and reaches the full arc at t = 0.5; with arc=2, a
            // coin at t = 0.25 is lifted by 1.5.
            Spot spot = first.Moved({0, rise * t + arc * 4 * t * (1 - t), gap * i});
            spot.side = Lerp(first.side, lastSide, engine::PingPong(i / sweep, 1));
            // Each coin is placed on the road by itself before it is made local, so the string
            // follows bends and slopes.
            group.position.push_back(placement.pose.ToLocal(site.road.PoseOnRoad(spot).position));
        }
        SetFields(group, command);
        if (group.spawnGroupEffectType != 0) Reject("with an arrival effect the coins would hang at their start");
    }

    void AddProp(Command& command) {
        PropSpawnInfoData& prop = plan.propSpawnInfos.emplace_back();
        prop.spawnID = site.pool.Id(PoolList::Props, command.Next("a template's name"));
        Placement placement = site.Place(command);
        // Raised along the y axis of the piece's space after placing, whereas coins add the lift
        // to their spot.
        placement.pose.position.y += kPickupLift;
        Store(placement, prop);
        SetFields(prop, command);
        CheckChance(prop.showRate);
    }

    void AddMonster(Command& command) {
        MonsterFieldInfoData& monster = plan.monsterInfoList.emplace_back();
        monster.monsterID = site.pool.Id(PoolList::Monsters, command.Next("a template's name"));
        const Placement placement = site.Place(command, Site::kFacingHero);
        Store(placement, monster);
        monster.health = kDefaultHealth;
        monster.attack = kDefaultAttack;
        monster.attackDistance = kDefaultAttackDistance;
        monster.showDistance = kMonsterShowDistance;
        monster.hpScale = placement.scale.x;
        // A monster without a `move` still gets an idle motion to finish. Each `move` replaces it
        // with a fresh record, so the last one counts.
        monster.idleMoveInfo.emplace();
        TakeDrop(command, site.pool, monster);
        SetFields(monster, command);
        command.RunBlock(placement.spot, [&](Command& child) {
            if (child.Verb() != "move") return SetOrAdd(monster, child);
            Move(child, placement, monster.idleMoveInfo.emplace());
        });

        if (!monster.idleMoveInfo) Reject("every monster needs its 'idleMoveInfo'");
        FinishMotion(*monster.idleMoveInfo);
        CheckChance(monster.showRate);
        if (monster.health <= 0 || monster.showDistance <= 0) Reject("'health' and 'showDistance' must be above 0");
    }

    void AddContainer(Command& command) {
        ObstacleContainerFieldInfoData& container = plan.obstacleContainerList.emplace_back();
        container.containerId = static_cast<int>(plan.obstacleContainerList.size());
        const Placement placement = site.Place(command);
        // The poses of the contents are made local by position and rotation alone, so a scale here
        // would not be accounted for.
        if (placement.scale != Vec3::One()) Reject("scale what a container holds, not the container");
        Store(placement, container);
        SetFields(container, command);
        command.RunBlock(placement.spot, [&](Command& child) {
            if (child.Verb() == "move") return Move(child, placement, container);
            // The id is read back from the record, so one set by a field reaches the contents as
            // well.
            if (!AddCarried(child, {container.containerId, placement.pose})) SetOrAdd(container, child);
        });
        FinishMotion(container);
    }

    void AddTrigger(Command& command, const Carrier& carrier) {
        ObstacleTriggerInfoData& trigger = plan.obstacleTriggerInfoList.emplace_back();
        trigger.ObstacleID =
            site.pool.Id(PoolList::Obstacles, command.Take("template").value_or(std::string("Trigger")));
        trigger.containerId = carrier.containerId;
        const Placement placement = site.Place(command);
        Store(placement, trigger, carrier.pose);
        BuildTrigger(command, site, placement, trigger);
    }

    Site& site;
    ObstacleGroupData& plan;
};

}  // namespace

ObstacleGroupData BuildPlan(Command& command, Site& site, const std::vector<Argument>& constants) {
    ObstacleGroupData plan;
    PlanBuilder builder(site, plan);
    const Spot origin = command.TakeSpot();
    SetFields(plan, command);
    command.RunBlock(
        origin, [&](Command& child) { builder.Handle(child); }, constants);
    if (plan.ShowDistance <= 0) Reject("'ShowDistance' must be above 0");
    // The game makes one trigger a frame, in this order.
    std::ranges::stable_sort(plan.obstacleTriggerInfoList, {},
                             [](const ObstacleTriggerInfoData& trigger) { return trigger.localPosition.SqrLength(); });
    FillPlacement(plan);
    return plan;
}

}  // namespace lumenar::roads
