#pragma once

#include <string>
#include <vector>

/// The driver's answers, each one line of JSON.
namespace drive {

class Session;
struct Stats;

std::string jsonList(const std::vector<std::string>& names);
std::string stateJson(const Session& session);
std::string statsJson(const Stats& stats);

}  // namespace drive
