#pragma once
#include "core/config/FileUtil.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// Replaces `rows` by those of the table, unless there are none to read. True when it did.
template <class Row>
bool LoadRows(std::string_view table, Rows<Row>& rows, CallBack_Void_S onUpdate = {}) {
    std::vector<Row> loaded = FileUtil::loadTable<Row>(table, std::move(onUpdate));
    if (loaded.empty()) return false;
    rows.clear();
    for (Row& row : loaded) rows.push_back(std::make_shared<Row>(std::move(row)));
    return true;
}

/// LoadRows, then readies every row for use, whether it was read now or kept.
template <class Row>
void LoadAndInitRows(std::string_view table, Rows<Row>& rows, CallBack_Void_S onUpdate = {}) {
    LoadRows(table, rows, std::move(onUpdate));
    for (const auto& row : rows) row->InitData();
}

template <class Row>
std::vector<Row> CopyRows(const Rows<Row>& rows) {
    std::vector<Row> copies;
    for (const auto& row : rows) copies.push_back(*row);
    return copies;
}

/// A reload callback that does nothing once its component is gone.
template <class Owner>
CallBack_Void_S ReloadWith(Owner* owner, void (Owner::*handler)(const std::string&)) {
    return [alive = Ref<Owner>(owner), handler](const std::string& table) {
        if (alive) ((*alive).*handler)(table);
    };
}

/// Writes a sample table of `count` rows, each shaped by `fill(row, index)`.
template <class Row, class Fill>
void WriteSampleRows(std::string_view table, int count, Fill fill) {
    std::vector<Row> rows(count);
    for (int i = 0; i < count; ++i) fill(rows[i], i);
    FileUtil::writeConfigToFile(table, rows);
}

}  // namespace lumenar
