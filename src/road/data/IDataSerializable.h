#pragma once
#include <map>
#include <memory>
#include <string>

namespace lumenar {

class DataSerializer;

/// A record of the road data format.
class IDataSerializable {
public:
    IDataSerializable() = default;
    IDataSerializable(const IDataSerializable&) = default;
    IDataSerializable& operator=(const IDataSerializable&) = default;
    virtual ~IDataSerializable() = default;

    /// Names each stored field once, in file order. That one list serves writing, reading and access by name.
    virtual void Serialize(DataSerializer& serializer) = 0;
};

using RecordPointer = std::shared_ptr<IDataSerializable>;

/// Tells which type id a record is stored under, and makes records from stored ids.
class IDataSerializableFactory {
public:
    virtual ~IDataSerializableFactory() = default;

    virtual int GetSerializableType(const IDataSerializable& data) const = 0;
    /// A new record, or null.
    virtual RecordPointer GetInstance(int type) const = 0;
    /// The kinds it can make, with their display texts.
    virtual std::map<int, std::string> GetTypes() const = 0;
};

}  // namespace lumenar
