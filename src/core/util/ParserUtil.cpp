/*
 * Turns two XML catalogues into lists of records. Both parsers take their rows from RowsOf and the
 * number from IdOf, and keep the other attributes, prices included, as text. An exception from any
 * row ends the whole reading, so the caller gets no partial list.
 */
#include "core/util/ParserUtil.h"

#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"

namespace lumenar::catalogue {
namespace {

using engine::XmlElement;

std::vector<XmlElement> RowsOf(const std::string& path) {
    const auto root = XmlElement::Load(path, ".xml");
    if (!root) throw engine::ContentError(path + " is missing");
    const auto items = std::ranges::find(root->children, "items", &XmlElement::name);
    // The return below relies on Fail not coming back, since `items` may be the end of the
    // children here.
    if (root->name != "itemslist" || items == root->children.end()) root->Fail("expected <itemslist> with <items>");
    // Copied out, because `root` goes away with this function.
    return items->children;
}

int IdOf(const XmlElement& row) {
    const auto id = engine::ParseInt(row.Require("id"));
    if (!id) row.Fail("expected a whole number as id");
    return *id;
}

}  // namespace

std::vector<RoleModel> ParserUtil::parserRoles() {
    std::vector<RoleModel> roles;
    for (const XmlElement& row : RowsOf("data/roles")) {
        // Filled by position: the order must follow the fields of RoleModel. All but the id are
        // strings, so two swapped attributes would still compile.
        roles.push_back({IdOf(row), row.Require("name"), row.Require("price"), row.Require("skill"),
                         row.Require("description"), row.Require("attr1"), row.Require("attr2"), row.Require("attr3"),
                         row.Require("attr4"), row.Require("attr5")});
    }
    return roles;
}

std::vector<StoreItemModel> ParserUtil::parserStoreItems() {
    std::vector<StoreItemModel> items;
    for (const XmlElement& row : RowsOf("data/store")) {
        // By position as well, in the field order of StoreItemModel.
        items.push_back({IdOf(row), row.Require("bigspriteName"), row.Require("smallspriteName"), row.Require("price"),
                         row.Require("title"), row.Require("description"), row.Require("buttonspriteName")});
    }
    return items;
}

}  // namespace lumenar::catalogue
