#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cache.h"
#include "core/Options.h"

namespace bake {

/// A file that a job made; its bytes are in the cache.
struct Product {
    std::string digest;
    std::string job;
};

using Products = std::map<std::string, Product>;

/// What the jobs of one bake can see: the sources as they were at its start and the products of the stages
/// that have ended. It changes only between stages, so jobs read it without locks.
class Workspace {
public:
    explicit Workspace(const Options& options);

    const Options& options() const { return m_options; }
    const Cache& cache() const { return m_cache; }
    /// The folder, beside the output, for what the tool remembers about that output.
    const std::string& stateFolder() const { return m_stateFolder; }

    const std::string* source(const std::string& path) const;
    /// The pattern has one '*'.
    std::vector<std::string> sourcesMatching(std::string_view pattern) const;

    Products& products() { return m_products; }
    const Products& products() const { return m_products; }
    std::vector<std::string> productsStartingWith(std::string_view start) const;

    /// A short text that changes whenever the input does.
    std::string stateOf(const Input& input) const;

private:
    struct Source {
        std::string bytes;
        std::string digest;
    };

    const Options& m_options;
    std::string m_stateFolder;
    Cache m_cache;
    std::map<std::string, Source> m_sources;
    Products m_products;
};

}  // namespace bake
