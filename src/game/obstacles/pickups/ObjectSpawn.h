#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Fills a list of poses with pooled obstacles, one a frame, without an obstacle plan.
class ObjectSpawn : public Component {
public:
    static void Describe(Type<ObjectSpawn>& type);

    int type = 0;  ///< the obstacle's template in the pool, from 1
    std::vector<Vec3> objPosition;
    std::vector<Quat> objRotation;
    std::vector<Vec3> objScale;  ///< may be empty
    std::vector<Ref<Node>> objects;

    void CreateObject();
    void DestroySpawn();

    // For authoring: children to poses, and back.
    void GetObjectTransform();
    void CreateObjectInEdit();

private:
    Routine InitObject();
    Routine DestroySpawnRoutine();
    void Place(Node& object, std::size_t pose);
};

}  // namespace lumenar
