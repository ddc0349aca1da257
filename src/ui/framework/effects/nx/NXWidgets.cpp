/*
 * Drives three widgets from their Step: a fill bar, a dial and a sliding text. The public calls
 * set a goal and a starting state, and each later Step moves the value on by a frame and writes it
 * to the picture or node. The bar and the text switch themselves off on arrival and on again when
 * a run begins, while the dial stays on and stops by setting Speed to 0.
 */
#include "ui/framework/effects/nx/NXWidgets.h"

#include "engine/ui/Picture.h"

namespace lumenar {
namespace {

const Register<NXFuncButton, NXPbBarSprite, NXRotateGUI, NXTextSlideIn> kRegistered;

}  // namespace

void NXPbBarSprite::Describe(Type<NXPbBarSprite>& type) {
    type.Field("progress", &NXPbBarSprite::progress)
        .Field("time", &NXPbBarSprite::time)
        .Field("delta", &NXPbBarSprite::delta);
}

void NXPbBarSprite::OnCreated() {
    if (progress) progress->SetFillAmount(0);
}

void NXPbBarSprite::showByTime(float seconds, float fromAmount, float targetAmount) {
    // Comes first because Begin picks its rules by `isIntentToShow`. The time is stored after the
    // listeners have run, so one that starts a run of its own cannot replace it.
    Announce(true);
    time = seconds;
    mCurTime = 0;
    Begin(TYPE::TIME, fromAmount, targetAmount);
}

void NXPbBarSprite::showByDelta(float step, float fromAmount, float targetAmount) {
    Announce(true);
    delta = step;
    Begin(TYPE::DELTA, fromAmount, targetAmount);
}

void NXPbBarSprite::hideByTime(float seconds, float fromAmount, float targetAmount) {
    Announce(false);
    if (seconds > 0) time = seconds;
    mCurTime = 0;
    Begin(TYPE::TIME, fromAmount, targetAmount);
}

void NXPbBarSprite::hideByDelta(float step, float fromAmount, float targetAmount) {
    Announce(false);
    if (step > 0) delta = step;
    Begin(TYPE::DELTA, fromAmount, targetAmount);
}

void NXPbBarSprite::Announce(bool show) {
    for (const auto& listener : std::vector(onStart)) listener(show);
    isIntentToShow = show;
}

void NXPbBarSprite::Begin(TYPE mode, float from, float target) {
    mShowType = mode;
    if (isIntentToShow ? from >= 0 : from > 0) progress->SetFillAmount(curAmount = from);
    fromAmount = from < 0 ? progress->fillAmount : from;
    targetAmount = target;
    SetEnabled(true);
}

void NXPbBarSprite::Step() {
    // Arrival is noticed on the step after the amount reaches or passes the target. A show from 0
    // to 1 with a delta of 0.3 writes 0.3, 0.6, 0.9 and 1.2; the fifth step writes exactly 1 and
    // ends the run.
    if (isIntentToShow ? curAmount < targetAmount : curAmount > targetAmount) {
        if (mShowType == TYPE::DELTA) {
            curAmount += isIntentToShow ? delta : -delta;
        } else {
            mCurTime += Time::Delta();
            // A run of no time (or less) is over at once: its share would be no number, or never grow.
            curAmount = mCurTime >= time ? targetAmount : Lerp(fromAmount, targetAmount, mCurTime / time);
        }
        return progress->SetFillAmount(curAmount);
    }
    progress->SetFillAmount(targetAmount);
    // Before the listeners, one of which may begin the next run.
    SetEnabled(false);
    for (const auto& listener : std::vector(onEnd)) listener(isIntentToShow);
}

void NXRotateGUI::Describe(Type<NXRotateGUI>& type) {
    type.Field("Speed", &NXRotateGUI::Speed)
        .Field("Axis", &NXRotateGUI::Axis)
        .Method("RotateFree", &NXRotateGUI::RotateFree)
        .Method("RotateTo", static_cast<void (NXRotateGUI::*)(float)>(&NXRotateGUI::RotateTo));
}

void NXRotateGUI::OnEnabled() {
    angle = toAngle = 0;
    freeRot = true;
    // A finished turn leaves Speed at 0, so the speed saved at creation has to be put back.
    Speed = origSpeed;
}

void NXRotateGUI::RotateFree() {
    freeRot = true;
    Speed = origSpeed;
    maxAngle = 360;
}

void NXRotateGUI::RotateTo(float goal) {
    freeRot = false;
    toAngle = goal;
    // The turn is counted from 0 at each request, apart from `angle`, which wraps. Speed is kept,
    // and it is 0 after an arrival, so the next turn needs the overload that sets it.
    rotatedAngle = 0;
    maxAngle = 360;
    greater |= (goal - angle) * Speed < 0;
}

void NXRotateGUI::RotateTo(float goal, float newSpeed) {
    Speed = newSpeed;
    RotateTo(goal);
}

float NXRotateGUI::RotateToAtLeastRound(float goal, float newSpeed) {
    freeRot = false;
    toAngle = goal;
    Speed = newSpeed;
    rotatedAngle = 0;
    // A goal of 90 becomes 450, and the wrap moves to 720 so that `angle` can pass 360 without
    // falling back to 0.
    if (goal < 180) {
        toAngle += 360;
        maxAngle = 720;
    }
    greater = false;
    return toAngle;
}

void NXRotateGUI::Step() {
    const float step = Speed * Time::Delta();
    angle += step;
    if (angle < 0) angle = 360;
    if (angle > maxAngle) angle = 0;
    if (!freeRot) {
        // Tested before this frame's step is counted, so the dial can overshoot and is then put
        // exactly on the goal. At Speed 100 with frames of 0.1 s, a turn from 0 to 90 has counted
        // 90 after nine steps; the tenth takes `angle` to 100, finds nothing left and sets it to
        // 90.
        const bool isShort = (toAngle - rotatedAngle) * Speed > 0;
        if (greater) {
            greater = !isShort;
        } else if (!isShort && Speed != 0) {
            Speed = 0;
            angle = toAngle;
        }
        rotatedAngle += step;
    }
    node->SetLocalRotation(Quat::AngleAxis(angle, Axis));
}

void NXTextSlideIn::Describe(Type<NXTextSlideIn>& type) {
    type.Field("startAlpha", &NXTextSlideIn::startAlpha)
        .Field("endAlpha", &NXTextSlideIn::endAlpha)
        .Field("startPos", &NXTextSlideIn::startPos)
        .Field("endPos", &NXTextSlideIn::endPos)
        .Field("resetOnEnable", &NXTextSlideIn::resetOnEnable)
        .Field("startOnEnable", &NXTextSlideIn::startOnEnable)
        .Field("timeToStart", &NXTextSlideIn::timeToStart)
        .Field("timeCount", &NXTextSlideIn::timeCount)
        .Field("startSpeed", &NXTextSlideIn::startSpeed)
        .Field("maxSpeed", &NXTextSlideIn::maxSpeed)
        .Field("mStatus", &NXTextSlideIn::mStatus)
        .Field("mSlideMode", &NXTextSlideIn::mSlideMode)
        .Method("startIntro", &NXTextSlideIn::startIntro)
        .Method("startOutro", &NXTextSlideIn::startOutro);
}

void NXTextSlideIn::OnCreated() {
    startTime = timeToStart;
    // A slide of no time, and below one of no way, arrives at once: the formulas would divide by zero and leave
    // the text at no place.
    if (timeCount <= 0) return;
    if (mSlideMode == SLIDEMODE::TIME) slideAcceleration = (maxSpeed - startSpeed) / timeCount;
    if (mSlideMode == SLIDEMODE::DISTANCE) {
        // Solves distance = startSpeed * t + a * t * t / 2 for a at t = `timeCount`, the formula
        // that Advance uses. A way of 100 in 2 s from speed 10 gives 40.
        slideAcceleration = (Distance(startPos, endPos) - startSpeed * timeCount) * 2 / (timeCount * timeCount);
    }
}

void NXTextSlideIn::OnEnabled() {
    if (resetOnEnable) {
        speed = startSpeed;
        startTime = timeToStart;
        deltaTime = 0;
        mStatus = STATUS::Hide;
    }
    startOnEnable ? startIntro() : SetEnabled(false);
}

void NXTextSlideIn::Begin(STATUS status, float firstSpeed) {
    SetEnabled(true);
    // Set after SetEnabled, because OnEnabled can reset the same fields.
    mStatus = status;
    deltaTime = 0;
    speed = firstSpeed;
    Place(0);
}

float NXTextSlideIn::Advance() {
    deltaTime += Time::Delta();
    if (mSlideMode == SLIDEMODE::TIME) {
        speed *= slideAcceleration + 1;
        return timeCount > 0 ? deltaTime * speed / timeCount : 1;
    }
    const float distance = Distance(startPos, endPos);
    return distance > 0 ? deltaTime * (startSpeed + deltaTime * slideAcceleration / 2) / distance : 1;
}

void NXTextSlideIn::Place(float progress) {
    const float shown = mStatus == STATUS::Intro ? Clamp01(progress) : 1 - Clamp01(progress);
    node->SetLocalPosition(Lerp(startPos, endPos, shown));
    if (const auto widget = Get<engine::Graphic>()) widget->SetAlpha(Lerp(startAlpha, endAlpha, shown));
}

void NXTextSlideIn::Step() {
    if (mStatus != STATUS::Intro && mStatus != STATUS::Outro) return;
    if (startTime > 0) {
        startTime -= Time::Delta();
        return;
    }
    const float progress = Advance();
    if (std::abs(progress) < 1) return Place(progress);
    // Must come before the status changes: Place treats any status but Intro as an outro, so after
    // Show it would put the text back at `startPos`.
    Place(1);
    mStatus = mStatus == STATUS::Intro ? STATUS::Show : STATUS::Hide;
    SetEnabled(false);
}

}  // namespace lumenar
