/*
 * Fills the first icons of a row up to a count and shows the rest as empty.
 */
#include "ui/collection/widgets/Hearts.h"

#include "engine/ui/Picture.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<Hearts> kRegistered;

}  // namespace

void Hearts::Describe(Type<Hearts>& type) {
    type.Field("ForeImgName", &Hearts::ForeImgName).Field("BackImgName", &Hearts::BackImgName);
}

void Hearts::UpdateHearts(int count) {
    node->SetActive(true);
    // Names start at 1, so a count of 2 fills "1" and "2"; a number that no child bears is
    // skipped.
    for (int place = 1; place <= node->ChildCount(); ++place) {
        const Ref<Node> heart = node->FindChild(engine::ToText(place));
        if (heart) ImageUtil::SetSprite(heart->Get<engine::Picture>(), place <= count ? ForeImgName : BackImgName);
    }
}

void Hearts::HideAll() {
    for (const Ref<Node>& heart : node->Children()) heart->SetActive(false);
}

}  // namespace lumenar
