/*
 * Small helpers that clear, fill and reparent nodes and size pictures, without any state of their
 * own.
 */
#include "ui/framework/effects/UI_TransformExtension.h"

#include "engine/ui/Frame.h"
#include "engine/ui/Picture.h"

namespace lumenar {

void UI_TransformExtension::DeleteAllChild(Ref<Node> t) {
    for (const Ref<Node>& child : t->Children()) child->Destroy();
}

Ref<Node> UI_TransformExtension::AddChild(Ref<Node> t, Ref<Node> original, float scale) {
    const Ref<Node> child = Instantiate(original, t);
    child->SetLocalPose({}, {}, Vec3::One() * scale);
    return child;
}

void UI_TransformExtension::SetParentAndInit(Ref<Node> t, Ref<Node> pare) {
    t->SetParent(pare, KeepPose::Local);
    // Comes after the change of parent, so the reset pose is relative to the new one.
    ResetTransform(t);
}

void UI_ImageExtension::SetSizeByScale(Ref<engine::Picture> image, float size) {
    const Vec2 native = image->PreferredSize();
    // One factor serves both sides: a 200 by 100 sprite at `size` 50 becomes 50 by 25.
    const float longer = std::max(native.x, native.y);
    // A picture with no size yet would get no size at all from its proportions.
    image->GetFrame()->SetSize(longer > 0 ? native * (size / longer) : Vec2{size, size});
}

}  // namespace lumenar
