// The arena's contest data and its rank entries, as the game's server sends them.
#include <nlohmann/json.hpp>
#include "Fuzz.h"
#include "platform/sdk/ranks/CompetitionManager.h"

#include "platform/sdk/SDKUtils.h"
#include "ui/menu/arena/UIActivityManager.h"

FUZZ_SETUP { fuzz::OpenFolders(); }

// The first byte picks the reader and the rest is its text: '0' is 48, which leaves 0, and '2'
// leaves 2.
FUZZ_READER(bytes) {
    using namespace lumenar;
    // An empty input has no first byte to read.
    if (bytes.empty()) return;
    const std::string text(bytes.substr(1));
    switch (bytes[0] % 3) {
        case 0:
            return CompetitionManager::parseCompetitionData(
                text, [](const auto&) {}, false);
        case 1:
            return CompetitionManager::parseCompetitionData(
                text, [](const auto&) {}, true);
        // Also takes the negative remainders of bytes from 0x80 up where char is signed.
        default:
            UIActivityManager::ParseRankItem(SDKUtils::ParseObject(text));
    }
}
