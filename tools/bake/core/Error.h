#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in a source file.
struct Location {
    std::string file;
    int line = 0;
    /// For a line that came out of a template: "file:line" of the outermost call.
    std::string calledFrom = {};

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// Ends the job that throws it; nothing that the job has written is kept.
class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message +
                             (where.calledFrom.empty() ? "" : " (called from " + where.calledFrom + ")")) {}
};

}  // namespace bake
