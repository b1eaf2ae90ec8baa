// Attribution: milestones, each known to the service by a six-character event token, and advert revenue.
#pragma once

#include <string>

namespace services {

struct AdRevenue {
  std::string source;  // how the attribution service names the mediation
  double revenue = 0;
  std::string currency;
  std::string network, adUnit, placement;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
