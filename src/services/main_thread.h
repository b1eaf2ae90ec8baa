// How the local clients answer "later, on the main thread": at the start of the next frame's animation phase,
// whatever the time scale, so a frozen run still hears its advert end.
#pragma once

#include <functional>

namespace services {

// Runs in a later frame, in the order posted.
void PostToMainThread(std::function<void()> action);
// Runs once a frame until `tick` returns false.
void EveryFrame(std::function<bool()> tick);

}  // namespace services
