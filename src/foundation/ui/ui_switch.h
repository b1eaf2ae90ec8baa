// An on/off switch whose knob slides and whose track changes colour. It is built in its on state.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UISwitch : public Component {
 public:
  static constexpr float kKnobTravel = 20;

  // The node carries the track's Image, in the on colour.
  explicit UISwitch(Node& handle) : _Handle(handle) { Initialize(); }

  Toggle* _Toggle = nullptr;
  Node& _Handle;

  void Initialize();
  void PlayButtonClick(bool isOn) const;
  void OnStateChanged(bool isOn);

  ListenerId AddListener(std::function<void(bool)> action) { return _Toggle->onChanged.Connect(std::move(action)); }
  void RemoveListener(ListenerId listener) { _Toggle->onChanged.Disconnect(listener); }
  void ResetListener();
  void SetListener(std::function<void(bool)> action);
  // A change acts like a tap, click included.
  void SetState(bool isOn) { _Toggle->SetOn(isOn); }

 private:
  Image* _backImage = nullptr;
  Color _greenColor;
};

}  // namespace pellido
