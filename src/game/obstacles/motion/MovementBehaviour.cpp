/*
 * Walks a place along the road by distance, segment by segment and from one road piece to the
 * next, and blends directions and rotations at that place. The caller owns the place; the
 * functions here keep no state. A walk depends on the cached direction and length of the current
 * segment, so RefreshGroundNode has to run whenever the segment changes.
 */
#include "game/obstacles/motion/MovementBehaviour.h"

#include "game/hero/movement/TrackInfo.h"
#include "game/run/ground/Ground.h"

namespace lumenar {
namespace {

using Path = std::vector<Ref<Node>>;

/// The first path of the next piece; null when there is none to walk.
const Path* NextPath(const EnemyTrackInfo& place) {
    const Ref<Ground> next = place.curGround ? place.curGround->nextGround : nullptr;
    // A segment needs a node at both ends, so a path with fewer than two nodes counts as no path.
    const bool isWalkable = next && !next->trackNodes.empty() && next->trackNodes.front().nodes.size() >= 2;
    return isWalkable ? &next->trackNodes.front().nodes : nullptr;
}

/// False, and the place without a piece, at the road's end.
bool EnterNextPiece(EnemyTrackInfo& place) {
    const Path* path = NextPath(place);
    // Clearing the piece at the road's end is what stops later walks: their loops do not start
    // without one.
    place.curGround = path ? place.curGround->nextGround : nullptr;
    if (path) place.curGroundNodes = *path;
    return path != nullptr;
}

// Five nodes make four segments, so the last index is 3. The cast comes before the subtraction, so
// an empty list gives -2 rather than a huge unsigned number, and IsOnSegment then rejects every
// index.
int LastSegment(const EnemyTrackInfo& place) { return static_cast<int>(place.curGroundNodes.size()) - 2; }

bool IsOnSegment(const EnemyTrackInfo& place) {
    const int index = place.trackPoint.curIndex;
    return index >= 0 && index <= LastSegment(place) && place.curGroundNodes[index] && place.curGroundNodes[index + 1];
}

Vec3 Span(const Path& path, int index) { return path[index + 1]->Position() - path[index]->Position(); }

float Fraction(const EnemyTrackInfo& place) {
    // A segment of no length would otherwise divide by zero.
    return place.wayPointDis > 0 ? place.trackPoint.deltaDistance / place.wayPointDis : 0;
}

}  // namespace

// With 8 covered of a segment of 10, a walk of 5 takes the 2 that are left, moves on to the next
// segment and covers 3 there. The result adds both parts, each in its own segment's direction, so
// it follows the bend.
Vec3 MovementBehaviour::MoveForward(EnemyTrackInfo& trackInfo, float distance, bool checkNextGround) {
    auto& [index, covered] = trackInfo.trackPoint;
    Vec3 way;
    while (trackInfo.curGround) {
        const float rest = trackInfo.wayPointDis - covered;
        // Arriving exactly at the end does not count as staying: the place goes over to the start
        // of the next segment.
        if (distance < rest) {
            covered += distance;
            return way + trackInfo.moveDir * distance;
        }
        way += trackInfo.moveDir * rest;
        distance -= rest;
        if (index < LastSegment(trackInfo)) {
            ++index;
        } else if (!checkNextGround) {
            break;
        } else if (EnterNextPiece(trackInfo)) {
            index = 0;
        } else {
            covered = trackInfo.wayPointDis;
            break;
        }
        RefreshGroundNode(trackInfo);
        covered = 0;
    }
    return way;
}

Vec3 MovementBehaviour::MoveBack(EnemyTrackInfo& trackInfo, float distance, bool checkPreGround) {
    auto& [index, covered] = trackInfo.trackPoint;
    Vec3 way;
    while (trackInfo.curGround) {
        if (distance <= covered) {
            covered -= distance;
            return way + trackInfo.moveDir * distance;
        }
        way += trackInfo.moveDir * covered;
        distance -= covered;
        if (index >= 1) {
            --index;
        } else if (!checkPreGround) {
            break;
        } else if (EnterNextPiece(trackInfo)) {
            // The nodes are already those of the piece just entered, so this is its last segment.
            index = LastSegment(trackInfo);
        } else {
            covered = 0;
            break;
        }
        RefreshGroundNode(trackInfo);
        // Must follow the refresh, which sets the length of the segment just entered. Walking back
        // begins at its far end.
        covered = trackInfo.wayPointDis;
    }
    return way;
}

void MovementBehaviour::RefreshGroundNode(EnemyTrackInfo& trackInfo) {
    // The cached start, direction and length keep their old values in this case.
    if (!IsOnSegment(trackInfo)) return engine::Log::Warning("A place on the road lies on no segment of its path");
    const int index = trackInfo.trackPoint.curIndex;
    const Vec3 span = Span(trackInfo.curGroundNodes, index);
    trackInfo.start = trackInfo.curGroundNodes[index]->Position();
    trackInfo.moveDir = span.Normalized();
    trackInfo.wayPointDis = span.Length();
}

Quat MovementBehaviour::GetQuaternionLerp(const EnemyTrackInfo& trackInfo) {
    if (!IsOnSegment(trackInfo)) return Quat::LookRotation(trackInfo.moveDir);
    const Quat here = trackInfo.curGroundNodes[trackInfo.trackPoint.curIndex]->Rotation();
    // At 5 of 20 along the segment, the result is a quarter of the way from this node's rotation
    // to the next one.
    return Lerp(here, GetNextQuaternoin(trackInfo), Fraction(trackInfo));
}

Quat MovementBehaviour::GetNextQuaternoin(const EnemyTrackInfo& trackInfo) {
    if (!IsOnSegment(trackInfo)) return Quat::LookRotation(trackInfo.moveDir);
    const int index = trackInfo.trackPoint.curIndex;
    // On the last segment the blend aims at the second node of the next piece, which NextPath
    // guarantees to exist. Without such a piece it aims at the last node of this path.
    const Path* next = index == LastSegment(trackInfo) ? NextPath(trackInfo) : nullptr;
    return (next ? (*next)[1] : trackInfo.curGroundNodes[index + 1])->Rotation();
}

Vec3 MovementBehaviour::GetDirectionLerp(const EnemyTrackInfo& trackInfo) {
    return Lerp(trackInfo.moveDir, GetNextDirection(trackInfo), Fraction(trackInfo));
}

Vec3 MovementBehaviour::GetNextDirection(const EnemyTrackInfo& trackInfo) {
    if (!IsOnSegment(trackInfo)) return trackInfo.moveDir;
    const int index = trackInfo.trackPoint.curIndex;
    if (index < LastSegment(trackInfo)) return Span(trackInfo.curGroundNodes, index).Normalized();
    const Path* next = NextPath(trackInfo);
    return next ? Span(*next, 0).Normalized() : trackInfo.moveDir;
}

}  // namespace lumenar
