// Read-outs and probes for a scene under test. No shipped scene carries them.

#include "core/blackboard/DynamicData.h"
#include "core/log/VelkoLog.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Pointer.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

using engine::Immediate;

/// Shows the current piece's plan and speed, and the distance run.
class DebugLog : public Component {
    void DrawImmediate() override {
        const engine::ImmediateStyle style{.fontSize = 32};
        const Ref<GroundManager> road = GroundManager::Instance();
        // Road, piece and plan may each be missing, as before a run is built; the first label is
        // then left out and the distance is still drawn.
        const Ref<Ground> piece = road ? road->curGround : nullptr;
        if (const Ref<Obstacles> plans = piece ? piece->Get<Obstacles>() : nullptr) {
            Immediate::Label({0, 0, 800, 100}, fmt::format("{}_{}", plans->GetObstacleName(), piece->Speed()), style);
        }
        Immediate::Label({0, 50, 900, 100}, engine::ToText(DynamicData::RunDistance()), style);
    }
};

/// Shows a texture on its own material and in the screen's corner.
class ShadeScript : public Component {
public:
    static void Describe(Type<ShadeScript>& type) { type.Field("t", &ShadeScript::t); }

    std::shared_ptr<engine::Texture> t;

private:
    // Set again in every step, so a texture exchanged while the scene runs shows at the next one.
    void Step() override {
        if (const auto renderer = Get<engine::Renderer>()) renderer->OwnMaterial()->mainTexture = t;
    }
    void DrawImmediate() override { Immediate::Picture({0, 0, 100, 100}, t); }
};

// Logs pointer events and enlarges its node by 30 percent while the pointer is over it. The scales
// are set outright, not multiplied, so repeated entries do not add up, and leaving gives scale one
// whatever the node had before.
class MouseTest : public Component, public engine::HoverListener {
    void OnPointerPressed() override { VelkoLog::Log("Mouse is Down"); }
    void OnPointerEnter(const engine::PointerEvent&) override {
        VelkoLog::Log("OnMouseEnter");
        node->SetLocalScale(Vec3::One() * 1.3f);
    }
    void OnPointerExit(const engine::PointerEvent&) override {
        VelkoLog::Log("OnMouseExit");
        node->SetLocalScale(Vec3::One());
    }
};

class Test2 : public Component {
    void OnCreated() override { VelkoLog::Log("OnAwake"); }
};

class UIRoleAniListener : public Component {
public:
    // The string is the name under which the method is registered; renaming the method alone does
    // not change it.
    static void Describe(Type<UIRoleAniListener>& type) { type.Method("DebugLos", &UIRoleAniListener::DebugLos); }

    void DebugLos() { engine::Log::Info("DEBUGLOS"); }
};

class RotateTest : public Component {
public:
    static void Describe(Type<RotateTest>& type) { type.Field("speed", &RotateTest::speed); }

    int speed = 0;  ///< degrees a second

private:
    // Scaled by the frame's time, so the turn does not depend on the frame rate: 90 degrees a
    // second makes 1.8 degrees in a frame of 0.02 seconds.
    void Step() override { node->Rotate(Vec3::Up(), static_cast<float>(speed) * Time::Delta()); }
};

/// Logs where a point beside its target lands when it is turned.
class QuaterionTest : public Component {
public:
    static void Describe(Type<QuaterionTest>& type) { type.Field("Target", &QuaterionTest::Target); }

    Ref<Node> Target;

private:
    void Step() override {
        if (!Target) return;
        const Vec3 now = Target->Position();
        // Read from the right: a point 10 units along the world's x axis from the target is turned
        // by the target's rotation, then by 30 degrees about y. The whole world position is
        // turned, so the pivot is the world's origin and not the target. An unrotated target at
        // the origin gives a distance of 10.
        const Vec3 turned = Quat::Euler(0, 30, 0) * Target->Rotation() * (now + Vec3(10, 0, 0));
        // Outside an editor's view there is nothing to draw on, and only the log line is written.
        if (EditorView::current) EditorView::current->DrawLine({}, turned, now, Color::Red());
        VelkoLog::Log("newpos ", turned, " nowpos ", now, " distance ", Distance(turned, now));
    }
};

/// Draws the arcs of a jumper's feet and head from its node, in an editor's view.
class JumpTipGizmos : public Component, public EditorGuides {
public:
    static void Describe(Type<JumpTipGizmos>& type);

    // With these defaults the arc peaks 2.5 units up after 0.5 seconds, and after 1 second it is
    // back at the starting height, 25 units ahead. MaxJumpTime cuts the drawing off and does not
    // shape the arc.
    float MaxJumpTime = 1;
    float speed_Move = 25;
    float speedY = 10;
    float gravity = 20;

    void DrawEditorGuides(EditorView& view) override {
        constexpr float kStep = 0.01f;
        constexpr Vec3 kHead{0, 2.5f, 0};
        // Each pass draws one short segment for the feet and one 2.5 units higher for the head.
        // The last segment may reach up to a step past MaxJumpTime.
        for (float time = 0; time < MaxJumpTime; time += kStep) {
            const Vec3 from = PointAt(time), to = PointAt(time + kStep);
            view.DrawLine({}, from, to, Color::Red());
            view.DrawLine({}, from + kHead, to + kHead, Color{1, 1, 0});
        }
    }

private:
    // Height is speedY * t - gravity * t * t / 2 with t taken out of the sum, the same formula
    // that AdvanceJump uses for a jump on the curve. The path starts at the node and follows its
    // forward direction.
    Vec3 PointAt(float time) const {
        return node->Position() + node->Forward() * time * speed_Move + Vec3::Up() * (speedY - gravity * time / 2) * time;
    }
};

void JumpTipGizmos::Describe(Type<JumpTipGizmos>& type) {
    type.Field("MaxJumpTime", &JumpTipGizmos::MaxJumpTime)
        .Field("speed_Move", &JumpTipGizmos::speed_Move)
        .Field("speedY", &JumpTipGizmos::speedY)
        .Field("gravity", &JumpTipGizmos::gravity);
}

// Markers without behaviour.
class LocalSeverTest : public Component {
public:
    // The port is only described and held; nothing here opens it.
    static void Describe(Type<LocalSeverTest>& type) { type.Field("port", &LocalSeverTest::port); }

    int port = 10000;
};
class IncrementRenderQueue : public Component {};
class NewBehaviourScript : public Component {};
class SetMaterialSmooth : public Component {};
class TestScene : public Component {};
class TestEditor : public Component {};

// A new probe has to be added to this list as well, since its class alone does not register it.
const Register<DebugLog, ShadeScript, MouseTest, Test2, UIRoleAniListener, RotateTest, QuaterionTest, JumpTipGizmos,
               LocalSeverTest, IncrementRenderQueue, NewBehaviourScript, SetMaterialSmooth, TestScene, TestEditor>
    kProbes;

}  // namespace lumenar
