#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace lumenar {

/// Small helpers that the menus and the run share.
class GameUtil {
public:
    /// Of the node and everything below it.
    static void SetObjectLayer(Ref<Node> object, int layer) { object->SetLayerWithChildren(layer); }
    /// The index of the band that holds `p`, where each rate is the width of a band; 0 when none does.
    static int GetIDByRateArray(std::span<const int> rates, int p);

    static bool isFirstEnterPage(std::string_view pageName);
    static void SaveEnterPage(std::string_view pageName);
};

}  // namespace lumenar
