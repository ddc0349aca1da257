#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Vocabulary.h"
#include "engine/tween/Tweens.h"

/// The two kinds of floating tip. Both are copies of UIManager::AlertTip in its tip layer.
namespace lumenar {

class UIManager;

inline constexpr Vec3 kTipFromPos{0, 100, 0}, kTipTopPos{0, 250, 0}, kTipEndPos{0, 400, 0};
inline constexpr float kTipTime = 3;

/// A queued tip: it waits its turn, rises, and leaves quickly.
class UIAlertItem : public Component {
public:
    /// Called with true when the tip leaves its top position, and with false when it is gone.
    using OnAlertTipFinish = std::function<void(Ref<UIAlertItem> item, bool isHalf)>;

    void showTip(const std::string& tips, float delayTime, float time, Vec3 fromPos, Vec3 toPos, Vec3 endPos, OnAlertTipFinish evt);
    /// At once, along the panel manager's default path.
    void showTip(const std::string& tips);

private:
    void OnCreated() override { node->SetAsLastSibling(); }
    Routine Rise(float delayTime, float time, Vec3 toPos, Vec3 endPos);

    OnAlertTipFinish mEvt;
};

enum class TipMoveState { None, Appear, Show, Disappera };

/// A tip that fades in, rests and fades out; a newer one pushes it up.
class AlertItem : public Component {
public:
    static void Describe(Type<AlertItem>& type);

    TipMoveState TipState = TipMoveState::None;
    float appearTime = 0.5f;
    float stayTime = 1.5f;  ///< from the start of the appearing
    float disappearTime = 0.5f;

    Vec3& FromPos() { return Path()[0]; }
    Vec3& StayPos() { return Path()[1]; }
    Vec3& ToPos() { return Path()[2]; }

    void showTip(const std::string& tips);
    /// From, stay and to; any other count returns to the default path.
    void setCustomPos(std::span<const Vec3> positons);
    void ChangeMoveTo(Vec3 newPos);
    bool IsPastEnd() { return node->LocalPosition().y > ToPos().y; }

private:
    std::array<Vec3, 3>& Path() { return customPath ? *customPath : defaultPath; }
    Routine AppearAndLeave();

    std::array<Vec3, 3> defaultPath{kTipFromPos.WithZ(-1000), kTipTopPos.WithZ(-1000), kTipEndPos.WithZ(-1000)};
    std::optional<std::array<Vec3, 3>> customPath;
    engine::TweenHandle movement;
};

class UIManagerExtension {
public:
    /// With `showSingle` the tip clears all others; without it, it pushes them up.
    static void showMyTips(Ref<UIManager> um, const std::string& tips, bool showSingle = true);
    static void showMyTips(Ref<UIManager> um, const std::string& tips, bool showSingle, Vec3 from, Vec3 stay, Vec3 to);
};

}  // namespace lumenar
