#pragma once
#include "road/data/IDataSerializable.h"
#include "road/script/Command.h"

namespace lumenar::roads {

bool HasField(IDataSerializable& record, std::string_view name);

/// Sets a stored field by its key. "outer.inner" reaches into a nested record, which is made if need be.
void SetField(IDataSerializable& record, const Argument& argument);

/// Sets a field for every argument that the command has left.
void SetFields(IDataSerializable& record, Command& command);

/// Handles the two statements that every record's block knows: `set key=value...`, and the key of a nested record or
/// of a list of records, which makes one.
void SetOrAdd(IDataSerializable& record, Command& command);

/// Gives the record and those within it the identity rotation and scale 1 where they were left at zero.
void FillPlacement(IDataSerializable& record);

}  // namespace lumenar::roads
