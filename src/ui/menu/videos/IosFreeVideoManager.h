#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// QVLSDKAssist::AndroidPlayVideo for the iOS paths.
class IosFreeVideoManager {
public:
    static void PlayVideo(int pos, int itemId, int itemCount, CallBack_Void_B callBack);
};

}  // namespace lumenar
