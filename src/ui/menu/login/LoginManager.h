#pragma once
#include "core/Vocabulary.h"
#include "core/preferences/PlayerUtils.h"

namespace lumenar {

/// Keeps what starts afresh each day.
class LoginManager : public Component {
public:
    static int SHOW_IOS_FREEVIDEO_DAILY() { return PlayerUtils::GetInt("SHOW_IOS_FREEVIDEO_DAILY_TIME"); }
    static void SetSHOW_IOS_FREEVIDEO_DAILY(int count) { PlayerUtils::Save("SHOW_IOS_FREEVIDEO_DAILY_TIME", count); }
};

}  // namespace lumenar
