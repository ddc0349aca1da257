#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace lumenar {

/// Where the authoring components draw their guides and previews, for one frame. An editor implements it and makes it
/// `current`; the game has none, and then nothing is drawn.
class EditorView {
public:
    static inline EditorView* current = nullptr;

    virtual ~EditorView() = default;

    /// Points are in the space of `frame`.
    virtual void DrawLine(const engine::Mat4& frame, Vec3 from, Vec3 to, Color color) = 0;
    virtual void DrawBox(const engine::Mat4& frame, Vec3 center, Vec3 size, Color color) = 0;
    virtual void DrawSphere(const engine::Mat4& frame, Vec3 center, float radius, Color color) = 0;
    virtual void DrawMesh(const engine::Mat4& frame, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) = 0;
    /// One of the editor's icon images, by file name, at `center`. An editor without icons marks the spot instead.
    virtual void DrawIcon(const engine::Mat4& frame, Vec3 center, std::string_view /*image*/) {
        constexpr float kMarkRadius = 0.25f;
        DrawSphere(frame, center, kMarkRadius, Color::White());
    }

    static constexpr Color kMagenta{1, 0, 1};
    /// A bar across the road with a tip that points along it.
    void DrawArrow(const engine::Mat4& frame, float width) {
        DrawBox(frame, {}, {width, 1, 1}, kMagenta);
        DrawBox(frame, {0, 0, 1}, {0.5f, 0.5f, 1}, Color::Green());
    }
};

/// A component with guides. An editor calls the first for all of them, and the second for the selected ones.
class EditorGuides {
public:
    virtual ~EditorGuides() = default;

    virtual void DrawEditorGuides(EditorView& view) = 0;
    virtual void DrawEditorGuidesSelected(EditorView& view) { DrawEditorGuides(view); }
};

}  // namespace lumenar
