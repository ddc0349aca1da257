#pragma once
#include <filesystem>
#include <string>

#include "core/Json.h"

namespace lumenar::local {

// Stand-ins for the maker's Java classes, so that the game is whole on a desktop and offline. They are defined when
// the program starts; a method defined later replaces theirs.
void DefineSdkApi();
void DefineLogApi();
void DefineAdApi();
void DefineStoreApis();
/// All of the above.
void DefineStandIns();

/// A file of content/Platform, without its last line break; empty when there is none.
std::string ReadContent(std::string_view name);
/// A file of the stand-ins, beside the save.
std::filesystem::path DataFile(std::string_view name);
/// Appends one line to "analytics.jsonl", which starts afresh when it is full.
void WriteAnalytics(std::string_view kind, const Json& fields);

}  // namespace lumenar::local
