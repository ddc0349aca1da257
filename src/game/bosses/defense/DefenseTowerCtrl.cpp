/*
 * Keeps the tower's health and shows it on a gauge that trails behind: OnHurt sets the share to
 * reach, and Step eases the shown fill toward it. Init must run first, since until then health is
 * 0 and hits are ignored.
 */
#include "game/bosses/defense/DefenseTowerCtrl.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace lumenar {
namespace {

const Register<DefenseTowerCtrl> kRegistered;

constexpr float kEaseRate = 2;

}  // namespace

void DefenseTowerCtrl::Describe(Type<DefenseTowerCtrl>& type) {
    type.Field("Health", &DefenseTowerCtrl::Health)
        .Field("render", &DefenseTowerCtrl::render)
        .Method("OnHurt", &DefenseTowerCtrl::OnHurt);
}

void DefenseTowerCtrl::Init() {
    health = Health;
    isActive = true;
    targetScale = 1;
    Show(1);
}

void DefenseTowerCtrl::OnHurt(float damage) {
    if (health <= 0) return;
    health -= damage;
    if (health <= 0) return Fall();
    // With Health 5, a hit of 2 leaves 3 and a target of 0.6.
    targetScale = health / Health;
}

// Also runs when the tower is destroyed, so IsActive turns false either way.
void DefenseTowerCtrl::Fall() {
    targetScale = 0;
    isActive = false;
}

void DefenseTowerCtrl::Step() {
    if (render) Show(Lerp(curScale, targetScale, kEaseRate * Time::Delta()));
}

void DefenseTowerCtrl::Show(float fill) {
    curScale = fill;
    if (render) render->OwnMaterial()->SetFloat("_FillAmount", fill);
}

}  // namespace lumenar
