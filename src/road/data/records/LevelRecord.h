#pragma once
// What the records of level content share. They are plain values, and their defaults belong to the format: a file
// without a key yields the default. Enumerations of the game's layers are stored, and held here, as numbers; the
// comment on such a field names the enumeration.

#include <optional>

#include "core/Vocabulary.h"
#include "road/data/DefaultDataSerializableFactory.h"
#include "road/data/Stored.h"

namespace lumenar {

/// The default of every stored rotation. Scales default to zero too, so whoever writes a record sets both.
inline constexpr Quat kUnsetRotation{0, 0, 0, 0};

}  // namespace lumenar
