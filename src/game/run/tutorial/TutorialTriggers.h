/*
 * Declares the triggers that drive the lesson by contact: a prompt, a tip and the end. They
 * override Fire but not IsFiredBy, so the base's default lets any toucher set them off.
 */
#pragma once
#include "game/run/streaming/RoadTriggers.h"
#include "ui/run/TutorialUI.h"

namespace lumenar {

/// Shows a gesture's prompt.
class TutorialShow : public OneShotTrigger {
public:
    static void Describe(Type<TutorialShow>& type);

    Gesture gesture = Gesture::Left;
    Ref<Node> clickTarget;

private:
    void Fire() override;
};

class TutorialShowTip : public OneShotTrigger {
public:
    static void Describe(Type<TutorialShowTip>& type);

    std::string textString;
    float showTime = 2;

private:
    void Fire() override;
};

class TutorialEnd : public OneShotTrigger {
    void Fire() override;
};

}  // namespace lumenar
