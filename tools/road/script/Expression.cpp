/*
 * Evaluates an expression while reading it, without building a tree. The evaluator is a recursive
 * descent parser whose methods share one cursor, the unread rest of the text: lists are made of
 * operations, operations of tighter operations, and those finally of operands, which may open a
 * bracket and start again. Names are looked up in the scope chain on the way. Both sides of an
 * operator are evaluated before it is applied, so `||` and `&&` do not spare the right side from
 * mistakes.
 */
#include "road/script/Expression.h"

#include <cctype>
#include <charconv>

namespace lumenar::roads {
namespace {

using List = Value::List;

struct Operator {
    std::string_view sign;
    int level;  ///< higher binds tighter
    Value (*apply)(const Value&, const Value&);
};

Value Add(const Value& a, const Value& b) {
    if (a.IsText() && b.IsText()) return a.Text() + b.Text();
    return a.Number() + b.Number();
}

// Must equal the highest level in the table, since ReadOperation goes straight to operands above
// it and would not see a tighter operator.
constexpr int kTopLevel = 5;
// A sign comes before any that it starts with.
const Operator kOperators[] = {
    {"||", 1, [](const Value& a, const Value& b) -> Value { return a.Flag() || b.Flag(); }},
    {"&&", 2, [](const Value& a, const Value& b) -> Value { return a.Flag() && b.Flag(); }},
    {"==", 3, [](const Value& a, const Value& b) -> Value { return a.Text() == b.Text(); }},
    {"!=", 3, [](const Value& a, const Value& b) -> Value { return a.Text() != b.Text(); }},
    {"<=", 3, [](const Value& a, const Value& b) -> Value { return a.Number() <= b.Number(); }},
    {">=", 3, [](const Value& a, const Value& b) -> Value { return a.Number() >= b.Number(); }},
    {"<", 3, [](const Value& a, const Value& b) -> Value { return a.Number() < b.Number(); }},
    {">", 3, [](const Value& a, const Value& b) -> Value { return a.Number() > b.Number(); }},
    {"+", 4, Add},
    {"-", 4, [](const Value& a, const Value& b) -> Value { return a.Number() - b.Number(); }},
    {"*", 5, [](const Value& a, const Value& b) -> Value { return a.Number() * b.Number(); }},
    {"/", 5, [](const Value& a, const Value& b) -> Value { return a.Number() / b.Number(); }},
    {"%", 5, [](const Value& a, const Value& b) -> Value { return std::fmod(a.Number(), b.Number()); }},
};

bool IsNameCharacter(char c) {
    // The character functions are undefined for negative values, hence the cast. Bytes from 0x80
    // up let UTF-8 names through. A dot, slash or minus ends a name, so text that contains one
    // needs quotes.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '#' || byte >= 0x80;
}

class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : whole(text), rest(text), scope(scope) {}

    Value ReadAll() {
        const Value value = Joined(ReadList());
        // Text left over after a complete expression is a mistake: `3m` reads the number 3 and
        // then fails on the `m`.
        if (!engine::Trim(rest).empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { Reject("cannot read '{}'", whole); }

    // A lone item stays a plain value, so brackets used for grouping, as in `(1+2)*3`, do not turn
    // it into a list.
    static Value Joined(List items) { return items.size() == 1 ? items.front() : Value(std::move(items)); }

    // When nothing but blanks is left, the search gives npos, and the minimum cuts that down to
    // the whole rest.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    bool Accept(std::string_view sign) {
        SkipBlanks();
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    List ReadList() {
        List items;
        do {
            items.push_back(ReadOperation(1));
        } while (Accept(","));
        return items;
    }

    List ReadToClosingBracket() {
        // ReadList reads an item before it looks for a comma, so empty brackets fail. That is why
        // `min()` cannot pass an empty list on to a function.
        List items = ReadList();
        if (!Accept(")")) Fail();
        return items;
    }

    const Operator* AcceptOperator(int level) {
        for (const Operator& candidate : kOperators) {
            // The level is tested first because Accept consumes the sign when it matches.
            if (candidate.level == level && Accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    Value ReadOperation(int level) {
        if (level > kTopLevel) return ReadOperand();
        Value value = ReadOperation(level + 1);
        // The loop groups equal levels from the left: `10-4-3` goes from 10 to 6 to 3. The right
        // side is read one level tighter, so in `2+3*4` the 12 is ready before the sum.
        while (const Operator* found = AcceptOperator(level)) {
            value = found->apply(value, ReadOperation(level + 1));
            // Catches `1/0` and `1%0`, which give infinity and NaN rather than an error of their
            // own.
            if (value.IsNumber() && !std::isfinite(value.Float())) Reject("'{}' is not a finite number", whole);
        }
        return value;
    }

    Value ReadOperand() {
        // A sign applies to the next operand alone, so `-2+3` is 1 and `!a == b` compares the
        // negated `a`.
        if (Accept("-")) return 0 - ReadOperand().Number();
        if (Accept("!")) return !ReadOperand().Flag();
        if (Accept("(")) return Joined(ReadToClosingBracket());
        if (Accept("\"")) return ReadQuoted();
        // Has to come before front(), which needs a character. The attempts above have also
        // skipped the blanks that ReadNumber and ReadName do not expect.
        if (rest.empty()) Fail();
        return std::isdigit(static_cast<unsigned char>(rest.front())) ? ReadNumber() : ReadName();
    }

    Value ReadNumber() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc() || number > std::numeric_limits<float>::max()) Fail();
        rest.remove_prefix(end - rest.data());
        return number;
    }

    /// "{expression}" inside the quotes is replaced by its value.
    Value ReadQuoted() {
        std::string text;
        while (!rest.starts_with('"')) {
            if (rest.empty()) Fail();
            const char character = rest.front();
            rest.remove_prefix(1);
            // Recursion moves the same cursor, so the expression may hold quotes of its own. It is
            // read as one operation, not a list, so a comma before the closing brace fails. There
            // is no escape character: a quote ends the text and a brace opens an expression.
            text += character == '{' ? ReadOperation(1).Text() : std::string(1, character);
            if (character == '{' && !Accept("}")) Fail();
        }
        rest.remove_prefix(1);
        return text;
    }

    Value ReadName() {
        const std::string name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
        if (name.empty()) Fail();
        rest.remove_prefix(name.size());
        // A bracket after the name makes it a call, even with blanks between. Functions have a
        // table of their own, so a constant of the same name does not get in the way.
        if (Accept("(")) {
            const Scope::Function* function = scope.Find(&Scope::functions, name);
            if (!function) Reject("there is no function '{}'", name);
            return (*function)(ReadToClosingBracket());
        }
        const Value* constant = scope.Find(&Scope::constants, name);
        // A misspelt constant is therefore no mistake here; it goes on as text.
        return constant ? *constant : Value(name);
    }

    std::string_view whole, rest;
    const Scope& scope;
};

Scope::Function OfOneNumber(double (*function)(double)) {
    return [function](const List& arguments) -> Value {
        if (arguments.size() != 1) Reject("expected one number in the brackets");
        return function(arguments.front().Number());
    };
}

/// pick(i, a, b, c) or pick(i, list): item i from 0, going round.
Value Pick(const List& arguments) {
    if (arguments.size() < 2) Reject("pick needs an index and something to pick from");
    const List items = arguments.size() == 2 ? arguments[1].Items() : List(arguments.begin() + 1, arguments.end());
    const int count = static_cast<int>(items.size());
    // `%` keeps the sign of the index, so the count is added and the remainder taken again: for
    // three items, -1 becomes 2 and 4 becomes 1.
    return items[(arguments[0].Int() % count + count) % count];
}

}  // namespace

Scope BuiltInScope() {
    Scope scope;
    scope.constants = {{"true", 1.0}, {"false", 0.0}};
    scope.functions = {
        {"abs", OfOneNumber([](double x) { return std::abs(x); })},
        {"floor", OfOneNumber([](double x) { return std::floor(x); })},
        {"sin", OfOneNumber([](double degrees) { return std::sin(degrees * engine::kDegToRad); })},
        {"min", [](const List& arguments) { return std::ranges::min(arguments, {}, &Value::Number); }},
        {"max", [](const List& arguments) { return std::ranges::max(arguments, {}, &Value::Number); }},
        {"pick", Pick},
    };
    return scope;
}

Value Evaluate(std::string_view expression, const Scope& scope) { return Evaluator(expression, scope).ReadAll(); }

}  // namespace lumenar::roads
