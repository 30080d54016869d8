#include "Modules.h"

namespace bake {

// Each is defined in its module's folder.
void planSheets(Plan& plan);

std::vector<Module> allModules() {
    return {
        {Stage::Assemble, planSheets, {"sheets"}},
    };
}

}  // namespace bake
