#include "game/run/buildings/CombineBuildMaterial.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {

using engine::MeshRenderer;

const Register<CombineBuildMaterial> kRegistered;

std::vector<Ref<MeshRenderer>> RenderersBelow(Ref<Node> parent) {
    std::vector<Ref<MeshRenderer>> renderers = parent->GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [&](Ref<MeshRenderer> renderer) { return renderer->node == parent || !renderer->mesh; });
    return renderers;
}

/// Appends the mesh's light-map coordinates as they lie in the renderer's rectangle of the map.
void AppendLightmapUvs(const MeshRenderer& renderer, std::size_t firstVertex, std::vector<Vec2>& uvs) {
    const engine::Vec4 place = renderer.lightmapScaleOffset;
    if (!renderer.mesh->Uv2s().empty()) uvs.resize(firstVertex);
    for (Vec2 uv : renderer.mesh->Uv2s()) uvs.push_back({place.z + place.x * uv.x, place.w + place.y * uv.y});
}

}  // namespace

void CombineBuildMaterial::Describe(Type<CombineBuildMaterial>& type) {
    type.Field("combinePrefab", &CombineBuildMaterial::combinePrefab);
}

void CombineBuildMaterial::OnCreated() {
    node->GetOrAdd<MeshRenderer>();
    if (combinePrefab) CombineWithLightMap();
}

void CombineBuildMaterial::GetChildMaterial() {
    const auto children = RenderersBelow(node);
    if (!children.empty()) node->GetOrAdd<MeshRenderer>()->SetSharedMaterial(children.front()->SharedMaterial());
}

void CombineBuildMaterial::CombineWithLightMap() {
    GetChildMaterial();
    const engine::Mat4 toLocal = node->WorldMatrix().Inverse();
    const auto merged = std::make_shared<engine::Mesh>();
    std::vector<Vec2> lightmapUvs;
    int lightmapIndex = -1;
    // The merged arrays grow child by child rather than being sized from the first one, so a template whose
    // children differ in size merges whole instead of writing past the end.
    for (const Ref<MeshRenderer>& child : RenderersBelow(node)) {
        if (child->lightmapIndex != -1) lightmapIndex = child->lightmapIndex;
        AppendLightmapUvs(*child, merged->Vertices().size(), lightmapUvs);
        // The winding turns with the mirror of the whole way down to the child, not of its own scale alone: a child
        // below a mirrored group would otherwise show its back faces.
        merged->Append(*child->mesh, toLocal * child->node->WorldMatrix());
        child->DestroyComponentNow();
    }
    merged->SetUv2s(std::move(lightmapUvs));
    merged->RecalculateNormals();

    const Ref<MeshRenderer> renderer = node->GetOrAdd<MeshRenderer>();
    renderer->mesh = merged;
    renderer->lightmapIndex = lightmapIndex;
}

void CombineBuildMaterial::ResetChildMaterial() {
    if (node->ChildCount() == 0) return;
    const Ref<Template> prefab = SpawnManager::Instance()->GetBuildPrefab(node->Child(0)->Name());
    const Ref<MeshRenderer> original = prefab ? prefab->Get<MeshRenderer>() : nullptr;
    if (!original) return;  // a build without a template of its name has nothing to copy from
    for (const Ref<Node>& child : node->Children()) {
        const Ref<MeshRenderer> renderer = child->GetOrAdd<MeshRenderer>();
        renderer->mesh = original->mesh;
        renderer->SetSharedMaterial(original->SharedMaterial());
        renderer->lightmapIndex = original->lightmapIndex;
        renderer->lightmapScaleOffset = original->lightmapScaleOffset;
    }
}

}  // namespace lumenar
