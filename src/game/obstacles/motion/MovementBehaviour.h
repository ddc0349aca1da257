#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct EnemyTrackInfo;

/// The base of things that walk the road's nodes by distance. The place on the road is the caller's; a walk past the
/// last piece leaves it without `curGround`.
class MovementBehaviour : public Component {
public:
    /// Returns the displacement.
    static Vec3 MoveForward(EnemyTrackInfo& trackInfo, float distance, bool checkNextGround = true);
    /// Goes on at the far end of the *next* piece, as a reversed road needs. The result points along the nodes' order.
    static Vec3 MoveBack(EnemyTrackInfo& trackInfo, float distance, bool checkPreGround = true);
    static void RefreshGroundNode(EnemyTrackInfo& trackInfo);

    static Quat GetQuaternionLerp(const EnemyTrackInfo& trackInfo);
    static Quat GetNextQuaternoin(const EnemyTrackInfo& trackInfo);
    static Vec3 GetDirectionLerp(const EnemyTrackInfo& trackInfo);
    static Vec3 GetNextDirection(const EnemyTrackInfo& trackInfo);
};

}  // namespace lumenar
