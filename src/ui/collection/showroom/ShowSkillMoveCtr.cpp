#include "ui/collection/showroom/ShowSkillMoveCtr.h"

namespace lumenar {

namespace {

const Register<ShowSkillMoveCtr> kRegistered;

}  // namespace

void ShowSkillMoveCtr::Describe(Type<ShowSkillMoveCtr>& type) {
    type.Field("speed", &ShowSkillMoveCtr::speed);
}

void ShowSkillMoveCtr::Init(int, float duration, bool isDestroy) {
    node->SetActive(true);
    SetEnabled(true);
    node->Send("DisableScript");
    node->Translate(Vec3::Forward());
    isAvailable = false;
    isDestroyPref = isDestroy;
    timeLeft = duration;
}

void ShowSkillMoveCtr::Step() {
    timeLeft -= Time::Delta();
    if (timeLeft >= 0) return node->Translate(Vec3::Forward() * speed * Time::Delta());
    if (isDestroyPref) return node->Destroy();
    SetEnabled(false);
    node->SetActive(false);
    isAvailable = true;
}

}  // namespace lumenar
