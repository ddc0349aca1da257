#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// Plays the advert of a position.
class QVLSDKAssist : public Component {
public:
    static void InitSDK() {}
    static void AndroidPlayVideo(int /*pos*/, int /*itemId*/, int /*itemCount*/, CallBack_Void_B /*callBack*/) {}
};

}  // namespace lumenar
