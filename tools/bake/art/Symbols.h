#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Line.h"

namespace bake {

class Job;

/// A line of an art source that makes something, and where that goes.
struct ArtItem {
    const Line* line;
    /// The sheet that it is a frame of; empty for a file of its own.
    std::string sheet;
    /// The frame's name or the file's path.
    std::string name;
};

/// Reads art sources and finds the drawings that `use` and `alias` name: in the source itself, then in what
/// it imports, then in the kit.
class Symbols {
public:
    explicit Symbols(Job& job) : m_job(job) {}

    Job& job() const { return m_job; }
    std::vector<ArtItem> load(const std::string& source);

    /// The `picture` or `symbol` line of that name; ".png" may be left off.
    const Line& find(const std::string& name, const Line& user);

private:
    void collect(Lines& lines, std::vector<ArtItem>& items);
    void resolveAlias(Line& alias);

    Job& m_job;
    std::list<Lines> m_files;
    std::set<std::string> m_loaded;
    std::map<std::string, Line*> m_drawings;
};

}  // namespace bake
