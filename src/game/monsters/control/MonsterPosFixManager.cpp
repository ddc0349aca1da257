/*
 * Spreads attacking monsters around the hero so that their places do not overlap and searched
 * places stay on the screen. A monster is entered with a callback that receives its target. Every
 * few frames the list is cleaned, sorted if distances changed, and walked from the nearest attack
 * distance outwards, each entry avoiding the targets of those before it. An entry that finds no
 * room takes its ideal point for now and tries another distance on a later pass. Removing an entry
 * makes the rest look again, so the gap can be filled.
 */
#include "game/monsters/control/MonsterPosFixManager.h"

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/control/MonsterControl.h"

namespace lumenar {
namespace {

const Register<MonsterPosFixManager> kRegistered;

// Squared units: a monster within about 1.41 of its target counts as arrived.
constexpr float kArrivedSquared = 2;
constexpr float kFreePixelsAtTop = 20;
constexpr float kGuideRadius = 3;

/// Looks for one monster's place on its sphere around the hero, turning away from where it is now.
class PlaceSearch {
public:
    // The hero, the entry and the placed entries are only referred to, so the search must not
    // outlive a change of the list. The direction is copied, and comes from the entry's last
    // target, not from where the monster stands.
    PlaceSearch(const MonsterPosFixManager& settings, const Node& hero, const MonsterPosFixInfo& entry,
                std::span<const MonsterPosFixInfo> placed)
        : step(settings.accuracy),
          spacing(1 - settings.chongdierange),
          hero(hero),
          entry(entry),
          placed(placed),
          size(entry.Size()),
          direction((entry.targetPos - hero.Position()).Normalized()) {}

    Vec3 IdealPoint() const { return PointAt(direction); }

    /// None when the screen has no room at this distance.
    std::optional<Vec3> GetTargetPos() const {
        // Staying in the same direction is preferred. This point is tested for overlap only, not
        // against the screen.
        if (Check(IdealPoint())) return IdealPoint();
        // A zero step would never get round the hero.
        if (!engine::Camera::Main() || step <= 0) return std::nullopt;
        const std::optional<Find> first = ScanSide(1), second = ScanSide(-1);
        if (!first && !second) return std::nullopt;
        if (!first || !second) return (first ? first : second)->point;
        const Vec3 position = entry.mc->monsterTrans->Position();
        // With room on both sides, a flier takes the point nearest to its body and a walker the
        // smaller turn: 10 degrees beats 15. On a tie the second side wins.
        const bool isFirstBetter = entry.mc->isFly ? Distance(first->point, position) < Distance(second->point, position)
                                                   : first->angle < second->angle;
        return (isFirstBetter ? first : second)->point;
    }

private:
    struct Find {
        Vec3 point;
        float angle;
    };

    Vec3 PointAt(Vec3 way) const { return hero.Position() + way * entry.curAttackDistance; }

    bool Check(Vec3 point) const {
        return std::ranges::none_of(placed, [&](const MonsterPosFixInfo& other) {
            // With an overlap setting of 0.2, sizes 2 and 3 need (2 + 3) * 0.8 = 4 units between
            // their centres. The first entry has nothing before it and passes everywhere.
            const float gap = (other.Size() + size) * spacing;
            return (point + entry.offset - other.targetPos - other.offset).SqrLength() < gap * gap;
        });
    }

    bool CheckInScreen(float angle, Vec3 axis, Vec3 edgeDirection, bool checkWidth) const {
        const Vec3 center = PointAt(Quat::AngleAxis(angle, axis) * direction) + entry.offset;
        // Both edges of the monster must fit, not just its centre.
        return std::ranges::all_of(std::array{size, -size}, [&](float reach) {
            const Vec3 pixel = engine::Camera::Main()->WorldToScreen(center + edgeDirection * reach);
            const Vec2 screen = engine::Screen::Size();
            // Behind the camera a point projects mirrored onto the screen, yet the player cannot see it.
            if (pixel.z <= 0) return false;
            return checkWidth ? pixel.x >= 0 && pixel.x <= screen.x : pixel.y >= 0 && pixel.y <= screen.y - kFreePixelsAtTop;
        });
    }

    /// The widest turn about `axis`, to a degree, that keeps the monster on the screen; negative when none does.
    float FindLimit(Vec3 axis, Vec3 edgeDirection, bool checkWidth) const {
        // Halves the range, which supposes that a turn leaving the screen is not followed by a
        // wider one that fits. Starting at 90, a fit continues from 91 and a miss up to 89. If
        // nothing fits, the upper end sinks below 0 and the callers' loops do not run.
        float low = 0, high = 180;
        while (low <= high) {
            const float middle = (low + high) / 2;
            if (CheckInScreen(middle, axis, edgeDirection, checkWidth)) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return high;
    }
    float FindWidthLimit(float side) const { return FindLimit(hero.Up() * side, hero.Right(), true); }
    float FindHeightLimit(Vec3 axis) const { return FindLimit(axis, engine::Camera::Main()->node->Up(), false); }

    // Turns about the hero's up axis in steps and returns the first free place. For a flier every
    // turn also tries heights, but the angle returned is the sideways turn alone.
    std::optional<Find> ScanSide(float side) const {
        const float limit = FindWidthLimit(side);
        for (float angle = 0; angle < limit; angle += step) {
            const Vec3 way = Quat::AngleAxis(angle * side, hero.Up()) * direction;
            if (entry.mc->isFly) {
                // The first side has tried the level places nearest to the middle.
                if (const std::optional<Find> found = ScanHeights(way, side > 0 ? 0 : step)) return Find{found->point, angle};
            } else if (Check(PointAt(way))) {
                return Find{PointAt(way), angle};
            }
        }
        return std::nullopt;
    }

    /// Up to the screen's top, and down to the hero's own level.
    std::optional<Find> ScanHeights(Vec3 way, float firstAngle) const {
        const Vec3 upwards = Cross(way, hero.Up());
        // The height of the direction as an angle: a y of 0.5 allows 30 degrees down. At or below
        // the hero's level it is 0 or less and nothing is tried. The clamp keeps rounding just
        // past 1 from giving no number.
        const float limitDown = std::asin(Clamp(direction.y, -1, 1)) * engine::kRadToDeg;
        const std::optional<Find> above = ScanArc(way, upwards, firstAngle, FindHeightLimit(upwards));
        const std::optional<Find> below = ScanArc(way, -upwards, firstAngle, limitDown);
        return above && (!below || above->angle < below->angle) ? above : below;
    }

    std::optional<Find> ScanArc(Vec3 way, Vec3 axis, float firstAngle, float limit) const {
        for (float turned = 0; turned < limit; turned += step) {
            const Vec3 point = PointAt(Quat::AngleAxis(firstAngle + turned, axis) * way);
            if (Check(point)) return Find{point, turned};
        }
        return std::nullopt;
    }

    float step;
    float spacing;
    const Node& hero;
    const MonsterPosFixInfo& entry;
    std::span<const MonsterPosFixInfo> placed;
    float size;
    Vec3 direction;
};

}  // namespace

// Computed on each call, so a monster that changes scale is spaced by its present size.
float MonsterPosFixInfo::Size() const { return mc->modelSize * mc->monsterTrans->WorldScale().x; }

void MonsterPosFixManager::Describe(Type<MonsterPosFixManager>& type) {
    type.Field("interval", &MonsterPosFixManager::interval)
        .Field("accuracy", &MonsterPosFixManager::accuracy)
        .Field("chongdierange", &MonsterPosFixManager::chongdierange)
        .Field("AttackDistanceAddRange", &MonsterPosFixManager::AttackDistanceAddRange);
}

void MonsterPosFixManager::AddMonsterPosFixInfo(Ref<MonsterControl> mc, MonsterPosFixInfo::SetFixTargetPos setPos) {
    // The sort below reads every entry's monster, and one may be gone since the last pass.
    CleanMonsterPosFixInfoList();
    // A second registration is ignored along with its callback; the first one stays in use.
    if (std::ranges::count(monsterPosFixInfoList, mc, &MonsterPosFixInfo::mc) > 0) return;
    const Vec3 position = mc->monsterTrans->Position();
    // The target starts at the monster's own position, so it counts as arrived and the next pass
    // places it. The distance is the smaller of the two: standing at 6 with a range of 10 gives 6,
    // standing at 15 gives 10.
    monsterPosFixInfoList.push_back({
        .mc = mc,
        .targetPos = position,
        .offset = mc->monsterCenterTrans ? mc->monsterCenterTrans->Position() - position : Vec3::Zero(),
        .SetPosFixTarget = std::move(setPos),
        .curAttackDistance = std::min(Distance(position, mc->targetTrans->Position()), mc->attackDis),
    });
    SortByDistance();
}

void MonsterPosFixManager::RemoveMonsterPosFixInfo(Ref<MonsterControl> mc) {
    // Removing a monster that was not listed leaves the others where they are.
    if (std::erase_if(monsterPosFixInfoList, [&](const MonsterPosFixInfo& entry) { return entry.mc == mc; }) == 0) return;
    // All go back to their plain attack distance and are flagged to move even while on their way,
    // so they can close in on the freed place.
    for (MonsterPosFixInfo& entry : monsterPosFixInfoList) {
        if (entry.mc) entry.curAttackDistance = entry.mc->attackDis;
        entry.needReFixPos = true;
    }
    // Sorting waits for the next pass, which first drops entries whose monster is gone; the sort
    // key reads that monster.
    needSortByAttackDis = true;
}

void MonsterPosFixManager::LateStep() {
    // An interval of 3 skips three calls and works on the fourth; 0 works on every call.
    if (framecount++ < interval) return;
    framecount = 0;
    DoPosFix();
}

void MonsterPosFixManager::DoPosFix() {
    CleanMonsterPosFixInfoList();
    if (monsterPosFixInfoList.empty()) return;
    if (std::exchange(needSortByAttackDis, false)) SortByDistance();
    const PlayerControl& hero = *PlayerControl::Instance();
    const Node& body = *(hero.playerModelCtrl ? hero.playerModelCtrl->node : hero.node);
    for (std::size_t index = 0; index < monsterPosFixInfoList.size(); ++index) Place(index, body);
}

void MonsterPosFixManager::CleanMonsterPosFixInfoList() {
    std::erase_if(monsterPosFixInfoList, [](const MonsterPosFixInfo& entry) { return !entry.mc || !entry.mc->node->IsActive(); });
}

void MonsterPosFixManager::SortByDistance() {
    // Nearest attack distance first, and walkers before fliers at the same distance. Earlier
    // entries choose first, so this order is also their priority; equal ones keep their previous
    // order.
    std::ranges::stable_sort(monsterPosFixInfoList, {}, [](const MonsterPosFixInfo& entry) {
        return std::pair(entry.curAttackDistance, entry.mc->isFly);
    });
}

void MonsterPosFixManager::Place(std::size_t index, const Node& hero) {
    MonsterPosFixInfo& entry = monsterPosFixInfoList[index];
    const bool isOnItsWay = (entry.mc->monsterTrans->Position() - entry.targetPos).SqrLength() > kArrivedSquared;
    // A monster still on its way keeps its target unless flagged, and one that has arrived is
    // placed again on each pass.
    if (isOnItsWay && !std::exchange(entry.needReFixPos, false)) return;

    // Only the entries before this one count as taken; later ones will give way to it.
    const PlaceSearch search(*this, hero, entry, std::span(monsterPosFixInfoList).first(index));
    const std::optional<Vec3> free = search.GetTargetPos();
    // Must come before StepBack, because the ideal point is computed from the distance that
    // StepBack changes.
    entry.targetPos = free.value_or(search.IdealPoint());
    if (!free) StepBack(entry);
    entry.SetPosFixTarget(entry.targetPos);
}

void MonsterPosFixManager::StepBack(MonsterPosFixInfo& entry) {
    const float farthest = entry.mc->attackDis + AttackDistanceAddRange;
    // Only noted here: sorting now would move entries under the loop in DoPosFix.
    needSortByAttackDis = true;
    if (entry.curAttackDistance >= farthest) {
        entry.curAttackDistance = entry.mc->attackDis;
        return;
    }
    entry.needReFixPos = true;
    // With a range of 10, an added range of 5 and an accuracy of 2, the distance goes 10, 12, 14
    // and then back to 10, as 16 would pass 15.
    entry.curAttackDistance += accuracy;
    if (entry.curAttackDistance > farthest) entry.curAttackDistance = entry.mc->attackDis;
}

void MonsterPosFixManager::DrawEditorGuidesSelected(EditorView& view) {
    // The drawing reads each entry's monster, so entries without one must go first.
    CleanMonsterPosFixInfoList();
    for (const MonsterPosFixInfo& entry : monsterPosFixInfoList) {
        view.DrawSphere({}, entry.mc->monsterTrans->Position() + entry.offset, entry.Size(), Color::White());
        view.DrawSphere({}, entry.targetPos, kGuideRadius, Color::White());
    }
}

}  // namespace lumenar
