// What the game backend answers to any request.
#pragma once

#include <string>

namespace services {

struct Reply {
  // Failures that the client recognises by itself, whatever the request was.
  enum class Kind { Other, ClientRequestFail, ServerError, Maintenance, TooManyRequest, BadAccessToken, DeviceBlock };

  bool isSuccess = false;
  std::string statusCode, errorCode, message;
  Kind kind = Kind::Other;
  std::string json;
  std::string inDate;  // the id of an inserted row

  static Reply Success(std::string json = {}) { return {true, "200", "", "Success", Kind::Other, std::move(json)}; }
  static Reply Failure(std::string status, std::string error, std::string message, Kind kind = Kind::Other) {
    return {false, std::move(status), std::move(error), std::move(message), kind};
  }

  std::string ToString() const {
    return "statusCode : " + statusCode + ", errorCode : " + errorCode + ", message : " + message;
  }
};

}  // namespace services
