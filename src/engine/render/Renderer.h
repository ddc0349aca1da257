#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Painter;

/// Something that cameras see. Its node's components hear when it enters the view of the first camera and leaves that
/// of the last, whether or not frames are drawn.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    /// The enabled renderers on active nodes, for the engine's walks.
    static const std::vector<Renderer*>& All();

    ~Renderer() override;

    int sortingOrder = 0;  ///< among blended things, higher ones are drawn later
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    /// Runs each time a camera is about to draw it. It may change materials, but not the scene.
    std::function<void()> beforeDraw;

    /// There is one material for each section of a mesh. Null when none was given.
    std::shared_ptr<Material> SharedMaterial(int section = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> value, int section = 0);
    /// Never null: from the first call on, the renderer draws with a copy of its own.
    std::shared_ptr<Material> OwnMaterial(int section = 0);
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    std::vector<std::shared_ptr<Material>> OwnMaterials();
    /// What is drawn with: the given material, else the class's usual one.
    const Material& MaterialInUse(int section) const;

    /// As of the last frame.
    bool IsVisible() const { return isVisible; }
    /// None when there is nothing to see.
    virtual std::optional<Bounds> WorldBounds() const = 0;

    virtual int SectionCount() const { return 1; }
    /// Hands one section to the painter; others call Painter::Draw.
    virtual void Paint(Painter& painter, int section, const Material& with) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual const Material& UsualMaterial() const;

private:
    friend class Visibility;

    const std::shared_ptr<Material>& Slot(int section) const;
    void LeaveList();

    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Material>> moreMaterials;
    std::vector<std::shared_ptr<Material>> ownCopies;
    std::optional<std::size_t> place;  ///< in All
    bool isVisible = false;
};

}  // namespace engine
