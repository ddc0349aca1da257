#pragma once
#include <functional>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

enum class AnimaType { ALPHA, SCALE, POSITION, SLIDEBOUNCE, SCALEBOUND };
enum class CURVE { LINE, LN, CONIC, COS };
enum class AnimaStatus { SHOW, INTRO, HIDE, OUTRO };

/// The base of the self-driven animations of panel templates. Each moves one property of its target from a hidden
/// state to a shown one (the intro) and back (the outro), by speed rather than over a set time, on the fixed step.
class NXAnimation : public Component {
public:
    using onAnimaEvent = std::function<void(Ref<NXAnimation> target, bool intro, bool finish)>;
    using onTimeReachEvent = std::function<void(Ref<NXAnimation> target, bool show)>;

    static void Describe(Type<NXAnimation>& type);

    Ref<Node> target;
    bool removeAnimaAfterFinished = false;
    AnimaType mType = AnimaType::ALPHA;
    AnimaStatus mStatus = AnimaStatus::HIDE;
    CURVE mCurve = CURVE::LINE;
    float timerToEnd = 0;           ///< above 0, the outro follows by itself after this hold
    float timeToShow = 0;           ///< the delay before the motion
    bool disableAfterOutro = true;  ///< at any rest, despite its name
    Ref<Node> Tag;
    bool startOnEnable = false;
    bool startOnDisable = false;
    bool hideAfterFinish = false;
    bool hideAfterIntro = false;
    bool disableAfterIntro = false;
    std::vector<onAnimaEvent> callback;
    std::vector<onTimeReachEvent> onTimeReach;

    virtual AnimaType getAnimaType() const = 0;
    virtual void startIntro(bool force);
    virtual void startOutro();
    virtual void stop();
    /// Re-arms the delay and the hold.
    virtual void reset();
    void bindTarget(Ref<Node> newTarget) { target = newTarget; }

protected:
    void OnCreated() override;
    virtual void onAwake() {}
    /// Sets the start state; `mStatus` tells the direction.
    virtual void onAnimaStart() {}
    virtual void onUpdate(float deltaTime) = 0;
    virtual void onAnimationEnd() {}

    float deltaTime = 0;  ///< the time run since the delay ran out

    bool IsIntro() const { return mStatus == AnimaStatus::INTRO; }
    /// The start and the end of the current motion.
    template <class T>
    std::pair<T, T> Way(T hidden, T shown) const {
        return IsIntro() ? std::pair(hidden, shown) : std::pair(shown, hidden);
    }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void FixedStep() override;
    void Begin(AnimaStatus status);
    void Rest();
    bool IsWaiting(float& remaining, float length, bool show);
    void Notify(bool intro, bool finish);

    float mEndTime = 0;  ///< both are -1 once their notice was given
    float mStartTime = 0;
    bool stopAtEnd = false;
    bool autoEnabled = true;  ///< at rest; keeps the enable hook from restarting a motion
};

/// Runs its members side by side. Offsets between them come from their own delays.
class NXAnimaGroup : public NXAnimation {
public:
    using OnAnimaGroupEvent = std::function<void(Ref<NXAnimation> target, bool intentToShow, int intros, int outros, int show, int hide)>;

    static void Describe(Type<NXAnimaGroup>& type);

    std::vector<Ref<NXAnimation>> animations;
    bool startBaseOnGroup = false;  ///< only the group starts the members
    bool intentToShow = false;
    std::vector<OnAnimaGroupEvent> onGroupEvent;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void startIntro(bool force) override;
    void startOutro() override;
    void stop() override;
    void reset() override;

private:
    void OnCreated() override;
    void onUpdate(float) override {}
    void onAnima();
    std::vector<Ref<NXAnimation>> Members() const;
};

/// A record of an animation and its timing, as the library declares it.
struct AnimaItem {
    Ref<NXAnimation> anima;
    float timerToShow = 0;
    float timerToEnd = 0;
    bool useGroupStatus = false;
};

/// A straight way through positions or scales.
struct StraightWay {
    StraightWay() = default;
    StraightWay(std::pair<Vec3, Vec3> ends) : from(ends.first), to(ends.second), direction((to - from).Normalized()) {}

    float SqrLength() const { return (to - from).SqrLength(); }
    bool IsPassedAt(Vec3 point) const { return (point - from).SqrLength() >= SqrLength(); }
    /// The square of the share of the way that lies behind `point`.
    float SqrProgress(Vec3 point) const { return IsPassedAt(point) ? 1 : (point - from).SqrLength() / SqrLength(); }

    Vec3 from, to, direction;
};

}  // namespace lumenar
