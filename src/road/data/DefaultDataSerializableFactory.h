#pragma once
#include "road/data/IDataSerializable.h"

namespace lumenar {

/// Gives each field that carries a DataSerializable the default which that declares; 8-bit colours become white.
void ApplyDeclaredDefaults(IDataSerializable& record);

/// A record that says `static constexpr bool kIsValueRecord = true`: it is all zero when constructed, and starts from
/// its declared defaults only when a factory makes it. Other records take their defaults from their constructors.
template <class T>
concept ValueRecord = T::kIsValueRecord;

/// The factory of a record kind with one class: it writes type id 0, and any id reads as a T.
template <class T>
class DefaultDataSerializableFactory : public IDataSerializableFactory {
public:
    using Record = T;

    static const DefaultDataSerializableFactory& Instance() {
        static const DefaultDataSerializableFactory factory;
        return factory;
    }

    static T SetDefaultValues(T data) {
        if constexpr (ValueRecord<T>) ApplyDeclaredDefaults(data);
        return data;
    }

    int GetSerializableType(const IDataSerializable&) const override { return 0; }
    RecordPointer GetInstance(int) const override {
        if constexpr (ValueRecord<T>) {
            static const T defaults = SetDefaultValues(T{});
            return std::make_shared<T>(defaults);
        } else {
            return std::make_shared<T>();
        }
    }
    std::map<int, std::string> GetTypes() const override { return {{0, "默认"}}; }
};

}  // namespace lumenar
