/*
 * Fills a trigger record from the block of its statement. BuildTrigger applies the trigger's own
 * fields, sends the children through TriggerBuilder::Handle and then calls Finish. Steps are
 * appended to one of three lists with the time that `wait` has reached, while the other verbs set
 * up paths, cameras, spawns, waves, shooting and forks. Some of those imply a step that starts
 * them. Finish adds the implied steps that nobody wrote, sorts each list by time, checks what the
 * steps refer to and links camera paths, so a step may come before the thing it names.
 */
#include "road/compiler/Fields.h"
#include "road/compiler/Motion.h"
#include "road/compiler/Plans.h"
#include "road/compiler/Steps.h"

namespace lumenar::roads {
namespace {

using Step = ExecuteConfigInfoData;

constexpr float kCameraFieldOfView = 70, kCameraFarPlane = 600, kCameraEaseSpeed = 5;
constexpr float kWavePause = 1, kSpawnPause = 1;

/// A list of steps that is being written, and the time that `wait` has reached in it.
struct Queue {
    // A reference into the trigger, so copies of a queue write to the same list but keep their own
    // time and wave.
    StoredArray<Step>& steps;
    int wave = 0;
    float time = 0;

    Step& Add(int number) {
        Step& step = steps.emplace_back();
        // Counted from 1 in the order of adding; the sort in Finish does not renumber.
        step.ExecuteID = static_cast<int>(steps.size());
        step.WaveID = wave;
        step.startTime = time;
        step.executeType = number;
        return step;
    }
};

class TriggerBuilder {
public:
    TriggerBuilder(Site& site, const Placement& placement, ObstacleTriggerInfoData& trigger)
        : site(site), placement(placement), trigger(trigger), main{trigger.ecfgs} {}

    void Handle(Command& command) {
        const std::string& verb = command.Verb();
        // Steps are tried first, so a step's verb wins over a field of the trigger with the same
        // name.
        if (HandleStep(command, main)) return;
        if (verb == "path") return AddNamedPath(command);
        if (verb == "cameraPath") return AddCameraPath(command);
        if (verb == "camera") return AddCamera(command);
        if (verb == "spawn" || verb == "spawnObstacle") return AddSimpleGenerator(command);
        if (verb == "wave") return AddWave(command);
        // A fresh queue starts at time 0, so every `afterwards` block counts its waits from the
        // beginning.
        if (verb == "afterwards") return RunQueue(command, {trigger.afterDefenseEcfgs});
        if (verb == "shooting") return SetShooting(command);
        if (verb == "fork") return SetFork(command);
        SetOrAdd(trigger, command);
    }

    void Finish() {
        // Implied steps go in before the sort and the checks, so both cover them. At equal times
        // they follow the written steps of the main list.
        for (const auto& [number, time] : impliedSteps) {
            // Add stamps the time that the main list has reached by now, so the remembered time
            // must replace it.
            if (!HasStep(number)) main.Add(number).startTime = time;
        }
        for (StoredArray<Step>* steps : Queues()) {
            // Needed because a field can set startTime and implied steps are appended late. Being
            // stable, it keeps the written order of steps that start together.
            std::ranges::stable_sort(*steps, {}, &Step::startTime);
            for (Step& step : *steps) FinishStep(step);
        }
        CheckStops();
    }

private:
    std::array<StoredArray<Step>*, 3> Queues() const {
        return {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs};
    }

    bool HasStep(int number) const {
        // Looks in all three lists, so a start step written in `afterwards` also keeps the implied
        // one out of the main list.
        return std::ranges::any_of(Queues(), [&](const StoredArray<Step>* steps) {
            return std::ranges::count(*steps, number, &Step::executeType) > 0;
        });
    }

    /// A companion starts where it is first written, unless the description has its step elsewhere.
    void Imply(StepNumber number) { impliedSteps.try_emplace(number, main.time); }

    bool HandleStep(Command& command, Queue& queue) {
        if (command.Verb() == "wait") {
            const float seconds = command.Next("seconds").Float();
            if (seconds < 0) Reject("a wait cannot be negative");
            // A wait adds no step but delays those after it: waits of 2 and 1 make the next step
            // start at 3.
            queue.time += seconds;
            return true;
        }
        const StepKind* kind = FindStepKind(command.Verb());
        // Nothing has been taken from the command yet, so the caller can try its other verbs.
        if (!kind) return false;

        Step& step = queue.Add(kind->number);
        for (const std::string& parameter : engine::Words(kind->parameters)) {
            const std::vector<std::string> keyAndDefault = engine::Split(parameter, '=');
            const std::string& key = keyAndDefault.front();
            // A value is looked for by key, then as the next bare argument, then as the default.
            // `slowMotion 0.5` sets timeScale to 0.5 and leaves timeScaleTime at 2.
            std::optional<Value> value = command.Take(key);
            if (!value) value = command.NextIfAny();
            if (!value && keyAndDefault.size() == 1) Reject("'{}' takes: {}", kind->verb, kind->parameters);
            if (!value) value = Evaluate(keyAndDefault.back(), {});
            // The ID of other steps, such as a track's number, is not a monster and passes
            // unchanged.
            const bool namesMonsters = key == "TargetIDs" || (key == "ID" && kind->number == kMonsterEvent);
            SetField(step, {key, namesMonsters ? MonsterIds(*value) : *value});
        }
        // Runs last, so a step can also set fields outside its parameter list or replace its own
        // startTime.
        SetFields(step, command);
        return true;
    }

    Value MonsterIds(const Value& monsters) const {
        Value::List ids;
        for (const Value& monster : monsters.Items()) {
            ids.push_back(monster.IsNumber() ? monster : Value(site.pool.Id(PoolList::Monsters, monster)));
        }
        // A single id is returned bare, so that it also fits a field that holds one number.
        return ids.size() == 1 ? ids.front() : Value(ids);
    }

    // The queue comes by value: its time ends with the block, while its steps stay in the
    // trigger's list.
    void RunQueue(Command& command, Queue queue) {
        command.RunBlock(command.Origin(), [&](Command& child) {
            if (!HandleStep(child, queue)) Reject("'{}' is no step", child.Verb());
        });
    }

    const BaseMovePathInfoData* FindPath(std::string_view name) const {
        const auto isNamed = [&](const BaseMovePathInfoData& path) { return path.createPointName == name; };
        // The pointer leads into the trigger's list and should not be kept while further paths are
        // added.
        const auto found = std::ranges::find_if(trigger.movePathInfoDatas, isNamed);
        return found == trigger.movePathInfoDatas.end() ? nullptr : &*found;
    }

    const BaseMovePathInfoData& RequirePath(std::string_view name) const {
        const BaseMovePathInfoData* path = FindPath(name);
        if (!path) Reject("the trigger has no path '{}'", name);
        return *path;
    }

    /// Takes the command's place, and runs its block for a `move`.
    BaseMovePathInfoData& AddPath(Command& command, const std::string& name, float defaultTurn) {
        // Generators and camera steps refer to paths by name, so a name must be unique within the
        // trigger.
        if (FindPath(name)) Reject("the trigger has a path '{}' already", name);
        // The start is made local by position and rotation alone, so a scale on the trigger would
        // not be accounted for.
        if (placement.scale != Vec3::One()) Reject("a trigger with paths cannot be scaled");
        const Placement start = site.PlaceUpright(command, defaultTurn);
        if (start.scale != Vec3::One()) Reject("a path cannot be scaled");

        BaseMovePathInfoData& path = trigger.movePathInfoDatas.emplace_back();
        const Pose local = placement.pose.ToLocal(start.pose);
        path.createPointName = name;
        path.localCreatePos = local.position;
        path.localCreateRot = local.rotation.EulerAngles();
        command.RunBlock(start.spot, [&](Command& child) {
            if (child.Verb() != "move") return SetOrAdd(path, child);
            Motion(child, site, start).StoreIn(path);
            SetFields(path, child);
        });
        FinishMotion(path);
        return path;
    }

    void AddNamedPath(Command& command) {
        BaseMovePathInfoData& path = AddPath(command, command.Next("a name").Text(), Site::kFacingHero);
        SetFields(path, command);
        // AddPath has finished the motion once already, but the fields just set may have changed
        // it.
        FinishMotion(path);
    }

    void AddCameraPath(Command& command) {
        BaseMovePathInfoData& path = AddPath(command, command.Next("a name").Text(), 0);
        path.MoveType = kCameraSpline;
        path.isLocal = true;
        path.splineNodePos = command.Next("points").Vectors();
        if (const std::optional<Value> looks = command.Take("looks")) SetField(path, {"splineNodeRot", *looks});
        // Five points in 2 seconds make four legs of 0.5. With the closing 0 that gives one
        // duration per point, and for a single point the minimum of 1 avoids a division by zero.
        const std::size_t legs = std::max<std::size_t>(path.splineNodePos.size() - 1, 1);
        path.durations = std::vector<float>(legs, command.Float("seconds", 2) / legs);
        path.durations.push_back(0);
        SetFields(path, command);
        FinishMotion(path);
    }

    void AddCamera(Command& command) {
        trigger.useChangeCameraAttri = true;
        ChangeCameraAttriInfoData& camera = trigger.changeCameraData.emplace_back();
        // Counted from 1. The useCamera step finds its camera by configName and not by this
        // number.
        camera.ConfigId = static_cast<int>(trigger.changeCameraData.size());
        camera.configName = command.Next("a name").Text();
        camera.fieldOfView = kCameraFieldOfView;
        camera.farClipPlane = kCameraFarPlane;
        camera.aniSpeed = kCameraEaseSpeed;
        SetFields(camera, command);
        if (std::min({camera.fieldOfView, camera.farClipPlane, camera.aniSpeed}) <= 0) {
            Reject("'fieldOfView', 'farClipPlane' and 'aniSpeed' must be above 0");
        }
    }

    /// What simple generators and those of waves share.
    template <class Generator>
    void FillGenerator(Command& command, Generator& generator) {
        const std::optional<Value> from = command.Take("from");
        // Must be taken before AddPath, which reads `scale` as part of its placement and refuses
        // anything but 1.
        generator.monsterScale = command.Float("scale", 1);
        // Numbered by the paths so far, so with two paths present the next one is Spawn3.
        const std::string ownName = fmt::format("Spawn{}", trigger.movePathInfoDatas.size() + 1);
        // With `from` the generator shares a path that must already be written above it. Otherwise
        // the statement's own place and block make a new one.
        const BaseMovePathInfoData& path =
            from ? RequirePath(from->Text()) : AddPath(command, ownName, Site::kFacingHero);
        generator.createPointName = path.createPointName;
        // Copied now, so a later change of the path's speed would not reach the generator.
        generator.speed = path.Speed;
        generator.maxNum = command.Take("count").value_or(1.0).Int();
        generator.duration = command.Float("every", kSpawnPause);
        generator.createTime = command.Float("after", 0);
        generator.health = kDefaultHealth;
        generator.attackforce = command.Take("attack").value_or(kDefaultAttack).Int();
        generator.attackDistance = kDefaultAttackDistance;
        TakeDrop(command, site.pool, generator);
        SetFields(generator, command);
        // Checked after SetFields, which can replace both values.
        if (generator.maxNum < 1 || generator.health <= 0) Reject("'count' and 'health' must be above 0");
    }

    void AddSimpleGenerator(Command& command) {
        trigger.useSimpleMonsterGenerator = true;
        Imply(kStartSpawns);
        SimpleMonsterGeneratorInfoData& generator = trigger.smgInfoDatas.emplace_back();
        const Value name = command.Next("a template's name");
        // The verb decides which pool list the name is looked up in: monsters for `spawn`,
        // obstacles for `spawnObstacle`.
        generator.isMonster = command.Verb() == "spawn";
        generator.isObstacle = !generator.isMonster;
        if (generator.isMonster) generator.MonsterID = site.pool.Id(PoolList::Monsters, name);
        if (generator.isObstacle) generator.ObstacleID = site.pool.Id(PoolList::Obstacles, name);
        FillGenerator(command, generator);
    }

    void AddWave(Command& command) {
        trigger.useMonsterGeneratorManager = true;
        Imply(kStartWaves);
        // The reference is used throughout the block, whose commands append to the wave and to
        // other lists but not to this one.
        MonsterGeneratorConfigInfoData& wave = trigger.mgCfgs.emplace_back();
        wave.interval = kWavePause;
        SetFields(wave, command);
        command.RunBlock(command.Origin(), [&](Command& child) {
            if (child.Verb() == "spawn") return AddWaveGenerator(child, wave.generators.emplace_back());
            if (child.Verb() != "then") return SetOrAdd(wave, child);
            // The current wave is the last in the list, so its size is the wave's number, from 1.
            // Each `then` block starts again at time 0.
            RunQueue(child, {trigger.afterWaveDefenseEcfgs, static_cast<int>(trigger.mgCfgs.size())});
        });
        // Only a boss fight may do without generators.
        if (wave.generators.empty() && !wave.isBossFight) Reject("a wave needs a 'spawn'");
    }

    void AddWaveGenerator(Command& command, MonsterGeneratorInfoData& generator) {
        generator.MonsterID = site.pool.Id(PoolList::Monsters, command.Next("a template's name"));
        if (const std::optional<Value> effect = command.Take("effect")) {
            generator.showEffectID = site.pool.Id(PoolList::Effects, *effect);
            // Set before FillGenerator applies the written fields, so a statement can still choose
            // another size.
            generator.showEffectSize = 1;
        }
        FillGenerator(command, generator);
    }

    void SetShooting(Command& command) {
        trigger.useChangeShootAttri = true;
        Imply(kChangeShooting);
        if (const std::optional<Value> type = command.Take("type")) {
            // The type and the bullet each have their own flag, so a statement can change one and
            // leave the other alone.
            trigger.changeShootType = true;
            SetField(trigger, {"shootType", *type});
        }
        if (const std::optional<Value> bullet = command.Take("bullet")) {
            trigger.useTempBullet = true;
            trigger.BulletID = site.pool.Id(PoolList::Bullets, *bullet);
            trigger.bulletNumber = 1;
            trigger.bulletOffsets = "0";
        }
        SetFields(trigger, command);
        // Damage and rate get no default here, so they are required, but only when a temporary
        // bullet is in use.
        if (trigger.useTempBullet && (trigger.bulletDamage <= 0 || trigger.shootRate <= 0)) {
            Reject("a bullet needs its 'bulletDamage' and 'shootRate'");
        }
    }

    void SetFork(Command& command) {
        trigger.useRoadChooser = true;
        Imply(kOfferFork);
        Spot end = placement.spot;
        // The fork lies at the end of the trigger's track, in the middle of the road, wherever on
        // that track the trigger stands.
        end.at = site.road.Track(end.track).Length();
        end.side = end.lift = 0;
        const Pose endPose = placement.pose.ToLocal(site.road.PoseAt(end));
        // Writes the position and angles of one branch relative to the road's end, even when the
        // branch is absent; the returned flag tells whether it was written. The hand mirrors the
        // turn, so the default of 90 becomes -90 on the left.
        const auto branch = [&](std::string_view key, float hand, Vec3& position, Vec3& degrees) {
            const std::optional<Value> offset = command.Take(key);
            position = endPose.position + endPose.rotation * offset.value_or(0.0).Vector();
            const float turn = command.Float(fmt::format("{}Turn", key), 90);
            degrees = (endPose.rotation * Quat::Euler(0, hand * turn, 0)).EulerAngles();
            return offset.has_value();
        };
        trigger.RC_EndLocalPos = endPose.position;
        trigger.useLeftRoad = branch("left", -1, trigger.RC_LeftLocalPos, trigger.RC_LeftLocalRot);
        trigger.useRightRoad = branch("right", 1, trigger.RC_RightLocalPos, trigger.RC_RightLocalRot);
        trigger.useCurRoad = command.Flag("straight");
        trigger.RC_EndName = "End";
        trigger.RC_LeftName = "Left";
        trigger.RC_RightName = "Right";
        SetFields(trigger, command);
        // Comes after SetFields, so setting useLeftRoad or useRightRoad as a field also satisfies
        // it. A lone `straight` does not.
        if (!trigger.useLeftRoad && !trigger.useRightRoad) Reject("a fork needs left= or right=");
    }

    void FinishStep(Step& step) {
        const auto require = [](bool condition, std::string_view what) {
            if (!condition) Reject("a step of this trigger needs {}", what);
        };
        // Runs from Finish, when the whole block has been read, so the flags and lists tested here
        // are complete. Kinds that are not listed need nothing else.
        switch (step.executeType) {
            case kUseCamera:
                return require(std::ranges::count(trigger.changeCameraData, step.cameraName,
                                                  &ChangeCameraAttriInfoData::configName) > 0,
                               fmt::format("a 'camera {}'", step.cameraName.c_str()));
            case kChangeShooting:
                return require(trigger.useChangeShootAttri, "a 'shooting'");
            case kStartSpawns:
                return require(trigger.useSimpleMonsterGenerator, "a 'spawn'");
            case kStartWaves:
                return require(trigger.useMonsterGeneratorManager, "a 'wave'");
            case kOfferFork:
                return require(trigger.useRoadChooser, "a 'fork'");
            case kKillTargets:
                return require(step.TargetNum > 0, "a count above 0");
            case kCameraShow:
                return LinkCameraPath(step);
            case kShowPlan:
                // Only ever raises the number, since all triggers built on this site share it:
                // steps that show plans 2, 5 and 3 leave it at 5.
                site.plansNeeded = std::max(site.plansNeeded, step.obstacleID);
                return require(step.obstacleID > 0, "a plan's number, from 1");
            case kSwitchTrack:
                // The track itself is not used here; the step only needs the lookup to accept its
                // number.
                site.road.Track(step.ID);
                return;
        }
    }

    void LinkCameraPath(Step& step) {
        // A pathID written in the description is kept, and the path's name is then not looked up.
        if (step.pathID > 0) return;
        const int kind = RequirePath(step.cameraName).MoveType;
        if (kind != kTwoPoints && kind != kSpline && kind != kPolyline && kind != kCameraSpline) {
            Reject("the camera cannot follow the path '{}'", step.cameraName.c_str());
        }
        trigger.camPathNames.push_back(step.cameraName);
        // The id is the place of the name just added, from 1. Two steps that show the same path
        // get an entry each.
        step.pathID = static_cast<int>(trigger.camPathNames.size());
    }

    /// The run remembers one game mode to return to, so a second stop inside a battle would strand the hero.
    void CheckStops() const {
        if (!trigger.useMonsterGeneratorManager) {
            if (!trigger.afterDefenseEcfgs.empty()) Reject("'afterwards' runs only after waves");
            return;
        }
        // An implied start satisfies this. One written only in `afterwards` or `then` suppresses
        // the implied one and leaves the main list with none, which is refused.
        if (std::ranges::count(trigger.ecfgs, kStartWaves, &Step::executeType) != 1) {
            Reject("waves stop the hero, so the main steps must start them, once");
        }
        // `afterwards` is left out because its steps run when the waves are over. A fork in a
        // trigger with waves therefore needs its offerFork written there, or the implied one lands
        // in the main list and is refused.
        for (const StoredArray<Step>* steps : {&trigger.ecfgs, &trigger.afterWaveDefenseEcfgs}) {
            for (StepNumber stop : {kOfferFork, kKillTargets, kCameraShow, kStop}) {
                if (std::ranges::count(*steps, stop, &Step::executeType) > 0) {
                    Reject("a fork, 'killTargets', 'cameraShow' or 'stop' cannot run during waves");
                }
            }
        }
    }

    Site& site;
    // Held by reference, so the placement must outlive the builder.
    const Placement& placement;
    ObstacleTriggerInfoData& trigger;
    Queue main;
    // Maps a step's number to its start time. Being ordered, it adds missing steps by ascending
    // number.
    std::map<int, float> impliedSteps;
};

}  // namespace

void BuildTrigger(Command& command, Site& site, const Placement& placement, ObstacleTriggerInfoData& trigger) {
    TriggerBuilder builder(site, placement, trigger);
    // Applied before the block, so a child that sets the same field has the last word.
    SetFields(trigger, command);
    // What the trigger places counts from the middle of the road, wherever its own box lies.
    Spot origin = placement.spot;
    origin.side = origin.lift = 0;
    command.RunBlock(origin, [&](Command& child) { builder.Handle(child); });
    // Must follow the whole block, since it resolves names that any child may have declared.
    builder.Finish();
}

}  // namespace lumenar::roads
