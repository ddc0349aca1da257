#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Canvas;
class Picture;
class Slider;
}  // namespace engine

/// Small effects that run by themselves, frame by frame.
namespace lumenar {

namespace effects {

/// Sweeps a tilted mask across a shining copy of a picture, which stays in place. Content calls it "ShineSweep",
/// since the collection panels have a FlashUI of their own.
class FlashUI : public Component {
public:
    static void Describe(Type<FlashUI>& type);

    Ref<Node> objRoot;
    Ref<engine::Picture> imageMask;
    Ref<engine::Picture> imageTexture;  ///< a child of the mask
    float onceTime = 1;

    void initPosition() { posx = -Reach(); }

private:
    void OnEnabled() override;
    void Step() override;
    bool IsComplete() const { return objRoot && imageMask && imageTexture && onceTime > 0; }
    float Reach() const;

    float posx = 0;
};

}  // namespace effects

/// Slides a mask or frame while its content stays where it is.
class ParentMoveAni : public Component {
public:
    static void Describe(Type<ParentMoveAni>& type);

    Ref<Node> parentTran;
    Ref<Node> childTran;
    Vec3 from;
    Vec3 to;
    float duration = 1;
    float dely = 0;
    Curve curve = Curve::Linear(0, 0, 1, 1);

private:
    void OnEnabled() override { lastAniTime = 0; }
    void Step() override;

    float lastAniTime = 0;
};

/// Scrolls its renderer's texture sideways.
class UIUVAni : public Component {
public:
    static void Describe(Type<UIUVAni>& type);

    float UVSpeed = 1;  ///< widths a second

private:
    void Step() override;

    Vec2 vec;
};

/// Spins about the direction in which it pointed when it was enabled.
class GunRotation : public Component {
public:
    static void Describe(Type<GunRotation>& type);

    float rotateSpeed = 0;  ///< degrees a frame

private:
    void OnEnabled() override { axis = node->Forward(); }
    void Step() override { node->Rotate(axis, rotateSpeed, Space::World); }

    Vec3 axis;
};

/// Turns its node toward the middle of the screen: mirrored left to right while the node that it hangs from stands
/// more than `beyond` right of its own parent's origin, and top to bottom while it stands lower than `below`, so that
/// a pointer beside a button near the right or the bottom edge stays in view.
class FacesInward : public Component {
public:
    static void Describe(Type<FacesInward>& type);

    float beyond = 160;
    float below = -500;

private:
    void Step() override;
};

/// Fills two bars, one after the other.
class SliderAniItem : public Component {
public:
    static void Describe(Type<SliderAniItem>& type);

    Ref<engine::Slider> nowSlider;
    Ref<engine::Slider> nextSlider;
    float nowTarget = 0;
    float nextTarget = 0;
    int aniSpeed = 3;

    void SetValue(float now, float next, bool isAni);

private:
    void Step() override;
    /// False once the bar is there.
    bool Approach(engine::Slider& slider, float goal) const;

    bool hasNowPlay = false;
};

/// Tells PanelRectItem the size of the canvas.
class CanvasRectManager : public Component {
public:
    static void Describe(Type<CanvasRectManager>& type);

    static inline Ref<CanvasRectManager> instance;

    Ref<engine::Canvas> canvas;

private:
    void OnCreated() override { instance = this; }
};

/// Stretches a panel that was laid out for `width` by `height` over the canvas.
class PanelRectItem : public Component {
public:
    static void Describe(Type<PanelRectItem>& type);

    float width = 720;
    float height = 1280;

private:
    void OnStarted() override;
};

class TestStringBuilder : public Component {};

}  // namespace lumenar
