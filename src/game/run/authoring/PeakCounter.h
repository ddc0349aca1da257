#pragma once
#include <algorithm>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

/// Plays the pool's part for things placed along a road: finds, for each kind, the most that are on show at one time.
template <class Key>
class PeakCounter {
public:
    struct Tally {
        Key key;
        int needed = 0;
        int free = 0;
    };
    struct Placed {
        Key key;
        Vec3 position;
        float showDistance = 0;
    };

    /// In the order in which the kinds were first shown.
    const std::vector<Tally>& Tallies() const { return tallies; }

    void Place(Placed thing) { waiting.push_back(std::move(thing)); }
    void Take(const Key& key) {
        Tally& tally = TallyOf(key);
        tally.free > 0 ? --tally.free : ++tally.needed;
    }
    void Release(const Key& key) { ++TallyOf(key).free; }
    void ReleaseAll() {
        for (Tally& tally : tallies) tally.free = tally.needed;
    }

    /// Shows what has come near the hero, and releases what lies far behind him.
    void MoveTo(Vec3 position, Vec3 forward, float hideDistance) {
        constexpr float kMargin = 10;
        std::erase_if(waiting, [&](const Placed& thing) {
            if ((thing.position - position).SqrLength() >= thing.showDistance * thing.showDistance + kMargin) return false;
            Take(shown.emplace_back(thing).key);
            return true;
        });
        std::erase_if(shown, [&](const Placed& thing) {
            const Vec3 offset = thing.position - position;
            if (Dot(offset, forward) >= 0 || offset.SqrLength() <= hideDistance * hideDistance) return false;
            Release(thing.key);
            return true;
        });
    }

private:
    Tally& TallyOf(const Key& key) {
        const auto found = std::ranges::find(tallies, key, &Tally::key);
        return found != tallies.end() ? *found : tallies.emplace_back(Tally{key});
    }

    std::vector<Tally> tallies;
    std::vector<Placed> waiting;
    std::vector<Placed> shown;
};

}  // namespace lumenar
