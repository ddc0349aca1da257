#pragma once
#include "game/run/streaming/MapRandom.h"

namespace lumenar {

/// Merges map sequences, one after the other, into the sequence of its own node, which may be one of them.
class CombineMapRandom : public Component {
public:
    static void Describe(Type<CombineMapRandom>& type);

    std::vector<Ref<MapRandom>> mapRandoms;

    void Combine();

private:
    static void ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& target);
    void ConcatMapContentArr(const std::vector<MapContentArr>& source, std::vector<MapContentArr>& target) const;
    void CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& target) const;

    int randomOffset = 0;   ///< the libraries merged so far
    int packageOffset = 0;  ///< and the groups
};

}  // namespace lumenar
