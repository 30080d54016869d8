/*
 * Plans one job per sheet name, gathered in a set so that a sheet both listed and contributed to
 * is packed once. Each job collects its frames only when it runs.
 */
#include <set>

#include "core/Module.h"
#include "core/Sheet.h"

namespace bake {

/// Packs each sheet that other jobs contributed frames to, and each that art/shared.sheets lists.
void planSheets(Plan& plan) {
    constexpr const char* kList = "art/shared.sheets";
    Job reader = plan.reader();
    std::set<std::string> sheets;
    if (reader.tryRead(kList)) {
        for (const Line& line : reader.source(kList)) sheets.insert(line.keyword);
    }
    for (const std::string& frame : reader.products(kContributions)) {
        // After the prefix, "hud/icons/a.png" gives the sheet "hud/icons", as the last slash ends
        // the name.
        sheets.insert(frame.substr(kContributions.size(), frame.rfind('/') - kContributions.size()));
    }
    for (const std::string& name : sheets) {
        plan.add("sheet " + name, [name](Job& job) {
            const std::string folder = kContributions + name + "/";
            Sheet sheet;
            for (const std::string& frame : job.products(folder)) {
                // Within the sheet, a frame is named by what follows the folder.
                sheet.add(frame.substr(folder.size()), Image::fromPng(job.product(frame)));
            }
            sheet.write(job, name);
        });
    }
}

}  // namespace bake
