// How the player looks in the arena: the skeleton with its poses, and the shield, glow and entrance effects.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class PlayerFigure : public Component {
 public:
  // The sides are the figure's own: it faces the viewer, so it shows Right when it walks to the left.
  enum class eAnimation { Idle, Right, RightUp, LeftUp, Left, Up, Hit, Defeat, Victory };

  PlayerFigure();

  Node& _StartEffect;
  Skeleton& _Skeleton;
  Node& _StartParticle;
  Node& _ShieldApplyEffect;
  Node& _ShieldUsedEffect;

  static std::string_view AnimationName(eAnimation animation);

  void Dress(std::string_view skin);
  // The facing pose, on the lower track.
  void SetAnimation(eAnimation animation);
  void Face(Vec2 step);
  // An overlay, on the upper track.
  void PlayAnimation(eAnimation animation, bool isLoop);
  void FadeOutHit();

  void SetBrightness(float brightness);
  void SetGlow(bool isOn);
  void ReplayStartEffect();
  void ShowShield();
  void BreakShield();
  void HideShield();

 private:
  Node& glow_;
};

// The bar over the player: a fill scaled along x, and the hit points as a number.
class HpBar : public Component {
 public:
  HpBar();

  SpriteRenderer& _PlayerHpBar;
  Text& _PlayerHpText;

  void RefreshPlayerHp(float maxHp, float nowHp);

 private:
  void OnTick() override;
};

}  // namespace pellido
