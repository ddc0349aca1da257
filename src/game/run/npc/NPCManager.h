#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class NPCCGController;
class NPCControl;

/// A level's rival.
class LevelInfo : public Component {
public:
    static void Describe(Type<LevelInfo>& type);

    float npcShowDistance = 200;
    Ref<Template> npcPrefab;
};

/// The rival of a run: puts it on the road ahead of the hero, and tells the activity when it is caught.
class NPCManager : public Component {
public:
    static void Describe(Type<NPCManager>& type);
    static Ref<NPCManager> Instance() { return SceneSingleton<NPCManager>(); }

    Ref<Template> npcPrefab;
    float NPCshowDistance = 200;    ///< the run distance at which it is due
    float NPCForwardDistance = 60;  ///< how much earlier it is placed
    float npcScore = 0;             ///< in an activity, the score to beat
    int npcID = 0;
    bool isShow = false;  ///< it has appeared, or was caught
    Ref<Node> npcObj;
    Ref<NPCControl> npcControl;

    /// For an activity, from the blackboard.
    void Init();
    void Init(const LevelInfo& levelInfo);
    void ActivityLogic();
    /// Places the rival once it is due.
    void Logic();
    void CreateNPC();
    void CatchByPlayer();
};

/// Passes the clip event "DoAttack" of a cut-scene figure on to its controller.
class NPCCGAnimReceiver : public Component {
public:
    static void Describe(Type<NPCCGAnimReceiver>& type);

    Ref<NPCCGController> NpcCGCtrl;

    void DoAttack();
};

}  // namespace lumenar
