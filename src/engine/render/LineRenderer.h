#pragma once
#include <span>

#include "engine/render/Renderer.h"

namespace engine {

/// A band through points that faces the camera; u runs along it. Widths are in world units.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Type<RibbonRenderer>& type);

    float startWidth = 0.2f, endWidth = 0.2f;
    Color startColor = Color::White(), endColor = Color::White();

protected:
    struct Knot {
        Vec3 position;
        float along;  ///< 0 at the start, 1 at the end
    };

    void PaintRibbon(Painter& painter, std::span<const Knot> knots, const Material& with) const;
    Bounds Widened(Bounds bounds) const;

private:
    const Material& UsualMaterial() const override;
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> points{Vec3::Zero(), Vec3::Forward()};
    bool useWorldSpace = false;

    /// Lengthens the list when needed.
    void SetPoint(int index, Vec3 position);

    std::optional<Bounds> WorldBounds() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    Vec3 InWorld(Vec3 point) const;
};

}  // namespace engine
