#pragma once
#include "road/script/Expression.h"

namespace lumenar::roads {

/// A place beside the road, from which the statements of a block count theirs.
struct Spot {
    static constexpr float kLaneWidth = 3;

    float at = 0;    ///< along the track
    float side = 0;  ///< to the right of its middle
    float lift = 0;  ///< above its surface
    int track = 1;
    bool isMirrored = false;

    /// -1 when left and right are swapped.
    float Hand() const { return isMirrored ? -1.0f : 1.0f; }
    /// `offset` is (side, lift, ahead), as written in the description.
    Spot Moved(Vec3 offset) const {
        return {at + offset.z, side + Hand() * offset.x, lift + offset.y, track, isMirrored};
    }
};

struct Argument {
    std::string key;
    Value value;
};

class Command;
using Handler = std::function<void(Command&)>;

/// A statement with its words evaluated. Whoever handles it takes the arguments it knows; any that are left over, and
/// a block that nobody ran, are mistakes.
class Command {
public:
    Command(const Statement& statement, const Scope& scope, Spot origin);

    const std::string& Verb() const { return statement.verb; }
    /// The spot of the block that the statement stands in.
    Spot Origin() const { return origin; }

    /// The next argument given by position; `what` names it for the author.
    Value Next(std::string_view what);
    std::optional<Value> NextIfAny();
    std::optional<Value> Take(std::string_view key);
    float Float(std::string_view key, float fallback);
    /// `key=true`, or the bare word.
    bool Flag(std::string_view key, bool fallback = false);
    /// Takes `at`, `lane`, `side`, `lift`, `track` and `mirror`.
    Spot TakeSpot();
    /// Everything not yet taken, in order. A bare word is a flag that is set.
    std::vector<Argument> TakeRest();

    /// Runs the block. `let`, `pattern`, `group`, `repeat`, `each`, `if`, `else` and the calls of patterns are
    /// unfolded; `handler` gets every other statement.
    void RunBlock(Spot spot, const Handler& handler, const std::vector<Argument>& constants = {});
    void CheckAllUsed() const;

private:
    struct Word {
        const Statement::Word* source;
        Value value;
    };

    std::optional<Value> TakeFirst(const std::function<bool(const Statement::Word&)>& matches);

    friend class Interpreter;

    const Statement& statement;
    const Scope& scope;
    Spot origin;
    std::vector<Word> words;
    bool hasRunBlock = false;
};

/// Runs statements in a scope, which takes their definitions. A Mistake leaves as an engine::ContentError that names
/// the line, and the calls of patterns that led there.
void RunStatements(std::span<const Statement> statements, Scope& scope, Spot origin, const Handler& handler);

}  // namespace lumenar::roads
