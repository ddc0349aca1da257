#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Picture;
}

namespace lumenar {

/// What panels build their content with.
class UI_TransformExtension {
public:
    /// The children stay until the end of the frame.
    static void DeleteAllChild(Ref<Node> t);
    static void UIResetActive(Ref<Node> g, bool objectActive) { g->SetActive(objectActive); }
    /// A copy of `original` at the origin of `t`, unturned.
    static Ref<Node> AddChild(Ref<Node> t, Ref<Node> original, float scale = 1);
    static void SetParentAndInit(Ref<Node> t, Ref<Node> pare);
    static void SetRecursivelyLayer(Ref<Node> go, int layer) { go->SetLayerWithChildren(layer); }
    static void setLocalX(Ref<Node> trans, float x) { trans->SetLocalPosition(trans->LocalPosition().WithX(x)); }
    static void setLocalY(Ref<Node> trans, float y) { trans->SetLocalPosition(trans->LocalPosition().WithY(y)); }
    static void setLocalZ(Ref<Node> trans, float z) { trans->SetLocalPosition(trans->LocalPosition().WithZ(z)); }
    static void ResetTransform(Ref<Node> t) { t->SetLocalPose({}, {}, Vec3::One()); }
};

class UI_ImageExtension {
public:
    /// Makes the picture's longer side `size`, in the proportions of its sprite.
    static void SetSizeByScale(Ref<engine::Picture> image, float size);
};

}  // namespace lumenar
