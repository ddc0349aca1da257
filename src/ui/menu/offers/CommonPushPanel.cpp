#include "ui/menu/offers/CommonPushPanel.h"

namespace lumenar {
namespace {

const Register<CommonPushPanel> kRegistered;

}  // namespace
}  // namespace lumenar
