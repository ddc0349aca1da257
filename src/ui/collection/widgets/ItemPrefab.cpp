/*
 * Fills a reward icon from an item or a bare sprite, and flies a copy of it to a target. aniObj
 * holds the copy from ShowGetRewardAni until its move finishes and DestroyAniObj removes it, so an
 * icon has one copy in flight at most.
 */
#include "ui/collection/widgets/ItemPrefab.h"

#include "core/items/Item.h"
#include "core/log/VelkoLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<ItemPrefab> kRegistered;

constexpr int kFigureSize = 110;

}  // namespace

void ItemPrefab::Describe(Type<ItemPrefab>& type) {
    type.Field("icon", &ItemPrefab::icon)
        .Field("count", &ItemPrefab::count)
        .Field("size", &ItemPrefab::size)
        .Field("fragObj", &ItemPrefab::fragObj)
        .Method("DestroyAniObj", &ItemPrefab::DestroyAniObj);
}

void ItemPrefab::Init(const Item& item) {
    const bool isFragment = item.tag == "roleFrag" || item.tag == "armorFrag" || item.tag == "weaponFrag";
    const bool isFigure = isFragment || item.tag == "role" || item.tag == "armor" || item.tag == "weapon";
    ImageUtil::SetSprite(icon, item.spriteName);
    // Role, armor and weapon items and their fragments get 110; the rest use the size field.
    UI_ImageExtension::SetSizeByScale(icon, static_cast<float>(isFigure ? kFigureSize : size));
    fragObj->SetActive(isFragment);
    count->text = fmt::format("x{}", item.Count());
}

void ItemPrefab::Init(std::string_view spriteName) {
    ImageUtil::SetSprite(icon, spriteName);
    UI_ImageExtension::SetSizeByScale(icon, static_cast<float>(size));
    count->node->SetActive(false);
}

void ItemPrefab::ShowGetRewardAni(Vec3 target) {
    // A copy still in flight would be copied into the new one, and its finish would end the new flight early
    // while it stayed on screen for good.
    if (aniObj) aniObj->DestroyNow();
    aniObj = UI_TransformExtension::AddChild(node, node);
    // Taken from the copy, so the icon's own tweens stay disabled and it keeps its place.
    const std::vector<Ref<SimpleTweenAni>> tweens = aniObj->GetAll<SimpleTweenAni>();
    if (tweens.size() < 2) return DestroyAniObj();
    // The copy is a child of this node, so the target becomes an offset from it: (300, 200) with
    // the node at (100, 50) gives (200, 150).
    tweens[0]->to = target - node->LocalPosition();
    tweens[0]->finalEvent.Add(this, [this] { DestroyAniObj(); });
    tweens[0]->SetEnabled(true);
    tweens[1]->SetEnabled(true);
}

void ItemPrefab::DestroyAniObj() {
    VelkoLog::Log("DestroyAniObj");
    if (aniObj) aniObj->Destroy();
}

}  // namespace lumenar
