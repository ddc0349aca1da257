#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of layers. Content writes their names, "Everything", or "Everything -UI".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {layer < 0 || layer > 31 ? 0 : 1u << layer}; }
    static LayerMask Of(std::string_view name);
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layers that content/Project.settings names, at most 32.
class Layers {
public:
    /// -1 for an unknown name.
    static int Index(std::string_view name);
    static std::string_view Name(int layer);
};

}  // namespace engine
