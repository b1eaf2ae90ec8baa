/*
 * Runs a scene from animation events instead of a script: the base script only waits a frame, and
 * the start trigger sets the animator going. An event types one field or begins the closing fade.
 * BuildTutorial0 stores the full texts in the fields first, since four of the typing calls take
 * their text from the field itself.
 */
#include "story/scenario/prototypes/ui_tutorial0.h"

#include "foundation/ui/kit.h"

namespace pellido {
namespace {

constexpr std::string_view kAnimation = "scenario_tutorial0";
// What the fields hold before the animation types them; the early boot sequence was written in Korean only.
constexpr std::array<std::string_view, 5> kFieldTexts{
    "...", "", "의료 보조 유닛 펠리도, 기동합니다.", "진단 모듈 정상. 이동 모듈 정상.", "기억 영역 일부 손상.",
};

}  // namespace

void UITutorial0::StartSequence() {
  _IsSequence = true;
  _Animator->SetTrigger("Action");
}

void UITutorial0::FinishSequence() {
  // The base clears _IsSequence only after the fade, so a skip during that second still gets here.
  // The flag keeps it from starting another fade and finishing the scene twice.
  if (std::exchange(isFinishing_, true)) return;
  Start(FadeOut(kFadeOutSeconds, [this] {
    UIScenario::FinishSequence();
    node().Hide();
  }));
}

void UITutorial0::TextAction02() {
  // Stops an earlier count, which would go on writing to the same field.
  KillTweens(*_TextAction02);
  Text& field = *_TextAction02;
  // The count races ahead and then slows: with OutExpo it is near 97 after half of the 3 seconds.
  TweenInt(field, 0, kCountTo, kCountSeconds, [&field](int64_t count) { field.SetText(Format(kCountFormat, count)); })
      .Eased(Ease::OutExpo)
      .OnComplete([&field] { field.SetText(Format(kCountFormat, kCountTo).append(kCountDone)); });
}

void UITutorial0::OnAnimationEvent(const ClipEvent& event) {
  if (event.name == "TextAction01") TextAction01();
  if (event.name == "TextAction02") TextAction02();
  if (event.name == "TextAction03") TextAction03();
  if (event.name == "TextAction04") TextAction04();
  if (event.name == "TextAction05") TextAction05();
  if (event.name == "FinishSequence") FinishSequence();
}

void BuildTutorial0(Node& parent) {
  Node& root = parent.AddChild("Tutorial0").Fill();
  root.Add<Image>(Palette::Night);
  const TextStyle style = TextStyles::BodyLight.Sized(46).Aligned(Anchor::Centre);
  std::array<Text*, 5> fields{};
  for (size_t i = 0; i < fields.size(); ++i) {
    fields[i] = &Kit::AddLabel(root, "Text0" + std::to_string(i + 1), style, {0, 520.f - 260 * static_cast<float>(i)},
                               {960, 200});
    fields[i]->SetText(std::string(kFieldTexts[i]));
    fields[i]->node().Hide();
  }
  Animator& animator = root.Add<Animator>(kAnimation);
  UITutorial0& scene = root.Add<UITutorial0>();
  scene._Fade = &root;
  scene._Animator = &animator;
  scene._TextAction01 = fields[0];
  scene._TextAction02 = fields[1];
  scene._TextAction03 = fields[2];
  scene._TextAction04 = fields[3];
  scene._TextAction05 = fields[4];
  animator.onEvent.Connect(scene, [&scene](const ClipEvent& event) { scene.OnAnimationEvent(event); });
}

}  // namespace pellido
