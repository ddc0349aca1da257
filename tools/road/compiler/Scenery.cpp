/*
 * Turns the block of a scenery statement into a BuildGroupData. BuildScenery sets the default show
 * distance, lets the statement's fields replace it, and passes the child commands to a
 * SceneryBuilder. Single buildings and rows both end in Build and stand upright, while dead zones,
 * solids, swipes and guides become boxes with colliders that follow the road's pose. Leftover
 * arguments are applied as fields last, so they win over computed values.
 */
#include "road/compiler/Fields.h"
#include "road/compiler/Motion.h"
#include "road/compiler/Plans.h"

namespace lumenar::roads {
namespace {

constexpr float kShowDistance = 300;
constexpr float kRowGap = 20, kRowSide = 12;
/// A dead zone is a slab under a gap, wide enough for a hero who falls at an angle.
constexpr float kPitDepth = 3, kPitWidth = 40, kPitThickness = 2, kReviveMargin = 6;
constexpr Vec3 kLaneBox{Spot::kLaneWidth, 6, 1};
constexpr Vec3 kRoadBox{4 * Spot::kLaneWidth, 6, 1};
constexpr int kBuildingSlides = 0, kBuildingSpins = 1;
constexpr int kSwipeLeft = 2, kSwipeRight = 3;
/// The path time of every guided ride.
constexpr float kGuideDuration = 10;

/// An argument that is one number, or the two ends of a range to draw from.
struct Range {
    float low, high;

    Range(Command& command, std::string_view key, float fallback) {
        // A missing key gives both ends the fallback, so Draw then has a single value to return.
        const std::vector<float> ends = command.Take(key).value_or(fallback).Floats(2);
        low = ends[0];
        high = ends[1];
    }
    float Draw(engine::RandomStream& random) const { return random.Float(low, high); }
};

class SceneryBuilder {
public:
    SceneryBuilder(const Site& site, BuildGroupData& plan) : site(site), plan(plan) {}

    void Handle(Command& command) {
        const std::string& verb = command.Verb();
        if (verb == "building") return AddBuilding(command);
        if (verb == "row") return AddRow(command);
        if (verb == "deadZone") return AddDeadZone(command);
        if (verb == "solid") return AddSolid(command);
        if (verb == "swipe") return AddSwipe(command);
        if (verb == "guide") return AddGuide(command);
        SetOrAdd(plan, command);
    }

private:
    void Build(Command& command, const Value& name, const Placement& placement, const std::vector<Argument>& fields) {
        // Called only for its check of the name; the record stores the name itself and not the id.
        site.pool.Id(PoolList::Buildings, name.Text());
        BuildInfoData& building = plan.buildList.emplace_back();
        building.buildName = name.Text();
        building.localPosition = placement.pose.position;
        building.localRotation = placement.pose.rotation.EulerAngles();
        building.localScale = placement.scale;
        for (const Argument& field : fields) SetField(building, field);
        // AddRow calls this for each of its buildings, so a row's block runs again every time and
        // its `move` or `spin` applies to them all.
        command.RunBlock(placement.spot, [&](Command& child) {
            if (child.Verb() != "move" && child.Verb() != "spin") return SetOrAdd(building, child);
            Animate(child, placement, building.buildCompInfo.emplace());
        });
    }

    void Animate(Command& command, const Placement& placement, BuildComponentInfoData& motion) const {
        // Reads the show distance as it stands now; one set further down in the block does not
        // reach this building.
        motion.activeDis = command.Float("start", plan.ShowDistance);
        if (command.Verb() == "spin") {
            motion.moveType = kBuildingSpins;
            motion.rotateType = NumberOfName("rotateType", command.Next("an axis: x, y or z"));
            // Written in degrees and stored in radians: 90 becomes about 1.57.
            motion.speed = command.Next("degrees a second").Float() * engine::kDegToRad;
        } else {
            const std::optional<Value> to = command.Take("to");
            if (!to) Reject("a building moves by to= only");
            motion.moveType = kBuildingSlides;
            // Offset answers in the building's own axes. Rotating it back gives the displacement
            // in the piece's axes, not a position.
            motion.target = placement.pose.rotation * site.Offset(placement, to->Vector());
            motion.speed = command.Float("speed", 5);
        }
        SetFields(motion, command);
    }

    void AddBuilding(Command& command) {
        const Value name = command.Next("a template's name");
        const Placement placement = site.PlaceUpright(command);
        // TakeRest must come after the name and the placement have been taken, since whatever is
        // left becomes fields of the building.
        Build(command, name, placement, command.TakeRest());
    }

    void AddRow(Command& command) {
        const Value::List names = command.Next("the names of templates").Items();
        const Range side(command, "side", kRowSide), gap(command, "gap", kRowGap), lift(command, "lift", 0);
        const Range turn(command, "turn", 0), scale(command, "scale", 1);
        // The ends of a range may come in either order, hence min and max here. A gap of at least
        // 1 also guarantees that the loop below ends.
        if (std::min(gap.low, gap.high) < 1) Reject("a row's gap is 1 or more");
        if (std::min(scale.low, scale.high) <= 0) Reject("a scale must be above 0");
        const bool onLeft = command.Flag("left"), onRight = command.Flag("right");
        const Spot origin = command.TakeSpot();
        const float from = command.Float("from", 0);
        const float to = command.Float("to", site.road.Track(origin.track).Length() - origin.at);
        // The argument of value_or is evaluated even when a seed is given, so every row counts.
        // Seeding one row therefore leaves the later rows as they were.
        engine::RandomStream random(command.Take("seed").value_or(++rows).Int());
        const std::vector<Argument> fields = command.TakeRest();

        // Even the longest first half gap must fit, so each chosen side gets at least one
        // building. With gap 20 from 0 to 100 they stand at 10, 30, 50, 70 and 90.
        if (from + std::max(gap.low, gap.high) / 2 >= to) Reject("this row is too short for its gap");
        for (const bool isLeft : {true, false}) {
            // One flag limits the row to that side; both flags or none fill both sides.
            if (onLeft != onRight && isLeft != onLeft) continue;
            Spot base = origin;
            // Toggled rather than set, so that left and right trade places when the origin is
            // already mirrored.
            base.isMirrored ^= isLeft;
            // Half a gap at the start keeps the rhythm across the joint of two pieces.
            for (float at = from + gap.Draw(random) / 2; at < to; at += gap.Draw(random)) {
                // All draws share one stream in a fixed order: gap, side, lift, scale, turn, name.
                // Adding or moving a draw changes the layout of every seeded row.
                const Spot spot = base.Moved({side.Draw(random), lift.Draw(random), at});
                Placement placement{spot, site.Upright(spot), Vec3::One() * scale.Draw(random)};
                placement.pose.rotation *= Quat::Euler(0, spot.Hand() * turn.Draw(random), 0);
                Build(command, names[random.Int(0, static_cast<int>(names.size()))], placement, fields);
            }
        }
    }

    /// Places a box that stands on its spot.
    template <class Record>
    Placement PlaceBox(Command& command, Record& record, Vec3 defaultSize) const {
        const Placement placement = site.Place(command);
        Store(placement, record);
        const std::optional<Value> size = command.Take("size");
        record.colliderSize = size ? size->Vector() : defaultSize;
        // The center lies half the height up, so the bottom is level with the spot: a box 6 high
        // is centered at 3.
        record.colliderCenter = {0, record.colliderSize.y / 2, 0};
        return placement;
    }

    void AddDeadZone(Command& command) {
        const float length = command.Next("a length").Float();
        if (length <= 0) Reject("a length must be above 0");
        const Spot start = command.TakeSpot();
        const Spot middle = start.Moved({0, -command.Float("depth", kPitDepth), length / 2});
        const Placement placement{middle, site.road.PoseOnRoad(middle)};
        // Counts from the start of the gap and ignores the start's side and lift. A gap of 10
        // revives the hero 16 past its start, which is 6 beyond its end.
        const Spot revive{.at = start.at + command.Float("revive", length + kReviveMargin), .track = start.track};

        DeadTriggerData& zone = plan.deadZone.emplace_back();
        zone.name = fmt::format("DeadZone{}", plan.deadZone.size());
        Store(placement, zone);
        zone.colliderSize = {command.Float("width", kPitWidth), kPitThickness, length};
        // Puts the top of the slab at the given depth; by default it reaches from 3 to 5 below the
        // start.
        zone.colliderCenter = {0, -kPitThickness / 2, 0};
        zone.resurrectPosition = placement.pose.ToLocal(site.road.PoseOnRoad(revive).position);
        SetFields(zone, command);
    }

    void AddSolid(Command& command) {
        BoxColliderData& box = plan.boxCollider.emplace_back();
        box.name = fmt::format("Solid{}", plan.boxCollider.size());
        PlaceBox(command, box, Vec3::One() * Spot::kLaneWidth);
        SetFields(box, command);
    }

    void AddSwipe(Command& command) {
        RoadChangeData& swipe = plan.roadChange.emplace_back();
        swipe.swipeDir = NumberOfName("swipeDir", command.Next("a direction"));
        const bool isMirrored = PlaceBox(command, swipe, kLaneBox).spot.isMirrored;
        // Subtracting from the sum swaps 2 and 3. Lower directions are not sideways and stay as
        // they are under mirroring.
        if (isMirrored && swipe.swipeDir >= kSwipeLeft) swipe.swipeDir = kSwipeLeft + kSwipeRight - swipe.swipeDir;
        SetFields(swipe, command);
    }

    void AddGuide(Command& command) {
        const std::vector<Vec3> offsets = command.Next("points (side,lift,ahead)").Vectors();
        const float seconds = command.Float("seconds", 2);
        if (seconds <= 0) Reject("'seconds' must be above 0");
        RoadSplineData& guide = plan.roadSpline.emplace_back();
        const Placement placement = PlaceBox(command, guide, kRoadBox);
        // The nodes are stored in unscaled axes, so a scale would not be accounted for.
        if (placement.scale != Vec3::One()) Reject("give a guide a size, not a scale");
        // The ride starts at the guide itself, so three written points make four nodes.
        guide.splineNodesPos.emplace_back();
        for (Vec3 offset : offsets) guide.splineNodesPos.push_back(site.Offset(placement, offset));
        guide.splineNodesRot = std::vector<Quat>(guide.splineNodesPos.size());
        // The path time is fixed, so the speed sets the length of the ride: 2 seconds give a speed
        // of 5.
        guide.speed = kGuideDuration / seconds;
        // The lane nearest to the last point, limited to -1, 0 or 1.
        guide.trackId =
            engine::ClampInt(engine::RoundToInt(placement.spot.Moved(offsets.back()).side / Spot::kLaneWidth), -1, 1);
        SetFields(guide, command);
    }

    const Site& site;
    BuildGroupData& plan;
    int rows = 0;
};

}  // namespace

BuildGroupData BuildScenery(Command& command, const Site& site, const std::vector<Argument>& constants) {
    BuildGroupData plan;
    plan.ShowDistance = kShowDistance;
    SceneryBuilder builder(site, plan);
    const Spot origin = command.TakeSpot();
    SetFields(plan, command);
    command.RunBlock(
        origin, [&](Command& child) { builder.Handle(child); }, constants);
    // Checked after the block, because a child can set the distance too.
    if (plan.ShowDistance <= 0) Reject("'BuildShowDistance' must be above 0");
    FillPlacement(plan);
    return plan;
}

}  // namespace lumenar::roads
