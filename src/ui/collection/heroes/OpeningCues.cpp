/*
 * Answers the cues of the menu's cut-scene clips: CameraStartMove enables the player of the
 * camera's clip, and MorvathCG takes its cue without doing anything, so that the clip finds a
 * receiver.
 */
#include "ui/collection/heroes/OpeningCues.h"

#include "engine/animation/ClipPlayer.h"

namespace lumenar {
namespace {

const Register<CgStartRole, MorvathCgClass> kRegistered;

}  // namespace

void CgStartRole::Describe(Type<CgStartRole>& type) {
    type.Field("cameraAnimator", &CgStartRole::cameraAnimator)
        .Method("CameraStartMove", &CgStartRole::CameraStartMove);
}

void CgStartRole::CameraStartMove() { cameraAnimator->SetEnabled(true); }

void MorvathCgClass::Describe(Type<MorvathCgClass>& type) {
    type.Method("MorvathCG", &MorvathCgClass::MorvathCG);
}

}  // namespace lumenar
