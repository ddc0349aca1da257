#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/Material.h"

namespace engine {

/// What the frames drawn while it is on ask of the processor that draws, pass by pass: a camera's view, each of its
/// groups, and its screen effect. It costs a wait at each pass and a look at every triangle, so it is for measuring.
class FrameProfile {
public:
    /// Sums over the frames profiled.
    struct Pass {
        std::string name;
        double drawCalls = 0, triangles = 0;
        /// Changes of blending, culling or depth, of program and of texture.
        double stateChanges = 0;
        /// Covered by triangles that face the viewer, depth aside: over the viewport's area it is the overdraw.
        double pixels = 0, blendedPixels = 0;
        /// From the start of the pass until it is drawn; for a material, its draw calls each timed on its own.
        double milliseconds = 0;
    };

    /// Figures gather only while it is on.
    static void SetOn(bool on);
    static bool IsOn() { return isOn; }
    /// The figures so far, and the frames they come from.
    static const std::vector<Pass>& Passes();
    static int Frames();
    /// The sums as a table of means per frame, for people.
    static std::string Table();
    /// The last profiled frame's longest pass and longest draw, with their times.
    static const std::string& LastFrameSlowest();

    /// For the drawing code. A pass ends where the next one begins, or with the frame.
    /// A camera's own view takes subpasses: its sky, then its opaque things (an empty name goes back to the view
    /// itself), then the blended things.
    static void BeginPass(std::string_view name, bool isView = false);
    static void BeginSubpass(std::string_view name);
    static void EndFrame();
    /// Waits for what was drawn before, so that the next draw can be timed on its own.
    static void StartDraw();
    static void CountDraw(int triangles);
    static void CountStateChange();
    /// Counts a state change when either differs from the last draw's.
    static void CountBindings(const void* program, const void* texture);
    /// Triangles given by `position(i)` in the world and `indices`, seen through `toClip`, drawn with the material
    /// that `label` names, from the mesh that `model` names (empty for a batch). It ends the timing of the draw.
    static void CountCover(std::string_view label, std::string_view model, const Mat4& toClip,
                           const std::function<Vec3(int)>& position,
                           std::span<const int> indices, CullMode cull, bool isMirrored, bool isBlended,
                           Vec2 viewportSize);

private:
    static bool isOn;
};

}  // namespace engine
