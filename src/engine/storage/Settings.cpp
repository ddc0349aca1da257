/*
 * Looks up named texts in two tables: overrides set by this process, then the lines of the
 * settings file. The file is read at the first `Get` and kept until `ForgetFile`, which leaves the
 * overrides alone.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"

namespace engine {
namespace {

using Table = StringMap<std::string>;

Table overrides;
// Empty means not read yet; a missing file gives an empty table, which is not read again.
std::optional<Table> fromFile;

bool AssignIn(Table& table, std::string_view assignment) {
    // Splits at the first `=`, so "a=b=c" gives `a` the value "b=c". A repeated name takes the
    // last value.
    const std::size_t separator = assignment.find('=');
    const std::string name(Trim(assignment.substr(0, separator)));
    if (separator == assignment.npos || name.empty()) return false;
    table[name] = Trim(assignment.substr(separator + 1));
    return true;
}

Table ReadFile() {
    Table table;
    for (const std::string& line : Words(Files::Read(SaveFolder::Path() / "settings.txt").value_or(""), "\r\n")) {
        if (!line.starts_with('#') && !AssignIn(table, line))
            Log::Warning("settings.txt has a line without name=value");
    }
    return table;
}

}  // namespace

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    if (!fromFile) fromFile = ReadFile();
    // Overrides come first. A name set to an empty text counts as found, so the fallback is not
    // used.
    for (const Table* table : {&overrides, &*fromFile}) {
        if (const auto found = table->find(name); found != table->end()) return found->second;
    }
    return std::string(fallback);
}

void Settings::Set(std::string_view name, std::string_view value) { overrides[std::string(name)] = value; }
bool Settings::Assign(std::string_view assignment) { return AssignIn(overrides, assignment); }
void Settings::ClearOverrides() { overrides.clear(); }
void Settings::ForgetFile() { fromFile.reset(); }

}  // namespace engine
