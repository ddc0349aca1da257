#pragma once
#include <optional>
#include <vector>

#include "core/items/Item.h"
#include "engine/base/Strings.h"

namespace lumenar {

/// What the server's parameter package has brought; empty until one is accepted.
class ServerData {
public:
    using DropTable = std::vector<std::vector<int>>;

    static inline std::vector<std::optional<Item>> TresureBoxItemTable;
    static inline DropTable TresureBoxDropTable1;
    static inline DropTable TresureBoxDropTable2;
    static inline DropTable TresureBoxDropTable3;
    static inline std::vector<int> TresureBoxNumTable;
    static inline std::vector<float> lotteryProperties;
    static inline bool isShowResurrectCloseBtn = false;
    /// Pages to open after the start.
    static inline std::vector<std::string> initAddPages;
    static inline engine::StringMap<std::string> Dynamicparams;

    /// Named parameters. A missing or unusable one, and every one in the editor, gives the default.
    /// A switch is an integer, which is on above 0.
    static bool GetBoolParam(std::string_view key, bool defaultVal);
    static int GetIntParam(std::string_view key, int defaultVal);
    static float GetFloatParam(std::string_view key, float defaultVal);
    static std::string GetStringParam(std::string_view key, std::string_view defaultVal = {});
};

}  // namespace lumenar
