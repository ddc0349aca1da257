/*
 * Writes renderQueue into the material at creation, and again from Step when the value differs
 * from the one last applied.
 */
#include "core/util/RenderQ.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace lumenar {
namespace {
const Register<RenderQ> kRegistered;
}

void RenderQ::Describe(Type<RenderQ>& type) { type.Field("renderQueue", &RenderQ::renderQueue); }

void RenderQ::Step() {
    if (renderQueue != PrerenderQueue) Apply();
}

void RenderQ::Apply() {
    // Remembered so that Step leaves the material alone while nothing changes.
    PrerenderQueue = renderQueue;
    Get<engine::Renderer>()->OwnMaterial()->renderQueue = renderQueue;
}

}  // namespace lumenar
