/*
 * Drives an animation as a small state machine on the fixed step, and lets a group run several as
 * one. A start call sets the direction and enables the component; the steps then count down the
 * delay, hand the motion to onUpdate and, once stop was called, count down the hold and go to
 * Rest. stop only changes the status, so listeners hear of the finish from Rest, on a later step.
 * A group hooks into its members' callbacks to derive its own status from theirs.
 */
#include "ui/framework/effects/nx/NXAnimation.h"

namespace lumenar {
namespace {

const Register<NXAnimation, NXAnimaGroup> kRegistered;

}  // namespace

void NXAnimation::Describe(Type<NXAnimation>& type) {
    type.Field("removeAnimaAfterFinished", &NXAnimation::removeAnimaAfterFinished)
        .Field("mStatus", &NXAnimation::mStatus)
        .Field("mCurve", &NXAnimation::mCurve)
        .Field("timerToEnd", &NXAnimation::timerToEnd)
        .Field("timeToShow", &NXAnimation::timeToShow)
        .Field("disableAfterOutro", &NXAnimation::disableAfterOutro)
        .Field("Tag", &NXAnimation::Tag)
        .Field("startOnEnable", &NXAnimation::startOnEnable)
        .Field("startOnDisable", &NXAnimation::startOnDisable)
        .Field("hideAfterFinish", &NXAnimation::hideAfterFinish)
        .Field("hideAfterIntro", &NXAnimation::hideAfterIntro)
        .Field("disableAfterIntro", &NXAnimation::disableAfterIntro)
        .Method("startIntro", &NXAnimation::startIntro)
        .Method("startOutro", &NXAnimation::startOutro)
        .Method("stop", &NXAnimation::stop)
        .Method("reset", &NXAnimation::reset);
}

void NXAnimation::OnCreated() {
    mType = getAnimaType();
    // Overwrites any earlier target, so bindTarget has to come after creation to have an effect.
    target = node;
    mStartTime = timeToShow;
    onAwake();
}

void NXAnimation::OnEnabled() {
    if (!startOnEnable || !autoEnabled) return;
    reset();
    startIntro(false);
}

void NXAnimation::OnDisabled() {
    if (startOnDisable && autoEnabled) startOutro();
}

void NXAnimation::startIntro(bool) {
    Notify(true, false);
    mEndTime = timerToEnd;
    stopAtEnd = timerToEnd > 0;
    // A group may get here without a target, as its OnCreated replaces the one that sets it.
    if (!target) target = node;
    target->SetActive(true);
    Begin(AnimaStatus::INTRO);
}

void NXAnimation::startOutro() {
    Notify(false, false);
    if (!target) target = node;
    Begin(AnimaStatus::OUTRO);
}

void NXAnimation::Begin(AnimaStatus status) {
    mStatus = status;
    // Has to be false before SetEnabled; otherwise, with startOnEnable set, an enable hook run by
    // that call would start the intro over, even in place of an outro.
    autoEnabled = false;
    onAnimaStart();
    SetEnabled(true);
}

void NXAnimation::stop() {
    if (mStatus == AnimaStatus::INTRO) mStatus = AnimaStatus::SHOW;
    if (mStatus == AnimaStatus::OUTRO) mStatus = AnimaStatus::HIDE;
    onAnimationEnd();
    if (removeAnimaAfterFinished) DestroyComponent();
}

void NXAnimation::reset() {
    mEndTime = timerToEnd;
    stopAtEnd = timerToEnd > 0;
    mStartTime = timeToShow;
}

void NXAnimation::Notify(bool intro, bool finish) {
    // Runs over a copy, so a listener may add or remove callbacks meanwhile.
    for (const onAnimaEvent& listener : std::vector(callback)) listener(this, intro, finish);
}

bool NXAnimation::IsWaiting(float& remaining, float length, bool show) {
    if (remaining > 0) {
        // With a length of 0.05 and steps of 0.02, remaining goes 0.03, 0.01, 0, and each of these
        // steps waits; the fourth gives the notice, sets -1 and lets the caller go on. A length of
        // 0 gives neither wait nor notice.
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        return true;
    }
    if (remaining == 0 && length > 0) {
        for (const onTimeReachEvent& listener : std::vector(onTimeReach)) listener(this, show);
        remaining = -1;
    }
    return false;
}

void NXAnimation::FixedStep() {
    if (IsWaiting(mStartTime, timeToShow, true)) return;
    deltaTime += Time::Delta();
    if (mStatus == AnimaStatus::INTRO || mStatus == AnimaStatus::OUTRO) return onUpdate(Time::Delta());
    if (!IsWaiting(mEndTime, timerToEnd, false)) Rest();
}

void NXAnimation::Rest() {
    const bool isShown = mStatus == AnimaStatus::SHOW;
    Notify(isShown, true);
    if (isShown && stopAtEnd) return startOutro();
    if (isShown ? hideAfterIntro : hideAfterFinish) node->SetActive(false);
    if (disableAfterOutro || (isShown && disableAfterIntro)) SetEnabled(false);
    // Raised only after SetEnabled(false), so that a disable hook run by that call does not take
    // the animation's own rest for a cue to start the outro.
    autoEnabled = true;
}

void NXAnimaGroup::Describe(Type<NXAnimaGroup>& type) {
    type.Field("animations", &NXAnimaGroup::animations)
        .Field("startBaseOnGroup", &NXAnimaGroup::startBaseOnGroup);
}

std::vector<Ref<NXAnimation>> NXAnimaGroup::Members() const {
    std::vector<Ref<NXAnimation>> members = animations;
    std::erase(members, nullptr);
    return members;
}

void NXAnimaGroup::OnCreated() {
    for (const Ref<NXAnimation>& member : Members()) {
        member->callback.push_back([group = Ref<NXAnimaGroup>(this)](Ref<NXAnimation>, bool, bool) {
            if (group) group->onAnima();
        });
        if (!startBaseOnGroup) continue;
        member->startOnEnable = member->startOnDisable = false;
        member->disableAfterOutro = true;
    }
}

void NXAnimaGroup::startIntro(bool force) {
    NXAnimation::startIntro(false);
    // Set before the members start, since a member's start can call back into onAnima, which hands
    // this value to the listeners.
    intentToShow = true;
    for (const Ref<NXAnimation>& member : Members()) member->startIntro(force);
}

void NXAnimaGroup::startOutro() {
    NXAnimation::startOutro();
    intentToShow = false;
    for (const Ref<NXAnimation>& member : Members()) member->startOutro();
}

void NXAnimaGroup::stop() {
    NXAnimation::stop();
    for (const Ref<NXAnimation>& member : Members()) member->stop();
}

void NXAnimaGroup::reset() {
    NXAnimation::reset();
    for (const Ref<NXAnimation>& member : Members()) member->reset();
}

void NXAnimaGroup::onAnima() {
    if (onGroupEvent.empty()) return;
    using enum AnimaStatus;
    const auto count = [members = Members()](AnimaStatus status) {
        return static_cast<int>(std::ranges::count(members, status, [](Ref<NXAnimation> member) { return member->mStatus; }));
    };
    // A moving member outweighs resting ones: one in INTRO and two in SHOW make the group INTRO.
    // No members at all make it HIDE.
    mStatus = count(INTRO) > 0 ? INTRO : count(OUTRO) > 0 ? OUTRO : count(SHOW) > 0 ? SHOW : HIDE;
    for (const OnAnimaGroupEvent& listener : std::vector(onGroupEvent)) {
        listener(this, intentToShow, count(INTRO), count(OUTRO), count(SHOW), count(HIDE));
    }
}

}  // namespace lumenar
