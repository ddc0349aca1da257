/*
 * Loads the sprites of one file: an SVG can hold many, while another picture gives one, named
 * after the file. For an SVG, Sheet edits the XML tree, prints it for librsvg to parse, and draws
 * each symbol onto a cairo surface of its own, which Unpremultiply turns into a Bitmap. Errors
 * start as plain messages and gain the sprite's name and the file's path on their way up through
 * Render and LoadSprites.
 */
#include "SpriteSources.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Glib.h"

namespace atlas {
namespace {

constexpr int kLargestSide = 2040;
constexpr const char* kFont = "WenQuanYi Micro Hei";
constexpr std::string_view kPlaceholder = "{}";

/// One number for all sides, two for left and right and for top and bottom, or left, top, right and bottom.
Borders ParseBorders(const std::string& text, int width, int height) {
    std::istringstream stream(text);
    std::vector<int> numbers;
    for (int number = 0; stream >> number && number >= 0;) numbers.push_back(number);
    const std::size_t count = numbers.size();
    if (!stream.eof() || count == 3 || count > 4) throw std::runtime_error("data-slice takes 1, 2 or 4 whole numbers");
    // A missing data-slice reads as empty text and means no borders. Returning here also keeps the
    // remainders below from dividing by zero.
    if (count == 0) return {};
    // The remainder repeats short lists: "8" gives 8 on all sides, and "8 4" gives left 8, top 4,
    // right 8, bottom 4.
    const Borders borders{numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    // At least one pixel must remain between the borders: in a width of 20, left 9 and right 10
    // pass, 10 and 10 do not.
    if (borders.left + borders.right >= width || borders.top + borders.bottom >= height) {
        throw std::runtime_error("data-slice must leave a middle to stretch");
    }
    return borders;
}

std::string ToText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void SetDefault(pugi::xml_node node, const char* attribute, const std::string& value) {
    // An attribute that is present is kept, even if its value is empty.
    if (!node.attribute(attribute)) node.append_attribute(attribute) = value.c_str();
}

Bitmap Unpremultiply(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so the data must not be read before it.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Reads straight through, since ARGB32 rows of four-byte pixels have no padding. Each word is
    // in native byte order with alpha on top.
    for (Pixel& pixel : bitmap.pixels) {
        const std::uint32_t word = *words++;
        const std::uint8_t alpha = word >> 24;
        // Avoids a division by zero and leaves the pixel clear black.
        if (alpha == 0) continue;
        const auto channel = [&](int shift) -> std::uint8_t {
            // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128.
            return ((word >> shift & 255) * 255 + alpha / 2) / alpha;
        };
        pixel = {channel(16), channel(8), channel(0), alpha};
    }
    return bitmap;
}

/// An SVG file, rewritten so that each of its sprites is a symbol that one element shows at the origin.
class Sheet {
public:
    // The order matters. Wrapping comes before the shared definitions are added, so that they stay
    // outside the symbol. Repeating and sharing come before sizing, which must see all symbols and
    // uses. Showing comes last, because it copies the symbols as they then are.
    Sheet(const std::filesystem::path& file, const std::string& sharedSvg) {
        Parse(file);
        if (root.attribute("width")) WrapInSymbol(file.stem());
        RepeatSymbols();
        AddShared(sharedSvg);
        SizeSymbolUses();
        ShowSymbols();
    }

    std::vector<SourceSprite> Render() const {
        const std::string text = ToText(root);
        GError* error = nullptr;
        const Owned<RsvgHandle> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        ThrowIf(error);

        std::vector<SourceSprite> sprites;
        // Takes direct children only, so symbols inside the shared <defs> can be used but do not
        // become sprites.
        for (pugi::xml_node symbol : root.children("symbol")) {
            const std::string name = symbol.attribute("id").value();
            try {
                sprites.push_back(RenderSymbol(*handle, symbol));
            } catch (const std::runtime_error& failure) {
                throw std::runtime_error(fmt::format("sprite \"{}\": {}", name, failure.what()));
            }
        }
        if (sprites.empty()) throw std::runtime_error("expected <symbol> elements, or a width and height on <svg>");
        return sprites;
    }

private:
    /// Sprite names may hold characters that a reference cannot.
    static std::string Encoded(std::string_view prefix, pugi::xml_node symbol) {
        std::string id(prefix);
        // Two hex digits per byte keep different names apart: "a b" with the prefix "view" becomes
        // "view612062". The unsigned type keeps bytes above 127 at two digits.
        for (unsigned char byte : std::string_view(symbol.attribute("id").value())) id += fmt::format("{:02x}", byte);
        return id;
    }

    void Parse(const std::filesystem::path& file) {
        const std::string text = ReadFile(file);
        const pugi::xml_parse_result result = document.load_string(text.c_str());
        if (!result) {
            const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
            throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
        }
        root = document.document_element();
        // Lets files leave out the namespaces, without which librsvg would not take the elements
        // for SVG.
        SetDefault(root, "xmlns", "http://www.w3.org/2000/svg");
        SetDefault(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        SetDefault(root, "font-family", kFont);
    }

    void WrapInSymbol(const std::string& name) {
        // Placed first, so that all former children of the root follow it and the loop can move
        // them in, in order.
        pugi::xml_node symbol = root.prepend_child("symbol");
        while (symbol.next_sibling()) symbol.append_move(symbol.next_sibling());
        symbol.append_attribute("id") = name.c_str();
        // Moves the attributes from the root to the symbol, where RenderSymbol and the later steps
        // look for them.
        for (const char* attribute : {"width", "height", "viewBox", "data-slice"}) {
            if (root.attribute(attribute)) symbol.append_copy(root.attribute(attribute));
            root.remove_attribute(attribute);
        }
    }

    void RepeatSymbols() {
        for (const pugi::xpath_node& found : root.select_nodes("symbol[@data-each]")) {
            // The pattern is the symbol's whole text, so the placeholder works in ids, attributes
            // and content alike. An id "flag-{}" with data-each "red blue" yields flag-red and
            // flag-blue, in that order, in place of the pattern; an empty list yields nothing.
            const std::string pattern = ToText(found.node());
            std::istringstream words(found.node().attribute("data-each").value());
            for (std::string word; words >> word;) {
                std::string text = pattern;
                // Goes on behind the inserted word, so a word that itself contains the placeholder
                // cannot cause an endless loop.
                for (auto at = text.find(kPlaceholder); at != text.npos;
                     at = text.find(kPlaceholder, at + word.size())) {
                    text.replace(at, kPlaceholder.size(), word);
                }
                pugi::xml_document copy;
                if (!copy.load_string(text.c_str())) throw std::runtime_error("data-each cannot take " + word);
                root.insert_copy_before(copy.document_element(), found.node());
            }
            root.remove_child(found.node());
        }
    }

    void AddShared(const std::string& sharedSvg) {
        pugi::xml_document shared;
        if (!sharedSvg.empty() && !shared.load_string(sharedSvg.c_str())) {
            throw std::runtime_error("the shared definitions are not well-formed");
        }
        pugi::xml_node definitions = root.append_child("defs");
        for (pugi::xml_node child : shared.document_element()) definitions.append_copy(child);
    }

    /// The renderer does not take a use's size from its symbol.
    void SizeSymbolUses() {
        const pugi::xpath_node_set uses = root.select_nodes("//use");
        for (const pugi::xpath_node& found : root.select_nodes("//symbol[@width and @height]")) {
            const std::string width = found.node().attribute("width").value();
            const std::string height = found.node().attribute("height").value();
            const std::string link = std::string("#") + found.node().attribute("id").value();
            // A 32 by 16 symbol gets "0 0 32 16", so its content scales when a use asks for
            // another size.
            SetDefault(found.node(), "viewBox", fmt::format("0 0 {} {}", width, height));
            for (const pugi::xpath_node& use : uses) {
                if (link != use.node().attribute("href").value()) continue;
                // A size that the use states itself wins.
                SetDefault(use.node(), "width", width);
                SetDefault(use.node(), "height", height);
            }
        }
    }

    void ShowSymbols() {
        // A viewBox on the root would scale or shift the views; without it, one unit stays one
        // pixel.
        root.remove_attribute("viewBox");
        for (const pugi::xpath_node& found : root.select_nodes("symbol")) {
            // The symbol itself stays, since uses may refer to it by its id. The copy becomes a
            // nested <svg> with the same size and viewBox, under an encoded id that RenderSymbol
            // looks up. The views overlap at the origin, which is harmless as they are drawn one
            // at a time.
            pugi::xml_node view = root.append_copy(found.node());
            view.set_name("svg");
            view.remove_attribute("id");
            view.append_attribute("id") = Encoded("view", found.node()).c_str();
        }
    }

    static SourceSprite RenderSymbol(RsvgHandle& handle, pugi::xml_node symbol) {
        const int width = symbol.attribute("width").as_int();
        const int height = symbol.attribute("height").as_int();
        // A missing width or height reads as 0 and is refused here too.
        if (!symbol.attribute("id") || std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
            throw std::runtime_error(fmt::format("expected an id, and a width and height up to {}", kLargestSide));
        }
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(&handle, context.get(), Encoded("#view", symbol).c_str(), &viewport, &error);
        ThrowIf(error);
        return {symbol.attribute("id").value(), Unpremultiply(surface.get()),
                ParseBorders(symbol.attribute("data-slice").value(), width, height)};
    }

    pugi::xml_document document;
    pugi::xml_node root;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened gives empty text, which Parse then refuses for lack of a
    // document element.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<SourceSprite> LoadSprites(const std::filesystem::path& file, const std::string& sharedSvg) {
    try {
        // The comparison is exact, so other spellings such as ".SVG" go to Bitmap::Load.
        if (file.extension() == ".svg") return Sheet(file, sharedSvg).Render();
        return {{file.stem(), Bitmap::Load(file), {}}};
    } catch (const std::runtime_error& failure) {
        // A full message reads like this: ui.svg: error: sprite "ok": data-slice must leave a
        // middle to stretch.
        throw std::runtime_error(fmt::format("{}: error: {}", file.string(), failure.what()));
    }
}

}  // namespace atlas
