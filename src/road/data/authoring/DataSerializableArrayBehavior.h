#pragma once
#include "road/data/authoring/DataSerializableProxyBehavior.h"

namespace lumenar {

/// An array holder: its children are the element holders of one array of records, or, with `isArray2`, the array
/// holders of its rows. Adding or removing a child while the level is edited changes the array.
class DataSerializableArrayBehavior : public Component {
public:
    using Element = Ref<DataSerializableProxyBehavior>;

    static void Describe(Type<DataSerializableArrayBehavior>& type);

    std::string factoryReflectionType;
    int obstaclesCount = 0;  ///< a note of the author's
    bool isArray2 = false;

    static Ref<DataSerializableArrayBehavior> CreateDataSerializableArray(Ref<Node> parentTransform,
                                                                          const IDataSerializableFactory* factory,
                                                                          std::string_view name, bool isArray2);
    /// Negative, 0 or positive, by the numbers that the nodes' names start with.
    static int ProxyObjectNameSorter(const Element& d1, const Element& d2);

    void UpdateData() { UpdateFactory(); }
    void UpdateFactory();

    /// The new element holds a record only when the factory makes just one kind.
    Element AddEmptyProxy();
    Ref<DataSerializableArrayBehavior> AddEmptyArray();
    void RenameProxyObjects();
    std::vector<Element> GetSortedProxies() const;

    void CreateProxyObjects(const std::vector<RecordPointer>& array);
    void RemoveProxyObjects() { DestroyChildrenNow(node); }
    std::vector<RecordPointer> SaveProxyObjects(bool isSaveButton);

    Ref<DataSerializableBehavior> GetParentDataSerializableBehavior() const {
        return DataSerializableBehavior::FindRootHolder(node);
    }

private:
    void Step() override;
    /// True when children came or went since the last call.
    bool TrackChildren();

    const IDataSerializableFactory* factory = nullptr;
    std::vector<Ref<Node>> knownChilds;
};

}  // namespace lumenar
