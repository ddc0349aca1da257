#pragma once
#include "engine/graph/GraphVariable.h"

namespace engine {

/// A field of any kind: "$variable", a reference that begins with "@", "#" or ".", three numbers, or else a text,
/// which its user may read as a number or a flag.
class Operand {
public:
    const Value& Get() const { return variable ? variable->value : constant; }
    /// Flags count as 0 and 1, and so do references, by whether they lead anywhere.
    std::optional<float> Number() const;
    /// Null for a constant.
    GraphVariable* Variable() const { return variable; }

    void Read(std::string_view text, ReadContext& context);

private:
    Value constant;
    GraphVariable* variable = nullptr;
};

}  // namespace engine
