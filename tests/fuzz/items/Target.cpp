// The item list, as shipped or downloaded, and the items the manager makes of it.
#include "Fuzz.h"
#include "core/config/FileUtil.h"
#include "core/items/Item.h"
#include "core/items/ItemManager.h"

FUZZ_SETUP { fuzz::OpenFolders({"data/items.xml"}); }

FUZZ_READER(bytes) {
    std::vector<lumenar::Item> rows;
    lumenar::FileUtil::parseToConfig(bytes, rows);
    fuzz::Put(fuzz::Overlay() / "data/items.xml", bytes);
    lumenar::FileUtil::loadTable<lumenar::Item>("items");
}
