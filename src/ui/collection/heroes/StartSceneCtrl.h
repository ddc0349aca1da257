#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// On the node "Start": the set with the boat, on which the chosen hero stands.
class StartSceneCtrl : public Component {
public:
    bool isCameraMove = false;
    bool isLeftClick = false;  ///< the last change went to the previous hero

    void CreateRoles(int /*role*/) {}
    void PlaySingleSelect() {}
    void PlayPlayerChoice(int /*nowIndex*/, bool /*isNext*/) {}
};

}  // namespace lumenar
