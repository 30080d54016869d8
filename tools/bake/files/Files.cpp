// Copies the sources under "files/", which are already in the form that the game reads.
#include "core/Module.h"

namespace bake {

void planFiles(Plan& plan) {
    static constexpr std::string_view kFolder = "files/";
    for (const std::string& source : plan.reader().sources(kFolder, ""))
        plan.add(source, [source](Job& job) { job.write(source.substr(kFolder.size()), job.read(source)); });
}

}  // namespace bake
