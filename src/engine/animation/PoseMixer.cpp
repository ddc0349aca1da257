/*
 * Blends samples of clips into one pose and writes it to nodes, component fields and materials.
 * Each animated property has one slot, shared by all tracks that drive it, and its value travels
 * as a Vec4 whatever its type. Add sums weighted samples in the slots, CloseLayer lays their mean
 * over the slot's value, and Apply writes the values and sets them back to rest for the next pose.
 * A sample reaches the pose only once its layer is closed, so the calls must come in that order.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/math/Vec4Arithmetic.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Channel = ClipTrack::Channel;

Vec4 Widen(Vec3 v) { return {v.x, v.y, v.z}; }
// Flags are blended as numbers, and switch at the halfway point.
bool IsOn(Vec4 value) { return value.x >= 0.5f; }

Ref<Component> ComponentNamed(const Node& node, std::string_view className) {
    const TypeInfo* type = TypeInfo::Find(className);
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        if (type && type->matches(*component)) return component.get();
    }
    return nullptr;
}

// Runs when a track is first bound, so a field of a type not listed here throws then, before
// anything is written to it.
Vec4 ReadField(const FieldInfo& field, Object* owner) {
    if (const auto* number = field.As<float>(owner)) return {*number};
    if (const auto* color = field.As<Color>(owner)) return {color->r, color->g, color->b, color->a};
    if (const auto* flag = field.As<bool>(owner)) return {*flag ? 1.0f : 0.0f};
    if (const auto* whole = field.As<int>(owner)) return {static_cast<float>(*whole)};
    if (const auto* flat = field.As<Vec2>(owner)) return Widen(Vec3(*flat));
    if (const auto* vector = field.As<Vec3>(owner)) return Widen(*vector);
    throw std::logic_error("a clip cannot drive the field " + std::string(field.name));
}

void WriteField(const FieldInfo& field, Component& component, Vec4 value) {
    Object* const owner = &component;
    // Goes through SetEnabled instead of being stored like the other flags.
    if (field.name == "enabled") {
        component.SetEnabled(IsOn(value));
    } else if (auto* number = field.As<float>(owner)) {
        *number = value.x;
    } else if (auto* color = field.As<Color>(owner)) {
        *color = {value.x, value.y, value.z, value.w};
    } else if (auto* flag = field.As<bool>(owner)) {
        *flag = IsOn(value);
    } else if (auto* whole = field.As<int>(owner)) {
        *whole = RoundToInt(value.x);
    } else if (auto* flat = field.As<Vec2>(owner)) {
        *flat = {value.x, value.y};
    } else if (auto* vector = field.As<Vec3>(owner)) {
        *vector = value.XYZ();
    }
}

}  // namespace

// Needs a living node, and a component for a field or a material; SlotFor has just found them when
// it calls this.
Vec4 PoseMixer::Slot::Read() const {
    const Quat rotation = node->LocalRotation();
    switch (channel) {
        case Channel::Position: return Widen(node->LocalPosition());
        case Channel::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        case Channel::Scale: return Widen(node->LocalScale());
        case Channel::Active: return {node->IsActiveSelf() ? 1.0f : 0.0f};
        case Channel::Field: return ReadField(*field, component.Target());
        case Channel::Material: return component.As<Renderer>()->OwnMaterial()->GetVector(property);
    }
    return {};
}

void PoseMixer::Slot::Write(Vec4 newValue) const {
    Node* const target = node.Pointer();
    if (!target) return;
    switch (channel) {
        case Channel::Position: return target->SetLocalPosition(newValue.XYZ());
        case Channel::Rotation:
            // A blend of unit quaternions is shorter than one: halfway between (0, 0, 0, 1) and
            // (0, 0, 1, 0) lies (0, 0, 0.5, 0.5), of length 0.71.
            return target->SetLocalRotation(Quat{newValue.x, newValue.y, newValue.z, newValue.w}.Normalized());
        case Channel::Scale: return target->SetLocalScale(newValue.XYZ());
        case Channel::Active: return target->SetActive(IsOn(newValue));
        case Channel::Field:
            // The component may be gone while its node lives on, so it is tested on its own.
            if (component) WriteField(*field, *component, newValue);
            return;
        case Channel::Material:
            if (component) component.As<Renderer>()->OwnMaterial()->SetVector(property, newValue);
            return;
    }
}

// Against a sum of zeros the product is 0, so the first sample of a layer keeps its sign and the
// later ones follow it.
Vec4 PoseMixer::Slot::Aligned(Vec4 sample, Vec4 other) const {
    return channel == Channel::Rotation && Dot(sample, other) < 0 ? sample * -1 : sample;
}

void PoseMixer::Add(const std::shared_ptr<Clip>& clip, float time, float weight, Ref<Node> mask) {
    // A clip without weight is not even bound, so its properties get no rest value yet.
    if (weight <= 0) return;
    const Binding& binding = BindingOf(clip);
    for (std::size_t track = 0; track < clip->tracks.size(); ++track) {
        if (binding.slotOfTrack[track] == kMissing) continue;
        Slot& slot = slots[binding.slotOfTrack[track]];
        if (mask && !(slot.node && slot.node->IsInside(mask))) continue;
        slot.layerSum = slot.layerSum + slot.Aligned(clip->tracks[track].Sample(time), slot.layerSum) * weight;
        slot.layerWeight += weight;
    }
}

// Weights below 1 in sum let the pose so far show through, and larger sums only average. Two clips
// at 0.2 each give their mean a share of 0.4 and leave 0.6 to the earlier value; two at 1 give it
// the full share. Slots that no clip touched stay as they are.
void PoseMixer::CloseLayer(float layerWeight) {
    for (Slot& slot : slots) {
        if (slot.layerWeight <= 0) continue;
        const Vec4 mean = slot.Aligned(slot.layerSum * (1 / slot.layerWeight), slot.value);
        const float share = Clamp01(slot.layerWeight) * layerWeight;
        slot.value = slot.value * (1 - share) + mean * share;
        slot.isDriven = true;
        slot.layerSum = {};
        slot.layerWeight = 0;
    }
}

void PoseMixer::Apply() {
    // By index: activating a node runs hooks, which may sample another clip.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // A slot that is no longer driven is written once more, which puts its rest value back.
        // After that it is left alone, and other code may set the property, unless it is a bone.
        const bool isWritten = slot.isDriven || slot.wasDriven || slot.isBone;
        slot.wasDriven = std::exchange(slot.isDriven, false);
        // The value is reset before Write begins, and the slot is not used after it, because a
        // hook that adds slots can move the whole vector.
        if (isWritten) slot.Write(std::exchange(slot.value, slot.rest));
    }
}

// The reference holds only until another clip is bound. Sharing ownership of the clip keeps its
// address from being reused by a different one, which the search would mistake for it.
const PoseMixer::Binding& PoseMixer::BindingOf(const std::shared_ptr<Clip>& clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) return *known;

    Binding binding{clip, {}};
    for (const ClipTrack& track : clip->tracks) {
        const int slot = SlotFor(track);
        // An empty path means the root itself. It is no bone, so the game can move it while no
        // clip drives it.
        if (slot != kMissing && clip->isFromModel && !track.path.empty()) slots[slot].isBone = true;
        // Missing tracks are entered too, because Add uses a track's index in the clip to look up
        // its slot.
        binding.slotOfTrack.push_back(slot);
    }
    return bindings.emplace_back(std::move(binding));
}

int PoseMixer::SlotFor(const ClipTrack& track) {
    Slot slot;
    slot.node = track.path.empty() ? root : root->FindChild(track.path);
    slot.channel = track.channel;
    slot.property = track.property;
    if (!slot.node) return kMissing;
    if (track.channel == Channel::Field) {
        slot.component = ComponentNamed(*slot.node, track.component);
        slot.field = slot.component ? slot.component->GetType().FindField(track.property) : nullptr;
        if (!slot.field) return kMissing;
    } else if (track.channel == Channel::Material) {
        slot.component = slot.node->Get<Renderer>();
        if (!slot.component) return kMissing;
    }

    // Two clips that drive the same property must end up in one slot, or they would overwrite each
    // other instead of blending.
    const auto known = std::ranges::find_if(slots, [&](const Slot& other) {
        return other.channel == slot.channel && other.node == slot.node && other.component == slot.component &&
               other.property == slot.property;
    });
    if (known != slots.end()) return static_cast<int>(known - slots.begin());
    // The rest value is read only for a new slot. ForgetBindings keeps the slots, so binding again
    // in the middle of a clip does not take an animated value for the rest.
    slot.value = slot.rest = slot.Read();
    slots.push_back(std::move(slot));
    // Bindings hold indices because the vector moves its slots as it grows.
    return static_cast<int>(slots.size()) - 1;
}

}  // namespace engine
