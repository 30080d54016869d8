#pragma once

#include <string>
#include <vector>

#include "core/Module.h"
#include "core/Options.h"

namespace bake {

struct Report {
    std::vector<std::string> errors;
    /// The names of the jobs that had to run.
    std::vector<std::string> ran;
    int upToDate = 0;
    int written = 0;
    int removed = 0;
};

/// Brings the output folder up to date with the content. If any job fails, the folder is left as it was.
Report run(const Options& options, const std::vector<Module>& modules);

}  // namespace bake
