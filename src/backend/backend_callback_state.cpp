/*
 * Sorts the backend's replies into the states that the game acts on, with one classifier for each
 * kind of call. Each tries the rules of its own call first and then falls back on ClassifyCommon,
 * so the order of the tests decides when a reply fits several. Rules match by status code and by
 * fragments of the error code and message, and these are case-sensitive. A reply that no rule
 * knows ends as Unknown.
 */
#include "backend/backend_callback_state.h"

namespace pellido::Quenda::Backend {
namespace {

using Kind = Reply::Kind;

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The two texts that every specific rule needs before it can match.
bool HasCodes(const Reply& reply) { return !reply.statusCode.empty() && !reply.errorCode.empty(); }

// The status has to be equal, while the error code needs only to contain the given part.
bool Is(const Reply& reply, std::string_view status, std::string_view errorPart) {
  return reply.statusCode == status && Has(reply.errorCode, errorPart);
}

// An empty result means that no rule for a 403 matched and the caller should go on with its other
// rules.
std::optional<BackendCallbackState> ClassifyForbidden(const Reply& reply, bool withActiveUserLimit) {
  if (reply.statusCode != "403" || reply.message.empty()) return std::nullopt;
  const std::string& message = reply.message;
  const bool forbidden = Has(reply.errorCode, "ForbiddenException");
  // The device is tested before the user, so a ForbiddenException whose message names both is
  // reported as a blocked device.
  if (forbidden && Has(message, "blocked") && Has(message, "device")) return BackendCallbackState::BlockedDevice;
  // Guest login alone asks for this rule. For a federated login the same reply passes on to the
  // rules after it.
  if (withActiveUserLimit && forbidden && Has(message, "Active") && Has(message, "User") && Has(message, "exceed"))
    return BackendCallbackState::Fail;
  // Here "Forbidden" is sought in the message, so the rule does not depend on the error code.
  if (Has(message, "Forbidden") && Has(message, "blocked") && Has(message, "user"))
    return BackendCallbackState::BlockedUser;
  return std::nullopt;
}

}  // namespace

BackendCallbackState ClassifyCommon(const Reply& reply) {
  // The reply's kind settles the matter before its texts are read, so a maintenance reply gives
  // ServerClosed whatever its status code says.
  switch (reply.kind) {
    case Kind::ClientRequestFail: return BackendCallbackState::ClientRequestFailed;
    case Kind::ServerError: return BackendCallbackState::ServerError;
    case Kind::Maintenance: return BackendCallbackState::ServerClosed;
    case Kind::TooManyRequest: return BackendCallbackState::TooManyRequest;
    case Kind::BadAccessToken: return BackendCallbackState::BadAccessToken;
    default: break;
  }
  if (reply.statusCode.empty()) return BackendCallbackState::Unknown;
  if (reply.statusCode == "401" && !reply.errorCode.empty() && !reply.message.empty() &&
      Has(reply.errorCode, "BadUnauthorizedException") && Has(reply.message, "bad") &&
      Has(reply.message, "client_date"))
    return BackendCallbackState::DeviceTimeManipulated;
  return BackendCallbackState::Unknown;
}

BackendCallbackState ClassifyStart(const Reply& reply) {
  if (HasCodes(reply) && (Is(reply, "400", "InitializeFail") || Is(reply, "404", "NotFoundException")))
    return BackendCallbackState::InitializationError;
  return ClassifyCommon(reply);
}

BackendCallbackState ClassifyGuestLogin(const Reply& reply) {
  if (reply.kind == Kind::DeviceBlock) return BackendCallbackState::BlockedDevice;
  if (HasCodes(reply)) {
    if (Is(reply, "400", "UndefinedParameterException")) return BackendCallbackState::DeviceInfoNotFound;
    if (Is(reply, "401", "BadUnauthorizedException")) return BackendCallbackState::UserInfoNotFound;
    if (const auto forbidden = ClassifyForbidden(reply, true)) return *forbidden;
  }
  return ClassifyCommon(reply);
}

BackendCallbackState ClassifyFederatedLogin(const Reply& reply) {
  if (reply.kind == Kind::DeviceBlock) return BackendCallbackState::BlockedDevice;
  // No HasCodes test is needed, since Is already fails on an empty status or error code.
  if (Is(reply, "400", "UndefinedParameterException")) return BackendCallbackState::DeviceInfoNotFound;
  if (reply.statusCode == "401" && Has(reply.message, "bad") && Has(reply.message, "refreshToken"))
    return BackendCallbackState::BadRefreshToken;
  if (const auto forbidden = ClassifyForbidden(reply, false)) return *forbidden;
  // A 410 means a withdrawn account if the message mentions the user, and a stale refresh token
  // otherwise. With an empty message it goes to the common rules.
  if (Is(reply, "410", "GoneResourceException") && !reply.message.empty())
    return Has(reply.message, "user") ? BackendCallbackState::AccountWithdrawn : BackendCallbackState::BadRefreshToken;
  return ClassifyCommon(reply);
}

BackendCallbackState ClassifyAccountChange(const Reply& reply) {
  if (HasCodes(reply)) {
    if (Is(reply, "400", "BadParameterException")) return BackendCallbackState::AlreadyChangedToFederation;
    if (Is(reply, "400", "UndefinedParameterException") && Has(reply.message, "undefined")) {
      // The longer name has to be tested first, because "federation_access_token" contains
      // "access_token" and would otherwise be reported as CustomLoginRequired. A message with
      // neither falls through to the rules below.
      if (Has(reply.message, "federation_access_token")) return BackendCallbackState::TokenNotValid;
      if (Has(reply.message, "access_token")) return BackendCallbackState::CustomLoginRequired;
    }
    if (Is(reply, "409", "DuplicatedParameterException")) return BackendCallbackState::DuplicatedFederationId;
  }
  return ClassifyCommon(reply);
}

}  // namespace pellido::Quenda::Backend
