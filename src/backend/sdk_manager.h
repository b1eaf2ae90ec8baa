// The hub through which the game reports what the player does, and asks for a rewarded advert.
#pragma once

#include "backend/ga_event_id.h"
#include "foundation/singleton.h"

namespace pellido {

enum class eItem;

// The family under which analytics files a reason for a credit or a spend.
eGAEventType EventTypeOf(eGAEventId reason);

class SDKManager : public SingletonPersistent<SDKManager> {
 public:
  void StartAnalytics();

  // A design event such as "Floor:Start:3". App analytics gets a copy, with underscores for the colons.
  void SendEvent(const std::string& evnt);
  void SendEvent(const std::string& evnt, float param);
  // A resource event: a credit when the amount is positive, a spend when it is negative.
  void SendEvent(eItem item, int amount, eGAEventId evnt);

  // `success` follows a completed view and `fail` means that there was no advert; one that is closed early or does not
  // show calls neither. `ended` runs once in every case, after them. Any of the three may be empty, and all outlive a
  // restart: wrap them in IfAlive.
  void ShowVideo(Action success, Action fail, Action ended = nullptr);

 private:
  void OnCreated() override;
};

}  // namespace pellido
