// The file beside the save in which the ads count today's plays and keep the last configuration.
#include "Fuzz.h"
#include "platform/ads/DataHelper.h"

FUZZ_SETUP { fuzz::OpenFolders(); }

FUZZ_READER(bytes) {
    using lumenar::ads::DataHelper;
    fuzz::Put(DataHelper::SAVER_PATH(), bytes);
    DataHelper::load();
}
