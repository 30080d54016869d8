#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Data.h"
#include "core/Line.h"

namespace bake {

class Job;
class Palette;

/// Turns one `scene` line into a scene file.
class SceneBuilder {
public:
    SceneBuilder(Job& job, const Palette& palette) : m_job(job), m_palette(palette) {}

    Data build(const Line& scene);

    /// The scene and particle files that the scene names, and a line that names each.
    const std::map<std::string, Location>& links() const { return m_links; }

private:
    /// Width and height, or empty when the node has no size or the baker cannot know it.
    using Size = std::vector<double>;

    Data node(const Line& line, const Size& parent);
    void completeFromPicture(Line& line);
    void setAttributes(Data& data, const Line& line);
    void addChildren(Data& data, const Line& line, std::string name, const Size& size);
    Data attribute(const std::string& key, const std::string& value, const Line& line);
    void addTrack(const Line& line, const std::string& nodeName);
    /// Fails unless each number fits a screen; `key` and the node being built name it.
    std::vector<double> bounded(std::vector<double> numbers, const std::string& key, const Line& line) const;

    Job& m_job;
    const Palette& m_palette;
    std::string m_file;
    std::string m_node;  ///< as an error names it
    Data m_tracks = Data::list();
    Data m_animations = Data::map();
    double m_lastFrame = 0;
    std::set<std::string> m_names;
    std::map<std::string, Location> m_links;
};

}  // namespace bake
