/*
 * Parses each input as update information and, if accepted, filters its items.
 */
#include "Fuzz.h"
#include "core/config/NXTool.h"
#include "core/config/UpdateInfo.h"

FUZZ_READER(bytes) {
    lumenar::UpdateInfo offered;
    if (lumenar::NXTool::OpenSerializedInfoByContent(bytes, offered)) offered.DropUnusableItems();
}
