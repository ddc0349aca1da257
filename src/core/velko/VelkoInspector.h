#pragma once
#include <array>
#include <string_view>

/// Markers that tell an authoring editor how to draw a component. They do nothing while the game runs. A component
/// lists them as the constants `kCaptions` and `kButtons`.
namespace lumenar {

enum class VelkoInspectorType { NONE, LABEL, TAG, BUTTON, HIDE, BOX_START, BOX_END, BAR };

struct VelkoInspector {
    VelkoInspectorType m_inspectorType = VelkoInspectorType::NONE;
};

struct VelkoInspectorLabel : VelkoInspector {
    constexpr VelkoInspectorLabel(const char* caption) : VelkoInspector{VelkoInspectorType::LABEL}, m_label(caption) {}

    std::string_view m_label;
    std::string_view toolTip;
    int height = 0;
    std::string_view keySet;
    std::string_view keyGet;
};

struct VelkoInspectorTag : VelkoInspector {
    constexpr explicit VelkoInspectorTag(std::string_view tag) : VelkoInspector{VelkoInspectorType::TAG}, m_tag(tag) {}

    std::string_view m_tag;
};

struct VelkoInspectorButton : VelkoInspector {
    constexpr VelkoInspectorButton(std::string_view caption, std::string_view method)
        : VelkoInspector{VelkoInspectorType::BUTTON}, m_btns{caption, method} {}

    std::array<std::string_view, 2> m_btns;
    bool isRefresh = false;
};

struct VelkoInspectorHide : VelkoInspector {
    constexpr VelkoInspectorHide() : VelkoInspector{VelkoInspectorType::HIDE} {}
};

struct VelkoInspectorBoxStart : VelkoInspector {
    constexpr explicit VelkoInspectorBoxStart(bool isFirst)
        : VelkoInspector{VelkoInspectorType::BOX_START}, m_isFirst(isFirst) {}

    bool m_isFirst;
};

struct VelkoInspectorBoxEnd : VelkoInspector {
    constexpr VelkoInspectorBoxEnd() : VelkoInspector{VelkoInspectorType::BOX_END} {}
};

/// The caption of one field.
struct VelkoFieldCaption {
    std::string_view field;
    VelkoInspectorLabel label;
};

}  // namespace lumenar
