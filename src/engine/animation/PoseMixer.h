#pragma once
// Internal to animation.
#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Blends clips and writes the result to the nodes below one root. A clip's tracks are looked up when it is first
/// added, and tracks whose node is missing are skipped. What the playing clips leave out returns to its rest value,
/// which is the one it had when it was first looked up.
class PoseMixer {
public:
    explicit PoseMixer(Ref<Node> root) : root(root) {}

    /// With a mask, only that node and those below it are affected.
    void Add(const std::shared_ptr<Clip>& clip, float time, float weight, Ref<Node> mask = {});
    /// Lays the clips added since the last call over the pose so far.
    void CloseLayer(float layerWeight = 1);
    /// Writes the pose and starts a new one.
    void Apply();
    void ForgetBindings() { bindings.clear(); }

private:
    static constexpr int kMissing = -1;

    /// One animated property.
    struct Slot {
        Ref<Node> node;
        ClipTrack::Channel channel;
        Ref<Component> component;  ///< with the field or the material
        const FieldInfo* field = nullptr;
        std::string property;
        Vec4 rest, value, layerSum;
        float layerWeight = 0;
        bool isDriven = false;
        bool wasDriven = false;
        bool isBone = false;  ///< posed in every frame, so that aiming may turn it further

        Vec4 Read() const;
        void Write(Vec4 newValue) const;
        /// The one of a rotation's two quaternions that lies nearer to `other`.
        Vec4 Aligned(Vec4 sample, Vec4 other) const;
    };

    struct Binding {
        std::shared_ptr<Clip> clip;
        std::vector<int> slotOfTrack;
    };

    const Binding& BindingOf(const std::shared_ptr<Clip>& clip);
    int SlotFor(const ClipTrack& track);

    Ref<Node> root;
    std::vector<Slot> slots;
    std::vector<Binding> bindings;
};

}  // namespace engine
