#pragma once
#include "systems/levels/StoryManager.h"

namespace engine {
class Label;
}

namespace lumenar {

class SimpleTweenAni;
class UIAnimatorControl;

/// One of the two places in which a story's speakers stand.
class StoryItem : public Component {
public:
    static void Describe(Type<StoryItem>& type);

    Ref<Node> RolePos;  ///< carries the tween that brings the speaker in
    Ref<engine::Label> NameLbl;
    TalkContent talk;  ///< a sample, for TestTween
    Ref<Node> Bg;      ///< carries the tween that brings the speech plate in
    Ref<SimpleTweenAni> posAni, bgAni;
    float delayTime = 0;
    Ref<Node> curModel;

    void Init(const TalkContent& tc);
    /// Clears the place.
    void PlayBack();
    void TestTween() { Init(talk); }
    void InitTween() {}

private:
    void PlaceSpeaker(int modelId);
    void PlaceHero(int roleId);
    Routine IdleAtEndOfFrame(Ref<UIAnimatorControl> hero, int roleId);
};

}  // namespace lumenar
