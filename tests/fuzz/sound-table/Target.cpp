// The table of sounds by key, laid over the content.
#include "Fuzz.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "ui/framework/sound/MusicManager.h"

FUZZ_SETUP { fuzz::OpenFolders({"Audios/MusicData.txt"}); }

FUZZ_READER(bytes) {
    fuzz::Put(fuzz::Overlay() / "Audios/MusicData.txt", bytes);
    const engine::Ref<engine::Node> holder = engine::Node::Create("MusicManager");
    holder->Add<lumenar::MusicManager>();
    holder->DestroyNow();
    // What is destroyed is freed at the end of a frame.
    engine::SceneTree::EndFrame();
}
