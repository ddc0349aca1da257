/*
 * Keeps an array of records and the child nodes of its holder in step, in both directions.
 * CreateProxyObjects replaces the children with one element holder per record, and
 * SaveProxyObjects reads them back in the order of their numbers. In an edited frame, Step
 * compares the children with those it knew; after a change it renumbers them, lets the root holder
 * gather its whole tree and reports that holder's text as out of date. Making elements needs the
 * factory, which UpdateFactory looks up when only its name is known.
 */
#include "road/data/authoring/DataSerializableArrayBehavior.h"

#include "engine/app/Platform.h"
#include "road/data/authoring/FactoryRegistry.h"

namespace lumenar {
namespace {

const Register<DataSerializableArrayBehavior> kRegistered;

}  // namespace

void DataSerializableArrayBehavior::Describe(Type<DataSerializableArrayBehavior>& type) {
    type.Field("factoryReflectionType", &DataSerializableArrayBehavior::factoryReflectionType)
        .Field("obstaclesCount", &DataSerializableArrayBehavior::obstaclesCount)
        .Field("isArray2", &DataSerializableArrayBehavior::isArray2);
}

Ref<DataSerializableArrayBehavior> DataSerializableArrayBehavior::CreateDataSerializableArray(
    Ref<Node> parentTransform, const IDataSerializableFactory* factory, std::string_view name, bool isArray2) {
    const auto holder = Node::Create(name, parentTransform)->Add<DataSerializableArrayBehavior>();
    holder->factory = factory;
    if (factory) holder->factoryReflectionType = FactoryRegistry::NameOf(*factory);
    holder->isArray2 = isArray2;
    return holder;
}

int DataSerializableArrayBehavior::ProxyObjectNameSorter(const Element& d1, const Element& d2) {
    // Comparing instead of subtracting cannot overflow. For 2 against 10 it gives 0 - 1 = -1, so 2
    // comes first, which an order by text would reverse.
    return (d1->Index() > d2->Index()) - (d1->Index() < d2->Index());
}

void DataSerializableArrayBehavior::UpdateFactory() {
    if (!factory) factory = FactoryRegistry::Find(factoryReflectionType);
}

DataSerializableArrayBehavior::Element DataSerializableArrayBehavior::AddEmptyProxy() {
    UpdateFactory();
    // Renumbering first closes gaps, so when all children are elements the child count is the next
    // free number: elements 0 and 2 become 0 and 1, and the new one gets 2.
    RenameProxyObjects();
    if (!factory) return {};
    const std::map<int, std::string> types = factory->GetTypes();
    const RecordPointer record = types.size() == 1 ? factory->GetInstance(types.begin()->first) : nullptr;
    return DataSerializableProxyBehavior::CreateDataSerializableProxy(node, record, factory, node->ChildCount());
}

Ref<DataSerializableArrayBehavior> DataSerializableArrayBehavior::AddEmptyArray() {
    // A holder read from a scene knows its factory by name only; a row made without it could never hold elements,
    // and the next save would empty it.
    UpdateFactory();
    return CreateDataSerializableArray(node, factory, fmt::format("{}-{}", node->ChildCount(), node->Name()), false);
}

void DataSerializableArrayBehavior::RenameProxyObjects() {
    int index = 0;
    for (const Element& element : GetSortedProxies()) {
        element->node->SetName(engine::ToText(index++));
        element->UpdateName();
    }
}

std::vector<DataSerializableArrayBehavior::Element> DataSerializableArrayBehavior::GetSortedProxies() const {
    std::vector<Element> elements;
    for (const Ref<Node>& child : node->Children()) {
        if (const Element element = child->Get<DataSerializableProxyBehavior>()) elements.push_back(element);
    }
    // The sort is stable so that elements with equal numbers keep their sibling order.
    std::ranges::stable_sort(elements,
                             [](const Element& a, const Element& b) { return ProxyObjectNameSorter(a, b) < 0; });
    return elements;
}

void DataSerializableArrayBehavior::CreateProxyObjects(const std::vector<RecordPointer>& array) {
    UpdateFactory();
    // Leaving before the removal keeps the present children when no factory is found.
    if (!factory) return;
    RemoveProxyObjects();
    for (int i = 0; i < std::ssize(array); ++i) {
        // A null entry gets no node but uses up its number: {a, null, b} gives 0 and 2, and the
        // next save stores {a, b}.
        if (array[i]) DataSerializableProxyBehavior::CreateDataSerializableProxy(node, array[i], factory, i);
    }
}

std::vector<RecordPointer> DataSerializableArrayBehavior::SaveProxyObjects(bool isSaveButton) {
    std::vector<RecordPointer> records;
    for (const Element& element : GetSortedProxies()) {
        // An element that was never active has not loaded its record yet; without this call it
        // would be dropped from the array on the next line.
        element->Init();
        if (!element->GetDataSerializable()) continue;
        if (isSaveButton && element->node->ChildCount() > 0) element->GatherPlan();
        element->SaveProxyObjects(isSaveButton);
        records.push_back(element->GetDataSerializable());
    }
    return records;
}

bool DataSerializableArrayBehavior::TrackChildren() {
    std::vector<Ref<Node>> existing = node->Children();
    std::erase_if(existing, [](const Ref<Node>& child) {
        return !child->Get<DataSerializableProxyBehavior>() && !child->Get<DataSerializableArrayBehavior>();
    });
    const auto isIn = [](const auto& list, const Ref<Node>& child) {
        return std::count(list.begin(), list.end(), child) > 0;
    };

    // Known {A, B, C} against present {A, C, D} drops B here and adds D below. A new order of the
    // same children reports nothing.
    bool hasChanged = std::erase_if(knownChilds, [&](const Ref<Node>& child) { return !isIn(existing, child); }) > 0;
    for (const Ref<Node>& child : existing) {
        if (isIn(knownChilds, child)) continue;
        knownChilds.push_back(child);
        hasChanged = true;
    }
    return hasChanged;
}

void DataSerializableArrayBehavior::Step() {
    if (engine::Platform::IsPlaying()) return;
    // Elements store their local pose, which leaves out any offset of this node, so the node is
    // held at identity.
    node->SetLocalPose(Vec3::Zero(), Quat::Identity(), Vec3::One());
    if (!TrackChildren()) return;

    if (const Ref<DataSerializableBehavior> parent = GetParentDataSerializableBehavior()) {
        RenameProxyObjects();
        parent->SaveProxyObjects(false);
        parent->UpdateEncodedDataThroughSerializedObject();
    }
    for (std::size_t i = 0; i < knownChilds.size(); ++i) {
        if (const auto holder = knownChilds[i]->Get<DataSerializableBehavior>()) {
            holder->StepEditing();
        } else {
            knownChilds[i]->SetName(fmt::format("{}-{}", i, node->Name()));
        }
    }
}

}  // namespace lumenar
