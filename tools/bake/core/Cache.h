#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Something that a job asked about.
struct Input {
    enum Kind : char {
        Source = 's',
        SourceList = 'S',
        Product = 'p',
        ProductList = 'P',
        ProductExists = 'e'
    };

    Kind kind;
    std::string name;

    auto operator<=>(const Input&) const = default;
};

/// One run of a job: the state of each input as it was then, and the digest of each file it wrote.
struct Record {
    std::map<Input, std::string> inputs;
    std::map<std::string, std::string> outputs;
};

/// A folder of files named by their digests, and of the records of past runs. Nothing in it is ever changed
/// in place, so any number of threads and processes can share it.
class Cache {
public:
    explicit Cache(std::string folder) : m_folder(std::move(folder)) {}

    /// Gives the digest to load the bytes by.
    std::string store(std::string_view bytes) const;
    std::string load(const std::string& digest) const;
    bool holds(const std::string& digest) const;

    /// The key stands for a job and the code that it runs.
    void addRecord(const std::string& key, const Record& record) const;
    std::vector<Record> records(const std::string& key) const;
    void forgetRecords(const std::string& key) const;

    /// Removes every file and record whose digest or key is not among these.
    void keepOnly(const std::set<std::string>& digestsAndKeys) const;

private:
    std::string filePath(const std::string& digest) const { return m_folder + "/files/" + digest; }
    std::string recordFolder(const std::string& key) const { return m_folder + "/records/" + key; }

    std::string m_folder;
};

}  // namespace bake
