/*
 * Plays the key-frame tracks of a scene file on the nodes of a subtree. Timelines of one file
 * share a read-only parse of it, while the frame, range and handlers belong to each timeline.
 * onStart() resolves the node of each track into m_targets, which runs parallel to the tracks.
 * After that, step() moves the frame, apply() writes the pose and sendEvents() calls the handler,
 * in this order. A handler may stop or redirect the timeline, which the caller notices by the
 * target and by m_jumps.
 */
#include "actions/Timeline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actions/Ease.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"
#include "scene/SceneDocument.h"
#include "scene/Sprite.h"

namespace eng {
namespace {

// The order must match kPropertyNames, whose index is cast to this type. A name that is not found
// gives index 8, which is Unknown, so that one has to stay last.
enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Picture, Event, Unknown };
constexpr std::array<std::string_view, 8> kPropertyNames = {"position", "scale",   "rotation", "opacity",
                                                            "color",    "visible", "picture",  "event"};

// Bounds the frames read from files and those given to play(), so that their differences stay far
// inside an int.
constexpr int kLastPossibleFrame = 1'000'000;

// Keeps the value in each form it may be needed in, because only applyTrack() decides by the
// property which one counts. The ease shapes the stretch from this key to the next.
struct Key {
    int frame;
    Ease ease;
    Vec2 numbers;
    Color color;
    std::string text;
};

struct Track {
    std::string node;
    Property property;
    std::vector<Key> keys;
};

int frameNumber(int frame) {
    return std::clamp(frame, 0, kLastPossibleFrame);
}

Key readKey(const Value& key) {
    const Value& value = key["value"];
    // A single number fills both halves, so a scale of 2 means 2 by 2, while a list [1, 3] gives 1
    // and 3.
    const Vec2 numbers = value.asList().empty() ? Vec2(value.asFloat(), value.asFloat())
                                                : Vec2(value[0].asFloat(), value[1].asFloat());
    return {frameNumber(key["frame"].asInt()), easeNamed(key["ease"].asString()), numbers,
            Color::parse(value.asString()), value.asString()};
}

// Needs at least one key and keys sorted by frame, as parse() ensures. Between keys at 10 and 20,
// frame 15 gives a progress of 0.5 before easing. Ahead of the first key or past the last, both
// ends are the same key and its value holds.
void applyTrack(const Track& track, Node& node, double frame) {
    const auto next = std::ranges::upper_bound(track.keys, frame, {},
                                               [](const Key& key) { return static_cast<double>(key.frame); });
    const Key& from = next == track.keys.begin() ? *next : next[-1];
    const Key& to = next == track.keys.end() ? from : *next;
    const float t =
        from.frame == to.frame
            ? 0
            : applyEase(from.ease, static_cast<float>((frame - from.frame) / (to.frame - from.frame)));
    const Vec2 value = mix(from.numbers, to.numbers, t);
    switch (track.property) {
        case Property::Position: return node.setPosition(value);
        case Property::Scale: return node.setScale(value.x, value.y);
        case Property::Rotation: return node.setRotation(value.x);
        case Property::Opacity: return node.setOpacity(Value(value.x + 0.5).asInt());
        case Property::Color: return node.setColor(mix(from.color, to.color, t));
        // Visibility and pictures cannot be mixed, so they switch when their key is reached.
        case Property::Visible: return node.setVisible(from.numbers.x != 0);
        case Property::Picture:
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(from.text);
            return;
        default: return;
    }
}

}  // namespace

struct Timeline::Data {
    std::string file;
    int duration = 0;
    float framesPerSecond = 60;
    Value animations;
    std::vector<Track> tracks;
    /// Indices of a track and of its key, in the order of their frames.
    std::vector<std::pair<std::size_t, std::size_t>> events;
};

std::shared_ptr<const Timeline::Data> Timeline::parse(std::string_view sceneFile) {
    const Value& description = sceneDocument(sceneFile)["timeline"];
    auto data = std::make_shared<Data>();
    data->file = sceneFile;
    data->duration = frameNumber(description["duration"].asInt());
    data->animations = description["animations"];
    if (const float rate = description["fps"].asFloat(); rate > 0)
        data->framesPerSecond = std::min(rate, 1000.0f);
    for (const Value& source : description["tracks"].asList()) {
        const auto property =
            std::ranges::find(kPropertyNames, source["property"].asString()) - kPropertyNames.begin();
        Track track{source["node"].asString(), static_cast<Property>(property), {}};
        for (const Value& key : source["keys"].asList()) track.keys.push_back(readKey(key));
        if (track.property == Property::Unknown || track.keys.empty()) {
            logError("%s: a track of \"%s\" has no known property or no keys", data->file.c_str(),
                     track.node.c_str());
            continue;
        }
        // The sort is stable, so of two keys on one frame the later in the file takes over from
        // that frame on, which makes a sudden jump possible.
        std::ranges::stable_sort(track.keys, {}, &Key::frame);
        for (std::size_t key = 0; track.property == Property::Event && key < track.keys.size(); ++key) {
            // The track is added only after this loop, so the present size is the index it will
            // get. Rejected tracks take no index.
            data->events.emplace_back(data->tracks.size(), key);
        }
        data->tracks.push_back(std::move(track));
    }
    // Merges the events of all tracks into one order of time; those on the same frame keep the
    // order of their tracks.
    std::ranges::stable_sort(data->events, {}, [&](const auto& event) {
        return data->tracks[event.first].keys[event.second].frame;
    });
    return data;
}

RefPtr<Timeline> Timeline::load(std::string_view sceneFile) {
    static NameMap<std::shared_ptr<const Data>> parsed;
    static const ResetStep forgettable([] { parsed.clear(); });
    auto timeline = make<Timeline>();
    timeline->m_data = cached(parsed, sceneFile, [&] { return parse(sceneFile); });
    // Lets resume() work without an earlier play(): it then runs from frame 0 to the end.
    timeline->m_to = timeline->duration();
    return timeline;
}

int Timeline::duration() const {
    return m_data->duration;
}

void Timeline::play(int from, int to, bool loop) {
    m_from = frameNumber(from);
    // A range given backwards shrinks to its first frame: play(30, 10) runs from 30 to 30.
    m_to = std::max(m_from, frameNumber(to));
    m_loop = loop;
    m_playing = true;
    moveTo(m_from);
}

void Timeline::playAnimation(std::string_view name, bool loop) {
    const Value& range = m_data->animations[name];
    if (range.isNull()) return reportMissing("animation", m_data->file + ": " + std::string(name));
    play(range[0].asInt(), range[1].asInt(), loop);
}

void Timeline::hold(int frame) {
    m_playing = false;
    moveTo(frame);
}

// Events between the old frame and the new one are dropped, but one on the new frame itself is
// still due at the next playing step. Without a target nothing is shown yet, and m_hasPose makes
// onStart() catch up.
void Timeline::moveTo(int frame) {
    m_frame = m_nextEventFrame = frame;
    m_hasPose = true;
    ++m_jumps;
    apply();
}

void Timeline::onStart() {
    m_targets.clear();
    for (const Track& track : m_data->tracks)
        m_targets.emplace_back(track.node.empty() ? target() : target()->find(track.node));
    if (m_hasPose) apply();
}

void Timeline::apply() {
    if (!target()) return;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (Node* node = m_targets[i].get()) applyTrack(m_data->tracks[i], *node, m_frame);
    }
}

bool Timeline::sendEvents() {
    const int jumps = m_jumps;
    // The next start is stored before any handler runs, so that a jump made by a handler is not
    // overwritten. If 5 is due next and the frame has reached 8.7, frames 5 to 8 are sent and 9
    // becomes the next.
    const int first = std::exchange(m_nextEventFrame, currentFrame() + 1);
    for (const auto& [track, index] : m_data->events) {
        const Key& key = m_data->tracks[track].keys[index];
        Node* node = m_targets[track].get();
        if (key.frame < first || key.frame > currentFrame() || !node || !m_onEvent) continue;
        // A copy, because the handler may replace itself through setEventHandler() while it runs.
        const auto handler = m_onEvent;
        handler({key.text, node});
        if (!target() || jumps != m_jumps) return false;
    }
    return true;
}

bool Timeline::step(float dt) {
    // The node's list and the walk over it are the two owners that a forgotten timeline has.
    constexpr int kOwnersWhenForgotten = 2;
    if (!m_playing) return referenceCount() > kOwnersWhenForgotten;

    const double reached = m_frame + static_cast<double>(dt) * m_data->framesPerSecond * m_speed;
    const bool atEnd = reached + TimedAction::kTolerance >= m_to;
    // Stops exactly on the last frame, so that its pose is shown and its events are sent before a
    // loop wraps around.
    m_frame = atEnd ? m_to : reached;
    apply();
    if (!sendEvents() || !atEnd) return true;

    if (m_loop) {
        // Carries the overshoot into the next pass: in a range of 10 to 30, reaching 33 continues
        // at 13. The tolerance can end a pass slightly early, hence the lower bound of 0, and a
        // range of one frame must not divide by 0.
        m_frame = m_from + std::fmod(std::max(0.0, reached - m_to), std::max(1, m_to - m_from));
        m_nextEventFrame = m_from;
    } else {
        m_playing = false;
    }
    // Runs after the state for the next pass is set, so that a play() or hold() from the handler
    // has the last word.
    if (const auto handler = m_onLastFrame) handler();
    return true;
}

}  // namespace eng
