/*
 * Holds one set of settings for the whole program, which each applied Atmosphere overwrites with
 * its own; a remembered reference to the latest one decides whose end restores the defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Ref<Atmosphere> lastApplied;

const Register<Atmosphere> kRegistered;
const FrameSystem kRestoreDefaults(Phase::Reset, [] { RenderSettings::Current() = {}; });

}  // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("fog", &Atmosphere::fog)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("sky", &Atmosphere::sky)
        .Field("lightDirection", &Atmosphere::lightDirection)
        .Field("lightColor", &Atmosphere::lightColor)
        .Field("ambientColor", &Atmosphere::ambientColor)
        .Field("groundColor", &Atmosphere::groundColor)
        .Field("rimColor", &Atmosphere::rimColor)
        .Method("Apply", &Atmosphere::Apply);
}

void Atmosphere::Apply() {
    // Copies just the RenderSettings part, so later changes to this component's fields show only
    // after another Apply.
    Current() = *this;
    lastApplied = this;
}

void Atmosphere::OnDestroyed() {
    // An Atmosphere that another has since replaced goes without disturbing the newer settings.
    if (lastApplied == this) Current() = {};
}

}  // namespace engine
