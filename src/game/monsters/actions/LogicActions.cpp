// Graph actions that compare, create, and make the calls of a boss that take two arguments.
#include "engine/graph/GraphAction.h"
#include "game/monsters/control/MonsterControl.h"

namespace lumenar {
namespace {

using engine::GraphAction, engine::GraphEvent, engine::RegisterAction, engine::Var;

enum class FloatsCompareResultType { equal, lessThan, greaterThan, greaterequal, lessequal };

// One comparison of a FloatsCompare. The operands are read at each call, so changes to the graph's
// variables count from the next test on.
struct FloatsComparePart {
    static void Describe(Type<FloatsComparePart>& type);

    Var<float> float1, float2, tolerance;
    FloatsCompareResultType resultType = FloatsCompareResultType::equal;

    bool Holds() const {
        const float first = float1.Get(), second = float2.Get();
        switch (resultType) {
            // The tolerance applies to this case alone, and its edge counts as equal: 1 and 1.5
            // match with a tolerance of 0.5. At 0 only identical values match.
            case FloatsCompareResultType::equal: return std::abs(first - second) <= tolerance.Get();
            case FloatsCompareResultType::lessThan: return first < second;
            case FloatsCompareResultType::greaterThan: return first > second;
            case FloatsCompareResultType::greaterequal: return first >= second;
            case FloatsCompareResultType::lessequal: return first <= second;
        }
        // Reached only if resultType holds a number outside the enum; such a comparison does not
        // hold.
        return false;
    }
};

void FloatsComparePart::Describe(Type<FloatsComparePart>& type) {
    type.Field("float1", &FloatsComparePart::float1)
        .Field("float2", &FloatsComparePart::float2)
        .Field("tolerance", &FloatsComparePart::tolerance)
        .Field("resultType", &FloatsComparePart::resultType);
}

/// Sends `trueEvent` when all its comparisons hold, else `falseEvent`.
class FloatsCompare : public GraphAction {
public:
    static void Describe(Type<FloatsCompare>& type);

private:
    void OnEnter() override {
        DoCompare();
        // An empty list finishes even with everyFrame set, after a single trueEvent, because
        // all_of holds for an empty range.
        if (!everyFrame || compareParts.empty()) Finish();
    }
    // With everyFrame an event goes out on each step, not just when the result changes.
    void Step() override { DoCompare(); }
    // Stops at the first comparison that fails, so the later ones are not evaluated in that pass.
    void DoCompare() const { Send(std::ranges::all_of(compareParts, &FloatsComparePart::Holds) ? trueEvent : falseEvent); }

    std::vector<FloatsComparePart> compareParts;
    GraphEvent trueEvent, falseEvent;
    bool everyFrame = false;
};

void FloatsCompare::Describe(Type<FloatsCompare>& type) {
    type.Field("compareParts", &FloatsCompare::compareParts)
        .Field("trueEvent", &FloatsCompare::trueEvent)
        .Field("falseEvent", &FloatsCompare::falseEvent)
        .Field("everyFrame", &FloatsCompare::everyFrame);
}

/// Makes a random number of copies of a template, and does not keep them. Without a template it does nothing, and does
/// not finish.
class CreateObjects : public GraphAction {
public:
    static void Describe(Type<CreateObjects>& type);

private:
    void OnEnter() override {
        if (!gameObject.Get()) return;
        const Ref<Node> point = spawnPoint.Get();
        // With a spawn point, position is an offset along the world's axes, not turned with the
        // point: a point at (1, 0, 2) and a position of (0, 3, 0) give (1, 3, 2). Without one, it
        // is the place itself.
        const Vec3 place = (point ? point->Position() : Vec3::Zero()) + position.Get();
        // A rotation set in the graph replaces the spawn point's; the two are not added up. The
        // point's own is used only while rotation is left unset.
        const Quat turn = point && rotation.IsNone() ? point->Rotation() : Quat::Euler(rotation.Get());
        // A least of 2 and a most of 5 give 2, 3 or 4 copies. The network flag skips the draw and
        // makes exactly one.
        const int count = networkInstantiate.Get() ? 1 : Random::Int(createMinCount.Get(), createMaxCount.Get());
        // A count of 0 or less makes nothing, and the action still finishes.
        for (int i = 0; i < count; ++i) Instantiate(gameObject.Get(), place, turn);
        Finish();
    }

    Var<Ref<Node>> gameObject, spawnPoint;
    Var<Vec3> position, rotation;
    Var<int> createMinCount = 1;
    Var<int> createMaxCount = 1;  ///< not reached, unless it equals the least
    /// One copy for every player of the group, which in this game is the only player.
    Var<bool> networkInstantiate = false;
    Var<int> networkGroup = 0;
};

void CreateObjects::Describe(Type<CreateObjects>& type) {
    type.Field("gameObject", &CreateObjects::gameObject)
        .Field("spawnPoint", &CreateObjects::spawnPoint)
        .Field("position", &CreateObjects::position)
        .Field("rotation", &CreateObjects::rotation)
        .Field("createMinCount", &CreateObjects::createMinCount)
        .Field("createMaxCount", &CreateObjects::createMaxCount)
        .Field("networkInstantiate", &CreateObjects::networkInstantiate)
        .Field("networkGroup", &CreateObjects::networkGroup);
}

// Hands its two values to the boss's MonsterControl. The node that owns the graph must carry one,
// as the result of the lookup is used unchecked.
class ShowRandomWeakPoints : public GraphAction {
public:
    static void Describe(Type<ShowRandomWeakPoints>& type);

private:
    void OnEnter() override {
        // Finishing comes first, so the action is already done whatever the boss's call sets off.
        Finish();
        Owner()->Get<MonsterControl>()->ShowRandomWeakPoints(num.Get(), changeColorTime.Get());
    }

    Var<int> num = 1;
    Var<float> changeColorTime;
};

void ShowRandomWeakPoints::Describe(Type<ShowRandomWeakPoints>& type) {
    type.Field("num", &ShowRandomWeakPoints::num)
        .Field("changeColorTime", &ShowRandomWeakPoints::changeColorTime);
}

// Ends the game through the owner's MonsterControl, which must be present here too. The delay is
// passed on and not waited for, so the action itself is over on entry.
class GameFinish : public GraphAction {
public:
    static void Describe(Type<GameFinish>& type);

private:
    void OnEnter() override {
        Finish();
        Owner()->Get<MonsterControl>()->GameFinish(delay.Get(), DontShowFinishCG.Get());
    }

    Var<float> delay;
    Var<bool> DontShowFinishCG;
};

void GameFinish::Describe(Type<GameFinish>& type) {
    type.Field("delay", &GameFinish::delay)
        .Field("DontShowFinishCG", &GameFinish::DontShowFinishCG);
}

// The registrations happen as these constants are constructed, so no other code here has to call
// them.
const RegisterAction<FloatsCompare> kFloatsCompare("FloatsCompare");
const RegisterAction<CreateObjects> kCreateObjects("CreateObjects");
const RegisterAction<ShowRandomWeakPoints> kShowRandomWeakPoints("ShowRandomWeakPoints");
const RegisterAction<GameFinish> kGameFinish("GameFinish");

}  // namespace
}  // namespace lumenar
