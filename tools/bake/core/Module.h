#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Job.h"

namespace bake {

/// Stages run in this order, and the jobs of one stage in parallel. A job sees what earlier stages made.
enum class Stage {
    Draw,      ///< From sources alone.
    Assemble,  ///< From sources and pictures: shared sheets, scenes.
    Link,      ///< Checks on everything else.
};

/// Where a module lists its jobs.
class Plan {
public:
    struct Entry {
        std::string name;
        std::function<void(Job&)> work;
    };

    explicit Plan(const Workspace& workspace) : m_workspace(workspace) {}

    /// The name is unique and, with the files that the job reads, decides its result: the work must not
    /// depend on any other captured value. Start it with the source's path.
    void add(std::string name, std::function<void(Job&)> work);
    /// One job for each source with that ending, such as ".art", named by its path.
    void addForEach(std::string_view ending, void (*work)(Job&, const std::string& source));

    /// A job for the planner to read sources through, when one source makes several jobs.
    Job reader() const { return Job(m_workspace); }
    std::vector<Entry>& entries() { return m_entries; }

private:
    const Workspace& m_workspace;
    std::vector<Entry> m_entries;
};

/// One kind of content.
struct Module {
    Stage stage;
    void (*plan)(Plan&);
    /// The folders of tools/bake, besides core, whose code its jobs run. A change in one rebakes them.
    std::vector<std::string_view> folders;
};

/// A digest of the sources in one folder of tools/bake, as they were when the tool was built.
std::string_view codeDigest(std::string_view folder);

}  // namespace bake
