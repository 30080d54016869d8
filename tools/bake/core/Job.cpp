/*
 * Stands between a job and the workspace, recording every input in m_inputs and collecting
 * products in m_outputs. The reading methods call note before they fetch anything, so a lookup
 * that finds nothing is recorded as well. Contact sheets bypass m_outputs and go straight to disk.
 */
#include "core/Job.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Image.h"
#include "core/Macros.h"
#include "core/Text.h"

namespace bake {

void Job::note(Input input) {
    // The state at the first use is kept; reading the same input again does not refresh it.
    if (!m_inputs.contains(input)) m_inputs[input] = m_workspace.stateOf(input);
}

std::optional<std::string> Job::tryRead(const std::string& path) {
    note({Input::Source, path});
    const std::string* bytes = m_workspace.source(path);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

std::string Job::read(const std::string& path) {
    auto bytes = tryRead(path);
    if (!bytes) throw std::runtime_error("there is no source " + path);
    return std::move(*bytes);
}

Lines Job::source(const std::string& path, const std::string& prelude) {
    std::vector<std::string> paths = {path};
    // Trying the prelude notes it even when it is absent, so adding one later counts as a change.
    if (!prelude.empty() && tryRead(prelude)) paths.insert(paths.begin(), prelude);
    // Each file that the expansion asks for passes through tryRead and so becomes an input. The
    // "content/" prefix only serves the locations in messages.
    return expandSources(paths, [this](const std::string& file) -> std::optional<Lines> {
        const auto text = tryRead(file);
        if (!text) return std::nullopt;
        return parseLines(*text, "content/" + file);
    });
}

std::vector<std::string> Job::sources(std::string_view start, std::string_view ending) {
    const std::string pattern = std::string(start) + "*" + std::string(ending);
    // The list is an input in its own right; the files in it are noted only once they are read.
    note({Input::SourceList, pattern});
    return m_workspace.sourcesMatching(pattern);
}

bool Job::hasProduct(const std::string& path) {
    note({Input::ProductExists, path});
    return m_workspace.products().contains(path);
}

std::string Job::product(const std::string& path) {
    if (!hasProduct(path)) throw std::runtime_error("no earlier job makes " + path);
    note({Input::Product, path});
    // The bytes come from the cache by digest, not from the output folder.
    return m_workspace.cache().load(m_workspace.products().at(path).digest);
}

std::vector<std::string> Job::products(std::string_view start) {
    note({Input::ProductList, std::string(start)});
    return m_workspace.productsStartingWith(start);
}

void Job::write(const std::string& path, std::string bytes) {
    // Rejects paths such as "/a", "a//b" and "../a", whose parts are empty or lead elsewhere.
    const auto isUnsafe = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
    if (std::ranges::any_of(split(path, '/'), isUnsafe) || path.find_first_of("\t\n") != std::string::npos) {
        throw std::runtime_error("\"" + path + "\" is not a path inside the output folder");
    }
    if (!m_outputs.emplace(path, std::move(bytes)).second) throw std::runtime_error(path + " is made twice");
}

void Job::write(const std::string& path, const Image& image) {
    write(path, path.ends_with(".jpg") ? image.jpeg() : image.png());
}

void Job::writeContactSheet(const std::string& name, const Image& image) const {
    std::string flat = withoutExtension(name);
    // Slashes become underscores, so sheets for names in different folders all land in one.
    std::ranges::replace(flat, '/', '_');
    writeFileAtomically(m_workspace.options().contact + "/" + flat + ".png", image.png());
}

}  // namespace bake
