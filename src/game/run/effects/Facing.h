#pragma once
#include "core/Vocabulary.h"
#include "engine/render/Camera.h"

namespace lumenar {

/// Turns its front to the main camera: towards its position, or with a `LookType` other than 0 parallel to the view.
class LookAtMainCamera : public Component {
public:
    static void Describe(Type<LookAtMainCamera>& type);

    int LookType = 0;

private:
    void Step() override;
};

/// A marker that stays on the camera's side of a centre, at the distance it starts with.
class BiaoJiRotToCamera : public Component {
public:
    static void Describe(Type<BiaoJiRotToCamera>& type);

    Ref<Node> rotCenter;

private:
    void OnCreated() override;
    void OnDisabled() override { node->SetLocalPosition(orilocalPosition); }
    void Step() override;

    void FindCamera();
    void Place();

    Vec3 orilocalPosition;
    float dis = 0;
    Ref<Node> camTrans;
};

/// Keeps its offset from a target in the world, and looks at it upright.
class EarthKeepUpAxis : public Component {
public:
    static void Describe(Type<EarthKeepUpAxis>& type);

    Ref<Node> target;

private:
    void OnCreated() override;
    void Step() override;

    Vec3 offset;
};

/// Grows with its depth in the main camera's view, up to `maxScaleDis`, from where on it has its own scale.
class FixScaleByCameraDistance : public Component {
public:
    static void Describe(Type<FixScaleByCameraDistance>& type);

    float maxScaleDis = 0;
    float scalefactor = 0.01f;

private:
    void OnCreated() override { oriScale = node->LocalScale(); }
    void OnDisabled() override { node->SetLocalScale(oriScale); }
    void LateStep() override;

    Ref<engine::Camera> mainCam;
    float dis = 0;
    Vec3 oriScale;
};

/// Turns by the game's clock, so all that share their settings turn in step.
class SimpleRotation : public Component {
public:
    static void Describe(Type<SimpleRotation>& type);

    float velocity = 0;  ///< degrees a second
    Vec3 rotationVector;
    bool mantainOriginalRotation = false;

private:
    void OnStarted() override { original = node->LocalRotation(); }
    void Step() override;

    Quat original;
};

/// Scrolls the node "SymbolPosition" by drags, and lets it glide back between `maxHight` and 0.
class ScrollObject : public Component {
public:
    static void Describe(Type<ScrollObject>& type);

    static inline Ref<ScrollObject> instance;

    float maxHight = 0;
    float dragSpeed = 0;
    float moveSpeed = 0;

    void OnDrag(Vec2 delta);
    void Refresh() {}

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { trans = Node::Find("SymbolPosition"); }
    void OnEnabled() override { targetPos = {}; }
    void Step() override;

    Vec3 targetPos;
    Ref<Node> trans;
};

}  // namespace lumenar
