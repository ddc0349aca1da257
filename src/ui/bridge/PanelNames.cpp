/*
 * Prefixes a panel's name with "IPTV/" when DataController reports the TV edition.
 */
#include "ui/bridge/PanelNames.h"

#include "ui/bridge/DataController.h"

namespace lumenar {

std::string PanelNames::ForEdition(const char* name) { return std::string(DataController::IsIPTV() ? "IPTV/" : "") + name; }

}  // namespace lumenar
