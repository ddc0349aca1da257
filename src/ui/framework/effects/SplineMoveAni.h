#pragma once
#include <span>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "road/data/authoring/EditorView.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

/// Flies a node along a smooth path through control points, drawn by the interpolator beside it.
class SplineMoveAni : public Component, public EditorGuides {
public:
    static void Describe(Type<SplineMoveAni>& type);

    Ref<Node> MoveTrans;  ///< in the same space as the points
    float speed = 1;
    float Duration = 10;
    ObstacleWrapMode WrapMode = ObstacleWrapMode::ONCE;
    bool isLoop = false;
    bool AutoClose = false;
    bool drawGizmos = true;
    std::vector<Ref<Node>> mTransforms;
    engine::EventList FinalEvent;

    void Init() { mSplineInterp = Get<SplineObstacleInterpolator>(); }
    void Play();
    void Reset();
    void SetupSplineInterpolator(SplineObstacleInterpolator& interpolator, std::span<const Ref<Node>> points, bool worldPositions) const;
    Vec3 getPointAtTime(float time) const { return mSplineInterp->GetHermiteAtTime(time); }
    Quat GetQuaternionAtTime(float time) const { return mSplineInterp->GetQuaternionAtTime(time, false); }

    // For authoring.
    void RenameChildren();
    /// By the number after "ScenePoint__": 1 if a's is greater, else -1.
    static int CompareString(std::string_view a, std::string_view b);
    void Sort();
    void Inverse() { std::ranges::reverse(mTransforms); }
    void DrawEditorGuides(EditorView& view) override;

private:
    void OnEnabled() override { Init(); }
    void Step() override;
    bool HasPath() const { return mTransforms.size() >= 2 && std::ranges::count(mTransforms, nullptr) == 0; }

    Ref<SplineObstacleInterpolator> mSplineInterp;
    float updateTime = 0;
    bool moveFlag = false;
};

}  // namespace lumenar
