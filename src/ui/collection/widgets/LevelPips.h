#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A level as a row of pictures, its children, of which the first so many are lit.
class LevelPips : public Component {
public:
    static void Describe(Type<LevelPips>& type);

    std::string litSprite = "star_on";
    std::string unlitSprite = "star_off";

    void Show(int level);
};

}  // namespace lumenar
