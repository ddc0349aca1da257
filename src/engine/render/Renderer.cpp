/*
 * Keeps the list of enabled renderers and picks a material for each section. Section 0 uses
 * `material`, section n uses `moreMaterials[n - 1]`, and sections past the end share `material`;
 * where the chosen slot is null, drawing falls back to UsualMaterial.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/StockMaterials.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

const Register<Renderer> kRegistered;

/// Never destroyed, because renderers still leave it while the program ends.
std::vector<Renderer*>& Enabled() {
    static auto& renderers = *std::make_unique<std::vector<Renderer*>>().release();
    return renderers;
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material)
        .Field("moreMaterials", &Renderer::moreMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

const std::vector<Renderer*>& Renderer::All() { return Enabled(); }

Renderer::~Renderer() { LeaveList(); }

void Renderer::OnEnabled() {
    // A second entry would outlive the renderer, since LeaveList removes just one.
    if (place) return;
    place = Enabled().size();
    Enabled().push_back(this);
}

void Renderer::OnDisabled() {
    LeaveList();
    // The flag is cleared before the hook runs, so listeners already find the renderer invisible.
    if (std::exchange(isVisible, false)) Hooks::VisibilityChanged(*node, false);
}

void Renderer::LeaveList() {
    if (!place) return;
    std::vector<Renderer*>& renderers = Enabled();
    // The last renderer fills the gap, so leaving takes constant time but changes the order: when
    // index 1 of 4 leaves, index 3 moves to 1. If this is itself the last, both assignments change
    // nothing, and `place` must stay set until they are done.
    renderers.back()->place = place;
    renderers[*place] = renderers.back();
    renderers.pop_back();
    place.reset();
}

const std::shared_ptr<Material>& Renderer::Slot(int section) const {
    return section > 0 && section <= std::ssize(moreMaterials) ? moreMaterials[section - 1] : material;
}

std::shared_ptr<Material> Renderer::SharedMaterial(int section) const { return Slot(section); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value, int section) {
    // New slots in between take the present `material`, so they look as before: setting section 3
    // on an empty list makes three slots, the first two holding `material`. From then on they no
    // longer follow changes to it.
    if (section > std::ssize(moreMaterials)) moreMaterials.resize(section, material);
    (section > 0 ? moreMaterials[section - 1] : material) = std::move(value);
}

std::shared_ptr<Material> Renderer::OwnMaterial(int section) {
    if (section >= std::ssize(ownCopies)) ownCopies.resize(section + 1);
    std::shared_ptr<Material>& copy = ownCopies.at(section);
    // A copy is reused while its slot still holds it; once another material was set there, a new
    // copy is made from that one.
    if (!copy || copy != Slot(section)) {
        copy = std::make_shared<Material>(MaterialInUse(section));
        SetSharedMaterial(copy, section);
    }
    return copy;
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials = moreMaterials;
    materials.insert(materials.begin(), material);
    // With nulls dropped, an index in the result may not match its section.
    std::erase(materials, nullptr);
    return materials;
}

std::vector<std::shared_ptr<Material>> Renderer::OwnMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    for (int section = 0; section <= std::ssize(moreMaterials); ++section) materials.push_back(OwnMaterial(section));
    return materials;
}

const Material& Renderer::MaterialInUse(int section) const {
    const std::shared_ptr<Material>& given = Slot(section);
    return given ? *given : UsualMaterial();
}

const Material& Renderer::UsualMaterial() const { return StockMaterials::Get().lit; }

}  // namespace engine
