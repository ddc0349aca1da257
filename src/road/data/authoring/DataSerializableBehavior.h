#pragma once
#include "road/data/ReflectionUtils.h"
#include "road/data/authoring/CustomDataSerializableBehavior.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class DataSerializableArrayBehavior;

/// A holder: keeps one record in the scene, with its Base64 form. In the game it only decodes that text. While a level
/// is edited, the record's arrays unfold into child nodes, and saving gathers them back. Subclasses store the record.
class DataSerializableBehavior : public Component, public EditorGuides {
public:
    static void Describe(Type<DataSerializableBehavior>& type);

    /// Installed by an editor; called when a holder's `encodedData` is out of date.
    static inline std::function<void(DataSerializableBehavior&)> editorEvent;

    std::string encodedData;
    bool isShowGizmos = false;

    virtual const IDataSerializableFactory* GetFactory() { return nullptr; }
    virtual RecordPointer GetDataSerializable() const { return nullptr; }
    virtual void SetDataSerializable(RecordPointer) {}

    /// Loads the record unless there is one. A holder on a node that was never active needs this call.
    void Init();
    virtual void UpdateData() { LoadEncodedData(encodedData); }
    void LoadEncodedData(std::string_view data);
    /// The text for the caller to store. When the record cannot be written, that is the present `encodedData`.
    std::string SaveEncodedData();
    void UpdateEncodedDataThroughSerializedObject();

    void CreateProxyObjects();
    void RemoveProxyObjects();
    /// With `isSaveButton`, plans also gather the objects that lie below them.
    void SaveProxyObjects(bool isSaveButton);
    static void CreateProxyObjects(Ref<Node> parentTransform, IDataSerializable& data);
    static void SaveProxyObjects(Ref<Node> parentTransform, IDataSerializable& data, bool isSaveButton);

    std::optional<DataField> GetField(std::string_view name, const std::type_info& type);
    template <class T>
    T GetFieldValue(std::string_view name, T defaultValue) {
        Init();
        return ReflectionUtils::GetFieldValue(GetDataSerializable().get(), name, defaultValue);
    }
    static std::string NiceFieldName(std::string_view name) { return ReflectionUtils::NiceFieldName(name); }

    CustomDataSerializableBehavior* GetCustomDataSerializableBehavior();
    void UpdateCustomDataSerializableBehavior();
    /// Copies the node's local pose into the record's placement fields.
    RecordPointer UpdateDataFromTransform(const RecordPointer& data, bool& dirty);

    /// For an element holder, the nearest holder above that is none.
    virtual Ref<DataSerializableBehavior> GetParentDataSerializableBehavior() const { return {}; }
    Ref<DataSerializableArrayBehavior> GetArrayBehavior(std::string_view fieldName) const;

    /// The nearest holder above `from` whose record is a T.
    template <class T>
    static Ref<DataSerializableBehavior> FindParentWithDataOfType(Ref<Node> from) {
        return FindParent(from, [](DataSerializableBehavior& holder) {
            return dynamic_cast<T*>(holder.GetDataSerializable().get()) != nullptr;
        });
    }
    template <class T>
    static std::shared_ptr<T> FindParentDataWithDataOfType(Ref<Node> from) {
        const Ref<DataSerializableBehavior> holder = FindParentWithDataOfType<T>(from);
        return holder ? std::dynamic_pointer_cast<T>(holder->GetDataSerializable()) : nullptr;
    }
    template <class T>
    Ref<DataSerializableBehavior> FindParentWithDataOfType() const {
        return FindParentWithDataOfType<T>(node);
    }
    template <class T>
    std::shared_ptr<T> FindParentDataWithDataOfType() const {
        return FindParentDataWithDataOfType<T>(node);
    }
    /// The nearest holder above `from` that is no element holder.
    static Ref<DataSerializableBehavior> FindRootHolder(Ref<Node> from);

    /// The work of one edited frame.
    virtual void StepEditing();
    void DrawEditorGui();
    void DrawEditorGuides(EditorView& view) override;
    void DrawEditorGuidesSelected(EditorView& view) override;

protected:
    void OnCreated() override { Init(); }
    void Step() override;

private:
    static Ref<DataSerializableBehavior> FindParent(Ref<Node> from, bool (*accepts)(DataSerializableBehavior&));
    /// Null while the game plays.
    CustomDataSerializableBehavior* EditedBehavior();

    const std::type_info* lastRecordType = &typeid(void);
    std::unique_ptr<CustomDataSerializableBehavior> lastCustomDataSerializableBehavior;
};

/// Destroys a node's children at once, the last one first.
void DestroyChildrenNow(Ref<Node> parent);

}  // namespace lumenar
