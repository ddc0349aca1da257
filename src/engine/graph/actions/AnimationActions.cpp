// The built-in actions that animate. They use the first ClipPlayer or Animator on their node or below it.
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graph/GraphAction.h"
#include "engine/graph/actions/Operand.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

constexpr float kUsualFade = 0.15f;

/// Null when there is no node to look at.
template <class T>
Ref<T> DriverBelow(Ref<Node> node) {
    // The owner stands in only for a field that was left out. A target variable that holds no node
    // ends up here.
    if (!node) return nullptr;
    const Ref<T> driver = node->GetInChildren<T>(Inactive::Include);
    if (!driver) throw ContentError("there is no " + TypeOf<T>().name + " at or below " + node->Path());
    return driver;
}

/// Finishes when the clip has played to its end; at once if it loops, or if `wait` is off.
class PlayClipAction : public GraphAction {
public:
    static void Describe(Type<PlayClipAction>& type) {
        type.Field("on", &PlayClipAction::on).Field("clip", &PlayClipAction::clip).Field("fade", &PlayClipAction::fade).Field("speed", &PlayClipAction::speed).Field("wrap", &PlayClipAction::wrap).Field("wait", &PlayClipAction::wait).Field("then", &PlayClipAction::then);
    }

private:
    void OnEnter() override {
        const Ref<ClipPlayer> player = DriverBelow<ClipPlayer>(NodeOrOwner(on));
        if (!player) return Finish();
        state = StateIn(*player);
        if (wrap) state->wrapMode = *wrap;
        if (!speed.IsNone()) state->speed = speed.Get();
        // Read after wrap has been applied, since the action's own mode decides whether the clip
        // repeats.
        const bool repeats = state->wrapMode == WrapMode::Loop || state->wrapMode == WrapMode::PingPong;
        // A clip that plays backwards begins at its end: at speed -1, a clip of length 2 is put at
        // 2. A repeating clip keeps the time it had.
        if (!repeats) state->time = state->speed < 0 ? state->Length() : 0;
        player->CrossFade(state->Name(), fade.Get());
        // Without a wait setting, only a clip that does not repeat is waited for. An action that
        // finishes here is never stepped in this visit, so it does not send then.
        if (!wait.value_or(!repeats)) Finish();
    }

    void Step() override {
        // Forwards, the clip is over when its time reaches the length or the state is no longer
        // enabled. Backwards the time falls, so only enabled can tell.
        if (state->enabled && (state->speed < 0 || state->time < state->Length())) return;
        Send(then);
        Finish();
    }

    void Check() const override {
        const Ref<ClipPlayer> player = DriverBelow<ClipPlayer>(NodeOrOwner(on));
        // An empty name is passed over, as the clip may come from a variable that has no text yet.
        if (player && !clip.Get().empty()) StateIn(*player);
    }

    std::shared_ptr<ClipState> StateIn(ClipPlayer& player) const {
        std::shared_ptr<ClipState> found = player.State(clip.Get());
        // Thrown from OnEnter, this is caught by RunHook, which reports it and finishes the
        // action.
        if (!found) throw ContentError(player.node->Path() + " has no clip " + clip.Get());
        return found;
    }

    Var<Ref<Node>> on;
    Var<std::string> clip;
    Var<float> fade = kUsualFade;
    Var<float> speed;
    std::optional<WrapMode> wrap;
    std::optional<bool> wait;
    GraphEvent then;
    // Set by OnEnter. Step uses it without a test, because an OnEnter that finds no player or clip
    // leaves the action finished, and finished actions are not stepped.
    std::shared_ptr<ClipState> state;
};

/// Sets a parameter of an animator; without a value, a trigger.
class AnimateAction : public GraphAction {
public:
    static void Describe(Type<AnimateAction>& type) {
        type.Field("on", &AnimateAction::on).Field("parameter", &AnimateAction::parameter).Field("value", &AnimateAction::value);
    }

private:
    void OnEnter() override {
        // Finishing first covers the case without a node, where nothing is set.
        Finish();
        if (const Ref<Animator> animator = DriverBelow<Animator>(NodeOrOwner(on))) {
            animator->SetFloat(parameter, value.Number().value_or(1));
        }
    }

    void Check() const override {
        const Ref<Animator> animator = DriverBelow<Animator>(NodeOrOwner(on));
        // An animator without a chart passes, as there are no parameters to compare with.
        if (animator && animator->chart && !animator->chart->parameterIndex.contains(parameter)) {
            throw ContentError("the animator has no parameter " + parameter);
        }
    }

    Var<Ref<Node>> on;
    std::string parameter;
    Operand value;
};

const RegisterAction<PlayClipAction> kPlayClip("PlayClip");
const RegisterAction<AnimateAction> kAnimate("Animate");

}  // namespace
}  // namespace engine
