#pragma once
#include "SpriteSources.h"

namespace atlas {

/// Writes the pages `name`-0.png, `name`-1.png... and last their index, `name`.atlas, which carries the signature.
void WriteAtlas(const std::filesystem::path& folder, const std::string& name, std::vector<SourceSprite> sprites,
                const std::string& signature);

}  // namespace atlas
