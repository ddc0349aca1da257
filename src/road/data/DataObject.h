#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumenar {

/// A node of the keyed tree in which road data is stored. Its texts and arrays lie in DataSerializerPool, as do the
/// nodes that the reader makes, so a tree is valid only until the pools are next returned.
class DataObject {
public:
    /// The version that is written and the highest that is read.
    static constexpr int VERSION = 4097;
    static constexpr int VERSION_USE_SHORT_DATA_TYPE = 4097;
    static constexpr int VERSION_USE_STRING_TABLE = 4097;

    /// The numbers are the tags of the byte format.
    enum class DataType {
        Int,
        Float,
        String,
        Object,
        IntArray,
        FloatArray,
        StringArray,
        ObjectArray,
        ObjectArray2,
        BoolArray,  ///< exists in memory only
        Int_Zero = 100,
        Int_One = 101,
        Int_MinusOne = 102,
        Null = 998,
        EndOfObject = 999,
    };

    using Text = std::optional<std::string_view>;
    template <class T>
    using Array = std::optional<std::span<const T>>;
    using Row = std::span<DataObject* const>;

    struct DataValue {
        /// Holds std::monostate for an absent text, array or object.
        using Content = std::variant<std::monostate, int, float, std::string_view, DataObject*, std::span<const int>,
                                     std::span<const float>, std::span<const std::string_view>, Row,
                                     std::span<const Row>, std::span<const bool>>;

        std::string_view key;
        DataType type = DataType::Int;
        Content content;
    };

    int type = 0;  ///< the id that a factory gave the record
    std::vector<DataValue> data;

    DataObject() { data.reserve(kInitialCapacity); }

    /// The stream of the tree; empty, with an error logged, when it holds more than 10000 distinct texts.
    static std::string ToBytes(const DataObject& dataObject);
    /// Null for a stream of a newer version, and, with an error logged, for a malformed one.
    static DataObject* FromBytes(std::string_view bytes);

    /// The first entry with that key, or null.
    const DataValue* FindValue(std::string_view key) const;
    /// Keeps the entry as it is: what it points at must last as long as the tree. A repeated key is logged and kept.
    void AddValue(const DataValue& value);
    void Clear();

    // A getter answers only for an entry of its own type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    Text GetString(std::string_view key, Text defaultValue = {}) const;
    DataObject* GetDataObject(std::string_view key, DataObject* defaultValue = nullptr) const;
    Array<int> GetIntArray(std::string_view key, Array<int> defaultValue = {}) const;
    Array<float> GetFloatArray(std::string_view key, Array<float> defaultValue = {}) const;
    Array<std::string_view> GetStringArray(std::string_view key, Array<std::string_view> defaultValue = {}) const;
    Array<bool> GetBoolArray(std::string_view key, Array<bool> defaultValue = {}) const;
    Array<DataObject*> GetDataObjectArray(std::string_view key, Array<DataObject*> defaultValue = {}) const;
    Array<Row> GetDataObjectArray2(std::string_view key, Array<Row> defaultValue = {}) const;

    // The setters copy keys, texts and arrays into the pools; child nodes are only pointed at. The format has no form
    // for a null child in an array, so the writer leaves those out.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, Text value);
    void SetDataObject(std::string_view key, DataObject* value);
    void SetIntArray(std::string_view key, Array<int> value);
    void SetFloatArray(std::string_view key, Array<float> value);
    void SetStringArray(std::string_view key, Array<std::string_view> value);
    void SetBoolArray(std::string_view key, Array<bool> value);
    void SetDataObjectArray(std::string_view key, Array<DataObject*> value);
    void SetDataObjectArray2(std::string_view key, Array<Row> value);

private:
    static constexpr std::size_t kInitialCapacity = 8;

    template <class T>
    std::optional<T> Get(std::string_view key, DataType wanted, std::optional<T> defaultValue) const;
    template <class T>
    void Set(std::string_view key, DataType entryType, const std::optional<T>& value);
};

}  // namespace lumenar
