#pragma once

namespace lumenar {

/// What every maker of monsters hands to MonsterControl::Init.
class BaseMonsterGenerator {
public:
    float health = 0;
    int attackforce = 0;
    float speed = 0;
};

/// The settings that every maker of monsters and the records that store it name alike, copied either way.
template <class To, class From>
void CopyGeneratorSettings(To& to, const From& from) {
    to.duration = from.duration;
    to.createTime = from.createTime;
    to.maxNum = from.maxNum;
    to.monsterScale = from.monsterScale;
    to.health = from.health;
    to.attackforce = from.attackforce;
    to.speed = from.speed;
    to.isTowardPlayer = from.isTowardPlayer;
    to.towardSpeed = from.towardSpeed;
    to.afterMoveEndWaitTime = from.afterMoveEndWaitTime;
    to.HurtStillMove = from.HurtStillMove;
    to.isShowAni = from.isShowAni;
    to.attackDistance = from.attackDistance;
    to.dropType = static_cast<decltype(to.dropType)>(from.dropType);
    to.dropItemId = from.dropItemId;
    to.dropItemNum = from.dropItemNum;
}

}  // namespace lumenar
