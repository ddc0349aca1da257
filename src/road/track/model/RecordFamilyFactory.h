#pragma once
#include "road/data/IDataSerializable.h"

namespace lumenar {

/// The factory of a family of record classes that are told apart by their `type`. `Factory` derives from it and adds
/// `static std::shared_ptr<Base> GetGenerator(Kind)`, which gives the family's base record for an unknown kind.
template <class Factory, class Base>
class RecordFamilyFactory : public IDataSerializableFactory {
public:
    using Record = Base;

    static const Factory& Instance() {
        static const Factory factory;
        return factory;
    }

    /// Throws for a record of another family.
    int GetSerializableType(const IDataSerializable& data) const final {
        return static_cast<int>(dynamic_cast<const Base&>(data).type);
    }
    RecordPointer GetInstance(int type) const final {
        return Factory::GetGenerator(static_cast<decltype(Base::type)>(type));
    }
};

}  // namespace lumenar
