// The language tables, laid over the content.
#include "Fuzz.h"
#include "core/text/LanguageManager.h"
#include "ui/framework/toolkit/ULanguageManager.h"

FUZZ_SETUP { fuzz::OpenFolders({"Language/LanguageConfig.txt"}); }

// The same bytes stand in turn for the configuration and for the table named by GetLang, each
// written before the load that follows it.
FUZZ_READER(bytes) {
    fuzz::Put(fuzz::Overlay() / "Language/LanguageConfig.txt", bytes);
    lumenar::LanguageManager::Init();
    fuzz::Put(fuzz::Overlay() / "Language" / (lumenar::ULanguageManager::GetLang() + ".txt"), bytes);
    lumenar::ULanguageManager::LoadLocalConfig();
}
