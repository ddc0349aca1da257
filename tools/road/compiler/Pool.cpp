/*
 * Reads the template names of an object pool from XML and turns a name into its place in a list,
 * counted from 1. Load fills lists that are empty from the pool it extends, and Id refuses
 * whatever the lists do not hold.
 */
#include "road/compiler/Pool.h"

#include "road/compiler/Files.h"

namespace lumenar::roads {
namespace {

using engine::XmlElement;

const std::map<PoolList, std::string_view> kListNames = {
    {PoolList::Obstacles, "prefabs"},       {PoolList::Pickups, "pickups"},       {PoolList::Props, "props"},
    {PoolList::Monsters, "monsterPrefabs"}, {PoolList::Bullets, "bulletPrefabs"}, {PoolList::Effects, "effects"},
    {PoolList::Buildings, "builds"},
};
// Marks a place that keeps its number but cannot be chosen.
constexpr std::string_view kGap = "-";

const XmlElement* FindManager(const XmlElement& element) {
    if (element.name == "SpawnManager") return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = FindManager(child)) return found;
    }
    return nullptr;
}

std::vector<std::string> ReadNames(const XmlElement& manager, std::string_view list) {
    std::vector<std::string> paths = manager.Get<std::vector<std::string>>(list);
    for (const XmlElement& child : manager.children) {
        // A child element replaces an attribute of the same name.
        if (child.name == list) paths = engine::FromXml<std::vector<std::string>>(child);
    }
    // Keeps what follows the last '/' or '@', so "a/b/Crate" becomes "Crate". Without either, npos
    // + 1 is 0 and nothing is erased.
    for (std::string& path : paths) path.erase(0, path.find_last_of("/@") + 1);
    return paths;
}

}  // namespace

Pool Pool::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return Pool();
    const XmlElement element = XmlElement::Parse(ReadFile(file), file.string());
    Pool pool(element);
    // The game's whole pool extends the run's, which lies beside it and holds the lists that it leaves out.
    if (const std::string* base = element.Find("extends")) {
        const Pool extended = Load(file.parent_path() / (std::filesystem::path(*base).filename().string() + ".xml"));
        for (auto& [list, listed] : pool.names) {
            // Only whole lists are inherited; merging entries would shift the ids.
            if (listed.empty()) listed = extended.names.at(list);
        }
    }
    return pool;
}

Pool::Pool(const XmlElement& element) {
    const XmlElement* manager = FindManager(element);
    // Creates each key even without a manager, so the at() calls elsewhere find it.
    for (const auto& [list, name] : kListNames) names[list] = manager ? ReadNames(*manager, name) : names[list];
}

int Pool::Id(PoolList list, const Value& entry) const {
    const std::vector<std::string>& listed = names.at(list);
    // An unknown name yields size + 1, which the range check refuses.
    const int id = entry.IsNumber() ? entry.Int() : std::ranges::find(listed, entry.Text()) - listed.begin() + 1;
    if (id < 1 || id > std::ssize(listed) || listed[id - 1] == kGap) {
        Reject("'{}' is not among the pool's {} ({})", entry.Text(), kListNames.at(list), engine::Join(listed, ", "));
    }
    return id;
}

}  // namespace lumenar::roads
