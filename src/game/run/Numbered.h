#pragma once
#include <iterator>

namespace lumenar {

/// The item of a list whose ids count from 1; null outside it.
template <class List>
auto* Numbered(List& list, int number) {
    return number >= 1 && number <= std::ssize(list) ? &list[number - 1] : nullptr;
}

}  // namespace lumenar
