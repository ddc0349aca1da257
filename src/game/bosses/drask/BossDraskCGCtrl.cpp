#include "game/bosses/drask/BossDraskCGCtrl.h"

namespace lumenar {

namespace {
const Register<BossDraskCGCtrl> kRegistered;
}

}  // namespace lumenar
