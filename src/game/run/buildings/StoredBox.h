/*
 * Moves a node's local pose and box collider to and from a record of whatever type has the fields
 * of the same names.
 */
#pragma once
#include "core/Vocabulary.h"
#include "engine/physics/Collider.h"

namespace lumenar {

/// Gives a node the pose of a record and, unless it has one, that record's box.
template <class Record>
void LoadBox(Node& node, const Record& data, std::string_view layer, bool isTrigger) {
    node.SetLocalPose(data.localPosition, data.localRotation, data.localScale);
    // A box already on the node keeps its size, centre, trigger setting and layer; only the pose
    // is loaded.
    if (node.Get<engine::BoxCollider>()) return;
    node.SetLayer(Layers::Index(layer));
    const Ref<engine::BoxCollider> box = node.Add<engine::BoxCollider>();
    box->SetTrigger(isTrigger);
    box->SetCenter(data.colliderCenter);
    box->SetSize(data.colliderSize);
}

// Without a box on the node, the record's collider fields keep their earlier values.
template <class Record>
void StoreBox(Record& data, const Node& node) {
    data.localPosition = node.LocalPosition();
    data.localRotation = node.LocalRotation();
    data.localScale = node.LocalScale();
    if (const Ref<engine::BoxCollider> box = node.Get<engine::BoxCollider>()) {
        data.colliderCenter = box->Center();
        data.colliderSize = box->Size();
    }
}

}  // namespace lumenar
