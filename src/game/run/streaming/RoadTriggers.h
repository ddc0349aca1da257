#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Switches the current piece to another path when the hero runs through, and moves the road ahead to that path's end.
class ChangeTrackNode : public Component {
public:
    static void Describe(Type<ChangeTrackNode>& type);

    int roadID = 1;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// A trigger that fires at its first contact, and again only after it has been enabled anew.
class OneShotTrigger : public Component {
public:
    bool isTriggered = false;

private:
    virtual bool IsFiredBy(const Node& /*toucher*/) const { return true; }
    virtual void Fire() = 0;

    void OnEnabled() override { isTriggered = false; }
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Makes the map sequence jump to an entry.
class ChangeSceneAndMap : public OneShotTrigger {
public:
    static void Describe(Type<ChangeSceneAndMap>& type);

    int sceneId = 0;
    int mapId = 0;
    bool changeCurGround = true;  ///< the entry's piece replaces the current one; otherwise the entry is passed over

private:
    void Fire() override;
};

}  // namespace lumenar
