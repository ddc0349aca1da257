#pragma once
#include "game/run/streaming/MapRandom.h"

namespace lumenar {

/// Merges map sequences, one after the other, into the sequence of its own node, which may be one of them.
class CombineMapRandom : public Component {
public:
    static void Describe(Type<CombineMapRandom>& type);

    std::vector<Ref<MapRandom>> mapRandoms;
    int mapContentArrOffset = 0;  ///< the scenes merged so far
    int randomOffset = 0;         ///< the libraries
    int packageOffset = 0;        ///< and the groups

    void Combine();

private:
    static void ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& target, int offset);
    void ConcatMapContentArr(const std::vector<MapContentArr>& source, std::vector<MapContentArr>& target) const;
    void CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& target) const;
};

}  // namespace lumenar
