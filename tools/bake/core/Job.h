#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Line.h"
#include "core/Workspace.h"

namespace bake {

class Image;

/// A job's only way to its inputs and outputs. It notes what is read, so that the job runs again only when
/// one of those things changes, and holds back what is written until the job has ended without an error.
/// Source paths are relative to the content folder, product paths to the output folder.
class Job {
public:
    explicit Job(const Workspace& workspace) : m_workspace(workspace) {}

    std::optional<std::string> tryRead(const std::string& path);
    std::string read(const std::string& path);
    /// A text source with its loops, templates and expressions expanded. The prelude, if there is such a
    /// source, is read before it.
    Lines source(const std::string& path, const std::string& prelude = {});
    /// The paths of the sources that start and end so, sorted.
    std::vector<std::string> sources(std::string_view start, std::string_view ending);

    /// What the jobs of earlier stages wrote.
    bool hasProduct(const std::string& path);
    std::string product(const std::string& path);
    std::vector<std::string> products(std::string_view start);

    /// A path that starts with '@' is for later stages only and does not reach the output folder.
    void write(const std::string& path, std::string bytes);
    /// As JPEG if the path ends in ".jpg", else as PNG.
    void write(const std::string& path, const Image& image);

    /// Contact sheets are made only on request: ask before drawing one.
    bool wantsContactSheets() const { return !m_workspace.options().contact.empty(); }
    bool wantsBoxes() const { return m_workspace.options().boxes; }
    void writeContactSheet(const std::string& name, const Image& image) const;

    const std::map<Input, std::string>& inputs() const { return m_inputs; }
    const std::map<std::string, std::string>& outputs() const { return m_outputs; }

private:
    void note(Input input);

    const Workspace& m_workspace;
    std::map<Input, std::string> m_inputs;
    std::map<std::string, std::string> m_outputs;
};

}  // namespace bake
