/*
 * Reads the contact rules once, on first use, into one mask of partners for each layer.
 */
#include "engine/physics/detail/ContactMatrix.h"

#include "engine/reflect/Xml.h"

namespace engine {
namespace {

using Rows = std::array<LayerMask, kLayerCount>;

Rows ReadRows() {
    Rows rows;
    const std::optional<XmlElement> document = XmlElement::Load("Contacts", ".settings");
    // Without a document all layers meet; with one, only the pairs it lists do.
    rows.fill(document ? LayerMask{} : LayerMask::Everything());
    if (!document) return rows;

    for (const XmlElement& rule : document->children) {
        const auto first = rule.Get<LayerMask>("layers"), second = rule.Get<LayerMask>("with");
        if (!first.bits || !second.bits) rule.Fail("expected the attributes \"layers\" and \"with\"");
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Entered both ways to keep the table symmetric: layer 1 with layers 2 and 3 puts both
            // into row 1, and 1 into rows 2 and 3.
            if (first.Has(layer)) rows[layer] = rows[layer] | second;
            if (second.Has(layer)) rows[layer] = rows[layer] | first;
        }
    }
    return rows;
}

}  // namespace

LayerMask ContactMatrix::PartnersOf(int layer) {
    static const Rows rows = ReadRows();
    return rows[layer];
}

}  // namespace engine
