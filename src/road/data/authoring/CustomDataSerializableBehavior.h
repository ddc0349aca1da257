#pragma once
#include <vector>

#include "road/data/IDataSerializable.h"

namespace lumenar {

class DataSerializableBehavior;
class EditorView;

/// The rules and guides that one kind of record adds to its holder while it is edited.
class CustomDataSerializableBehavior {
public:
    virtual ~CustomDataSerializableBehavior() = default;

    /// When the holder gets a record of a new class.
    virtual void Init(DataSerializableBehavior& /*holder*/, const RecordPointer& /*data*/) {}
    /// In each edited frame. Returns the record to keep, and sets `dirty` when something changed.
    virtual RecordPointer SyncData(DataSerializableBehavior&, const RecordPointer& data, bool& /*dirty*/) {
        return data;
    }
    virtual void DrawEditorGui(DataSerializableBehavior&, const RecordPointer&) {}
    virtual void DrawEditorGuides(DataSerializableBehavior&, const RecordPointer&, EditorView&) {}
    virtual void DrawEditorGuidesSelected(DataSerializableBehavior&, const RecordPointer&, EditorView&) {}

    /// The holder pins the parts of its pose that the record has no use for.
    virtual bool UseTransformRotation() const { return false; }
    virtual bool UseTransformPosition() const { return false; }
    virtual bool UseTransformScale() const { return false; }
};

class CustomDataSerializableBehaviorFactory {
public:
    /// A new behaviour for the record's class, or null.
    static std::unique_ptr<CustomDataSerializableBehavior> GetCustomBehavior(const IDataSerializable* data) {
        for (const Maker make : makers) {
            if (auto behavior = make(data)) return behavior;
        }
        return nullptr;
    }

    /// Define one as a constant in the behaviour's .cpp file.
    template <class Record, class Behavior>
    struct Registration {
        Registration() {
            makers.push_back([](const IDataSerializable* data) -> std::unique_ptr<CustomDataSerializableBehavior> {
                return dynamic_cast<const Record*>(data) ? std::make_unique<Behavior>() : nullptr;
            });
        }
    };

private:
    using Maker = std::unique_ptr<CustomDataSerializableBehavior> (*)(const IDataSerializable*);

    static inline constinit std::vector<Maker> makers;
};

}  // namespace lumenar
