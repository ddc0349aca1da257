#pragma once
#include <memory>

#include "core/Vocabulary.h"

namespace engine {
class ClipPlayer;
struct Clip;
}  // namespace engine

/// Small components that tie something to the clip player on their node.
namespace lumenar {

/// Places an effect, once for each enabling, when a clip has played past a share of its length.
class OnAnimationEnd : public Component {
public:
    static void Describe(Type<OnAnimationEnd>& type);

    std::shared_ptr<engine::Clip> animClip;
    Ref<Template> particle;
    Ref<Node> particleTr;
    bool isFollow = false;
    float createTime = 0.6f;

private:
    void OnEnabled() override;
    void Step() override;

    Ref<engine::ClipPlayer> anim;
    bool isCreate = false;
};

/// Plays the node's sound once in each loop of a clip, while it is in view.
class AduioWithAnimation : public Component {
public:
    static void Describe(Type<AduioWithAnimation>& type);

    Ref<engine::ClipPlayer> animation;
    std::shared_ptr<engine::Clip> ani;
    float playAudioTime = 0.1f;  ///< normalised

private:
    void OnEnabled() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
    void Step() override;

    bool isPlay = false;
};

/// Switches a node on at a moment of a clip.
class AnimationActiveObject : public Component {
public:
    static void Describe(Type<AnimationActiveObject>& type);

    Ref<Node> obj;
    std::shared_ptr<engine::Clip> animClip;
    float time = 0;  ///< normalised

private:
    void OnEnabled() override { Show(false); }
    void OnDisabled() override { Show(false); }
    void Step() override;
    void Show(bool isShown);

    bool isActive = false;
};

/// Holds a clip's first pose until the hero comes near.
class AnimationByDistance : public Component {
public:
    static void Describe(Type<AnimationByDistance>& type);

    std::shared_ptr<engine::Clip> animClip;
    float activeDistance = 50;

    void Reset();

private:
    void OnEnabled() override { Reset(); }
    void OnBecameVisible() override { Reset(); }
    void Step() override;

    Ref<Node> playerTrans;
    bool isActive = true;
};

/// Plays clips one after another, and then disables itself.
class AnimationOrderPlay : public Component {
public:
    static void Describe(Type<AnimationOrderPlay>& type);

    std::vector<std::shared_ptr<engine::Clip>> animClips;
    Ref<engine::ClipPlayer> anim;

private:
    void OnEnabled() override { PlayClip(0); }
    void Step() override;
    void PlayClip(std::size_t id);

    std::string curAnimName;
    std::size_t curAnimID = 0;
};

}  // namespace lumenar
