#pragma once
#include <functional>

#include "road/data/authoring/EditorView.h"

namespace lumenar {

class MonsterControl;

/// An attacker and the place that it was given.
struct MonsterPosFixInfo {
    using SetFixTargetPos = std::function<void(Vec3)>;

    Ref<MonsterControl> mc;
    Vec3 targetPos;
    Vec3 offset;  ///< from the model to its centre
    SetFixTargetPos SetPosFixTarget;
    float curAttackDistance = 0;  ///< grows while no place is free
    bool needReFixPos = true;     ///< else it keeps its place until it has arrived

    float Size() const;
};

/// Gives each attacker a place around the hero, at its attack distance, on the screen and clear of the others. Nearer
/// monsters choose first, and of equally near ones those on the ground.
class MonsterPosFixManager : public Component, public EditorGuides {
public:
    static void Describe(Type<MonsterPosFixManager>& type);

    static inline Ref<MonsterPosFixManager> instance;

    int interval = 0;        ///< frames between two passes
    float accuracy = 1;      ///< the step of the search: degrees round the hero, and units away from him
    float chongdierange = 0; ///< the share by which two monsters may overlap
    float AttackDistanceAddRange = 15;

    void AddMonsterPosFixInfo(Ref<MonsterControl> mc, MonsterPosFixInfo::SetFixTargetPos setPos);
    /// The others may then close ranks.
    void RemoveMonsterPosFixInfo(Ref<MonsterControl> mc);
    void DoPosFix();

    void DrawEditorGuides(EditorView&) override {}
    void DrawEditorGuidesSelected(EditorView& view) override;

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override {
        framecount = 0;
        monsterPosFixInfoList.clear();
    }
    void LateStep() override;

    void CleanMonsterPosFixInfoList();
    void SortByDistance();
    void Place(std::size_t index, const Node& hero);
    void StepBack(MonsterPosFixInfo& entry);

    std::vector<MonsterPosFixInfo> monsterPosFixInfoList;
    int framecount = 0;
    bool needSortByAttackDis = false;
};

}  // namespace lumenar
