// A model, as text after a first byte of 't', else binary; every accessor and node of it read as the loaders read them.
#include "Fuzz.h"
#include "engine/render/GltfFile.h"

FUZZ_SETUP { fuzz::OpenFolders({"Models/FuzzBinary.glb", "Models/FuzzText.gltf"}); }

FUZZ_READER(bytes) {
    const bool isText = !bytes.empty() && bytes[0] == 't';
    const char* const path = isText ? "Models/FuzzText" : "Models/FuzzBinary";
    fuzz::Put(fuzz::Overlay() / (path + std::string(isText ? ".gltf" : ".glb")), isText ? bytes.substr(1) : bytes);
    const std::shared_ptr<engine::GltfFile> model = engine::GltfFile::LoadResource(path);
    if (!model) return;
    for (int accessor = 0; accessor < std::ssize(model->Model().accessors); ++accessor) model->Floats(accessor);
    for (const int node : model->TopNodes()) model->NodePath(node);
}
