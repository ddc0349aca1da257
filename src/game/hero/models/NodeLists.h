#pragma once
#include <span>

#include "core/Vocabulary.h"

/// Authored lists of nodes, which may have gaps.
namespace lumenar {

inline void SetAllActive(std::span<const Ref<Node>> nodes, bool isActive) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(isActive);
    }
}

/// An index outside the list hides them all.
inline void ShowOnly(std::span<const Ref<Node>> nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (nodes[i]) nodes[i]->SetActive(i == index);
    }
}

}  // namespace lumenar
