/*
 * Runs the modules' jobs stage by stage, reuses cached results where nothing has changed, and
 * installs the products once all stages have passed. Each stage is planned on one thread, settled
 * by many and collected on one again; collecting enters the products before the next stage is
 * planned. A job is settled by a fitting record, by running it or, in a partial bake, by what the
 * last bake made. An index in the state folder carries the products over to the next bake.
 */
#include "core/Baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

/// A planned job and what became of it.
struct Task {
    Plan::Entry entry;
    /// Stands for the job and its code in the cache.
    std::string key;
    std::map<std::string, std::string> outputs = {};
    bool ran = false;
    bool skipped = false;
    std::string error = {};
};

// A product whose path starts with '@' stays in the cache and the index but is not copied out.
bool reachesOutputFolder(const std::string& path) {
    return !path.starts_with('@');
}

void inParallel(std::vector<Task>& tasks, const std::function<void(Task&)>& work) {
    // Each thread takes the next index, so a task belongs to one thread alone and needs no lock.
    // The counter is declared before the threads because it must outlive them: the vector joins
    // them as it is destroyed.
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may give 0, and there must be a thread to do the work.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // An exception that escaped from the work would end the program, which is why settle()
            // turns exceptions into task errors.
            for (size_t i; (i = next++) < tasks.size();) work(tasks[i]);
        });
    }
}

class Baker {
public:
    Baker(const Options& options, Report& report)
        : m_options(options), m_workspace(options), m_report(report) {
        // Each row holds a path, a digest and a job name. A missing index or a row without three
        // cells adds nothing, so a first bake starts with no history.
        for (const std::string& row : split(readFile(indexPath()).value_or(""), '\n')) {
            const std::vector<std::string> cells = split(row, '\t');
            if (cells.size() == 3) m_previous[cells[0]] = {cells[1], cells[2]};
        }
    }

    /// False if a later stage failed on what a skipped job had left, which only a full bake can judge.
    bool bake(const std::vector<Module>& modules) {
        for (const Stage stage : {Stage::Draw, Stage::Assemble, Stage::Link}) {
            std::vector<Task> tasks = plan(stage, modules);
            inParallel(tasks, [&](Task& task) { settle(task, stage); });
            // Products are entered here, after the stage's threads have been joined, so no worker
            // reads them while they change.
            for (const Task& task : tasks) collect(task);
            if (!m_report.errors.empty()) return stage == Stage::Draw || !m_skippedAny;
        }
        install();
        // A shared cache may hold what other bakes need, so it is not pruned. Pruning waits until
        // install() has copied the files out.
        if (ownsCache()) m_workspace.cache().keepOnly(m_inUse);
        return true;
    }

private:
    std::string indexPath() const { return m_workspace.stateFolder() + "/index"; }
    bool ownsCache() const { return m_options.sharedCache.empty(); }

    std::vector<Task> plan(Stage stage, const std::vector<Module>& modules) const {
        std::vector<Task> tasks;
        for (const Module& module : modules) {
            if (module.stage != stage) continue;
            std::string code(codeDigest("core"));
            for (const std::string_view folder : module.folders) code += codeDigest(folder);
            Plan plan(m_workspace);
            module.plan(plan);
            for (Plan::Entry& entry : plan.entries()) {
                // The key covers the code as well as the name. A change to the core or to one of
                // the module's folders gives a new key, which has no records, so the job runs
                // again.
                std::string key = digest(code + entry.name);
                tasks.push_back({std::move(entry), std::move(key)});
            }
        }
        return tasks;
    }

    /// Finds the task's outputs, by running it if need be.
    void settle(Task& task, Stage stage) const {
        // The `only` option narrows the Draw stage alone. When empty it is found in every name, so
        // every job is chosen.
        const bool chosen = stage != Stage::Draw || task.entry.name.find(m_options.only) != std::string::npos;
        // A contact setting makes the chosen drawing jobs run even where a record fits.
        const bool forced = chosen && stage == Stage::Draw && !m_options.contact.empty();
        try {
            if (!forced && recall(task)) return;
            if (chosen) return execute(task);
            task.skipped = true;
            // A job that is neither chosen nor up to date lends its last outputs, so that later
            // stages still have products to work on. A job that the last bake did not know gets
            // none.
            for (const auto& [path, product] : m_previous) {
                if (product.job == task.entry.name) task.outputs[path] = product.digest;
            }
        } catch (const Error& error) {
            task.error = error.what();
        } catch (const std::exception& error) {
            task.error = task.entry.name + ": " + error.what();
        }
    }

    bool recall(Task& task) const {
        const auto unchanged = [&](const auto& input) {
            return m_workspace.stateOf(input.first) == input.second;
        };
        const auto kept = [&](const auto& output) { return m_workspace.cache().holds(output.second); };
        // One key can have several records, for different states of the inputs, and the first that
        // fits is taken. Its outputs must still be in the cache, since a digest alone cannot be
        // installed.
        for (Record& record : m_workspace.cache().records(task.key)) {
            if (std::ranges::all_of(record.inputs, unchanged) && std::ranges::all_of(record.outputs, kept)) {
                task.outputs = std::move(record.outputs);
                return true;
            }
        }
        return false;
    }

    void execute(Task& task) const {
        const auto start = std::chrono::steady_clock::now();
        // Set before the work starts, so that a job that fails still counts as run.
        task.ran = true;
        Job job(m_workspace);
        task.entry.work(job);
        const Cache& cache = m_workspace.cache();
        // The files are stored before the record that names them. A job that throws gets no
        // record, so the next bake tries it again.
        for (const auto& [path, bytes] : job.outputs()) task.outputs[path] = cache.store(bytes);
        // In a cache of its own, a bake keeps only the newest record for a key; in a shared one,
        // the others may still serve someone else.
        if (ownsCache()) cache.forgetRecords(task.key);
        cache.addRecord(task.key, {job.inputs(), task.outputs});
        if (m_options.verbose) {
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            std::printf("%6.2f s  %s\n", time.count(), task.entry.name.c_str());
        }
    }

    void fail(const std::string& error) {
        if (std::ranges::count(m_report.errors, error) == 0) m_report.errors.push_back(error);
    }

    void collect(const Task& task) {
        const std::string& name = task.entry.name;
        if (task.ran) {
            m_report.ran.push_back(name);
        } else if (task.skipped) {
            m_skippedAny = true;
        } else {
            ++m_report.upToDate;
        }
        if (!task.error.empty()) fail(task.error);
        // The key includes the code's digest, so this catches equal names among jobs that run the
        // same code.
        if (!m_inUse.insert(task.key).second) fail(name + ": two jobs have this name");
        for (const auto& [path, digest] : task.outputs) {
            m_inUse.insert(digest);
            const auto [other, isNew] = m_workspace.products().emplace(path, Product{digest, name});
            if (isNew) continue;
            // A picture comes with products for later stages that end in its name; one message serves for
            // all.
            fail(name + ": " + fileName(path) + " is also made by " + other->second.job);
        }
    }

    /// Removes only files that an earlier bake wrote, whatever else the folder holds.
    void install() {
        const Products& products = m_workspace.products();
        for (const auto& [path, product] : m_previous) {
            if (reachesOutputFolder(path) && !products.contains(path)) {
                // remove() gives true only if there was a file, so one that is already gone is not
                // counted.
                m_report.removed += std::filesystem::remove(m_options.out + "/" + path);
            }
        }
        std::string index;
        for (const auto& [path, product] : products) {
            index += path + "\t" + product.digest + "\t" + product.job + "\n";
            if (!reachesOutputFolder(path)) continue;
            const std::string target = m_options.out + "/" + path;
            // The file itself is digested rather than looked up in the index, so output that was
            // changed or deleted by hand is written again.
            const auto installed = readFile(target);
            if (installed && digest(*installed) == product.digest) continue;
            writeFileAtomically(target, m_workspace.cache().load(product.digest));
            ++m_report.written;
        }
        // The index goes last. If a write above throws, the old index still stands, and the files
        // it lists can still be removed by a later bake.
        writeFileAtomically(indexPath(), index);
    }

    const Options& m_options;
    Workspace m_workspace;
    Report& m_report;
    /// What the last successful bake made.
    Products m_previous;
    /// The cache keys and digests that this bake needs.
    std::set<std::string> m_inUse;
    bool m_skippedAny = false;
};

}  // namespace

Report run(const Options& options, const std::vector<Module>& modules) {
    Report report;
    try {
        // With `only` and `contact` cleared no job is skipped, so the second bake cannot ask for a
        // third. It starts a fresh report, and can recall jobs that the first attempt recorded.
        if (!Baker(options, report).bake(modules)) {
            Options everything = options;
            everything.only.clear();
            everything.contact.clear();
            return run(everything, modules);
        }
    } catch (const std::exception& error) {
        report.errors.emplace_back(error.what());
    }
    return report;
}

}  // namespace bake
