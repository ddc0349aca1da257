/*
 * Gathers a shader's source and its declared properties from text, and compiles a program from
 * them on demand. The constructor reads line by line and follows includes as it goes, so the
 * source comes out as one flat text. Program puts the textured switch in front and looks the
 * result up by its full text, so shaders with equal source share one program while one of them
 * holds it. Global property values live apart from the shaders, in a table that the Reset phase
 * empties.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Shaders/";
// The shader itself is depth 0. A file at depth 8 may still be read but may include nothing, so a
// file that includes itself ends in a ContentError instead of endless recursion.
constexpr int kDeepestInclude = 8;

StringMap<Vec4> globals;
/// By source, textured or not: each costs the renderer's heap up to a megabyte, compiled.
StringMap<std::weak_ptr<ShaderProgram>> programsBySource;
// Pointers handed out by FindGlobal point into this table, so none may be kept across a reset.
const FrameSystem kForgetGlobals(Phase::Reset, [] { globals.clear(); });

}  // namespace

std::shared_ptr<Shader> Shader::LoadResource(std::string_view path) {
    const std::optional<std::string> text = Assets::Read(path, {".shader"});
    return text ? std::make_shared<Shader>(path, *text) : nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>(fmt::format("{}{}", kFolder, name));
}

void Shader::SetGlobal(std::string_view property, Vec4 value) { globals[std::string(property)] = value; }

const Vec4* Shader::FindGlobal(std::string_view property) {
    const auto found = globals.find(property);
    return found == globals.end() ? nullptr : &found->second;
}

Shader::Shader(std::string_view path, std::string_view text)
    : name(path.starts_with(kFolder) ? path.substr(kFolder.size()) : path) {
    Read(path, text, 0);
}

Shader::~Shader() = default;

void Shader::Read(std::string_view path, std::string_view text, int depth) {
    for (const std::string& line : Split(text, '\n')) {
        // Quotes count as separators, so #include "a.glsl" gives two words, #include and a.glsl.
        // Blank lines and lines with only a comment give none and are dropped from the source.
        const std::vector<std::string> words = Words(std::string_view(line).substr(0, line.find("//")), " \t\r\"");
        if (words.size() == 2 && words[0] == "#include") {
            const std::optional<std::string> included = Assets::Read(words[1], {".glsl", ".shader"});
            if (!included || depth == kDeepestInclude) {
                throw ContentError(fmt::format("{}: cannot include \"{}\"", path, words[1]));
            }
            // The included text lands right here, before the lines that follow, so those may use
            // what it defines.
            Read(words[1], *included, depth + 1);
        } else if (!words.empty() && words[0] == "#property") {
            Declare(path, words);
        } else if (!words.empty()) {
            source += line + '\n';
        }
    }
}

void Shader::Declare(std::string_view path, const std::vector<std::string>& words) {
    const ContentError mistake(fmt::format("{}: a property is a name and one or four numbers", path));
    // The words are the directive, the name and the numbers: three words make a float, six a vec4.
    const bool isScalar = words.size() == 3;
    if (!isScalar && words.size() != 6) throw mistake;
    std::array<float, 4> numbers{};
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::optional<float> number = ParseFloat(words[i]);
        if (!number) throw mistake;
        numbers[i - 2] = *number;
    }
    const Vec4 fallback{numbers[0], numbers[1], numbers[2], numbers[3]};
    // Declared again, by a shader that includes another, it only takes a fallback of its own.
    if (const auto known = std::ranges::find(properties, words[1], &Property::name); known != properties.end()) {
        // The uniform is already in the source with its type, so a second declaration may change
        // the fallback but not the type.
        if (known->isScalar != isScalar) throw mistake;
        known->fallback = fallback;
        return;
    }
    properties.push_back({words[1], fallback, isScalar});
    // The uniform stands where the property was declared, so code that uses it has to come later
    // in the text.
    source += fmt::format("uniform {} {};\n", isScalar ? "float" : "vec4", words[1]);
}

const Shader::Property* Shader::FindProperty(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

ShaderProgram& Shader::Program(bool textured) {
    // A reference into the array, untextured at 0 and textured at 1, so the assignments below fill
    // this shader's own slot.
    std::shared_ptr<ShaderProgram>& program = programs[textured];
    if (program) return *program;
    std::string text = (textured ? "#define TEXTURED\n" : "") + source;
    // A new or expired entry locks to null, which leads to compiling. The table holds only weak
    // pointers, so a program goes with the last shader that uses it.
    std::weak_ptr<ShaderProgram>& shared = programsBySource[text];
    program = shared.lock();
    if (!program) shared = program = std::make_shared<ShaderProgram>(*this, std::move(text));
    return *program;
}

}  // namespace engine
