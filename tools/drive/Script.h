#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Session;

/// Runs a script, one command a line ("#" starts a comment), and writes each answer as a line of JSON.
/// Gives the first line that is unknown or cannot be done, with the reason; empty when all went well.
std::string runScript(Session& session, std::istream& script, std::ostream& answers);

/// One line for each command.
std::string describeCommands();

}  // namespace drive
