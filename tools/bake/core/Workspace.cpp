/*
 * Reads the whole content folder into memory at the start and answers lookups on those sources and
 * on the products. stateOf() condenses what a job asked for into a short text, so a changed text
 * shows a changed input. Lists come from sorted maps, so their digests do not depend on the order
 * in which files were found.
 */
#include "core/Workspace.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

// Cannot be mistaken for a digest, which is hexadecimal, so a file that appears or vanishes
// changes the state.
constexpr const char* kAbsent = "-";

std::string digestOfList(const std::vector<std::string>& names) {
    std::string text;
    // The line break keeps "ab", "c" apart from "a", "bc".
    for (const std::string& name : names) text += name + "\n";
    return digest(text);
}

template <typename Files>
std::string digestOfFile(const Files& files, const std::string& path) {
    const auto found = files.find(path);
    return found == files.end() ? kAbsent : found->second.digest;
}

std::string stateFolderOf(const std::string& out) {
    // The empty last part makes "/w/out" and "/w/out/" alike before parent_path() drops the final
    // slash; both give "/w/out.bake".
    return (std::filesystem::absolute(out) / "").lexically_normal().parent_path().string() + ".bake";
}

}  // namespace

// Keeps a reference to the options, so they must outlive the workspace. The cache uses
// m_stateFolder, which must therefore stay declared before it.
Workspace::Workspace(const Options& options)
    : m_options(options),
      m_stateFolder(stateFolderOf(options.out)),
      m_cache(options.sharedCache.empty() ? m_stateFolder : options.sharedCache) {
    if (!std::filesystem::is_directory(options.content))
        throw std::runtime_error("there is no folder " + options.content);
    for (const std::string& path : listFiles(options.content)) {
        const auto bytes = readFile(options.content + "/" + path);
        if (!bytes) throw std::runtime_error("cannot read " + options.content + "/" + path);
        m_sources[path] = {*bytes, digest(*bytes)};
    }
}

// The pointer leads into the stored source, so it is good for as long as the workspace; null means
// that there is no such source.
const std::string* Workspace::source(const std::string& path) const {
    const auto found = m_sources.find(path);
    return found == m_sources.end() ? nullptr : &found->second.bytes;
}

std::vector<std::string> Workspace::sourcesMatching(std::string_view pattern) const {
    const size_t star = pattern.find('*');
    std::vector<std::string> paths;
    for (const auto& [path, source] : m_sources) {
        if (path.starts_with(pattern.substr(0, star)) && path.ends_with(pattern.substr(star + 1)))
            paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> Workspace::productsStartingWith(std::string_view start) const {
    std::vector<std::string> paths;
    for (const auto& [path, product] : m_products) {
        if (path.starts_with(start)) paths.push_back(path);
    }
    return paths;
}

std::string Workspace::stateOf(const Input& input) const {
    switch (input.kind) {
        case Input::Source: return digestOfFile(m_sources, input.name);
        // Covers the names alone: a source added or removed changes it, an edit inside one does
        // not.
        case Input::SourceList: return digestOfList(sourcesMatching(input.name));
        case Input::Product: return digestOfFile(m_products, input.name);
        case Input::ProductList: return digestOfList(productsStartingWith(input.name));
        // Tells just whether the product is there, so new contents leave this state as it was.
        case Input::ProductExists: return m_products.contains(input.name) ? "+" : kAbsent;
    }
    return {};
}

}  // namespace bake
