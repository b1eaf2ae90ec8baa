// The outcome of a backend call, and how a failed reply is read as one.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

#include "services/backend/reply.h"

namespace pellido::Quenda::Backend {

BOOST_DEFINE_ENUM_CLASS(BackendCallbackState, None, Success, Fail, Unknown, InitializationError, UserInfoNotFound,
                        DeviceInfoNotFound, TokenNotValid, AlreadyChangedToFederation, CustomLoginRequired,
                        AccountWithdrawn, InternetNotConnected, NotSignedIn, NicknameNotValid, ServerClosed,
                        DeviceTimeManipulated, AppVersionOutdated, ClientRequestFailed, ServerError, TooManyRequest,
                        BadAccessToken, BlockedUser, BlockedDevice, DuplicatedFederationId, ChartNotValid,
                        BadRefreshToken)

using services::Reply;
// The reply is null when there is none, and lasts only for the call.
using StateHandler = std::function<void(BackendCallbackState, const Reply*)>;

// Each call has failures of its own, and falls back on the common ones.
BackendCallbackState ClassifyCommon(const Reply& reply);
BackendCallbackState ClassifyStart(const Reply& reply);
BackendCallbackState ClassifyGuestLogin(const Reply& reply);
BackendCallbackState ClassifyFederatedLogin(const Reply& reply);
BackendCallbackState ClassifyAccountChange(const Reply& reply);

}  // namespace pellido::Quenda::Backend
