/*
 * Redraws a row of pictures so that the lit ones match a level.
 */
#include "ui/collection/widgets/LevelPips.h"

#include "engine/ui/Picture.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<LevelPips> kRegistered;

}  // namespace

void LevelPips::Describe(Type<LevelPips>& type) {
    type.Field("litSprite", &LevelPips::litSprite)
        .Field("unlitSprite", &LevelPips::unlitSprite);
}

void LevelPips::Show(int level) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        // Level 2 lights children 0 and 1; a level of 0 lights none.
        ImageUtil::SetSprite(node->Child(i)->Get<engine::Picture>(), i < level ? litSprite : unlitSprite);
    }
}

}  // namespace lumenar
