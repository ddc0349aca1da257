#pragma once
#include "road/data/authoring/DataSerializableBehavior.h"

namespace lumenar {

/// An element holder: the node of one item of an array of records, or of a nested record that is edited on its own.
class DataSerializableProxyBehavior : public DataSerializableBehavior {
public:
    static void Describe(Type<DataSerializableProxyBehavior>& type);

    std::string factoryReflectionType;

    /// A new node at the record's placement, with the record's own child nodes. A plan also gets its run-time objects.
    static Ref<DataSerializableProxyBehavior> CreateDataSerializableProxy(Ref<Node> parentTransform, RecordPointer data,
                                                                          const IDataSerializableFactory* factory,
                                                                          std::string_view name);
    static Ref<DataSerializableProxyBehavior> CreateDataSerializableProxy(Ref<Node> parentTransform, RecordPointer data,
                                                                          const IDataSerializableFactory* factory,
                                                                          int arrayPosition);
    /// The component class of that name, which may follow a module's name and a dot; or null.
    static const engine::TypeInfo* GetType(std::string_view TypeName);
    using Component::GetType;

    const IDataSerializableFactory* GetFactory() override;
    RecordPointer GetDataSerializable() const override { return dataSerializable; }
    void SetDataSerializable(RecordPointer record) override { dataSerializable = std::move(record); }
    Ref<DataSerializableBehavior> GetParentDataSerializableBehavior() const override { return FindRootHolder(node); }

    bool IsInsideArray() const;
    /// The number before the first "-" of the node's name, or 0.
    int Index() const;
    /// Inside an array, names the node after its index and its record's class.
    void UpdateName();
    /// Has a plan gather the objects below this node into its record.
    void GatherPlan();

    void StepEditing() override;

private:
    void ShowPlan();

    const IDataSerializableFactory* factory = nullptr;
    RecordPointer dataSerializable;
};

}  // namespace lumenar
