#pragma once
#include "engine/base/Strings.h"

namespace lumenar {

/// The static entries to the tool library's own SDK layer. Without a `USDKLinker` they answer their defaults.
class USDKUtils {
public:
    static void LogOnTestChannel(std::string_view logStr);

    struct UChannelID {
        static std::string Current();
        static bool IsTestChannel();
    };

    struct UUser {
        static std::string UID();
    };

    struct ULogSender {
        static void SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark = {});
    };

    struct UServerData {
        static inline bool isNeedCurrencyConfirm = false;
        static inline bool isOpenChannelIcon = false;
        static inline std::string serverControlData;
        static inline engine::StringMap<std::string> serverDynamicData;

        /// Whether the parameter is above 0; the default when it is no integer.
        static bool GetServerParamB(std::string_view key, bool defaultVal);
    };
};

}  // namespace lumenar
