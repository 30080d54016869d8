/*
 * Adds jobs to a plan, singly or one for each source with a given ending.
 */
#include "core/Module.h"

namespace bake {

void Plan::add(std::string name, std::function<void(Job&)> work) {
    m_entries.push_back({std::move(name), std::move(work)});
}

void Plan::addForEach(std::string_view ending, void (*work)(Job&, const std::string&)) {
    for (const std::string& source : reader().sources("", ending)) {
        // Copies the path, since the job runs after this loop has ended.
        add(source, [=](Job& job) { work(job, source); });
    }
}

}  // namespace bake
