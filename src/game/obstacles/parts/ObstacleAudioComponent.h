#pragma once
#include "core/Vocabulary.h"

namespace engine {
class ClipPlayer;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace lumenar {

/// Silent, an endless loop, once in each cycle of a clip, at a contact; the last is silent too.
enum class ObstacleAudioType { 无, 无限循环, 动画触发, 碰撞触发, 距离触发 };

/// An obstacle's sound. All but a loop play on the game's source, so that they outlast the obstacle.
class ObstacleAudioComponent : public Component {
public:
    static void Describe(Type<ObstacleAudioComponent>& type);

    Ref<Node> audioTrans;
    ObstacleAudioType audioType = ObstacleAudioType::无;
    std::shared_ptr<engine::SoundClip> audioClip;
    std::string audioAnimClip;   ///< a clip of the player on `audioTrans`
    float playAudioTime = 0.1f;  ///< as a fraction of that clip

    void InitAudio();
    void Reset();
    void UpdateAudio();
    void GetTrigger();

private:
    bool CanPlay(ObstacleAudioType kind) const { return audioType == kind && enableAudio && audioSource; }

    Ref<engine::ClipPlayer> anim;
    Ref<engine::SoundSource> audioSource;
    bool enableAudio = true;
    bool isPlayAudio = false;  ///< in this cycle
};

}  // namespace lumenar
