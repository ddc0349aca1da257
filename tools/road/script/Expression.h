#pragma once
#include <functional>
#include <map>
#include <optional>

#include "road/script/Statement.h"
#include "road/script/Value.h"

namespace lumenar::roads {

/// The names that a block can see: its own, then those of the blocks around it.
struct Scope {
    using Function = std::function<Value(const Value::List& arguments)>;

    const Scope* outer = nullptr;
    std::map<std::string, Value, std::less<>> constants = {};
    std::map<std::string, const Statement*, std::less<>> patterns = {};
    std::map<std::string, Function, std::less<>> functions = {};

    int Depth() const { return outer ? outer->Depth() + 1 : 0; }

    /// The innermost entry of that name in one of the three tables, or null.
    template <class Table>
    const typename Table::mapped_type* Find(Table Scope::*table, std::string_view name) const {
        const auto found = (this->*table).find(name);
        if (found != (this->*table).end()) return &found->second;
        return outer ? outer->Find(table, name) : nullptr;
    }
};

/// `true`, `false` and the arithmetic functions.
Scope BuiltInScope();

/// A name that is no constant stands for itself. Throws Mistake.
Value Evaluate(std::string_view expression, const Scope& scope);

}  // namespace lumenar::roads
