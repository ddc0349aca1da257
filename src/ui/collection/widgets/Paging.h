#pragma once

namespace lumenar {

constexpr bool IsInCatalogue(int id, int firstId, int count) { return id >= firstId && id < firstId + count; }

/// The neighbour of `id` in a catalogue of `count` consecutive ids, whose ends join.
constexpr int PagedId(int id, int firstId, int count, bool isNext) {
    const int lastId = firstId + count - 1;
    if (isNext) return id < lastId ? id + 1 : firstId;
    return id > firstId ? id - 1 : lastId;
}

}  // namespace lumenar
