#pragma once

/// A projectile's kind, which is also the damage source of every hit on an enemy or a turret.
enum class BulletType : int {
    Pistol = 40,
    Cannon,
    Sniper,
    Pellet,
    Rocket,
    MachineGun,
    Skill,  ///< Damage of skills and bombs; no bullet is ever of this kind.
    TurretShot,
    BossMachineGun,
    BossRocket,
    BossGrenade,
};
