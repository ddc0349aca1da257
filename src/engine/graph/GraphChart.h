#pragma once
#include <optional>

#include "engine/graph/GraphVariable.h"
#include "engine/reflect/Xml.h"

namespace engine {

/// The variables, states and transitions of a ".graph" file (docs/animation.md), shared by all who run it.
struct GraphChart {
    /// What a state sends when all its actions have finished.
    static constexpr std::string_view kFinished = "Finished";

    /// "name=value", or a name alone.
    struct Setting {
        static Setting Parse(std::string_view text);

        std::string name, value;
    };

    struct Variable {
        std::string name;
        GraphVariable::Kind kind;
        std::string initial;
    };

    /// By event, the state to enter; none where the event is to be ignored.
    using Transitions = StringMap<std::optional<int>>;

    struct State {
        std::string name;
        bool isSequence = false;          ///< each action starts when the one before has finished
        std::vector<XmlElement> actions;  ///< each graph reads them itself, against its own nodes and variables
        Transitions transitions;
    };

    static std::shared_ptr<GraphChart> LoadResource(std::string_view path);
    /// A chart from XML text, for tests and tools.
    static std::shared_ptr<GraphChart> Parse(std::string_view xml);

    std::optional<int> FindState(std::string_view name) const;
    /// Whether any transition listens for the event.
    bool Knows(std::string_view event) const;

    std::vector<Variable> variables;
    std::vector<State> states;
    Transitions fromAnyState;
    int start = 0;
};

}  // namespace engine
