"""Template paths of the effects that skills name."""

# Effects that play once and remove themselves.
STUN = "Anim/Buff/1"
SLASH = "Anim/Buff/2"
GUARD = "Anim/Buff/3"
HEAL = "Anim/Buff/4"
LIGHT = "Anim/Buff/5"
FLAME = "Anim/Buff/7"
VENOM = "Anim/Buff/8"
SPARK = "Anim/Buff/9"
ICE = "Anim/Buff/10"
POWER = "Anim/Buff/17"
SHADOW = "Anim/Buff/23"

# The effect that stays until its buff removes it.
AURA = "Anim/Buff/12"

# Hero-side shots.
LIGHT_BOLT = "Anim/Fire/UserFire/att24"
SHADOW_BOLT = "Anim/Fire/UserFire/att6"
FIRE_BOLT = "Anim/Fire/UserFire/att26"
ARROW = "Anim/Fire/UserFire/att11"
ICE_BOLT = "Anim/Fire/UserFire/att1"
VENOM_BOLT = "Anim/Fire/UserFire/att2"
# Flies along its own negative y axis, unlike the other shots.
BLADE_WAVE = "Anim/Fire/UserFire/att3"

# Hero-side areas.
QUAKE = "Anim/Fire/UserFire/att21"
SHADOW_FIELD = "Anim/Fire/UserFire/att8"
LIGHT_FIELD = "Anim/Fire/UserFire/att4"
STORM_FIELD = "Anim/Fire/UserFire/att5"
ICE_FIELD = "Anim/Fire/UserFire/att7"

# Monster shots and areas.
ENEMY_ICE = "Anim/Fire/EnemyFire/att1"
ENEMY_WAVE = "Anim/Fire/EnemyFire/att2"
ENEMY_SHADOW = "Anim/Fire/EnemyFire/att3"
ENEMY_FLAME = "Anim/Fire/EnemyFire/att4"
