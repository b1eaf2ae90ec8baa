// The base of every screen and popup: it fills the canvas, fades in and out, and answers the back key.
// A panel is built hidden. Its constructor lays it out, Initialize wires it up and OnShown fills it.
#pragma once

#include "foundation/engine.h"
#include "foundation/ui/panel_id.h"

namespace pellido {

class UIPanel : public Component {
 public:
  enum class ePanelType { Panel, Popup };

  static constexpr float FadeTime = 0.25f;

  // The start-up scene's panels are never registered and may keep the default id.
  explicit UIPanel(ePanelId id = ePanelId::Loading, ePanelType type = ePanelType::Popup);

  ePanelId _PanelId;
  ePanelType _PanelType;
  bool _IsAwakeActive = false;  // shown from the start
  bool _IsForceActive = false;  // a screen switch leaves it alone unless it is stacked
  bool _IsDeviceBack = true;
  bool _IsActive = false;    // from the end of a fade-in to the end of a fade-out
  bool _IsSequence = false;  // fading

  virtual void AwakePanel();
  virtual void Initialize() {}
  virtual void Terminate() {}
  virtual void OpenPanel();
  virtual void ClosePanel();
  virtual void OpenPanelImmediate();
  virtual void ClosePanelImmediate();
  // True when the press was handled and the stack may have changed.
  virtual bool DeviceBack();

  ePanelId GetId() const { return _PanelId; }
  bool GetForceActive() const { return _IsForceActive; }
  void SetPanel(bool interact, float alpha);
  void ActiveBlockScreen();
  bool IsDeviceBackAble() const;
  void DeviceBackPublic() { DeviceBack(); }

 private:
  void Fade(bool toShown);
  void Settle(bool shown);

  Tween fade_;
};

}  // namespace pellido
