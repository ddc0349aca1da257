#pragma once
#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "road/data/DataObject.h"

namespace lumenar {

/// Hands out nodes one by one and takes them all back at once. It grows on demand and never shrinks by itself.
class DataObjectPool {
public:
    explicit DataObjectPool(int startingSize = 0) : allocated(startingSize) {}

    DataObject* GetNew();
    void ReturnAllAllocatedObjects();
    void Clear();
    int AllocatedCount() const { return static_cast<int>(allocated.size()); }

private:
    std::deque<DataObject> allocated;
    std::size_t allocatedIndex = 0;
};

/// The same for arrays of one length. A returned array keeps its contents.
template <class T>
class GenericDataSerializerArrayPool {
public:
    GenericDataSerializerArrayPool() = default;
    GenericDataSerializerArrayPool(int startingSize, int arraySize)
        : allocated(startingSize, std::vector<T>(arraySize)) {}

    /// `size` counts only when the pool has to grow.
    std::span<T> GetNew(std::size_t size) {
        if (allocatedIndex == allocated.size()) allocated.emplace_back(size);
        return allocated[allocatedIndex++];
    }
    void ReturnAllAllocatedObjects() { allocatedIndex = 0; }
    void Clear() {
        allocated.clear();
        allocatedIndex = 0;
    }
    int AllocatedCount() const { return static_cast<int>(allocated.size()); }

private:
    std::deque<std::vector<T>> allocated;
    std::size_t allocatedIndex = 0;
};

/// The memory of every DataObject tree. It is kept between calls, so that reading a segment allocates little.
class DataSerializerPool {
public:
    static DataObject* GetDataObject();
    static std::span<int> GetIntArray(std::size_t size);
    static std::span<float> GetFloatArray(std::size_t size);
    static std::span<std::string_view> GetStringArray(std::size_t size) {
        return GetFreshArray<std::string_view>(size);
    }
    static std::span<DataObject*> GetDataObjectArray(std::size_t size) { return GetFreshArray<DataObject*>(size); }

    /// A blank array of any length, which lasts until the pools are returned.
    template <class T>
    static std::span<T> GetFreshArray(std::size_t size) {
        static_assert(std::is_trivially_destructible_v<T>);
        T* items = static_cast<T*>(Allocate(size * sizeof(T), alignof(T)));
        std::uninitialized_value_construct_n(items, size);
        return {items, size};
    }
    static std::string_view KeepText(std::string_view text);

    /// Ends the life of every tree.
    static void ReturnAllAllocatedObjects();
    /// Also frees the pools' memory.
    static void EmptyAllPools();
    static void LogStats();

private:
    static void* Allocate(std::size_t bytes, std::size_t alignment);
};

}  // namespace lumenar
