#pragma once

#include <string>

namespace bake {

struct Options {
    std::string content;
    std::string out;
    /// A cache folder that other checkouts use too. If empty, a private one is kept beside the output.
    std::string sharedCache = {};
    /// Of the first stage's jobs, only those whose name contains this run; the rest keep their last results.
    std::string only = {};
    /// If set, those jobs run even when they are up to date and write their contact sheets to this folder.
    std::string contact = {};
    bool boxes = false;
    bool verbose = false;
};

}  // namespace bake
