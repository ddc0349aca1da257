#pragma once

namespace lumenar {

/// What every maker of monsters hands to MonsterControl::Init.
class BaseMonsterGenerator {
public:
    float health = 0;
    int attackforce = 0;
    float speed = 0;
};

}  // namespace lumenar
