// The messages that the Java side sends the game: the receiver's method name on the first line, its text after it.
#include "Fuzz.h"
#include "engine/scene/Node.h"
#include "platform/sdk/qvl/Receivers.h"

namespace {

engine::Ref<engine::Node> receivers;

}  // namespace

FUZZ_SETUP {
    fuzz::OpenFolders();
    receivers = engine::Node::Create("JavaCallback11");
    receivers->KeepAcrossScenes();
    receivers->Add<lumenar::SDKCallbackInf>();
    receivers->Add<lumenar::SDKLinkUI>();
    receivers->Add<lumenar::VXEAdResultCallback>();
}

FUZZ_READER(bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == bytes.npos) return;
    receivers->Send(bytes.substr(0, end), std::string(bytes.substr(end + 1)));
}
