/*
 * Flattens vectors, rotations, colours and node poses into plain number arrays and builds them
 * again. Both directions rely on the same component order, which the Serialize overloads set and
 * which is part of the stored format. Single values need an array of exactly their length, while
 * lists take as many whole items as fit.
 */
#include "road/data/DataSerializerHelpers.h"

namespace lumenar {
namespace {

using Floats = DataSerializerHelpers::Floats;

// Counts the floats in T, so 3 for a Vec3. T must consist of floats alone, since any other member
// or padding would change the result.
template <class T>
constexpr std::size_t kWidth = sizeof(T) / sizeof(float);

// Expands to T{data[start], data[start + 1], ...}, so T must take its components in the order
// Serialize writes them. The range is not checked here; callers make sure that start + kWidth<T>
// stays within the data.
template <class T>
T Take(std::span<const float> data, std::size_t start) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return T{data[start + I]...}; }
    (std::make_index_sequence<kWidth<T>>());
}

template <class T>
T TakeExactly(Floats data, T defaultValue) {
    // Four floats for a Vec3 give the default, not the first three.
    return data && data->size() == kWidth<T> ? Take<T>(*data, 0) : defaultValue;
}

template <class T>
StoredArray<T> TakeAll(Floats data, StoredArray<T> defaultValue) {
    if (!data) return defaultValue;
    // The division rounds down: 7 floats make two Vec3 and the last float is ignored. An empty
    // array gives an empty list, not the default.
    std::vector<T> items(data->size() / kWidth<T>);
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = Take<T>(*data, i * kWidth<T>);
    return items;
}

template <class T>
void Append(std::vector<float>& data, T value) {
    for (float component : DataSerializerHelpers::Serialize(value)) data.push_back(component);
}

template <class T>
StoredArray<float> Flatten(const StoredArray<T>& items) {
    // Absent stays absent, whereas an empty list becomes an array of no floats.
    if (items.IsAbsent()) return {};
    std::vector<float> data;
    for (const T& item : items) Append(data, item);
    return data;
}

}  // namespace

StoredArray<float> DataSerializerHelpers::Serialize(const StoredArray<Vec3>& points) { return Flatten(points); }
StoredArray<float> DataSerializerHelpers::Serialize(const StoredArray<Quat>& rotations) { return Flatten(rotations); }

// Gives ten floats: position at 0 to 2, scale at 3 to 5, rotation at 6 to 9. DeserializeTransform
// reads by these offsets, so both must change together.
StoredArray<float> DataSerializerHelpers::Serialize(const Node& node) {
    std::vector<float> data;
    Append(data, node.LocalPosition());
    Append(data, node.LocalScale());
    Append(data, node.LocalRotation());
    return data;
}

Vec2 DataSerializerHelpers::DeserializeVector2(Floats data, Vec2 defaultValue) {
    return TakeExactly(data, defaultValue);
}

Vec3 DataSerializerHelpers::DeserializeVector3(Floats data, Vec3 defaultValue) {
    return TakeExactly(data, defaultValue);
}

engine::Vec4 DataSerializerHelpers::DeserializeVector4(Floats data, engine::Vec4 defaultValue) {
    return TakeExactly(data, defaultValue);
}

Quat DataSerializerHelpers::DeserializeQuaternion(Floats data, Quat defaultValue) {
    return TakeExactly(data, defaultValue);
}

Color DataSerializerHelpers::DeserializeColor(Floats data, Color defaultValue) {
    return TakeExactly(data, defaultValue);
}

Color32 DataSerializerHelpers::DeserializeColor32(DataObject::Array<int> data, Color32 defaultValue) {
    if (!data || data->size() != 4) return defaultValue;
    // The cast keeps the low eight bits, so a stored 256 becomes 0 and -1 becomes 255.
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>((*data)[index]); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

StoredArray<Vec3> DataSerializerHelpers::DeserializeVector3Array(Floats data, StoredArray<Vec3> defaultValue) {
    return TakeAll(data, std::move(defaultValue));
}

StoredArray<Quat> DataSerializerHelpers::DeserializeQuaternionArray(Floats data, StoredArray<Quat> defaultValue) {
    return TakeAll(data, std::move(defaultValue));
}

Node& DataSerializerHelpers::DeserializeTransform(Floats data, Node& defaultValue) {
    // SetLocalPose takes the rotation before the scale, unlike the array, hence the offsets 0, 6,
    // 3. With any other length the node is left as it is.
    if (data && data->size() == 10)
        defaultValue.SetLocalPose(Take<Vec3>(*data, 0), Take<Quat>(*data, 6), Take<Vec3>(*data, 3));
    return defaultValue;
}

}  // namespace lumenar
