#include "game/bosses/drask/BossDraskStoneCtrl.h"

namespace lumenar {

namespace {
const Register<BossDraskStoneCtrl> kRegistered;
}

void BossDraskStoneCtrl::Init(Vec3, std::function<void()>) {}

}  // namespace lumenar
