// An early boot sequence kept for reference: an animation types five fields, one of them a count to 100 %, and the
// scene fades out at its end. It plays only if the stage's template list holds it.
#pragma once

#include "story/scenario/ui_scenario.h"

namespace pellido {

class UITutorial0 : public UIScenario {
 public:
  static constexpr float kFirstLineSeconds = 1, kLineSeconds = 3, kCountSeconds = 3, kFadeOutSeconds = 1;
  static constexpr int kCountTo = 100;
  static constexpr std::string_view kCountFormat = "시스템 재부팅 중.\n{0}%";
  static constexpr std::string_view kCountDone = " 완료.";

  Animator* _Animator = nullptr;
  Text* _TextAction01 = nullptr;
  Text* _TextAction02 = nullptr;
  Text* _TextAction03 = nullptr;
  Text* _TextAction04 = nullptr;
  Text* _TextAction05 = nullptr;

  void StartSequence() override;
  void FinishSequence() override;

  void TextAction01() { DoTextAction(*_TextAction01, kFirstLineSeconds, nullptr, nullptr); }
  void TextAction02();
  void TextAction03() { DoTextAction(*_TextAction03, kLineSeconds, nullptr, nullptr); }
  void TextAction04() { DoTextAction(*_TextAction04, kLineSeconds, nullptr, nullptr); }
  void TextAction05() { DoTextAction(*_TextAction05, kLineSeconds, nullptr, nullptr); }

  // The animation's events call the operations of the same names.
  void OnAnimationEvent(const ClipEvent& event);

 private:
  bool isFinishing_ = false;
};

void BuildTutorial0(Node& parent);

}  // namespace pellido
