// The built-in actions that show, move, turn and measure nodes. One whose node is none does nothing.
#include "engine/graph/GraphAction.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

class ActivateAction : public GraphAction {
public:
    static void Describe(Type<ActivateAction>& type) {
        type.Field("on", &ActivateAction::on).Field("active", &ActivateAction::active).Field("untilExit", &ActivateAction::untilExit);
    }

private:
    void OnEnter() override {
        Finish();
        Switch(active.Get());
    }

    void OnExit() override {
        if (untilExit) Switch(!active.Get());
    }

    void Switch(bool value) const {
        const Ref<Object> target = on.GetOr(Owner());
        if (const Ref<Node> node = target.As<Node>()) node->SetActive(value);
        if (const Ref<Component> component = target.As<Component>()) component->SetEnabled(value);
    }

    Var<Ref<Object>> on;
    Var<bool> active = true;
    bool untilExit = false;
};

class SetParentAction : public GraphAction {
public:
    static void Describe(Type<SetParentAction>& type) {
        type.Field("on", &SetParentAction::on).Field("to", &SetParentAction::to);
    }

private:
    void OnEnter() override {
        Finish();
        if (const Ref<Node> node = NodeOrOwner(on)) node->SetParent(to.Get());
    }

    Var<Ref<Node>> on, to;
};

/// An action between a node and a goal: the node `to`, with `point` as an offset in its directions, or else `point`
/// alone, in the world or, with `local`, in the space of the node's parent.
class GoalAction : public GraphAction {
protected:
    template <class T>
    static Type<T>& DescribeGoal(Type<T>& type) {
        return type.Field("on", &GoalAction::on)
            .Field("to", &GoalAction::to)
            .Field("point", &GoalAction::point)
            .Field("local", &GoalAction::local)
            .Field("flat", &GoalAction::flat);
    }

    Ref<Node> Subject() const { return NodeOrOwner(on); }

    /// In the world; none when the subject or the goal is missing. With `flat`, at the subject's own height.
    std::optional<Vec3> Goal() const {
        const Ref<Node> subject = Subject();
        const Ref<Node> target = to.Get();
        if (!subject || (!target && !to.IsNone())) return std::nullopt;
        Vec3 goal = point.Get();
        if (target) {
            goal = target->Position() + target->TransformDirection(goal);
        } else if (local && subject->Parent()) {
            goal = subject->Parent()->TransformPoint(goal);
        }
        return flat ? goal.WithY(subject->Position().y) : goal;
    }

private:
    Var<Ref<Node>> on, to;
    Var<Vec3> point;
    bool local = false;
    bool flat = false;
};

/// Faces the goal at once or, with a `speed`, closes that share of the angle per second for as long as the state lasts.
class LookAtAction : public GoalAction {
public:
    static void Describe(Type<LookAtAction>& type) {
        DescribeGoal(type).Field("speed", &LookAtAction::speed).Field("if", &LookAtAction::isOn).Field("everyFrame", &LookAtAction::everyFrame);
    }

private:
    void OnEnter() override {
        if (!speed.IsNone()) return;
        Step();
        if (!everyFrame) Finish();
    }

    void Step() override {
        const std::optional<Vec3> goal = Goal();
        if (!goal || !isOn.Get()) return;
        Node& node = *Subject();
        if (*goal == node.Position()) return;
        const Quat facing = Quat::LookRotation(*goal - node.Position());
        node.SetRotation(speed.IsNone() ? facing : Slerp(node.Rotation(), facing, speed.Get() * Delta()));
    }

    Var<float> speed;
    Var<bool> isOn = true;
    bool everyFrame = false;
};

/// Goes to the goal, which may move meanwhile: at a `speed`, or in a number of `seconds`, or else at once.
class MoveAction : public GoalAction {
public:
    static void Describe(Type<MoveAction>& type) {
        DescribeGoal(type).Field("speed", &MoveAction::speed).Field("seconds", &MoveAction::seconds).Field("ease", &MoveAction::ease)
            .Field("within", &MoveAction::within).Field("then", &MoveAction::then);
    }

private:
    void OnEnter() override {
        elapsed = 0;
        if (Subject()) start = Subject()->LocalPosition();
        if (speed.IsNone() && seconds.Get() <= 0) Step();
    }

    void Step() override {
        const std::optional<Vec3> goal = Goal();
        if (goal && !(speed.IsNone() ? MoveByTime(*Subject(), *goal) : MoveBySpeed(*Subject(), *goal))) return;
        Send(then);
        Finish();
    }

    /// These two are true on arrival.
    bool MoveBySpeed(Node& node, Vec3 goal) const {
        const float way = std::max(Distance(node.Position(), goal) - within.Get(), 0.0f);
        const float stride = speed.Get() * Delta();
        node.SetPosition(MoveTowards(node.Position(), goal, std::min(stride, way)));
        return stride >= way;
    }

    bool MoveByTime(Node& node, Vec3 goal) {
        elapsed += Delta();
        const float fraction = seconds.Get() > 0 ? elapsed / seconds.Get() : 1;
        const Vec3 from = node.Parent() ? node.Parent()->TransformPoint(start) : start;
        node.SetPosition(LerpUnclamped(from, goal, Eased(ease, fraction)));
        return fraction >= 1;
    }

    Var<float> speed, seconds, within;
    Ease ease = Ease::Linear;
    GraphEvent then;
    Vec3 start;  ///< local, so that it travels with a moving parent
    float elapsed = 0;
};

/// Stores the distance to the goal, and the goal's position.
class MeasureAction : public GoalAction {
public:
    static void Describe(Type<MeasureAction>& type) {
        DescribeGoal(type).Field("distance", &MeasureAction::distance).Field("position", &MeasureAction::position).Field("everyFrame", &MeasureAction::everyFrame);
    }

private:
    void OnEnter() override {
        Step();
        if (!everyFrame) Finish();
    }

    void Step() override {
        const std::optional<Vec3> goal = Goal();
        distance.Set(goal ? Distance(Subject()->Position(), *goal) : kInfinity);
        if (goal) position.Set(*goal);
    }

    Var<float> distance;
    Var<Vec3> position;
    bool everyFrame = false;
};

/// Moves and turns steadily, per second and along the node's own axes, for as long as the state lasts. A node with a
/// character controller walks.
class DriftAction : public GraphAction {
public:
    static void Describe(Type<DriftAction>& type) {
        type.Field("on", &DriftAction::on).Field("velocity", &DriftAction::velocity).Field("spin", &DriftAction::spin);
    }

private:
    void Step() override {
        const Ref<Node> node = NodeOrOwner(on);
        if (!node) return;
        const Vec3 step = node->TransformDirection(velocity.Get() * Delta());
        const Ref<CharacterController> controller = node->Get<CharacterController>();
        controller ? controller->Move(step) : node->Translate(step, Space::World);
        node->Rotate(spin.Get() * Delta());
    }

    Var<Ref<Node>> on;
    Var<Vec3> velocity, spin;
};

/// Copies a template to where a node is, and destroys the copy after `seconds`, if given.
class SpawnAction : public GraphAction {
public:
    static void Describe(Type<SpawnAction>& type) {
        type.Field("template", &SpawnAction::original).Field("at", &SpawnAction::at).Field("attach", &SpawnAction::attach).Field("seconds", &SpawnAction::seconds).Field("store", &SpawnAction::store);
    }

private:
    void OnEnter() override {
        Finish();
        const Ref<Node> place = NodeOrOwner(at);
        if (!place || !original.Get()) return;
        const Ref<Node> copy = Instantiate(original.Get(), place->Position(), place->Rotation(), attach ? place : nullptr);
        if (copy && !seconds.IsNone()) copy->Destroy(seconds.Get());
        store.Set(copy);
    }

    Var<Ref<Node>> original, at, store;
    Var<float> seconds;
    bool attach = false;
};

const RegisterAction<ActivateAction> kActivate("Activate");
const RegisterAction<SetParentAction> kSetParent("SetParent");
const RegisterAction<LookAtAction> kLookAt("LookAt");
const RegisterAction<MoveAction> kMove("Move");
const RegisterAction<MeasureAction> kMeasure("Measure");
const RegisterAction<DriftAction> kDrift("Drift");
const RegisterAction<SpawnAction> kSpawn("Spawn");

}  // namespace
}  // namespace engine
