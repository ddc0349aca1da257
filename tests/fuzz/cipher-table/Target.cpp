// A configuration table in its enciphered form, as the config server sends it and the game stores it.
#include "Fuzz.h"
#include "core/config/FileUtil.h"
#include "core/items/Item.h"

FUZZ_READER(bytes) {
    using namespace lumenar;
    const std::optional<std::string> document = NXTool::Decipher(bytes);
    std::vector<Item> rows;
    if (document) FileUtil::parseToConfig(*document, rows);
}
