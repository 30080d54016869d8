#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// A hash map from names that is searched by string_view without allocating.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

/// The entry of that name, made by `load()` the first time.
template <class T, class Load>
T& cached(NameMap<T>& map, std::string_view name, Load load) {
    if (const auto found = map.find(name); found != map.end()) return found->second;
    T value = load();
    return map.emplace(name, std::move(value)).first->second;
}

}  // namespace eng
