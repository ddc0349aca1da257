#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumenar {

/// A list or text of a road record. Use it as the std::vector or std::string that it is; all it adds is that the
/// format tells an absent value, which is not written, from an empty one. It is absent until something is assigned or
/// added; `= {}` makes it absent again and `= Empty()` empty.
template <class Container>
class Stored : public Container {
public:
    Stored() = default;
    Stored(Container value) : Container(std::move(value)), isSet(true) {}
    Stored(std::initializer_list<typename Container::value_type> items) : Container(items), isSet(items.size() > 0) {}
    Stored(const char* text) requires std::is_same_v<Container, std::string> : Container(text), isSet(true) {}

    static Stored Empty() { return Stored(Container()); }

    bool IsAbsent() const { return !isSet && this->empty(); }

private:
    bool isSet = false;
};

template <class T>
using StoredArray = Stored<std::vector<T>>;
using StoredText = Stored<std::string>;

}  // namespace lumenar
