/*
 * Turns an ".animator" XML file into an AnimatorChart. A reader first lays the file over the one
 * it extends, then fills the parameters, then one layer from the root's own states and one more
 * from each Layer child. The order matters, since conditions and transitions are stored as
 * indices: parameters must be declared before a condition can name them, and a layer's states must
 * all be read before its transitions. Code after a Fail counts on that call not returning.
 */
#include "engine/animation/AnimatorChart.h"

#include "engine/animation/ChartXml.h"
#include "engine/animation/ClipXml.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".animator";
constexpr float kUsualBlend = 0.1f;
constexpr float kShortestState = 1e-3f;

// Parameters and operands are all held as floats, so a flag becomes 1 or 0. Text that is neither
// flag nor number gives nothing, which the callers turn into a failure.
std::optional<float> ParseNumberOrFlag(std::string_view text) {
    if (const std::optional<bool> flag = ParseBool(text)) return *flag ? 1.0f : 0.0f;
    return ParseFloat(text);
}

class ChartReader {
public:
    explicit ChartReader(const XmlElement& file)
        : root(WithBase(file, kExtension, {"triggers", "bools", "ints", "floats"})) {}

    std::shared_ptr<AnimatorChart> Read() {
        ExpectAttributes(root, {"extends", "clips", "start", "blend", "leftHand", "triggers", "bools", "ints", "floats"});
        chart->leftHand = root.Get<std::string>("leftHand");
        for (const std::string_view kind : {"triggers", "bools", "ints", "floats"}) ReadParameters(kind);
        chart->layers.push_back(ReadLayer(root));
        for (const XmlElement& child : root.children) {
            if (child.name != "Layer") continue;
            ExpectAttributes(child, {"name", "replace", "start", "weight", "mask"});
            chart->layers.push_back(ReadLayer(child));
        }
        return chart;
    }

private:
    // A name that comes twice keeps its index and takes the later entry: "speed=1, speed=2" gives
    // one parameter that starts at 2. A file can thereby override a base's value, since its list
    // is appended after the base's. The kinds share one set of names, so a name listed under both
    // triggers and floats ends up as no trigger.
    void ReadParameters(std::string_view kind) {
        for (const std::string& entry : Words(root.Get<std::string>(kind), ", \t\r\n")) {
            const std::vector<std::string> halves = Split(entry, '=');
            const std::optional<float> initial = halves.size() > 1 ? ParseNumberOrFlag(halves[1]) : 0.0f;
            if (!initial) root.Fail("expected a parameter as name or name=value, not " + entry);
            const auto [place, isNew] = chart->parameterIndex.emplace(halves[0], chart->parameters.size());
            if (isNew) chart->parameters.emplace_back();
            chart->parameters[place->second] = {kind == "triggers", *initial};
        }
    }

    int ParameterNamed(const XmlElement& element, const std::string& name) const {
        const auto found = chart->parameterIndex.find(name);
        if (found == chart->parameterIndex.end()) element.Fail("the parameter " + name + " is not declared");
        return found->second;
    }

    static int StateNamed(const XmlElement& element, const AnimatorChart::Layer& layer, const std::string& name) {
        const std::optional<int> found = layer.FindState(name);
        if (!found) element.Fail("there is no state " + name);
        return *found;
    }

    // The state's name serves as the clip's unless `clip` is given, and clip="" makes a state
    // without one. With clips="Models/Hero", "Run" becomes "Models/Hero:Run", while a name with a
    // slash or a colon is taken as a whole path.
    std::shared_ptr<Clip> ReadClip(const XmlElement& state) const {
        const std::string name = state.Get("clip", state.Require("name"));
        if (name.empty()) return nullptr;
        const std::string* model = root.Find("clips");
        const std::string path = !model || name.find_first_of("/:") != name.npos ? name : *model + ':' + name;
        std::shared_ptr<Clip> clip = Resources::Load<Clip>(path);
        if (!clip) state.Fail("there is no clip " + path);
        return clip;
    }

    AnimatorChart::State ReadState(const XmlElement& element) const {
        ExpectAttributes(element, {"name", "replace", "clip", "tag", "speed", "speedParameter", "loop", "length", "next"});
        AnimatorChart::State state;
        state.name = element.Require("name");
        state.tag = element.Get<std::string>("tag");
        state.clip = ReadClip(element);
        // A clip's length outweighs the attribute. The floor keeps the length above zero, even for
        // a clip whose only key is at 0 s.
        state.length = std::max(state.clip ? state.clip->length : element.Get("length", 1.0f), kShortestState);
        state.speed = element.Get("speed", 1.0f);
        if (const std::string* name = element.Find("speedParameter")) state.speedParameter = ParameterNamed(element, *name);
        // A clip that says Once leaves the state at ClampForever, so its last pose is held; `loop`
        // is looked at afterwards and overrides either.
        if (state.clip && state.clip->wrapMode != WrapMode::Once) state.wrapMode = state.clip->wrapMode;
        if (element.Find("loop")) state.wrapMode = element.Get<bool>("loop") ? WrapMode::Loop : WrapMode::ClampForever;
        // Needs the final length, against which event times are checked and percentages taken.
        state.events = ReadClipEvents(element, state.length);
        if (state.clip) state.events.insert(state.events.begin(), state.clip->events.begin(), state.clip->events.end());
        return state;
    }

    AnimatorChart::Transition ReadTransition(const XmlElement& element, const AnimatorChart::Layer& layer) const {
        ExpectAttributes(element, {"state", "from", "when", "exit", "blend"});
        AnimatorChart::Transition transition;
        transition.target = StateNamed(element, layer, element.Require("state"));
        transition.blend = element.Get("blend", UsualBlend());
        for (const Clause& clause : Clause::ParseAll(element.Get<std::string>("when"))) {
            const std::optional<float> operand = ParseNumberOrFlag(clause.right);
            if (!operand) element.Fail("expected a number or a flag, not " + clause.right);
            transition.conditions.push_back({ParameterNamed(element, clause.left), clause.comparison, *operand});
        }
        // Without conditions the transition waits for the state's end, at 1; with conditions and
        // no `exit` it has no exit time and depends on them alone.
        if (element.Find("exit") || transition.conditions.empty()) transition.exitTime = element.Get("exit", 1.0f);
        // A condition that stays true would start its own state anew in every frame.
        const auto isTrigger = [this](const auto& condition) { return chart->parameters[condition.parameter].isTrigger; };
        // Asks whether there is an exit time, not what it is, so exit="0" counts too.
        transition.mayReenter = transition.exitTime || std::ranges::any_of(transition.conditions, isTrigger);
        return transition;
    }

    void ReadOwnTransitions(const XmlElement& element, AnimatorChart::Layer& layer) const {
        AnimatorChart::State& state = layer.states[StateNamed(element, layer, element.Require("name"))];
        for (const XmlElement& child : element.children) {
            if (child.name == "Event") continue;
            if (child.name != "To") child.Fail("expected To or Event");
            state.transitions.push_back(ReadTransition(child, layer));
        }
    }

    void ReadSharedTransition(const XmlElement& element, AnimatorChart::Layer& layer) const {
        const AnimatorChart::Transition transition = ReadTransition(element, layer);
        // Without `from` the transition goes to the layer's shared list; from="Idle, Run" puts a
        // copy in each of the two states.
        if (!element.Find("from")) layer.fromAnyState.push_back(transition);
        for (const std::string& source : Words(element.Get<std::string>("from"), ", \t\r\n")) {
            layer.states[StateNamed(element, layer, source)].transitions.push_back(transition);
        }
    }

    void ReadNext(const XmlElement& element, AnimatorChart::Layer& layer) const {
        const std::string next = element.Get<std::string>("next");
        if (next.empty()) return;
        AnimatorChart::State& state = layer.states[StateNamed(element, layer, element.Require("name"))];
        // Equals a To without conditions: it leaves at the normalised time 1 with the usual blend.
        state.transitions.push_back({StateNamed(element, layer, next), {}, 1.0f, UsualBlend()});
    }

    AnimatorChart::Layer ReadLayer(const XmlElement& element) const {
        AnimatorChart::Layer layer;
        layer.weight = element.Get("weight", 1.0f);
        layer.mask = element.Get<std::string>("mask");
        for (const XmlElement& child : element.children) {
            if (child.name == "State") {
                if (layer.FindState(child.Require("name"))) child.Fail("two states have this name");
                layer.states.push_back(ReadState(child));
            } else if (child.name != "To" && (child.name != "Layer" || &element != &root)) {
                // A Layer ends up here only when nested in another Layer. The test compares
                // addresses, so the root must be passed as the member itself and not as a copy.
                child.Fail("expected State, To or Layer");
            }
        }
        if (layer.states.empty()) element.Fail("expected a State");
        if (const std::string* start = element.Find("start")) layer.start = StateNamed(element, layer, *start);

        // Both kinds of To are taken in document order, so one that stands before a State precedes
        // that state's own transitions.
        for (const XmlElement& child : element.children) {
            if (child.name == "State") ReadOwnTransitions(child, layer);
            if (child.name == "To") ReadSharedTransition(child, layer);
        }
        // A pass of its own puts `next` behind all other transitions of its state. Children
        // without the attribute are passed over.
        for (const XmlElement& child : element.children) ReadNext(child, layer);
        return layer;
    }

    float UsualBlend() const { return root.Get("blend", kUsualBlend); }

    const XmlElement root;
    const std::shared_ptr<AnimatorChart> chart = std::make_shared<AnimatorChart>();
};

}  // namespace

std::optional<int> AnimatorChart::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<int>(found - states.begin());
}

// Gives null if there is no file; mistakes within the file go through Fail instead.
std::shared_ptr<AnimatorChart> AnimatorChart::LoadResource(std::string_view path) {
    const std::optional<XmlElement> file = XmlElement::Load(path, kExtension);
    return file ? ChartReader(*file).Read() : nullptr;
}

std::shared_ptr<AnimatorChart> AnimatorChart::Parse(std::string_view xml) {
    return ChartReader(XmlElement::Parse(xml, "Animator")).Read();
}

}  // namespace engine
