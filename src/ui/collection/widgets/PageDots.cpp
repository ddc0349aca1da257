/*
 * Gives the dots of a row the sprites that match their items' states.
 */
#include "ui/collection/widgets/PageDots.h"

#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {

void ShowPageDots(std::span<const Ref<engine::Picture>> dots, int firstId, int count, int shownId, DotSize size) {
    // The shorter of the two lengths rules, so spare dots keep their sprites.
    for (int i = 0; i < std::min<int>(count, std::ssize(dots)); ++i) {
        const int id = firstId + i;
        // Being shown is tested before being owned, so the current entry looks the same either
        // way.
        ImageUtil::SetSprite(dots[i], id == shownId        ? "xuanren_yuanquan3"
                                      : Holdings::Owns(id) ? "xuanren_yuanquan2"
                                                           : "xuanren_yuanquan1");
        if (size == DotSize::Native) dots[i]->SetNativeSize();
    }
}

}  // namespace lumenar
