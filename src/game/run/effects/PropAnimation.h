#pragma once
#include "core/Vocabulary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"

namespace lumenar {

/// Plays its node's clips one after another, each drawn by its weight.
class RandomAnimation : public Component {
public:
    static void Describe(Type<RandomAnimation>& type);

    std::vector<std::shared_ptr<engine::Clip>> anims;
    std::vector<int> p;

    int GetNextAnimId() const;

private:
    void OnStarted() override;
    void Step() override;
    bool DrawClip();

    std::shared_ptr<engine::Clip> curAnim;
    float upTime = 0;
};

/// Poses its node at a clip's first frame each time it is activated.
class StartWithFirstFrame : public Component {
public:
    static void Describe(Type<StartWithFirstFrame>& type);

    std::shared_ptr<engine::Clip> aniClip;

private:
    void OnEnabled() override;
};

/// A rainbow that comes and goes at random.
class CaiHongController : public Component {
public:
    static void Describe(Type<CaiHongController>& type);

    Vec2 randomTime{10, 15};  ///< the shortest and the longest wait
    Ref<Node> caiHongObj;

private:
    void OnCreated() override;
    void Step() override;
    void DrawDelay() { delayTime = Random::Float(randomTime.x, randomTime.y); }

    Ref<engine::Animator> caiHongAnim;
    float Timer = 0;
    float delayTime = 0;
    int state = 0;  ///< 0 hidden and waiting, 1 shown, 2 disappearing
};

}  // namespace lumenar
