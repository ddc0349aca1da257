#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// Plays the advert of a position on iOS.
class IosFreeVideoManager : public Component {
public:
    static void PlayVideo(int /*pos*/, int /*itemId*/, int /*itemCount*/, CallBack_Void_B /*callBack*/) {}
};

}  // namespace lumenar
