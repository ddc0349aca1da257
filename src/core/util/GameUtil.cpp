/*
 * Picks an index by weighted bands, and remembers through PlayerUtils which pages were entered,
 * under one key for each page name.
 */
#include "core/util/GameUtil.h"

#include "core/preferences/PlayerUtils.h"

namespace lumenar {
namespace {

std::string PageKey(std::string_view pageName) { return fmt::format("enter_{}", pageName); }

}  // namespace

int GameUtil::GetIDByRateArray(std::span<const int> rates, int p) {
    // Summed in 64 bits so that large rates cannot overflow. With rates 10, 30, 60 the ends are
    // 10, 40, 100, so 25 gives index 1, and so does 10.
    std::int64_t end = 0;
    for (int index = 0; index < std::ssize(rates); ++index) {
        end += rates[index];
        if (p < end) return index;
    }
    return 0;
}

bool GameUtil::isFirstEnterPage(std::string_view pageName) { return PlayerUtils::GetInt(PageKey(pageName)) == 0; }
void GameUtil::SaveEnterPage(std::string_view pageName) { PlayerUtils::Save(PageKey(pageName), 1); }

}  // namespace lumenar
