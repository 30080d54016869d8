#include "core/Module.h"
#include "core/Text.h"
#include "rig/Animator.h"
#include "rig/FigureReader.h"

namespace bake {
namespace {

void bakeMember(Job& job, const std::string& source) {
    const std::string member = fileName(withoutExtension(source));
    const Lines lines = rig::memberSource(job, member);
    rig::FigureReader reader(lines);
    AnimationSet set("anim/" + member + ".dat");
    rig::Animator animator(reader.figure(), set);
    for (const Line& line : lines) {
        if (!reader.read(line)) animator.read(line);
    }
    set.write(job);
}

}  // namespace

/// Each .rig source makes the animation file of its name.
void planCast(Plan& plan) {
    plan.addForEach(".rig", bakeMember);
}

}  // namespace bake
