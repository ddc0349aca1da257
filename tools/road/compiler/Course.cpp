/*
 * Lays a track as a chain of chunks and answers where a spot on it lies. Handle reads a step, and
 * Lay or LayPoints turns it into waypoints in the chunk's own frame. Append then places the chunk
 * after the last one, checks its interpolated rows and adds them to the running points and
 * distances, which PoseAt searches. Each step starts from the cross-section the previous one ended
 * with, so the order of calls shapes the road.
 */
#include "road/compiler/Course.h"

#include "road/compiler/Fields.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar::roads {
namespace {

using engine::kDegToRad;

// In degrees. Lay splits a longer bend evenly: 200 degrees become 3 chunks of about 66.7.
constexpr float kMaxChunkTurn = 90;
// In degrees between neighbouring waypoints: a chunk that turns by 90 gets 6 spans, so 7
// waypoints.
constexpr float kMaxSpanTurn = 15;
/// A straight leg turns at least this much at its corner, so that the mitre's rows keep apart.
constexpr float kMinCornerTurn = 12;
constexpr float kMaxLength = 5000;
/// The floor is painted red where its rows are closer than this, or turn further from the chunk's own line.
constexpr float kMinRowGap = 0.5f;
constexpr float kMaxRowAngle = 75;
// Compared with degrees in AlongArc, and squared against a cosine in LayPoints.
constexpr float kTolerance = 1e-3f;

TrackWaypoint Posed(TrackWaypoint section, Vec3 position, Quat rotation) {
    section.position = position;
    section.rotation = rotation;
    return section;
}

// Blends widths, heights, segments and colours; the other fields stay as `from` has them, even at
// t = 1.
TrackWaypoint BlendSections(TrackWaypoint from, const TrackWaypoint& to, float t) {
    from.halfWidth = Lerp(from.halfWidth, to.halfWidth, t);
    from.height = Lerp(from.height, to.height, t);
    from.leftSegment = Lerp(from.leftSegment, to.leftSegment, t);
    from.rightSegment = Lerp(from.rightSegment, to.rightSegment, t);
    from.trackColor = Color32::From(Lerp(from.trackColor.ToColor(), to.trackColor.ToColor(), t));
    from.sidewallColor = Color32::From(Lerp(from.sidewallColor.ToColor(), to.sidewallColor.ToColor(), t));
    return from;
}

/// The point `length` along a level arc that turns by `degrees` on the way.
Vec3 AlongArc(float length, float degrees) {
    // The radius below is length / angle, which has no finite value for a straight step. For 100
    // along 90 degrees it is about 63.7, and the arc ends at (63.7, 0, 63.7).
    if (std::abs(degrees) < kTolerance) return {0, 0, length};
    const float angle = degrees * kDegToRad;
    return Vec3(1 - std::cos(angle), 0, std::sin(angle)) * (length / angle);
}

/// Beside the road the surface goes on at the height of its edge.
Vec3 OnSurface(const TrackWaypoint& point, float side) {
    // With a halfWidth of 5, a side of 7 takes the surface point at 5 and goes 2 further out on
    // the level, so a banked edge is not prolonged at its tilt.
    const float inside = Clamp(side, -point.halfWidth, point.halfWidth);
    const Vec3 outward = (point.rotation * Vec3::Right()).WithY(0).Normalized();
    return point.GetTrackPosition(inside) + outward * (side - inside);
}

/// Straight legs that turn at their corners, the first along the road as it comes and the last along it as it goes.
/// Each waypoint faces the way its leg came, which is where the straight interpolator mitres its corner.
std::vector<TrackWaypoint> Legs(const TrackWaypoint& start, const TrackWaypoint& section, float length, float degrees,
                                Vec3 offset) {
    // Rounding down keeps the corners at 12 degrees or more for a bend that has as much: 30
    // degrees give 2 corners of 15, hence 3 legs.
    const int corners = std::max(1, static_cast<int>(std::abs(degrees) / kMinCornerTurn));
    const int legs = corners + 1;
    const float corner = degrees / corners;
    std::vector<TrackWaypoint> waypoints{Posed(start, {}, {})};
    Vec3 position;
    for (int leg = 0; leg < legs; ++leg) {
        const float from = static_cast<float>(leg) / legs, to = static_cast<float>(leg + 1) / legs;
        // The eased shares of the offset add up to the whole of it over the legs, since each one
        // begins where the last ended.
        position += Quat::Euler(0, corner * leg, 0) * Vec3(0, 0, length / legs) +
                    offset * (engine::SmoothStep(0, 1, to) - engine::SmoothStep(0, 1, from));
        waypoints.push_back(Posed(BlendSections(start, section, to), position, Quat::Euler(0, corner * leg, 0)));
    }
    return waypoints;
}

}  // namespace

// Returns false for a verb it does not know, and leaves the error to the caller.
bool Course::Handle(Command& command) {
    const std::string& verb = command.Verb();
    const float hand = command.Origin().Hand();
    if (verb == "style") {
        style = StyleWith(command);
        // The result is dropped: this call makes a bad style fail at its own statement instead of
        // at the next step.
        MakeLook(style);
    } else if (verb == "straight") {
        Lay(command, command.Next("a length").Float(), 0, {});
    } else if (verb == "bend") {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated, and the angle comes before the length.
        const float degrees = hand * command.Next("an angle and a length").Float();
        Lay(command, command.Next("a length after its angle").Float(), degrees, {});
    } else if (verb == "slope" || verb == "shift") {
        // Only the sideways direction follows the hand; a mirrored slope still climbs.
        const Vec3 direction = verb == "slope" ? Vec3::Up() : Vec3::Right() * hand;
        const Vec3 offset = direction * command.Next("an amount and a length").Float();
        Lay(command, command.Next("a length after its amount").Float(), 0, offset);
    } else if (verb == "chunk") {
        LayPoints(command);
    } else {
        return false;
    }
    return true;
}

// The step's own arguments come after the style's, so they win when MakeLook applies them in
// order. The stored style is unchanged unless the caller assigns the result.
std::vector<Argument> Course::StyleWith(Command& command) const {
    std::vector<Argument> arguments = style;
    for (Argument& argument : command.TakeRest()) arguments.push_back(std::move(argument));
    return arguments;
}

// Makes a new chunk on each call, which matters because Append fills that chunk in and keeps it.
Course::Look Course::MakeLook(const std::vector<Argument>& arguments) {
    Look look{std::make_shared<TrackChunk>(), TrackWaypointFactory::SetDefaultValues({}),
              TrackMaterial::kDefaultResolution};
    // Set before the arguments, so that a style can replace it.
    SetField(*look.chunk, {"floor", std::string("solid")});
    for (const Argument& argument : arguments) {
        if (argument.key == "resolution") {
            look.resolution = argument.value.Int();
        } else if (HasField(look.section, argument.key)) {
            SetField(look.section, argument);
        } else {
            SetField(*look.chunk, argument);
        }
    }

    TrackWaypoint& section = look.section;
    if (look.resolution < 1 || section.halfWidth <= 0) Reject("'resolution' and 'halfWidth' must be above 0");
    // Both at zero counts as unset: a halfWidth of 6 then gives segments at -3 and 3.
    if (section.leftSegment == Vec2::Zero() && section.rightSegment == Vec2::Zero()) {
        section.rightSegment.x = section.halfWidth / 2;
        section.leftSegment = -section.rightSegment;
    }
    if (section.leftSegment.x >= section.rightSegment.x) Reject("'leftSegment' must lie left of 'rightSegment'");
    return look;
}

void Course::Lay(Command& command, float length, float degrees, Vec3 offset) {
    if (length <= 0 || length > kMaxLength) Reject("a length lies between 0 and {}", kMaxLength);
    if (std::abs(degrees) > 360) Reject("a bend turns by at most 360 degrees");
    offset.y += command.Float("rise", 0);
    // Tests the rise together with the slope or shift, as one vector.
    if (offset.Length() > length) Reject("a step cannot rise or shift by more than its length");
    // Takes the opposite sign to the turn, so left and right bends lean as mirror images. 'rise'
    // and 'bank' are read before StyleWith takes the remaining arguments, which MakeLook treats as
    // fields.
    const float roll = -engine::Sign(degrees) * command.Float("bank", 0);
    const std::vector<Argument> arguments = StyleWith(command);

    const int pieces = std::max(1, engine::CeilToInt(std::abs(degrees) / kMaxChunkTurn));
    const float turn = degrees / pieces;
    const Vec3 pieceOffset = offset / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
        // Needed once per piece, as pieces must not share a chunk. A new width is reached within
        // the first piece; the later ones start from it.
        const Look look = MakeLook(arguments);
        // The game joins chunks as they are, so a new width or colour is reached over the step, without a seam.
        const TrackWaypoint start = lastPlaced ? lastPlaced->LastWaypoint().Clone() : look.section;
        const bool isArc = look.chunk->waypointInterpolatorType == WaypointInterpolatorType::圆弧曲线;
        if (look.chunk->waypointInterpolatorType == WaypointInterpolatorType::直线 && turn != 0) {
            if (roll != 0) Reject("a bend of straight legs cannot bank");
            Append(look, Legs(start, look.section, length / pieces, turn, pieceOffset));
            continue;
        }
        // An arc gets exactly three waypoints. A bank needs at least two spans, because the roll
        // is zero at both ends and needs a waypoint between them to show.
        const int spans = isArc ? 2 : std::max(roll == 0 ? 1 : 2, engine::CeilToInt(std::abs(turn) / kMaxSpanTurn));

        std::vector<TrackWaypoint> waypoints;
        for (int i = 0; i <= spans; ++i) {
            const float t = static_cast<float>(i) / spans;
            // The offset is eased in and out, so that both ends of the chunk are level and in line.
            const Vec3 position = AlongArc(length / pieces * t, turn * t) + pieceOffset * engine::SmoothStep(0, 1, t);
            // This is the derivative of the position above by t, with 6t(1 - t) from the easing. A
            // piece 100 long that rises by 10 heads along (0, 15, 100) at its middle, and level at
            // both ends.
            const Vec3 heading =
                Quat::Euler(0, turn * t, 0) * Vec3(0, 0, length / pieces) + pieceOffset * (6 * t * (1 - t));
            const Quat bank = Quat::Euler(0, 0, i == 0 || i == spans ? 0 : roll);
            waypoints.push_back(
                Posed(BlendSections(start, look.section, t), position, Quat::LookRotation(heading) * bank));
        }
        Append(look, std::move(waypoints));
    }
}

void Course::LayPoints(Command& command) {
    const Look look = MakeLook(StyleWith(command));
    const TrackWaypoint start = lastPlaced ? lastPlaced->LastWaypoint().Clone() : look.section;
    // The first waypoint is the chunk's origin; the points are given in that frame, not relative
    // to one another.
    std::vector<TrackWaypoint> waypoints = {Posed(start, {}, {})};
    command.RunBlock(command.Origin(), [&](Command& point) {
        if (point.Verb() != "point") Reject("a chunk holds only 'point' statements");
        const float hand = point.Origin().Hand();
        // Mirroring flips x, turn and roll, while height and pitch stay as they are.
        const Vec3 position = Scale(point.Next("a position").Vector(), {hand, 1, 1});
        const Vec3 degrees(point.Float("pitch", 0), hand * point.Float("turn", 0), hand * point.Float("roll", 0));
        // Fields on a point override the chunk's section for that point alone.
        SetFields(waypoints.emplace_back(Posed(look.section, position, Quat::Euler(degrees))), point);
    });
    if (waypoints.size() < 2) Reject("a chunk needs a point");
    // A turn leaves the up vector's y at 1, so only pitch and roll lower it. The limit lets
    // through a tilt of about 0.08 degrees.
    if ((waypoints.back().rotation * Vec3::Up()).y < 1 - kTolerance * kTolerance) {
        Reject("a chunk must end without pitch or roll");
    }
    Append(look, std::move(waypoints));
}

// Works with two chunks: look.chunk keeps the plain configuration for the segment, while its clone
// is initialized and interpolated. The clone stays in lastPlaced for the next step to join.
void Course::Append(const Look& look, std::vector<TrackWaypoint> waypoints) {
    look.chunk->waypoints = std::make_shared<std::vector<TrackWaypoint>>(std::move(waypoints));
    const std::shared_ptr<TrackChunk> placed = look.chunk->CloneConfiguration();
    placed->InitPosition(lastPlaced.get());
    placed->Init(look.resolution, isUpright);
    CheckRows(placed->interpolatedWaypoints);

    // A later chunk's first row repeats the last row before it, and would add a stretch of zero
    // length in which PoseAt finds no direction.
    for (const TrackWaypoint& row : std::span(placed->interpolatedWaypoints).subspan(lastPlaced ? 1 : 0)) {
        const TrackWaypoint point = row.Transformed(placed->position, placed->rotation);
        // Sums straight distances between rows, so points and distances stay the same size and
        // index.
        distances.push_back(points.empty() ? 0 : distances.back() + Distance(points.back().position, point.position));
        points.push_back(point);
    }
    look.chunk->position = placed->position;
    look.chunk->rotation = placed->rotation;
    chunks.push_back(look.chunk);
    lastPlaced = placed;
}

void Course::CheckRows(const std::vector<TrackWaypoint>& rows) const {
    if (rows.size() < 2) Reject("this gives no road; an arc needs exactly three points that are not in line");
    // Rows are compared without height, so a steep slope counts by its level extent. A round 90
    // degree bend starts and ends about 45 degrees off this line, well within the limit.
    const Vec3 line = (rows.back().position - rows.front().position).WithY(0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Vec3 step = (rows[i].position - rows[i - 1].position).WithY(0);
        // Written as a negated test so that a NaN length is rejected too.
        if (!(step.Length() >= kMinRowGap)) Reject("the floor's rows would lie closer than {}", kMinRowGap);
        if (Angle(step, line) > kMaxRowAngle) Reject("the road would fold back here: make the step longer or split it");
    }
}

Pose Course::PoseAt(Spot spot) const {
    const float inside = Clamp(spot.at, 0, Length());
    // Leaving out the first and last entries keeps index between 1 and the last row, so both
    // neighbours exist even at distance 0 or at the very end.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, inside);
    const std::size_t index = after - distances.begin();
    const TrackWaypoint &from = points[index - 1], &to = points[index];
    const float t = engine::InverseLerp(distances[index - 1], distances[index], inside);

    const Quat blended = Lerp(from.rotation, to.rotation, t);
    // Off either end the road goes on straight along the end row's own heading; on it, the
    // direction runs from row to row.
    const Vec3 forward = inside == spot.at ? to.position - from.position : blended * Vec3::Forward();
    const Quat rotation = Quat::LookRotation(forward, blended * Vec3::Up());
    const Vec3 surface = Lerp(OnSurface(from, spot.side), OnSurface(to, spot.side), t);
    // The lift goes straight up in the world, not along a banked road's normal.
    return {surface + rotation * Vec3(0, 0, spot.at - inside) + Vec3::Up() * spot.lift, rotation};
}

// Numbers start at 1, so track 1 is the one at index 0.
const Course& Road::Track(int number) const {
    if (number < 1 || number > std::ssize(tracks)) Reject("the segment has no track {}", number);
    return tracks[number - 1];
}

Pose Road::PoseOnRoad(Spot spot) const {
    // Curves make a track's length differ a little from the sum of its steps.
    constexpr float kSlack = 1;
    const float length = Track(spot.track).Length();
    // On a track 99.7 long, 100.5 passes and PoseAt extends the road to it, while 100.8 is
    // rejected.
    if (spot.at < -kSlack || spot.at > length + kSlack) {
        Reject("distance {:.1f} is off the road, which is {:.1f} long", spot.at, length);
    }
    return PoseAt(spot);
}

}  // namespace lumenar::roads
