#pragma once
#include <functional>
#include <optional>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

class Mesh;
class OutlineFlash;
class Renderer;
class RenderTarget;
class Texture;
struct RenderSettings;

/// Draws into one viewport, in the order of the calls, joining neighbouring triangles of one kind into one batch.
/// It needs an open Display, and only one may be at work at a time. Cameras draw in Phase::Draw at order 0; a system
/// with a higher order can make a Painter to draw over them all. Textures and materials must outlive the painter.
class Painter {
public:
    /// The whole screen, in pixels from the bottom left.
    Painter();
    /// `viewport` is in pixels of `target`, or of the screen if that is null.
    Painter(RenderTarget* target, Rect viewport);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// `view` must not scale. Sets studio lighting.
    void SetView(const Mat4& view, const Mat4& projection);
    void SetLighting(const RenderSettings& settings);
    /// A neutral light from over the viewer's shoulder, and no fog.
    void SetStudioLighting();
    /// In pixels of the screen or target, from the bottom left.
    void SetScissor(std::optional<Rect> area);
    void Clear(Color color);
    /// Of the whole viewport. It costs nothing unless something is then drawn with depth.
    void ClearDepth();

    /// Flat triangles of either winding: texture (null for none) times vertex colour, without depth, light or fog.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, Texture* texture,
                       BlendMode blend = BlendMode::Alpha);
    /// The same for quads, each four corners in a ring.
    void DrawQuads(std::span<const Vertex> corners, Texture* texture, BlendMode blend = BlendMode::Alpha);
    /// A renderer as it stands in the world, lit and with depth.
    void Draw(Renderer& renderer);
    /// Several at once: the sky if any, under everything, then the opaque ones, then the blended ones back to front.
    void Draw(std::span<Renderer* const> renderers, const Material* sky = nullptr);
    /// Covers the viewport, for a fade.
    void Fill(Color color);
    /// Covers the viewport with `picture` through the material's shader.
    void Fill(const Material& material, Texture& picture);

    /// For renderers. Triangles are given in the world; `texture` takes the place of the material's.
    void DrawMesh(const Mesh& mesh, int section, const Mat4& model, const Material& material,
                  Color tint = Color::White());
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material& material,
                       Texture* texture = nullptr, Color tint = Color::White());
    void DrawQuads(std::span<const Vertex> corners, const Material& material, Texture* texture = nullptr);

    /// The viewer's frame in the world.
    const Mat4& Eye() const { return eye; }
    /// The unit vector from a point to the viewer.
    Vec3 ToViewer(Vec3 point) const;
    void ShowOutlines(bool show) { showsOutlines = show; }

    /// Sends the waiting batch.
    void Flush();

private:
    /// What the triangles of one batch share.
    struct Style {
        const Material* material = nullptr;
        Texture* texture = nullptr;
        Color tint = Color::White();
        bool operator==(const Style&) const = default;
    };
    struct PipelineState {
        BlendMode blend;
        CullMode cull;
        bool writesDepth, testsDepth, isMirrored;
        bool operator==(const PipelineState&) const = default;
    };

    int Extend(const Style& style, std::span<const Vertex> vertices);
    bool Apply(const Style& style, const Mat4& model);
    void ApplyState(const PipelineState& wanted);
    void ApplyScissor();
    void SettleDepth();
    void FillWith(const Material& material, Texture* texture, Color color);
    void DrawSection(Renderer& renderer, int section);
    void DrawSky(const Material& sky);
    void DrawOutline(Renderer& renderer, int section, const OutlineFlash& outline);
    void Profile(const Material& material, const Mat4& model, std::span<const int> indices,
                 const std::function<Vec3(int)>& position, std::string_view mesh = {}) const;

    Rect viewport;  ///< on the surface
    Vec2 origin;    ///< of the screen on the surface
    std::optional<Rect> scissor;
    Mat4 eye, viewProjection;
    bool isOrthographic = true;
    bool showsOutlines = true;
    bool depthIsClear = false;
    bool depthAwaitsClear = false;
    std::array<Vec4, 9> environment;  ///< see Shaders/Common.glsl
    int viewStamp = 0;                ///< tells a program whether it has seen this view and lighting
    Color flash = Color::Clear();
    Style batchStyle;
    std::optional<PipelineState> state;
};

}  // namespace engine
