/*
 * Turns draw calls into OpenGL state and draws, keeping the order of the calls. Flat triangles
 * gather in one shared batch until the style changes or something else has to be sent; meshes are
 * drawn at once, after the batch. Both go through Apply, which picks the shader program, sends the
 * uniforms and sets the pipeline. What Apply reads when a batch goes out, such as the view, the
 * lighting or the flash, must stay unchanged until then, so the code flushes before changing it.
 * SetView resets the lighting, so SetLighting has to come after it.
 */
#include "engine/render/Painter.h"

#include "engine/base/Faults.h"
#include "engine/clocks/Time.h"
#include "engine/render/Display.h"
#include "engine/render/FrameProfile.h"
#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/StockMaterials.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlCalls.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {
namespace {

/// The waiting triangles. They are shared by all painters, so that their memory is kept from frame to frame.
struct Batch {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
} batch;

// Counted across all painters, so that two of them never give a program the same stamp for
// different views.
int lastViewStamp = 0;

/// Shaders see the time wrapped, so that their sines stay smooth after hours of play.
constexpr double kShaderTimeSpan = 3600;
// The way the light travels in the viewer's frame: to the right, down and forward.
constexpr Vec3 kStudioLight{0.5f, -0.55f, 0.68f};
constexpr float kFlushStrength = 0.45f;
/// As a share of the body's size; any farther back, and the ground would hide the line around the legs.
constexpr float kOutlineSetback = 0.08f;
constexpr std::ptrdiff_t kOpaqueItemsWorthAFlush = 24;
// Four diagonals of length 0.99, so each copy moves by about the outline's width.
constexpr Vec2 kOutlineShifts[] = {{0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {-0.7f, -0.7f}};

struct BlendFactors {
    GLenum source, destination, sourceAlpha, destinationAlpha;
};
/// By BlendMode.
constexpr BlendFactors kBlendFactors[] = {
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
};

/// One section of a renderer, with its place in the drawing order.
struct Item {
    // Compared from left to right: opaque before blended, then sorting order (0 for opaque), queue
    // and depth. Blended items store their depth negated: at depths 3 and 8 the opaque ones sort
    // as 3, 8 and the blended ones as -8, -3, so the farther comes first.
    std::tuple<bool, int, int, float> order;
    Renderer* renderer;
    int section;
};

Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec4 ToVec4(Vec3 vector, float w) { return {vector.x, vector.y, vector.z, w}; }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SendRect(void(GL_APIENTRYP call)(GLint, GLint, GLsizei, GLsizei), Vec2 low, Vec2 high) {
    // Rounds the corners, not the size, so that areas sharing an edge neither overlap nor leave a
    // gap: 10.4 to 20.6 becomes x 10, width 11. Crossed corners give a size of 0, since OpenGL
    // rejects negative ones.
    const int x = RoundToInt(low.x), y = RoundToInt(low.y);
    call(x, y, std::max(RoundToInt(high.x) - x, 0), std::max(RoundToInt(high.y) - y, 0));
}

void SendProperties(const Material& material, const ShaderProgram& program) {
    const std::vector<Shader::Property>& properties = material.shader->Properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        // Locations run parallel to the shader's properties; a negative one has no uniform to set,
        // so the search by name is saved.
        if (program.properties[i] < 0) continue;
        const Vec4* given = material.FindValue(properties[i].name);
        const Vec4& value = given ? *given : properties[i].fallback;
        if (properties[i].isScalar) {
            glUniform1f(program.properties[i], value.x);
        } else {
            glUniform4fv(program.properties[i], 1, &value.x);
        }
    }
}

// The batch compares materials by address, so draws with the same blend, texture and tint can
// share one batch.
const Material& Flat(BlendMode blend) { return StockMaterials::Get().flat[static_cast<int>(blend)]; }

// The corners are in clip space, so they cover the viewport only under an identity view, which
// FillWith sets up. They run in a ring, as DrawQuads expects.
std::array<Vertex, 4> Cover(Color color) {
    const Color32 tint = Color32::From(color);
    return {{{{-1, -1, 0}, {0, 0}, tint},
             {{-1, 1, 0}, {0, 1}, tint},
             {{1, 1, 0}, {1, 1}, tint},
             {{1, -1, 0}, {1, 0}, tint}}};
}

}  // namespace

Painter::Painter() : Painter(nullptr, {0, 0, Screen::Size().x, Screen::Size().y}) {}

Painter::Painter(RenderTarget* target, Rect area) {
    if (!Display::Current()) throw DisplayError("Nothing can be drawn without a display.");
    if (target) {
        target->BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        origin = Display::Current()->Picture().Min();
    }
    viewport = {origin.x + area.x, origin.y + area.y, area.width, area.height};
    SendRect(glViewport, viewport.Min(), viewport.Max());
    // Stays on because glClear ignores the viewport and heeds only the scissor; without it a clear
    // would reach the whole surface.
    glEnable(GL_SCISSOR_TEST);
    ApplyScissor();
    constexpr float kDepthRange = 1e4f;
    // One unit is one pixel of `area`, so flat drawing can start without a call to SetView.
    SetView({}, Mat4::Orthographic(area.x, area.XMax(), area.y, area.YMax(), -kDepthRange, kDepthRange));
}

Painter::~Painter() { Flush(); }

void Painter::SetView(const Mat4& view, const Mat4& projection) {
    // The waiting triangles were given under the old view and must be sent with it.
    Flush();
    eye = view.Inverse();
    viewProjection = projection * view;
    // A perspective projection takes w from the depth; a zero here means that it does not, so all
    // lines of sight are parallel.
    isOrthographic = projection.At(3, 2) == 0;
    SetStudioLighting();
}

void Painter::SetLighting(const RenderSettings& settings) {
    Flush();
    // The inverse of the fog's length: from 20 to 70 it is 0.02. The lower limit keeps an equal or
    // reversed start and end from dividing by zero or turning negative. Zero stands for no fog,
    // and DrawSky tests for it.
    const float fogDensity = settings.fog ? 1 / std::max(settings.fogEnd - settings.fogStart, 0.01f) : 0;
    // The order is fixed by the shaders, and DrawSky also reads elements 7 (fog colour) and 8 (fog
    // start and density) by number.
    environment = {
        ToVec4(eye.Translation(), static_cast<float>(std::fmod(Time::PreciseNow(), kShaderTimeSpan))),
        ToVec4(eye.Column(2), isOrthographic),
        ToVec4(-settings.lightDirection.Normalized(), 0),
        ToVec4(settings.lightColor),
        ToVec4(settings.ambientColor),
        ToVec4(settings.groundColor),
        ToVec4(settings.rimColor),
        ToVec4(settings.fogColor),
        {settings.fogStart, fogDensity},
    };
    // A new stamp makes each program take the view and lighting again the next time Apply uses it.
    viewStamp = ++lastViewStamp;
}

void Painter::SetStudioLighting() { SetLighting({.lightDirection = eye.TransformVector(kStudioLight)}); }

Vec3 Painter::ToViewer(Vec3 point) const {
    return isOrthographic ? -eye.Column(2) : (eye.Translation() - point).Normalized();
}

void Painter::SetScissor(std::optional<Rect> area) {
    // Setting the same area again must not break up the batch.
    if (area == scissor) return;
    Flush();
    scissor = area;
    ApplyScissor();
}

void Painter::ApplyScissor() {
    Vec3 low(viewport.Min()), high(viewport.Max());
    // Scissor and viewport are intersected. If they do not meet, low passes high and SendRect
    // makes the area empty, so nothing is drawn: a viewport from 0 to 100 and a scissor from 120
    // to 150 give a width of 0.
    if (scissor) {
        low = Max(low, Vec3(origin + scissor->Min()));
        high = Min(high, Vec3(origin + scissor->Max()));
    }
    SendRect(glScissor, low.XY(), high.XY());
}

void Painter::Clear(Color color) {
    Flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    // A waiting batch that uses depth belongs to the old depth. It has to go out before the
    // exchange below, because sending it may set depthIsClear to false.
    if (batchStyle.material && (batchStyle.material->writesDepth || batchStyle.material->testsDepth)) Flush();
    // Nothing has written depth since the last request, so that one still serves.
    if (std::exchange(depthIsClear, true)) return;
    // Put off until something is drawn with depth: most panels hold no model.
    depthAwaitsClear = true;
}

int Painter::Extend(const Style& style, std::span<const Vertex> vertices) {
    // Materials are compared by address, so one that is edited or destroyed while its triangles
    // wait would change or break them; callers with a temporary material flush first.
    if (style != batchStyle) Flush();
    batchStyle = style;
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // The place of the first new vertex: with 8 waiting and 4 added, it is 8.
    return static_cast<int>(batch.vertices.size() - vertices.size());
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, Texture* texture,
                            BlendMode blend) {
    DrawTriangles(vertices, indices, Flat(blend), texture);
}

void Painter::DrawQuads(std::span<const Vertex> corners, Texture* texture, BlendMode blend) {
    DrawQuads(corners, Flat(blend), texture);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material& material,
                            Texture* texture, Color tint) {
    // Returns before Extend, so that an empty call does not end the current batch.
    if (indices.empty()) return;
    const int first = Extend({&material, texture, tint}, vertices);
    // The caller counts from its own first vertex, the batch from the first one waiting.
    for (int index : indices) batch.indices.push_back(first + index);
}

void Painter::DrawQuads(std::span<const Vertex> corners, const Material& material, Texture* texture) {
    if (corners.empty()) return;
    const int first = Extend({&material, texture}, corners);
    // Each ring becomes the triangles 0, 1, 2 and 0, 2, 3. Corners left over after the last whole
    // four get no indices and so are not drawn.
    for (int quad = first; quad + 4 <= std::ssize(batch.vertices); quad += 4) {
        batch.indices.insert(batch.indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
}

void Painter::Flush() {
    // Batched triangles are already in the world, hence the empty model matrix. If Apply fails,
    // the batch is dropped below, not kept for later.
    if (!batch.indices.empty() && Apply(batchStyle, {})) {
        SendGeometry(batch.vertexArray, batch.vertexBuffer, batch.indexBuffer, batch.vertices, batch.indices,
                     GL_STREAM_DRAW);
        FrameProfile::StartDraw();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
        if (FrameProfile::IsOn()) {
            Profile(*batchStyle.material, {}, batch.indices, [](int i) { return batch.vertices[i].position; });
        }
    }
    // Clearing keeps the memory for the next batch. Resetting the style drops the pointers, so
    // that nothing refers to a material after its triangles are sent.
    batch.vertices.clear();
    batch.indices.clear();
    batchStyle = {};
}

void Painter::DrawMesh(const Mesh& mesh, int section, const Mat4& model, const Material& material, Color tint) {
    // Triangles handed over earlier must come out first to keep the order of the calls.
    Flush();
    const std::span<const int> indices = mesh.Section(section);
    if (indices.empty() || !mesh.Bind() || !Apply({&material, nullptr, tint}, model)) return;
    // The section is a view into the mesh's index list, so the distance between the two pointers
    // is its start; OpenGL wants it in bytes. A section starting at index 300 has offset 1200.
    const std::size_t offset = (indices.data() - mesh.Triangles().data()) * sizeof(int);
    FrameProfile::StartDraw();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    if (FrameProfile::IsOn()) {
        Profile(material, model, indices, [&](int i) { return mesh.Vertices()[i]; }, mesh.name);
    }
}

void Painter::Profile(const Material& material, const Mat4& model, std::span<const int> indices,
                      const std::function<Vec3(int)>& position, std::string_view mesh) const {
    FrameProfile::CountDraw(static_cast<int>(indices.size() / 3));
    // Flush calls this before it resets batchStyle, so a batch's own texture is still seen here;
    // for a mesh the style is empty and the material's texture decides.
    const std::string label = (material.name.empty() ? material.shader->Name() : material.name) +
                              (batchStyle.texture || material.mainTexture ? " (textured)" : "");
    FrameProfile::CountCover(label, mesh, viewProjection * model, position, indices, material.cull, Mirrors(model),
                             material.blend != BlendMode::Opaque, viewport.Size());
}

void Painter::Fill(Color color) {
    if (color.a > 0) FillWith(Flat(BlendMode::Alpha), nullptr, color);
}

void Painter::Fill(const Material& material, Texture& picture) { FillWith(material, &picture, Color::White()); }

void Painter::FillWith(const Material& material, Texture* texture, Color color) {
    // Must come before the view is swapped, or the waiting triangles would be drawn with the
    // identity matrix.
    Flush();
    Material cover = material;
    cover.testsDepth = cover.writesDepth = false;
    const Mat4 view = std::exchange(viewProjection, {});
    // Programs keep their uniforms between draws, so the swapped matrix needs a stamp of its own,
    // and so does the restored one.
    viewStamp = ++lastViewStamp;
    DrawQuads(Cover(color), cover, texture);
    // `cover` is a local that the batch points to, so it has to be sent before the view returns
    // and the function ends.
    Flush();
    viewProjection = view;
    viewStamp = ++lastViewStamp;
}

void Painter::Draw(Renderer& renderer) { Draw(std::array{&renderer}); }

void Painter::Draw(std::span<Renderer* const> renderers, const Material* sky) {
    std::vector<Item> items;
    for (Renderer* renderer : renderers) {
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        // A renderer without bounds has nothing to show, and its beforeDraw is not called either.
        if (!bounds) continue;
        if (renderer->beforeDraw) Guarded("before drawing", renderer->beforeDraw);
        // Distance along the line of sight to the middle of the bounds, not to the nearest point;
        // it orders whole renderers, not their triangles.
        const float depth = Dot(bounds->center - eye.Translation(), eye.Column(2));
        for (int section = 0; section < renderer->SectionCount(); ++section) {
            const int queue = renderer->MaterialInUse(section).renderQueue;
            const bool isBlended = queue > Material::kSkyQueue;
            items.push_back({{isBlended, isBlended ? renderer->sortingOrder : 0, queue, isBlended ? -depth : depth},
                             renderer,
                             section});
        }
    }
    // Stable, so that items with equal keys, such as blended sections of one renderer in the same
    // queue, keep the order they were given in.
    std::ranges::stable_sort(items, {}, &Item::order);

    const auto blended = std::ranges::find_if(items, [](const Item& item) { return std::get<0>(item.order); });
    if (sky) {
        // Under everything, so that no pixel of it waits for a depth test: tested after the opaque things, it would
        // cost a screen of tests, more than painting the pixels they cover.
        FrameProfile::BeginSubpass("sky");
        Material under = *sky;
        under.testsDepth = under.writesDepth = false;
        DrawSky(under);
        FrameProfile::BeginSubpass("");
    }
    std::for_each(items.begin(), blended, [this](const Item& item) { DrawSection(*item.renderer, item.section); });
    // Sends the last opaque batch, so that it is counted before the blended subpass and is
    // included in the hand-over below.
    Flush();
    // A processor that draws can start on a camera's scenery while the rest is handed over. Where frames overlap it
    // still has the frame before to work on, and a hand-over here would only make it go over its tiles once more.
    const Display* display = Display::Current();
    const bool overlaps = display && display->OverlapsFrames();
    if (!overlaps && blended - items.begin() >= kOpaqueItemsWorthAFlush) glFlush();
    FrameProfile::BeginSubpass("blended");
    std::for_each(blended, items.end(), [this](const Item& item) { DrawSection(*item.renderer, item.section); });
}

/// Each part that the material leaves out would only be moved off the screen, vertex by vertex.
void Painter::DrawSky(const Material& sky) {
    // Loaded at the first sky and kept from then on.
    static const std::shared_ptr<Mesh> dome = Resources::Load<Mesh>("Sky");
    const auto has = [&](std::string_view property, float Vec4::*part) {
        // A part is left out only if the material names its property and the value is not
        // positive; without the property it is shown.
        return !sky.HasProperty(property) || sky.GetVector(property).*part > 0;
    };
    // Below the horizon the fog's colour stands alone, and a clear costs far less than painting it.
    const bool isFogged = environment[8].y > 0 && !sky.mainTexture && sky.shader && sky.shader->Name() == "Sky";
    if (isFogged) Clear({environment[7].x, environment[7].y, environment[7].z, 1});
    const std::pair<SkySection, bool> sections[] = {
        {SkySection::Ground, !isFogged},
        {SkySection::Dome, true},
        {SkySection::Stars, has("_Stars", &Vec4::x)},
        {SkySection::Sun, has("_SunColor", &Vec4::w)},
        {SkySection::Clouds, has("_CloudColor", &Vec4::w)},
    };
    for (const auto& [section, isShown] : sections) {
        if (isShown) DrawMesh(*dome, static_cast<int>(section), {}, sky);
    }
}

void Painter::DrawSection(Renderer& renderer, int section) {
    const Ref<OutlineFlash> outline = showsOutlines ? renderer.Get<OutlineFlash>() : nullptr;
    if (!outline || !outline->isOn || !outline->IsEnabled()) {
        return renderer.Paint(*this, section, renderer.MaterialInUse(section));
    }
    // Ends with a flush, so no silhouette is still waiting when `flash` is set.
    DrawOutline(renderer, section, *outline);
    flash = outline->color.WithAlpha(outline->color.a * kFlushStrength);
    renderer.Paint(*this, section, renderer.MaterialInUse(section));
    // Apply reads `flash` when the batch goes out, so the body must be sent before the flash is
    // reset, or it would lose its flush of colour.
    Flush();
    flash = Color::Clear();
}

/// Shifted copies behind the body: pushing faces out along their normals would tear a faceted mesh open.
void Painter::DrawOutline(Renderer& renderer, int section, const OutlineFlash& outline) {
    Material silhouette = StockMaterials::Get().outline;
    silhouette.SetColor("_Color", outline.color);
    // Grows with the body: extents of 1, 2, 1 have a length of 2.45 and give a lift of -0.196. A
    // renderer without bounds gets no lift.
    silhouette.SetFloat("_Lift", -renderer.WorldBounds().value_or(Bounds{}).extents.Length() * kOutlineSetback);
    // Clip space is 2 units wide, so this turns design pixels into clip units: on a design 1000
    // wide, a width of 5 gives 0.01.
    const Vec2 step = Vec2{2.0f / Screen::kDesignWidth, 2.0f / Screen::kDesignHeight} * outline.width;
    for (const Vec2& shift : kOutlineShifts) {
        silhouette.SetVector("_Shift", {shift.x * step.x, shift.y * step.y});
        renderer.Paint(*this, section, silhouette);
        // The same material gets another shift in the next round and dies with this function, so
        // each copy must be sent now.
        Flush();
    }
}

bool Painter::Apply(const Style& style, const Mat4& model) {
    const Material& material = *style.material;
    if (!material.shader) return false;
    // The call's own texture wins over the material's; whether there is one at all picks the
    // program's variant.
    Texture* texture = style.texture ? style.texture : material.mainTexture.get();
    ShaderProgram& program = material.shader->Program(texture != nullptr);
    if (!program.Use()) return false;
    FrameProfile::CountBindings(&program, texture);
    if (texture) texture->Bind();

    // Uniforms stay in a program between draws, so the view and lighting are sent only when its
    // last stamp differs from this painter's.
    if (std::exchange(program.viewStamp, viewStamp) != viewStamp) {
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniform4fv(program.environment, environment.size(), &environment[0].x);
    }
    const Vec4 drawing[] = {
        ToVec4(style.tint),
        ToVec4(flash),
        {material.textureScale.x, material.textureScale.y, material.textureOffset.x, material.textureOffset.y},
        {float(material.blend == BlendMode::Opaque)},
    };
    glUniformMatrix4fv(program.model, 1, GL_FALSE, model.m.data());
    glUniform4fv(program.drawing, std::size(drawing), &drawing[0].x);
    SendProperties(material, program);

    // Has to precede ApplyState, because it changes the depth mask and forgets the known state.
    if (material.testsDepth || material.writesDepth) SettleDepth();
    // The next ClearDepth now has something to clear.
    if (material.writesDepth) depthIsClear = false;
    ApplyState({material.blend, material.cull, material.writesDepth, material.testsDepth, Mirrors(model)});
    return true;
}

void Painter::SettleDepth() {
    if (!std::exchange(depthAwaitsClear, false)) return;
    // glClear heeds the depth mask, so writing must be on. The mask is changed behind ApplyState's
    // back; resetting `state` makes it send everything again.
    glDepthMask(GL_TRUE);
    state.reset();
    // The promise is to clear the whole viewport, so the narrower scissor is lifted for the clear
    // and then put back.
    SendRect(glScissor, viewport.Min(), viewport.Max());
    glClear(GL_DEPTH_BUFFER_BIT);
    ApplyScissor();
}

void Painter::ApplyState(const PipelineState& wanted) {
    // An empty `state` equals nothing, so the first call, and the one after a depth clear, sends
    // it all.
    if (std::exchange(state, wanted) == wanted) return;
    FrameProfile::CountStateChange();
    const BlendFactors& factors = kBlendFactors[static_cast<int>(wanted.blend)];
    Switch(GL_BLEND, wanted.blend != BlendMode::Opaque);
    glBlendFuncSeparate(factors.source, factors.destination, factors.sourceAlpha, factors.destinationAlpha);
    Switch(GL_CULL_FACE, wanted.cull != CullMode::Off);
    glCullFace(wanted.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces are clockwise; a mirroring matrix reverses their winding on the screen, so the
    // rule is reversed with it.
    glFrontFace(wanted.isMirrored ? GL_CCW : GL_CW);
    // OpenGL writes no depth while the test is off. A material that writes without testing
    // therefore keeps the test on and lets everything pass.
    Switch(GL_DEPTH_TEST, wanted.testsDepth || wanted.writesDepth);
    glDepthFunc(wanted.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(wanted.writesDepth);
}

}  // namespace engine
