#pragma once
#include <string>
#include <vector>

/// In a namespace of their own: the game's live role and store records come from the tables.
namespace lumenar::catalogue {

struct RoleModel {
    int ID = 0;
    std::string name, price, skill, description, attr1, attr2, attr3, attr4, attr5;
};

struct StoreItemModel {
    int ID = 0;
    std::string bigspriteName, smallspriteName, price, title, description, buttonspriteName;
};

/// Reads the catalogues "data/roles" and "data/store". A missing file or attribute is an `engine::ContentError`.
class ParserUtil {
public:
    static std::vector<RoleModel> parserRoles();
    static std::vector<StoreItemModel> parserStoreItems();
};

}  // namespace lumenar::catalogue
