#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// An open stream that closes itself.
using UniqueFile = std::unique_ptr<FILE, FileCloser>;
