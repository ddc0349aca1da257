#include "ui/collection/showroom/UIAnimatorControl.h"

namespace lumenar {
namespace {

const Register<UIAnimatorControl> kRegistered;

}  // namespace
}  // namespace lumenar
