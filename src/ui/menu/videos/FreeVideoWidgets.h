#pragma once
#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"

namespace lumenar {

/// A button that pays diamonds or coins for a watched video.
class PlayFreeVideoButton : public Component {
public:
    static void Describe(Type<PlayFreeVideoButton>& type);

    engine::EventList onEvent;  ///< after the reward
    int giveDiamondNum = 0;
    int giveCoinNum = 0;

    void OnClickPlayVideo(int pos);
    void OnclickAndroidVideoPlay(int /*pos*/) {}

private:
    /// What it returns pays even if the button is gone when the video ends.
    std::function<void(bool played)> Reward();
};

/// Shows the way to the free diamonds only while their video can be had.
class AndroidShowFree : public Component {
public:
    static void Describe(Type<AndroidShowFree>& type);

    Ref<Node> ShowObj;

    void SetFreeBtnShow();
    Routine WaitShowFree();

private:
    void OnEnabled() override { SetFreeBtnShow(); }
};

}  // namespace lumenar
