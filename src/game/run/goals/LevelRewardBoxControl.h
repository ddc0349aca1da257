#pragma once
#include "core/Vocabulary.h"
#include "engine/animation/ClipPlayer.h"

namespace lumenar {

class LevelModelManager;

/// A box that flies in at a level's end. Tapped before its countdown is over it offers a gift; either way the level
/// then completes. While it waits on the road it is the level's box.
class LevelRewardBoxControl : public Component {
public:
    enum class State { 移动, 等待点击, 打开中, 结束, 新手引导 };

    static void Describe(Type<LevelRewardBoxControl>& type);
    /// Empty when none plays.
    static std::string GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation);

    Ref<engine::ClipPlayer> selfanim;
    std::shared_ptr<engine::Clip> openAni;
    Ref<engine::ClipPlayer> timeLeftAnim;
    Vec3 targetPos{0, 0, 7};  ///< in its parent's space
    float MoveTime = 5;
    float leftTime = 10;  ///< the countdown clip's length takes its place
    int itemLayer = 0;    ///< the layer a tap is cast against
    engine::Ease ease = engine::Ease::OutQuint;
    State state = State::移动;
    std::string curAnimClipName;  ///< of the countdown, this frame; empty when none plays

    void Init(Ref<LevelModelManager> levelModelManager);
    void StartToWait();
    void DoUnClick();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    void FreezeCountdown(bool isFrozen);
    void AwaitTap();
    bool IsTapped() const;
    void OfferGift();

    Ref<LevelModelManager> levelModelMgr;
};

}  // namespace lumenar
