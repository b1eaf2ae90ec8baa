/*
 * Fires volleys as fans of evenly spaced headings round the aim. Both weapons go through FireFan
 * and differ in recipe, sound and, for the pill gun's special form, in repeating the fan.
 */
#include "battle/weapons/fan_weapons.h"

namespace pellido {

std::vector<float> FanAngles(float aim, int count, float spacing) {
  std::vector<float> angles;
  if (count <= 0) return angles;
  // For aim 90 and spacing 10, five shots run from 70 to 110 and four from 70 to 100.
  const float half = count % 2 == 1 ? 0.5f : 0.f;
  const float first = aim - spacing * (static_cast<float>(count) * 0.5f - half);
  for (int i = 0; i < count; ++i) angles.push_back(first + spacing * static_cast<float>(i));
  return angles;
}

void FanWeapon::FireFan(const BulletTemplate& recipe) {
  // The aim is taken once, so the whole fan shares it.
  for (float angle : FanAngles(Aim(), _BulletCount, Param(0))) CreateBullet(recipe, Position(), angle);
}

Routine PlayerWeaponBullet::FireRoutine() {
  FireFan(_BulletTemplate);
  PlaySound("normal_bullet_lv1");
  co_await NextFrame();
}

// Spread over the period, each fan aimed anew; the count and period are read again after every wait.
Routine PlayerWeaponBullet::SpecialFireRoutine() {
  // The count sets both fans and shots per fan: 5 over 2 s gives five fans of five, 0.4 s apart.
  for (int fan = 0; fan < _BulletCount; ++fan) {
    if (fan > 0) co_await Seconds(_ConditionParam / static_cast<float>(_BulletCount));
    FireFan(_SpecialTemplate);
    PlaySound("normal_bullet_lv2");
  }
  co_await NextFrame();
}

Routine PlayerWeaponStethoscope::FireRoutine() {
  FireFan(_BulletTemplate);
  PlaySound("knockback_bullet_lv1");
  co_await NextFrame();
}

Routine PlayerWeaponStethoscope::SpecialFireRoutine() {
  FireFan(_SpecialTemplate);
  PlaySound("knockback_bullet_lv2");
  co_await NextFrame();
}

}  // namespace pellido
