#pragma once
#include <filesystem>
#include <map>

#include "engine/reflect/Xml.h"
#include "road/script/Value.h"

namespace lumenar::roads {

enum class PoolList { Obstacles, Pickups, Props, Monsters, Bullets, Effects, Buildings };

/// The templates of the run's object pool, by name. Records store a template as its place in a list, counted from 1.
class Pool {
public:
    /// Empty when there is no such file.
    static Pool Load(const std::filesystem::path& file);
    /// Reads the first SpawnManager element at or below `element`.
    explicit Pool(const engine::XmlElement& element = {});

    /// The id of a name; a number is only checked.
    int Id(PoolList list, const Value& entry) const;

private:
    std::map<PoolList, std::vector<std::string>> names;
};

}  // namespace lumenar::roads
