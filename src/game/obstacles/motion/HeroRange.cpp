/*
 * Decides from the hero's place and facing whether a waiting object is due, comparing squared
 * distances.
 */
#include "game/obstacles/motion/HeroRange.h"

#include "game/hero/control/PlayerControl.h"

namespace lumenar {

Ref<Node> HeroNode() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    return hero ? hero->node : nullptr;
}

bool IsHeroInRange(Vec3 position, float distance, bool isReverse) {
    const Ref<Node> hero = HeroNode();
    if (!hero) return false;
    const Vec3 offset = position - hero->Position();
    const float ahead = Dot(offset, hero->Forward());
    const bool isNearer = offset.SqrLength() < distance * distance;
    const bool isFarther = offset.SqrLength() > distance * distance;
    if (distance > 0) return isReverse ? ahead > 0 && isFarther : isNearer;
    // With a distance of -5, an object 6 behind him is due, since 36 > 25; squaring drops the
    // sign.
    return ahead < 0 && (isReverse ? isNearer : isFarther);
}

}  // namespace lumenar
