#pragma once
#include "core/Callbacks.h"
#include "core/singletons/VelkoInstance.h"

namespace engine {
class Texture;
}

namespace lumenar {

/// Fading in covers the screen; fading out uncovers it.
enum class VelkoCameraFadeType { In = 1, Out = 2 };

/// The timing of a fade. A subclass gives it its look.
class VelkoCameraFadeAction {
public:
    virtual ~VelkoCameraFadeAction() = default;

    void Fade(VelkoCameraFadeType type, float seconds, CallBack_Void onEnd);
    /// True once a fade-out is over and there is nothing left to draw.
    bool Advance(float deltaTime);

    virtual void OnFade() = 0;
    /// 0 is uncovered, 1 is covered.
    virtual void OnUpdate(float cover) = 0;
    virtual void OnEnd() = 0;
    virtual void DrawOverlay(const Rect& rect) = 0;

    float duration = 1;
    VelkoCameraFadeType fadeType = VelkoCameraFadeType::In;
    CallBack_Void callback;
    bool enabled = false;
    float progress = 0;
    float timeCurr = 0;

private:
    void OnUpdateProgress();
};

/// Fades a plain colour or a picture.
class VelkoCameraFadeAlpha : public VelkoCameraFadeAction {
public:
    void SetTexture(Color color);
    void SetTexture(std::shared_ptr<engine::Texture> image) { texture = std::move(image); }

    void OnFade() override;
    void OnUpdate(float cover) override { alpha = Lerp(from, to, cover); }
    void OnEnd() override {}
    void DrawOverlay(const Rect& rect) override;

    float alpha = 0;
    std::shared_ptr<engine::Texture> texture;
    float to = 1;
    float from = 0;
    Color guiColor = Color::White();
};

/// A fade over the whole screen that outlives scene loads. After a fade-in the screen stays covered.
class VelkoCameraFade : public VelkoInstanceMono<VelkoCameraFade> {
public:
    static constexpr float kDefaultDuration = 0.5f;

    /// A fade to white unless another was set.
    VelkoCameraFadeAction& FadeAction();
    void SetFadeAction(std::shared_ptr<VelkoCameraFadeAction> action) { mfadeAction = std::move(action); }
    /// The whole screen, at its present size.
    void SetGUIRect();
    void SetGUIRect(const Rect& rect) { guiRect = rect; }

    void Fade(VelkoCameraFadeType fadeType, float duration, CallBack_Void callback);
    void FadeIn(float duration, CallBack_Void callback = {}) { Fade(VelkoCameraFadeType::In, duration, callback); }
    void FadeIn(CallBack_Void callback = {}) { FadeIn(kDefaultDuration, callback); }
    void FadeOut(float duration, CallBack_Void callback = {}) { Fade(VelkoCameraFadeType::Out, duration, callback); }
    void FadeOut(CallBack_Void callback = {}) { FadeOut(defDuration, callback); }
    /// Each half takes `duration`.
    void FadeInOut(float duration, CallBack_Void inCallback = {}, CallBack_Void outCallback = {});
    void FadeInOut(CallBack_Void inCallback = {}, CallBack_Void outCallback = {});

    float defDuration = kDefaultDuration;

private:
    void OnInstance() override;
    void Step() override;
    void DrawImmediate() override { FadeAction().DrawOverlay(guiRect); }

    Rect guiRect;
    std::shared_ptr<VelkoCameraFadeAction> mfadeAction;
};

}  // namespace lumenar
