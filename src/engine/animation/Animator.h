#pragma once
#include "engine/animation/AnimatorChart.h"
#include "engine/animation/PoseDriver.h"

namespace engine {

/// A state of an Animator at one moment. All empty when there is no such state.
struct AnimatorStatus {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  ///< passes 1, whether the state loops or not
    float length = 0;          ///< seconds, at the state's own speed

    bool IsName(std::string_view other) const { return name == other; }
    bool IsTag(std::string_view other) const { return tag == other; }
};

/// Where inverse kinematics pulls a hand, in the world, and how strongly.
struct IkGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// Poses the nodes below it by a chart of states. An unknown parameter is harmless and reads as zero. Deactivating
/// its node returns it to the start state and the initial parameters.
class Animator : public PoseDriver {
public:
    /// Sent to the node once the clips have posed it, if the chart names a left hand: the moment to set `leftHand`.
    static constexpr std::string_view kIkPassMessage = "OnIkPass";

    static void Describe(Type<Animator>& type);

    std::shared_ptr<AnimatorChart> chart;  ///< replacing it starts the animator anew
    float speed = 1;
    IkGoal leftHand;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name);

    /// During a blend, the state being left.
    AnimatorStatus Current(int layer = 0);
    /// The state being blended into.
    AnimatorStatus Next(int layer = 0);
    bool IsInTransition(int layer = 0);

    /// Jumps to a state; the pose follows at the next Advance. A negative layer is the first that has the state.
    /// False when there is none.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    void Advance(float seconds) override;

private:
    struct Playback {
        const AnimatorChart::State* state = nullptr;
        float time = 0;
        float previousTime = 0;
        float blendLength = 0;
        float blendTime = 0;

        /// Its share of the pose against all older playbacks.
        float Share() const { return blendTime < blendLength ? blendTime / blendLength : 1; }
    };
    /// Oldest first; more than one only during a blend.
    using Playbacks = std::vector<Playback>;

    void OnDisabled() override;

    /// False without a chart.
    bool Prepare();
    float* FindParameter(std::string_view name);
    const Playbacks* PlaybacksOf(int layer);
    void PlayNamed(const std::string& state) { Play(state); }
    void TriggerNamed(const std::string& name) { SetTrigger(name); }
    void AdvanceTimes(Playbacks& playbacks, float seconds);
    void FollowTransition(const AnimatorChart::Layer& layer, Playbacks& playbacks);
    bool IsOpen(const AnimatorChart::Transition& transition, const Playback& playback) const;
    static void Enter(Playbacks& playbacks, const AnimatorChart::State& state, float blend, float normalizedTime);
    static AnimatorStatus StatusOf(const Playback& playback);
    void Pose();
    void RunIkPass();

    std::shared_ptr<AnimatorChart> runningChart;
    std::vector<float> parameters;
    std::vector<Playbacks> layers;
    Ref<Node> leftHandBone;
};

}  // namespace engine
