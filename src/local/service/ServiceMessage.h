#pragma once

#include <stdexcept>
#include <string>

/// A request to the local service, however it travelled.
struct ServiceRequest {
    std::string method;
    std::string path;
    std::string body;  ///< A URL-encoded form.
};

/// An HTTP status with a JSON body.
struct ServiceReply {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kWrongMethod = 405;
    static constexpr int kTooLarge = 413;
    static constexpr int kUnavailable = 503;
    static constexpr int kStoreFull = 507;

    int status = kOk;
    std::string body;
};

/// Thrown while a request is being checked, which is always before anything is changed.
class RequestRefused : public std::runtime_error {
public:
    RequestRefused(int status, const std::string& reason) : std::runtime_error(reason), _status(status) {}

    int Status() const { return _status; }

private:
    int _status;
};
