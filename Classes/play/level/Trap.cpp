/*
 * Picks a trap's kind from its map text, matches trap keys to traps and hurts the hero on a
 * strike.
 */
#include "level/Trap.h"

#include "combat/Hero.h"
#include "level/LiveLevel.h"

namespace {
constexpr float kStrikeDamage = 10;
}

TrapKind trapKindOf(std::string_view objecttype) {
    if (objecttype.find("dici") != std::string_view::npos) return TrapKind::Spikes;
    if (objecttype.find("laser") != std::string_view::npos) return TrapKind::Laser;
    return TrapKind::None;
}

bool trapAnswersTo(TrapKind kind, std::string_view trapName, std::string_view keyText) {
    if (kind == TrapKind::Spikes) return keyText.find(trapName) != std::string_view::npos;
    return kind == TrapKind::Laser && keyText == trapName;
}

void Trap::strike(const eng::Rect& area) {
    // Only the hero's position point counts, at the moment of the strike.
    if (area.contains(live::hero().position())) live::hero().do_Hurt(kStrikeDamage);
}
