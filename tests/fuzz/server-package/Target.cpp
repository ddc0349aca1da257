// The parameter package the game's server sends at start: switches, drop tables, odds.
#include "Fuzz.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "platform/sdk/TarnvikSDK.h"

FUZZ_SETUP { fuzz::OpenFolders(); }

FUZZ_READER(bytes) {
    const engine::Ref<engine::Node> holder = engine::Node::Create("TarnvikSDK");
    holder->Add<lumenar::TarnvikSDK>()->onGotPackageListData(std::string(bytes));
    holder->DestroyNow();
    // What is destroyed is freed at the end of a frame.
    engine::SceneTree::EndFrame();
}
