#pragma once
#include <deque>

#include "engine/render/LineRenderer.h"

namespace engine {

/// A ribbon that starts at its node and ends where the node was a while ago. It is empty after each activation.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    float time = 0.3f;         ///< how long a point lasts
    float minDistance = 0.2f;  ///< between points

    void Clear() { marks.clear(); }

    std::optional<Bounds> WorldBounds() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisabled() override;
    void LateStep() override;

    std::deque<Mark> marks;  ///< the newest first
};

}  // namespace engine
