#pragma once
#include <optional>

#include "core/Vocabulary.h"
#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"

namespace lumenar {

/// Reads and writes a record, or a list of them, as an XML file. What is missing reads as none; so does a malformed
/// file, which is also a fault.
template <class T>
class XMLReader {
public:
    XMLReader(std::string dir, std::string fileName) : dir(std::move(dir)), fileName(std::move(fileName)) {
        if (!this->dir.ends_with('/')) this->dir += '/';
    }

    /// From the game's assets.
    static std::optional<T> ImportXMLDataInPlayingMode(std::string_view path) {
        if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
        return Parse(engine::Assets::ReadText(path), path);
    }

    std::optional<T> ImportXMLDataInEditorMode() const { return Parse(engine::Files::Read(Path()), Path()); }
    engine::FileResult ExportXMLDataInEditorMode(const T& data) const {
        return engine::Files::Write(Path(), engine::ToXml(RootName(), data));
    }
    void DeleteXMLData() const { engine::Files::Remove(Path()); }

private:
    static constexpr std::string_view kExtension = ".xml";

    static std::string RootName() {
        if constexpr (requires { typename T::value_type; }) {
            return "ArrayOf" + engine::TypeOf<typename T::value_type>().name;
        } else {
            return engine::TypeOf<T>().name;
        }
    }

    static std::optional<T> Parse(const std::optional<std::string>& text, std::string_view name) {
        std::optional<T> data;
        if (!text) return data;
        engine::Guarded(
            name, [&] { data = engine::FromXml<T>(engine::XmlElement::Parse(*text, name), {.skipUnknown = true}); });
        return data;
    }

    std::string Path() const { return dir + fileName; }

    std::string dir;
    std::string fileName;
};

}  // namespace lumenar
