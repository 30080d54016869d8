#pragma once

#include <memory>

#include "scene/Node.h"

namespace eng {

class SpriteFrame;

/// A particle emitter described by a property list (docs/formats.md). It emits as soon as it runs.
class Particles : public Node {
public:
    /// What the particles already sent move with.
    enum class Space {
        World,    ///< nothing
        Parent,   ///< the emitter's parent
        Emitter,  ///< the emitter
    };

    /// Never null: a missing file is reported and gives an emitter that has finished.
    static RefPtr<Particles> create(std::string_view file) { return make<Particles>(file); }
    explicit Particles(std::string_view file);

    void setSpace(Space space) { m_space = space; }
    void setRemovedWhenDone(bool removed) { m_removedWhenDone = removed; }
    /// Seconds of emission; negative for ever.
    void setDuration(float seconds) { m_duration = seconds; }
    /// Emits no more; the living particles live out their time.
    void stop() { m_emitting = false; }
    void restart();
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Recipe;
    struct Particle {
        Vec2 birthplace;  ///< the emitter's origin at birth, in the particles' space
        Vec2 offset;
        Vec2 velocity;
        float age, life, startSize, endSize, rotation, spin;
    };

    static std::shared_ptr<const Recipe> loadRecipe(std::string_view file);
    Vec2 originInSpace() const;
    void emit(int count);

    std::shared_ptr<const Recipe> m_recipe;
    RefPtr<SpriteFrame> m_frame;
    std::vector<Particle> m_particles;
    Space m_space = Space::Parent;
    float m_duration = 0;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removedWhenDone = false;
};

}  // namespace eng
