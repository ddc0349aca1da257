/*
 * Supplies the memory of the trees from one shared set of pools. Nodes and short number arrays are
 * reused by moving an index, and everything else comes from a buffer that only grows until it is
 * released. What is handed out stays valid until all of it is taken back together.
 */
#include "road/data/DataSerializerPool.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory_resource>

#include "engine/base/Log.h"

namespace lumenar {
namespace {

struct Pools {
    DataObjectPool dataObjectPool{1024};
    GenericDataSerializerArrayPool<float> float2Pool{256, 2};
    GenericDataSerializerArrayPool<float> float3Pool{2048, 3};
    GenericDataSerializerArrayPool<float> float4Pool{1024, 4};
    GenericDataSerializerArrayPool<int> int4Pool{128, 4};
    std::pmr::monotonic_buffer_resource fresh;

    // Returning, emptying and logging all go through this list, so a pool missing here would never
    // be reset.
    template <class Action>
    void ForEach(const Action& action) {
        action("DataObject", dataObjectPool);
        action("float[2]", float2Pool);
        action("float[3]", float3Pool);
        action("float[4]", float4Pool);
        action("int[4]", int4Pool);
    }
};

Pools& ThePools() {
    static Pools pools;
    return pools;
}

}  // namespace

DataObject* DataObjectPool::GetNew() {
    // A deque leaves its elements in place when it grows at the end, so nodes already linked into
    // a tree keep their addresses.
    if (allocatedIndex == allocated.size()) allocated.emplace_back();
    return &allocated[allocatedIndex++];
}

// Clears just the nodes that were handed out, so that GetNew can pass them on blank.
void DataObjectPool::ReturnAllAllocatedObjects() {
    while (allocatedIndex > 0) allocated[--allocatedIndex].Clear();
}

void DataObjectPool::Clear() {
    allocated.clear();
    // GetNew grows only when the index equals the size, so the index must fall to 0 along with it.
    allocatedIndex = 0;
}

DataObject* DataSerializerPool::GetDataObject() { return ThePools().dataObjectPool.GetNew(); }

std::span<int> DataSerializerPool::GetIntArray(std::size_t size) {
    // A pooled array may still hold numbers from an earlier tree, while a fresh one is zeroed, so
    // callers must fill every item.
    return size == 4 ? ThePools().int4Pool.GetNew(size) : GetFreshArray<int>(size);
}

std::span<float> DataSerializerPool::GetFloatArray(std::size_t size) {
    if (size == 2) return ThePools().float2Pool.GetNew(size);
    if (size == 3) return ThePools().float3Pool.GetNew(size);
    if (size == 4) return ThePools().float4Pool.GetNew(size);
    return GetFreshArray<float>(size);
}

// The copy no longer depends on the source text and has no closing zero.
std::string_view DataSerializerPool::KeepText(std::string_view text) {
    const std::span<char> copy = GetFreshArray<char>(text.size());
    std::ranges::copy(text, copy.begin());
    return {copy.data(), copy.size()};
}

void* DataSerializerPool::Allocate(std::size_t bytes, std::size_t alignment) {
    return ThePools().fresh.allocate(bytes, alignment);
}

void DataSerializerPool::ReturnAllAllocatedObjects() {
    ThePools().ForEach([](std::string_view, auto& pool) { pool.ReturnAllAllocatedObjects(); });
    ThePools().fresh.release();
}

// Must not run while a tree is in use. Later requests still work, with the pools growing again
// from nothing.
void DataSerializerPool::EmptyAllPools() {
    ThePools().ForEach([](std::string_view, auto& pool) { pool.Clear(); });
    ThePools().fresh.release();
}

// Counts what the pools own, in use or not; the buffer is not included.
void DataSerializerPool::LogStats() {
    ThePools().ForEach([](std::string_view name, const auto& pool) {
        engine::Log::Info(fmt::format("Allocated {}: {}", name, pool.AllocatedCount()));
    });
}

}  // namespace lumenar
