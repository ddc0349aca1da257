// The ad configuration, as the ad server sends it.
#include <nlohmann/json.hpp>
#include "Fuzz.h"
#include "platform/ads/AdHelper.h"

#include "platform/sdk/SDKUtils.h"

FUZZ_SETUP { fuzz::OpenFolders(); }

FUZZ_READER(bytes) { lumenar::ads::AdHelper::ParseADConfig(lumenar::SDKUtils::ParseObject(bytes)); }
