#pragma once

namespace lumenar {

/// The look of a chunk. Segment files store these names; docs/track-materials.md says which look each one is.
enum class TrackMaterialType {
    Snow,
    Water,
    River,
    shibancaodi,
    tiegui,
    QRN_diban_03_b,
    kuang,
    lubian,
    fushijiao,
    suxing,
    shui,
    taikong,
    tkorvessa,
    tianhuaban,
};

}  // namespace lumenar
