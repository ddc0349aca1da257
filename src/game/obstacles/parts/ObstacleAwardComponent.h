#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct ObstacleComponentFieldInfo;

/// An award flies to a place of its own, or stays where the obstacle was.
enum class ObstacleAwardType { 手动摆放, 物体位置 };

struct ObstacleAwardClass {
    static void Describe(Type<ObstacleAwardClass>& type);

    Ref<Template> awardTemplate;
    ObstacleAwardType type = ObstacleAwardType::手动摆放;
    float createTime = 0;  ///< seconds into the flight
    Ref<Node> createTrans;
    bool isChild = false;
};

/// What an obstacle lets go of while it is knocked away, or when a skill clears it; each award once per use.
class ObstacleAwardComponent : public Component {
public:
    static void Describe(Type<ObstacleAwardComponent>& type);

    std::vector<ObstacleAwardClass> awardClasses;

    void Reset(Ref<Node> trans);
    void UpdateAward(float triggerTime);
    /// Only the awards with a place of their own appear, right there.
    void CreateAwardAfterCleanWithSkill();

    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;
    void Deserialize(const ObstacleComponentFieldInfo& fieldInfo);

private:
    void Release(const ObstacleAwardClass& award);

    std::vector<bool> isCreated;
    Ref<Node> obstacleTrans;
    std::vector<Ref<Node>> carried;  ///< awards that were made children, and go with this use
};

}  // namespace lumenar
