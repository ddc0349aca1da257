#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

/// Asks the receivers of an id near the sender, which is a node, to play a clip.
struct OtherAniEvent : GameEvent {
    static constexpr std::string_view Name = "Other_Ani_Evt";

    OtherAniEvent(int id, std::string name, float dis)
        : GameEvent(Name), id(id), name(std::move(name)), limitDis(dis) {}

    int id;
    std::string name;
    float limitDis;
};

/// Plays the clips that level scripts ask of its id, while it is enabled.
class OtherAniEventReceiver : public Component {
public:
    static void Describe(Type<OtherAniEventReceiver>& type);

    int AniObjID = 0;
    Ref<engine::ClipPlayer> ani;
    float receiverDistance = 50;

    void OnGetAniEvt(const EventSender& sender, const OtherAniEvent& evt);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace lumenar
