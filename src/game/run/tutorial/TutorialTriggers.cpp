/*
 * Hands a trigger's contact on to the scene's TutorialManager. OneShotTrigger decides when Fire
 * runs, once per enabling, and Fire passes on the fields that Describe registers: a gesture with
 * its click target, or a tip's text with its duration.
 */
#include "game/run/tutorial/TutorialTriggers.h"

#include "game/run/tutorial/TutorialManager.h"

namespace lumenar {

const Register<TutorialShow, TutorialShowTip, TutorialEnd> kRegistered;

void TutorialShow::Describe(Type<TutorialShow>& type) {
    type.Field("gesture", &TutorialShow::gesture).Field("clickTarget", &TutorialShow::clickTarget);
}

void TutorialShow::Fire() { TutorialManager::Instance()->ShowTutorial(gesture, clickTarget); }

void TutorialShowTip::Describe(Type<TutorialShowTip>& type) {
    type.Field("textString", &TutorialShowTip::textString).Field("showTime", &TutorialShowTip::showTime);
}

void TutorialShowTip::Fire() { TutorialManager::Instance()->ShowTutorialTip(textString, showTime); }

void TutorialEnd::Fire() { TutorialManager::Instance()->EndTutorial(); }

}  // namespace lumenar
