#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

/// Slot 0 is never given out, which makes the default id read as none.
constinit detail::ObjectSlot noObject{nullptr, 0};

struct ObjectTable {
    std::vector<detail::ObjectSlot> slots{noObject};
    std::vector<std::uint32_t> freeSlots;
};

ObjectTable& Table() {
    // Never destroyed: Refs in other statics are still read as the program ends.
    static auto& table = *new ObjectTable;
    return table;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &noObject;

void detail::ThrowEmptyRef(const std::type_info& type) { throw EmptyRefError("followed an empty Ref<" + TypeName(type) + ">"); }

Object::Object() {
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        detail::objectSlots = table.slots.data();
    }
    id.index = table.freeSlots.back();
    table.freeSlots.pop_back();
    table.slots[id.index].object = this;
    id.generation = table.slots[id.index].generation;
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (IsDestroyed()) return;
    Table().slots[id.index] = {nullptr, id.generation + 1};
    Table().freeSlots.push_back(id.index);
}

}  // namespace engine
