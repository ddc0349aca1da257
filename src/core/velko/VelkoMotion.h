#pragma once
#include "core/Vocabulary.h"
#include "core/velko/VelkoInspector.h"

namespace lumenar {

/// Copies a target's position, on the chosen axes, and its rotation every frame.
class VelkoFollow : public Component {
public:
    static void Describe(Type<VelkoFollow>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {
        {"target", "跟随目标"}, {"isGlobal", "世界坐标"}, {"isRot", "跟随旋转"}};
    static constexpr VelkoInspectorButton kButtons[] = {{"跟随", "SetFollow"}};

    Ref<Node> target;
    bool isGlobal = true;
    bool isRot = true;
    bool isPosX = true;
    bool isPosY = true;
    bool isPosZ = true;

    void SetFollow();

private:
    void OnStarted() override;
    void Step() override;

    Vec3 selfVec;  ///< the axes that do not follow keep their value from the start
};

/// Faces a target every frame; without one, the main camera.
class VelkoLookAt : public Component {
public:
    static void Describe(Type<VelkoLookAt>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"target", "朝向目标"}};
    static constexpr VelkoInspectorButton kButtons[] = {{"朝向", "SetLook"}};

    Ref<Node> target;

    void SetLook();

private:
    void OnStarted() override;
    void Step() override;
};

/// Moves at a constant speed.
class VelkoMonoMove : public Component {
public:
    static void Describe(Type<VelkoMonoMove>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"moveSpace", "坐标系"}, {"moveSpeed", "速度"}};

    Space moveSpace = Space::Local;
    Vec3 moveSpeed;  ///< units a second

private:
    void Step() override;
};

/// Turns at a constant speed: by `rotSpeed`, or with `isAngle` by `rotAngle` about `rotAxis`. Degrees a second.
class VelkoMonoRotation : public Component {
public:
    static void Describe(Type<VelkoMonoRotation>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {
        {"rotSpace", "坐标系"}, {"isAngle", "绕轴旋转"}, {"rotSpeed", "速度"}};

    Space rotSpace = Space::Local;
    bool isAngle = false;
    Vec3 rotSpeed;
    Vec3 rotAxis;
    float rotAngle = 0;

private:
    void Step() override;
};

}  // namespace lumenar
