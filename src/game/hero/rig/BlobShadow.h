#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Keeps its node on the road under its parent, and shrinks it as the parent rises.
class BlobShadow : public Component {
public:
    static void Describe(Type<BlobShadow>& type);

    float size = 1;
    float fadeHeight = 9;  ///< at which nothing is left of it

private:
    void LateStep() override;
};

}  // namespace lumenar
