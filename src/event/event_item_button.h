// One tool slot of the event board: its kind, its button on the board screen and the dig pattern it uses.
#pragma once

#include "event/event_surgery_method.h"

namespace pellido {

class UIEventItemButton;

struct EventItemButton {
  int _Index = 0;  // the tool kind; the slot's place in the board's list is what counts
  UIEventItemButton* _Button = nullptr;
  EventSurgeryMethod::DigPattern _SelectTile{};  // filled from the tool's pattern when the board is set up
};

}  // namespace pellido
