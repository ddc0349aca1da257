#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/items/PayConfigItem.h"

namespace lumenar {

/// The price table, in the variant that fits the phone card or the channel.
class PayConfigManager {
public:
    static inline std::string Pay_Config_File_Name = "pay_config";

    static void Initialize();
    /// Null for an unknown id.
    static std::shared_ptr<const PayConfigItem> getPayConfig(int configId);
    static void OnConfigUpdateResult(const std::string& param);
    static void CreateDefaultPayConfig();

private:
    static std::vector<PayConfigItem> Read();
    /// Keeps the rows in use when there are none.
    static void Take(const std::vector<PayConfigItem>& rows);

    static inline std::map<int, std::shared_ptr<const PayConfigItem>> configs;
};

}  // namespace lumenar
