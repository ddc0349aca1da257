#pragma once
#include "core/Vocabulary.h"
#include "road/data/DataObject.h"
#include "road/data/Stored.h"

namespace lumenar {

/// Converts values to and from the arrays that store them. An absent array, or one of the wrong length, gives the
/// default.
class DataSerializerHelpers {
public:
    using Floats = DataObject::Array<float>;

    static StoredArray<float> Serialize(Vec2 v) { return {v.x, v.y}; }
    static StoredArray<float> Serialize(Vec3 v) { return {v.x, v.y, v.z}; }
    static StoredArray<float> Serialize(engine::Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    static StoredArray<float> Serialize(Quat q) { return {q.x, q.y, q.z, q.w}; }
    static StoredArray<float> Serialize(Color c) { return {c.r, c.g, c.b, c.a}; }
    static StoredArray<int> Serialize(Color32 c) { return {c.r, c.g, c.b, c.a}; }
    static StoredArray<float> Serialize(const StoredArray<Vec3>& points);
    static StoredArray<float> Serialize(const StoredArray<Quat>& rotations);
    /// Local position, scale and rotation.
    static StoredArray<float> Serialize(const Node& node);

    static Vec2 DeserializeVector2(Floats data, Vec2 defaultValue);
    static Vec3 DeserializeVector3(Floats data, Vec3 defaultValue);
    static engine::Vec4 DeserializeVector4(Floats data, engine::Vec4 defaultValue);
    static Quat DeserializeQuaternion(Floats data, Quat defaultValue);
    static Color DeserializeColor(Floats data, Color defaultValue);
    static Color32 DeserializeColor32(DataObject::Array<int> data, Color32 defaultValue);
    /// These two ignore floats that are left over.
    static StoredArray<Vec3> DeserializeVector3Array(Floats data, StoredArray<Vec3> defaultValue);
    static StoredArray<Quat> DeserializeQuaternionArray(Floats data, StoredArray<Quat> defaultValue);
    static Node& DeserializeTransform(Floats data, Node& defaultValue);
};

}  // namespace lumenar
