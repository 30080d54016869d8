/*
 * Reads a property list into a recipe, then emits, moves and draws particles by it. Emitters of
 * the same file share one cached, read-only recipe, while each keeps its own particles and clock.
 * The constructor ends in restart, which schedules update; that moves the living, emits what is
 * due, drops the dead and may remove the node. draw works out size, colour and place afresh from
 * each particle's age. Birthplaces are stored in the current space, so the space should be chosen
 * before particles exist.
 */
#include "scene/Particles.h"

#include <algorithm>
#include <random>

#include "core/Files.h"
#include "core/NameMap.h"
#include "core/TestReset.h"
#include "scene/SpriteFrame.h"

namespace eng {
namespace {

// Limits both a recipe's living particles and the number that can fall due in one update.
constexpr int kMostParticles = 4096;

/// A value that differs from particle to particle.
struct Spread {
    float middle = 0;
    float reach = 0;

    // Uniform about the middle: 10 with a reach of 2 gives 8 to 12, and a reach of 0 gives just
    // the middle.
    float pick() const {
        static std::minstd_rand generator;
        // All spreads draw from one generator; seeding it again repeats the same sequence.
        static const ResetStep forgettable([] { generator.seed(); });
        return middle + reach * std::uniform_real_distribution(-1.0f, 1.0f)(generator);
    }
};

}  // namespace

struct Particles::Recipe {
    std::string picture;
    int count = 0;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float drag = 0;
    Spread life, angle, speed, x, y, startSize, endSize, rotation, spin;
    Vec2 gravity;
    Color startColor;
    Color endColor;
    Blend blend;
};

std::shared_ptr<const Particles::Recipe> Particles::loadRecipe(std::string_view file) {
    const Value list = files::readPropertyList(file);
    auto recipe = std::make_shared<Recipe>();
    // Each field takes two entries, such as "life" for the middle and "lifeSpread" for the reach.
    for (const auto& [key, field] : {std::pair{"life", &Recipe::life},
                                     {"angle", &Recipe::angle},
                                     {"speed", &Recipe::speed},
                                     {"x", &Recipe::x},
                                     {"y", &Recipe::y},
                                     {"startSize", &Recipe::startSize},
                                     {"endSize", &Recipe::endSize},
                                     {"rotation", &Recipe::rotation},
                                     {"spin", &Recipe::spin}}) {
        (*recipe).*field = {list[key].asFloat(), list[std::string(key) + "Spread"].asFloat()};
    }
    recipe->picture = list["picture"].asString();
    // A picture in the list's own folder takes precedence over the name as written.
    if (const auto beside = std::string(files::folderOf(file)) + recipe->picture; files::exists(beside))
        recipe->picture = beside;
    recipe->count = std::clamp(list["count"].asInt(), 0, kMostParticles);
    recipe->burst = list["burst"].asInt();
    // Without a rate, emission just sustains the count: 100 particles that live 2 seconds need 50
    // a second. The floor keeps a zero life from dividing by zero.
    recipe->rate = list["rate"].isNull()
                       ? static_cast<float>(recipe->count) / std::max(recipe->life.middle, 0.01f)
                       : list["rate"].asFloat();
    recipe->duration = list["duration"].asFloat();
    recipe->drag = list["drag"].asFloat();
    recipe->gravity = {list["gravityX"].asFloat(), list["gravityY"].asFloat()};
    recipe->startColor = Color::parse(list["startColor"].asString());
    recipe->endColor = Color::parse(list["endColor"].asString());
    recipe->blend = list["additive"].asBool() ? kBlendAdd : kBlendNormal;
    return recipe;
}

Particles::Particles(std::string_view file) {
    static NameMap<std::shared_ptr<const Recipe>> recipes;
    static const ResetStep forgettable([] { recipes.clear(); });
    m_recipe = cached(recipes, file, [&] { return loadRecipe(file); });
    if (!m_recipe->picture.empty()) m_frame = frames::picture(m_recipe->picture);
    // Copied, so setDuration changes this emitter alone, and restart keeps the change.
    m_duration = m_recipe->duration;
    restart();
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = 0;
    // The burst is owed rather than emitted here, so it comes out in the next update.
    m_owed = static_cast<float>(m_recipe->burst);
    m_emitting = true;
    // Needed again after a removal with clean-up, which ends the update.
    scheduleUpdate();
}

Vec2 Particles::originInSpace() const {
    switch (m_space) {
        case Space::World: return toWorld({});
        case Space::Parent: return position();
        default: return {};
    }
}

void Particles::emit(int count) {
    const Recipe& r = *m_recipe;
    const Vec2 origin = originInSpace();
    // What exceeds the limit is lost, as update has already deducted it from m_owed.
    for (; count > 0 && particleCount() < r.count; --count) {
        const Vec2 heading = Vec2::fromAngle(toRadians(r.angle.pick()));
        // Braces evaluate from left to right, which fixes the order of the random picks.
        m_particles.push_back({origin,
                               {r.x.pick(), r.y.pick()},
                               heading * r.speed.pick(),
                               0,
                               r.life.pick(),
                               r.startSize.pick(),
                               r.endSize.pick(),
                               r.rotation.pick(),
                               r.spin.pick()});
    }
}

void Particles::update(float dt) {
    // A drag of 2 over 0.1 seconds keeps 0.8 of the speed; the floor stops a long frame from
    // reversing it.
    const float keptSpeed = std::max(0.0f, 1 - m_recipe->drag * dt);
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + m_recipe->gravity * dt) * keptSpeed;
        particle.offset += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    if (m_emitting) {
        // Fractions carry over: 50 a second over 0.05 seconds owes 2.5, so 2 are emitted and 0.5
        // waits.
        m_owed = std::clamp<float>(m_owed + m_recipe->rate * dt, 0, kMostParticles);
        const int due = static_cast<int>(m_owed);
        m_owed -= static_cast<float>(due);
        emit(due);
        m_elapsed += dt;
        // Tested after emitting, so even a duration of 0 lets the burst out.
        if (m_duration >= 0 && m_elapsed >= m_duration) stop();
    }
    // Comes after emit, so a particle born with no life goes before it is drawn, and draw can
    // divide by life.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Must stay last, as the removal may release the final reference to this emitter.
    if (!m_emitting && m_particles.empty() && m_removedWhenDone) removeFromParent();
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame || m_frame->size().width <= 0) return;
    // How far the emitter has moved since a particle's birth is measured in the particles' space.
    Affine toOwnSpace = m_space == Space::World ? state.transform.inverse() : toParentTransform().inverse();
    // Applied to the difference of two points, so only turn and scale count.
    toOwnSpace.tx = toOwnSpace.ty = 0;
    const Vec2 origin = originInSpace();
    const Affine centred = Affine::translation(-m_frame->size().center());
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const float scale =
            std::max(0.0f, mix(particle.startSize, particle.endSize, progress)) / m_frame->size().width;
        const Vec2 axis = Vec2::fromAngle(toRadians(-particle.rotation)) * scale;
        // In an unscaled, unturned emitter that moved from (10, 0) to (30, 0), the birthplace adds
        // (-20, 0), which leaves the particle behind in the parent's space.
        const Vec2 centre = particle.offset + toOwnSpace.apply(particle.birthplace - origin);
        const Affine placed{axis.x, axis.y, -axis.y, axis.x, centre.x, centre.y};
        const Color color = state.color * mix(m_recipe->startColor, m_recipe->endColor, progress);
        m_frame->draw(renderer, {state.transform * placed * centred, color}, m_recipe->blend);
    }
}

}  // namespace eng
