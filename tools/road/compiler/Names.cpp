/*
 * Translates the words of a script into the numbers, keys and enumerators that records store, by
 * way of three constant tables. NumberOfName finds its list by the stored key, so a short key has
 * to pass through StoredKey first. The key and enumerator lookups hand back a name that they don't
 * know, while NumberOfName rejects an unknown word for a field that has a list.
 */
#include "road/compiler/Names.h"

#include <map>

namespace lumenar::roads {
namespace {

using Table = std::map<std::string_view, std::string_view>;

// A word's position is its number, so the order must match MoveKind: `spline` is at 3, as kSpline
// is. The same holds for the next list and Activation.
constexpr std::string_view kMoveKinds = "still twoPoints floating spline chase circle polyline cameraSpline";
constexpr std::string_view kActivations = "atOnce distance touch obstacle";

/// For each field, its names in the order of their numbers from 0; "-" fills a gap.
const Table kNamesOfNumbers = {
    {"moveType", kMoveKinds},
    {"MoveType", kMoveKinds},
    {"activeType", kActivations},
    {"ActiveType", kActivations},
    {"moveActiveType", kActivations},
    {"localMoveType", "hero parent"},
    {"RotType", "alongPath byNodes fixed"},
    {"rotateType", "x y z"},
    {"cpexMotionType", "none wait"},
    {"wrapMode", "default once loop - pingPong - - - clampForever"},
    {"triggerResult", "hurt spawn - knockAway boost bounce carry - ram"},
    {"aiType", "ignore normal prop"},
    {"dropType", "none pickup prop monster"},
    {"shootType", "single barrage rotating"},
    {"spawnGroupTriggerType", "planDistance ownDistance touch"},
    {"spawnGroupShowType", "together inTurn"},
    {"swipeDir", "up down left right"},
    {"gesture", "left right up down tap tip none"},
    {"shootTutorialStep", "tap skill weapon"},
    {"aniType",
     "turnLeft turnRight jump highJump roll hurt dead revive speedChange rise fall skill petIdle idle needPet victory "
     "failure hitEnemy rollLoop retractSupport extendSupport turn runToIdle boardTank faceBack faceForward hover"},
    {"trackMeshGenerator", "- solid - empty water"},
    {"roadShoulderMeshGenerator", "- on"},
    {"sidewallMeshGenerator", "- wall cave empty hill"},
    {"extraSidewallMeshGenerator", "- on"},
    {"waypointModifier", "- on"},
};

// The right-hand side is the key used in the table above. `contact=bounce` thus becomes
// `triggerResult`, where `bounce` is at 5, the value of kBounce.
const Table kShortKeys = {
    {"material", "trackType"},
    {"curve", "waypointInterpolatorType"},
    {"spline", "useSpline"},
    {"floor", "trackMeshGenerator"},
    {"walls", "sidewallMeshGenerator"},
    {"shoulders", "roadShoulderMeshGenerator"},
    {"caveLight", "waypointModifier"},
    {"bigCave", "extraSidewallMeshGenerator"},
    {"contact", "triggerResult"},
    {"chance", "showRate"},
};

// SetField passes the right-hand texts to the field's enumerator setter, so they must stay exactly
// as the game data spells them.
const Table kEnumerators = {
    {"hermite", "三次插值样条曲线"}, {"line", "直线"},
    {"bezier", "贝塞尔曲线"},        {"arc", "圆弧曲线"},
    {"dynamic", "允许动态加载"},     {"static", "仅允许静态加载"},
};

// For an unknown name the result is the caller's own view, valid only as long as the text behind
// it.
std::string_view Translate(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? name : found->second;
}

}  // namespace

int NumberOfName(std::string_view key, const Value& name) {
    const auto table = kNamesOfNumbers.find(key);
    // A number is taken as it is, without a check against the list, so a value that has no name
    // can still be written.
    if (name.IsNumber() || table == kNamesOfNumbers.end()) return name.Int();
    std::vector<std::string> names = engine::Words(table->second);
    const auto found = std::ranges::find(names, name.Text());
    // Gaps count as positions: in `wrapMode`, `pingPong` is 4 and `clampForever` is 8.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    // The gaps may go only now that the search is over, since removing them shifts the positions;
    // the message then lists real names only.
    std::erase(names, "-");
    Reject("'{}' is none of: {}", name.Text(), engine::Join(names, ", "));
}

std::string_view StoredKey(std::string_view name) { return Translate(kShortKeys, name); }

std::string_view StoredEnumerator(std::string_view name) { return Translate(kEnumerators, name); }

}  // namespace lumenar::roads
