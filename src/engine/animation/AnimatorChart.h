#pragma once
#include <optional>
#include <string>

#include "engine/animation/Clip.h"
#include "engine/animation/Clause.h"
#include "engine/base/Strings.h"

namespace engine {

/// The states, transitions and parameters of an ".animator" file (docs/animation.md), shared by all its Animators.
struct AnimatorChart {
    struct Parameter {
        bool isTrigger = false;
        float initial = 0;
    };

    struct Condition {
        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float operand = 0;

        bool Holds(float value) const { return Compare(value, comparison, operand); }
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< normalised
        float blend = 0;                ///< seconds
        bool mayReenter = true;
    };

    struct State {
        std::string name;
        std::string tag;
        std::shared_ptr<Clip> clip;  ///< may be none
        float length = 1;
        float speed = 1;
        std::optional<int> speedParameter;
        WrapMode wrapMode = WrapMode::ClampForever;
        std::vector<ClipEvent> events;  ///< the clip's and the state's own
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
        int start = 0;
        float weight = 1;
        std::string mask;  ///< the bone at and below which the layer acts; empty for all

        std::optional<int> FindState(std::string_view name) const;
    };

    static std::shared_ptr<AnimatorChart> LoadResource(std::string_view path);
    /// A chart from XML text, for tests and tools.
    static std::shared_ptr<AnimatorChart> Parse(std::string_view xml);

    std::vector<Parameter> parameters;
    StringMap<int> parameterIndex;
    std::vector<Layer> layers;
    std::string leftHand;  ///< the bone that the inverse-kinematics pass moves; without it there is no such pass
};

}  // namespace engine
