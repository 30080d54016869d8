#pragma once

#include <string>
#include <string_view>

#include "core/Value.h"

/// A small key-value store in the save folder. Values are kept as text and convert on reading.
namespace eng::defaults {

Value get(std::string_view key, const Value& fallback = {});
void set(std::string_view key, const Value& value);
/// Writes the store; false when that failed.
bool flush();

}  // namespace eng::defaults
