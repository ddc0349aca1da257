#include "platform/local/LocalPlatform.h"

#include "engine/base/Strings.h"
#include "engine/resources/Assets.h"
#include "engine/storage/SaveFolder.h"

namespace lumenar::local {
namespace {

// Constructing this object does the registering, during static initialization, so it needs no call
// from elsewhere.
const struct StandIns {
    StandIns() { DefineStandIns(); }
} kDefined;

}  // namespace

void DefineStandIns() {
    DefineSdkApi();
    DefineLogApi();
    DefineAdApi();
    DefineStoreApis();
}

std::string ReadContent(std::string_view name) {
    return std::string(engine::Trim(engine::Assets::ReadText("Platform/" + std::string(name)).value_or("")));
}

std::filesystem::path DataFile(std::string_view name) { return engine::SaveFolder::Path() / "platform" / name; }

}  // namespace lumenar::local
