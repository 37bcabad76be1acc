/*
 * Turns shader text into Shader objects and keeps the shipped ones in a shared table by name,
 * which Find searches. The table is filled by walking the shaders folder, pasting the includes
 * into each text and handing the result to Parse. Parse goes line by line and passes "//!" and
 * "uniform" lines to two readers, which fill in render state and properties; if either refuses a
 * line, the whole shader is given up.
 */
#include "engine/render/Shader.h"

#include <map>
#include <sstream>

#include "engine/scene/Shared.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {
namespace {

constexpr std::string_view kPlainText = R"(//! name Larkspin/Plain
//! blend alpha
//! cull off
//! depth-write off
//! queue 3000
uniform sampler2D _MainTex;  // = white
vec4 Shade() { return texture(_MainTex, vUv) * vColor; }
)";

// The first file has depth 0, so files nest at most eight deep. This also ends a file that
// includes itself, which then counts as unreadable.
constexpr int kDeepestInclude = 8;

// Sets an enumeration or a flag to the place of the word among its names.
template <class T>
bool Choose(T& choice, std::string_view word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    // The place becomes the value, so the names must stand in the order of the enumeration:
    // "premultiplied" is at 2, which is Blend::Premultiplied. For a flag "off" comes first, as 0
    // is false.
    if (found != names.end()) choice = T(found - names.begin());
    return found != names.end();
}

// The words after "//!".
bool ReadDirective(Shader& shader, std::istringstream& words) {
    std::string key, value;
    words >> key >> std::ws;
    if (key == "queue") return bool(words >> shader.queue);
    // A word that begins with n, as in "none", leaves the width alone; anything else must be a
    // number. The peek relies on the blanks having been skipped above.
    if (key == "outline") return words.peek() == 'n' || bool(words >> shader.outlinePixels);
    if (key == "name") {
        std::getline(words, value);
        // A name may hold spaces, so it is the rest of the line without trailing blanks or a
        // carriage return. If nothing is left, npos + 1 is 0 and the name is empty, which Parse
        // replaces by the origin.
        shader.SetName(value.substr(0, value.find_last_not_of(" \t\r") + 1));
        return true;
    }
    words >> value;
    if (key == "blend") return Choose(shader.blend, value, {"off", "alpha", "premultiplied", "additive"});
    if (key == "cull") return Choose(shader.cull, value, {"back", "off", "front"});
    if (key == "depth-write") return Choose(shader.depthWrite, value, {"off", "on"});
    if (key == "depth-test") return Choose(shader.depthTest, value, {"off", "on"});
    return false;
}

// The words after "uniform", as in: vec4 _Color;  // = 1 1 1 1
bool ReadProperty(Shader& shader, std::istringstream& words) {
    Shader::Property property;
    std::string word;
    words >> word >> std::ws;
    std::getline(words, property.name, ';');
    if (!Choose(property.type, word, {"float", "vec4", "sampler2D"})) return false;
    // One plain name for each line: "_A, _B" and "_A[4]" are refused, and the shader with them.
    if (property.name.empty() || property.name.find_first_of(", [") != std::string::npos) return false;

    std::getline(words, word, '=');
    if (property.type == Shader::Property::Type::Texture) {
        words >> word;
        property.initial = word.starts_with("clear") ? Vec4(0) : word.starts_with("black") ? Vec4(0, 0, 0, 1) : Vec4(1);
    } else {
        // Numbers that are not given stay 0: "= 0.5" gives 0.5 0 0 0.
        words >> property.initial.x >> property.initial.y >> property.initial.z >> property.initial.w;
    }
    // The first declaration wins. A file may thus declare "_MainTex_ST" itself and still keep the
    // initial value that Parse has put there.
    if (!shader.FindProperty(property.name)) shader.properties.push_back(std::move(property));
    return true;
}

std::optional<std::string> ReadWithIncludes(const std::filesystem::path& file, int depth = 0) {
    const std::optional<std::string> text = depth < kDeepestInclude ? ReadFile(file) : std::nullopt;
    if (!text) return std::nullopt;
    std::string whole;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line); whole += line + '\n') {
        std::string mark, key, name;
        std::istringstream(line) >> mark >> key >> name;
        if (mark != "//!" || key != "include") continue;
        const auto path = PathInside(file.parent_path(), name);
        const auto included = path ? ReadWithIncludes(*path, depth + 1) : std::nullopt;
        if (!included) return std::nullopt;
        // The loop's own step appends the line, so the included text lands exactly where its
        // directive stood.
        line = *included;
    }
    return whole;
}

struct ShippedShaders {
    ShippedShaders() {
        // With an error code, a folder that cannot be opened gives an empty walk rather than an
        // exception.
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Shared<Paths>().data / "shaders", error)) {
            if (entry.path().extension() != ".shader") continue;
            const std::string origin = entry.path().filename();
            const std::optional<std::string> text = ReadWithIncludes(entry.path());
            if (!text) Log::Error("The shader {} or a file that it includes cannot be read", origin);
            // Of two files with the same shader name the one walked later stays, and the order of
            // the walk is unspecified, so names have to be unique.
            if (auto shader = text ? Shader::Parse(*text, origin) : nullptr) byName[shader->Name()] = shader;
        }
    }

    std::map<std::string, std::shared_ptr<Shader>> byName;
};

struct PlainShader {
    std::shared_ptr<Shader> shader = Shader::Parse(kPlainText, "built in");
};

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    const auto& byName = Shared<ShippedShaders>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const std::shared_ptr<Shader>& Shader::Plain() { return Shared<PlainShader>().shader; }

std::shared_ptr<Shader> Shader::Parse(std::string_view text, std::string_view origin) {
    auto shader = std::make_shared<Shader>();
    shader->source = text;
    shader->properties = {{kTilingAndOffset, Property::Type::Vector, {1, 1, 0, 0}}, {kPositionOffset}};

    std::istringstream lines(shader->source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // The mark must stand apart from its key: "//!cull off" is one word and passes as an
        // ordinary comment. An include still in the text is refused here, since only
        // ReadWithIncludes resolves it.
        if ((first == "//!" && !ReadDirective(*shader, words)) ||
            (first == "uniform" && !ReadProperty(*shader, words))) {
            Log::Error("The shader {} has a line that makes no sense: {}", origin, line);
            return nullptr;
        }
    }
    if (shader->Name().empty()) shader->SetName(std::string(origin));
    return shader;
}

// The result points into `properties` and is void once that vector grows.
const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace lark
