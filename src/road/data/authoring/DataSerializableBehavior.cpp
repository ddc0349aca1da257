/*
 * Moves a record between its Base64 text, memory and the child nodes that show it. Loading decodes
 * the text through the factory and hands the record, or null, to the subclass; CreateProxyObjects
 * unfolds it, and SaveProxyObjects writes the nodes back into the same record. In an edited frame
 * the node's pose and the custom behaviour may change the record, which raises editorEvent for
 * this holder and its parent. Child holders are matched to fields by display name, so renaming
 * such a node cuts it off from its field.
 */
#include "road/data/authoring/DataSerializableBehavior.h"

#include "core/text/StringUtil.h"
#include "engine/app/Platform.h"
#include "road/data/DataSerializer.h"
#include "road/data/authoring/DataSerializableArrayBehavior.h"

namespace lumenar {
namespace {

using ArrayHolder = DataSerializableArrayBehavior;
using ElementHolder = DataSerializableProxyBehavior;

const Register<DataSerializableBehavior> kRegistered;

template <class Holder>
Ref<Holder> ChildHolder(Ref<Node> parent, std::string_view name) {
    const Ref<Node> child = parent->FindChild(name);
    return child ? child->Get<Holder>() : nullptr;
}

std::vector<RecordPointer> ShareRecords(const RecordSlot& list, void* address) {
    std::vector<RecordPointer> records(list.Count(address));
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = list.Item()->Share(list.At(address, i));
    return records;
}

void StoreRecords(const std::vector<RecordPointer>& records, const RecordSlot& list, void* address) {
    list.Reset(address, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) list.Item()->Set(list.At(address, i), records[i]);
}

void FillArray(ArrayHolder& holder, const DataSerializableArrayInfo& info) {
    const RecordSlot& list = *info.field.records;
    void* const address = info.field.address;
    if (!info.IsArrayOfArrays()) return holder.CreateProxyObjects(ShareRecords(list, address));
    // Rows are lists, not records, so an array of arrays is laid out row by row, also when its node is already there:
    // refilling it as one list would leave it without rows, and the next save would empty the field.
    holder.RemoveProxyObjects();
    // An empty row gets a holder too, so the number of rows survives a round trip: {{a, b}, {}}
    // makes two row nodes, the second without children.
    for (std::size_t row = 0; row < list.Count(address); ++row) {
        holder.AddEmptyArray()->CreateProxyObjects(ShareRecords(*list.Item(), list.At(address, row)));
    }
}

void SaveArray(ArrayHolder& holder, const DataSerializableArrayInfo& info, bool isSaveButton) {
    const RecordSlot& list = *info.field.records;
    void* const address = info.field.address;
    if (!info.IsArrayOfArrays()) return StoreRecords(holder.SaveProxyObjects(isSaveButton), list, address);
    list.Reset(address, 0);
    // A child that is no row holder (an object the author dropped there) holds no row.
    for (const Ref<Node>& child : holder.node->Children()) {
        if (const Ref<ArrayHolder> row = child->Get<ArrayHolder>()) {
            StoreRecords(row->SaveProxyObjects(isSaveButton), *list.Item(), list.Append(address));
        }
    }
}

template <class T>
void SyncField(IDataSerializable* data, std::string_view name, T value, bool& dirty) {
    const std::optional<DataField> field = ReflectionUtils::GetField(data, name, typeid(T));
    // An equal value must leave dirty alone, or each edited frame would raise editorEvent. The
    // flag is set here but not cleared, so the results of several calls add up.
    if (!field || *field->As<T>() == value) return;
    *field->As<T>() = value;
    dirty = true;
}

}  // namespace

void DestroyChildrenNow(Ref<Node> parent) {
    // Going backwards keeps the remaining indexes valid. The nodes must be gone on return, because
    // a refill of the same parent looks up children by name.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) parent->Child(i)->DestroyNow();
}

void DataSerializableBehavior::Describe(Type<DataSerializableBehavior>& type) {
    type.Field("encodedData", &DataSerializableBehavior::encodedData)
        .Field("isShowGizmos", &DataSerializableBehavior::isShowGizmos);
}

void DataSerializableBehavior::Init() {
    if (!GetDataSerializable()) UpdateData();
}

void DataSerializableBehavior::LoadEncodedData(std::string_view data) {
    const IDataSerializableFactory* factory = GetFactory();
    RecordPointer record;
    try {
        if (factory && !data.empty()) {
            const auto bytes = StringUtil::DecodeFrom64ToByteArray(data);
            record = DataSerializer::Deserialize(std::string(bytes.begin(), bytes.end()), *factory);
        }
    } catch (const std::invalid_argument&) {
        engine::Log::Error(fmt::format("The encoded data of {} is not Base64", node->Path()));
    }
    // An empty text, a missing factory or bad Base64 ends here with null, which replaces the
    // former record rather than leaving it beside a text it does not match.
    SetDataSerializable(record);
}

std::string DataSerializableBehavior::SaveEncodedData() {
    const IDataSerializableFactory* factory = GetFactory();
    if (!factory || !GetDataSerializable()) return {};
    // Changes to the child nodes may not have reached the record yet; encoding first would miss
    // them.
    SaveProxyObjects(false);
    const std::string bytes = DataSerializer::Serialize(*GetDataSerializable(), *factory);
    if (!bytes.empty()) return StringUtil::EncodeTo64(std::string_view(bytes));
    engine::Log::Error(fmt::format("The record of {} could not be saved; its previous data stays", node->Path()));
    return encodedData;
}

void DataSerializableBehavior::UpdateEncodedDataThroughSerializedObject() {
    if (editorEvent) {
        editorEvent(*this);
    } else {
        engine::Log::Error("Editor event is not exist!!");
    }
}

void DataSerializableBehavior::CreateProxyObjects() {
    // All children go, including objects that are no holders, so anything that only the nodes know
    // must be gathered first.
    RemoveProxyObjects();
    if (const RecordPointer data = GetDataSerializable()) CreateProxyObjects(node, *data);
}

void DataSerializableBehavior::RemoveProxyObjects() { DestroyChildrenNow(node); }

void DataSerializableBehavior::SaveProxyObjects(bool isSaveButton) {
    if (const RecordPointer data = GetDataSerializable()) SaveProxyObjects(node, *data, isSaveButton);
}

void DataSerializableBehavior::CreateProxyObjects(Ref<Node> parentTransform, IDataSerializable& data) {
    for (const DataSerializableArrayInfo& info : ReflectionUtils::GetArrayFields(data)) {
        // A hidden array gets no node, and a read-only one gets a node only when it has entries.
        // Saving skips an array without a node, so its field keeps its content.
        if (!info.visible || (!info.editable && info.field.records->Count(info.field.address) == 0)) continue;
        Ref<ArrayHolder> holder = ChildHolder<ArrayHolder>(parentTransform, info.niceFieldName);
        if (!holder) {
            holder = ArrayHolder::CreateDataSerializableArray(parentTransform, info.factory, info.niceFieldName,
                                                              info.IsArrayOfArrays());
        }
        FillArray(*holder, info);
    }
    for (const DataSerializableNonInlineInfo& info : ReflectionUtils::GetNonInlineFields(data)) {
        const RecordPointer record = info.field.records->Share(info.field.address);
        if (const Ref<ElementHolder> holder = ChildHolder<ElementHolder>(parentTransform, info.niceFieldName)) {
            holder->SetDataSerializable(record);
            CreateProxyObjects(holder->node, *record);
        } else {
            ElementHolder::CreateDataSerializableProxy(parentTransform, record, info.factory, info.niceFieldName);
        }
    }
}

void DataSerializableBehavior::SaveProxyObjects(Ref<Node> parentTransform, IDataSerializable& data, bool isSaveButton) {
    for (const DataSerializableArrayInfo& info : ReflectionUtils::GetArrayFields(data)) {
        if (const Ref<ArrayHolder> holder = ChildHolder<ArrayHolder>(parentTransform, info.niceFieldName)) {
            SaveArray(*holder, info, isSaveButton);
        }
    }
    for (const DataSerializableNonInlineInfo& info : ReflectionUtils::GetNonInlineFields(data)) {
        const Ref<ElementHolder> holder = ChildHolder<ElementHolder>(parentTransform, info.niceFieldName);
        if (!holder) continue;
        holder->UpdateData();
        // Gathering below the nested holder comes first, so that the record set into the field
        // already has the deeper changes.
        holder->SaveProxyObjects(isSaveButton);
        if (const RecordPointer record = holder->GetDataSerializable())
            info.field.records->Set(info.field.address, record);
    }
}

std::optional<DataField> DataSerializableBehavior::GetField(std::string_view name, const std::type_info& type) {
    Init();
    return ReflectionUtils::GetField(GetDataSerializable().get(), name, type);
}

CustomDataSerializableBehavior* DataSerializableBehavior::GetCustomDataSerializableBehavior() {
    UpdateCustomDataSerializableBehavior();
    return lastCustomDataSerializableBehavior.get();
}

void DataSerializableBehavior::UpdateCustomDataSerializableBehavior() {
    Init();
    const RecordPointer data = GetDataSerializable();
    const IDataSerializable* record = data.get();
    // This is the class of the object itself. typeid(void) stands for no record and is also the
    // starting value, so a new holder without a record stops at the next line. Another record of
    // the same class stops there too and keeps the behaviour, without a new Init.
    const std::type_info& recordType = record ? typeid(*record) : typeid(void);
    if (recordType == *lastRecordType) return;
    // Both members are set before Init runs, so an Init that asks the holder for its behaviour
    // gets this one and does not start over.
    lastRecordType = &recordType;
    lastCustomDataSerializableBehavior = CustomDataSerializableBehaviorFactory::GetCustomBehavior(record);
    if (lastCustomDataSerializableBehavior) lastCustomDataSerializableBehavior->Init(*this, data);
}

RecordPointer DataSerializableBehavior::UpdateDataFromTransform(const RecordPointer& data, bool& dirty) {
    // A field counts only when it has exactly the type of the pose value; otherwise it is left
    // alone. If position holds (1, 0, 0) and the node moves to (1, 0, 2), this frame copies the
    // value and sets dirty, and the next finds them equal.
    SyncField(data.get(), "position", node->LocalPosition(), dirty);
    SyncField(data.get(), "scale", node->LocalScale(), dirty);
    SyncField(data.get(), "rotation", node->LocalRotation(), dirty);
    return data;
}

Ref<DataSerializableBehavior> DataSerializableBehavior::FindParent(Ref<Node> from,
                                                                   bool (*accepts)(DataSerializableBehavior&)) {
    // The search starts above the node, so its own holder is never the answer. Array holders are
    // passed over, since they are no DataSerializableBehavior.
    for (Ref<Node> above = from->Parent(); above; above = above->Parent()) {
        const Ref<DataSerializableBehavior> holder = above->Get<DataSerializableBehavior>();
        if (holder && accepts(*holder)) return holder;
    }
    return {};
}

Ref<DataSerializableBehavior> DataSerializableBehavior::FindRootHolder(Ref<Node> from) {
    return FindParent(from, [](DataSerializableBehavior& holder) { return !dynamic_cast<ElementHolder*>(&holder); });
}

Ref<DataSerializableArrayBehavior> DataSerializableBehavior::GetArrayBehavior(std::string_view fieldName) const {
    const RecordPointer data = GetDataSerializable();
    if (!data) return {};
    for (const DataSerializableArrayInfo& info : ReflectionUtils::GetArrayFields(*data)) {
        // The raw name is compared, without the prefix of a nested record, so nested arrays match
        // too and the first in the list wins. The result is null while that array has no node.
        if (info.field.Name() == fieldName) return ChildHolder<ArrayHolder>(node, info.niceFieldName);
    }
    return {};
}

void DataSerializableBehavior::Step() {
    if (!engine::Platform::IsPlaying()) StepEditing();
}

void DataSerializableBehavior::StepEditing() {
    // Asking for the behaviour also loads the record, so this comes before the null test.
    CustomDataSerializableBehavior* custom = GetCustomDataSerializableBehavior();
    if (!GetDataSerializable()) return;
    bool dirty = false;
    RecordPointer data = UpdateDataFromTransform(GetDataSerializable(), dirty);
    // The behaviour runs after the pose is copied, so it can correct the placement or return
    // another record.
    if (custom) data = custom->SyncData(*this, data, dirty);
    if (!dirty) return;
    // The holder needs the new record before the event, since SaveEncodedData reads it from the
    // holder.
    SetDataSerializable(data);
    UpdateEncodedDataThroughSerializedObject();
    // An element's record is also part of the root holder's text, which is then out of date as
    // well.
    if (const auto parent = GetParentDataSerializableBehavior()) parent->UpdateEncodedDataThroughSerializedObject();
}

CustomDataSerializableBehavior* DataSerializableBehavior::EditedBehavior() {
    return engine::Platform::IsPlaying() ? nullptr : GetCustomDataSerializableBehavior();
}

void DataSerializableBehavior::DrawEditorGui() {
    if (auto* custom = EditedBehavior()) custom->DrawEditorGui(*this, GetDataSerializable());
}

void DataSerializableBehavior::DrawEditorGuides(EditorView& view) {
    auto* custom = EditedBehavior();
    // The guides depend on isShowGizmos; DrawEditorGui does not ask for it.
    if (custom && isShowGizmos) custom->DrawEditorGuides(*this, GetDataSerializable(), view);
}

void DataSerializableBehavior::DrawEditorGuidesSelected(EditorView& view) {
    auto* custom = EditedBehavior();
    if (custom && isShowGizmos) custom->DrawEditorGuidesSelected(*this, GetDataSerializable(), view);
}

}  // namespace lumenar
