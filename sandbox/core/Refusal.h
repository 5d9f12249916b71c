#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

enum Status {
    kOk = 200,
    kCreated = 201,
    kNoContent = 204,
    kBadRequest = 400,
    kUnauthorized = 401,
    kPaymentRequired = 402,
    kForbidden = 403,
    kNotFound = 404,
    kConflict = 409,
    kPayloadTooLarge = 413,
    kUnprocessable = 422,
    kTooManyRequests = 429,
    kServerError = 500,
    kUnavailable = 503
};

/// Ends a request that cannot be granted. Whatever the request had changed is rolled back.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, Status status = kBadRequest) : runtime_error(reason), status(status) {}

    Status status;
};

inline void Require(bool condition, const std::string& reason, Status status = kBadRequest) {
    if (!condition) throw Refusal(reason, status);
}

}  // namespace sandbox
