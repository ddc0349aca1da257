// The rank list the game's server sends.
#include "Fuzz.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "platform/sdk/ranks/RankManager.h"

FUZZ_SETUP { fuzz::OpenFolders(); }

FUZZ_READER(bytes) {
    const engine::Ref<engine::Node> holder = engine::Node::Create("RankManager");
    holder->Add<lumenar::RankManager>()->onGotRankInfo(std::string(bytes));
    holder->DestroyNow();
    // What is destroyed is freed at the end of a frame.
    engine::SceneTree::EndFrame();
}
