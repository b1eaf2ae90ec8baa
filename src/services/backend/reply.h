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
  std::string json;    // the body: "{}" when there is nothing to say
  std::string inDate;  // the id of an inserted row

  static Reply Success(std::string json = "{}", std::string status = "200") {
    return {true, std::move(status), "", "Success", Kind::Other, std::move(json)};
  }
  static Reply Failure(std::string status, std::string error, std::string message, Kind kind = Kind::Other) {
    return {false, std::move(status), std::move(error), std::move(message), kind, "{}"};
  }

  bool IsClientRequestFailError() const { return kind == Kind::ClientRequestFail; }
  bool IsServerError() const { return kind == Kind::ServerError; }
  bool IsMaintenanceError() const { return kind == Kind::Maintenance; }
  bool IsTooManyRequestError() const { return kind == Kind::TooManyRequest; }
  bool IsBadAccessTokenError() const { return kind == Kind::BadAccessToken; }
  bool IsDeviceBlockError() const { return kind == Kind::DeviceBlock; }

  std::string ToString() const {
    return "statusCode : " + statusCode + ", errorCode : " + errorCode + ", message : " + message;
  }
};

}  // namespace services
