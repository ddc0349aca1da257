// A configuration table in plain XML, read into one of several kinds of row chosen by the first byte.
#include "Fuzz.h"
#include "core/config/FileUtil.h"
#include "core/items/Item.h"
#include "core/items/PayConfigItem.h"
#include "platform/sdk/text/LocalizeManager.h"
#include "systems/levels/StoryManager.h"
#include "ui/run/offers/UIPushManager.h"

namespace lumenar {

template <class Row>
void ReadRows(std::string_view document) {
    std::vector<Row> rows;
    FileUtil::parseToConfig(document, rows);
}

}  // namespace lumenar

FUZZ_READER(bytes) {
    using namespace lumenar;
    if (bytes.empty()) return;
    const std::string_view document = bytes.substr(1);
    switch (bytes[0] % 5) {
        case 0:
            return ReadRows<Item>(document);
        case 1:
            return ReadRows<PayConfigItem>(document);
        case 2:
            return ReadRows<PushItem>(document);
        case 3:
            return ReadRows<StoryConfig>(document);
        default:
            return ReadRows<Localize>(document);
    }
}
