#pragma once
#include "core/Vocabulary.h"

/// What the pet and the mount have in common.
namespace lumenar {

class AnimatorControl;
struct AnimatorEvent;

/// Plays a runner's turn, jump, roll, rise, landing, revival or skill on a companion, whose node returns to
/// `restPosition` on landing. Other events are not for companions.
void MirrorMove(const AnimatorEvent& event, AnimatorControl& driver, Vec3 restPosition);

/// Counts `waited` up to `period`; then there is a chance of `percent` for a variant of the run.
void VaryRun(AnimatorControl& driver, float& waited, float period, int percent);

}  // namespace lumenar
