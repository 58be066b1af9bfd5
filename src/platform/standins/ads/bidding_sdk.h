#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The header-bidding partner's SDK, whose bids are handed on to the mediation SDK. Answers come on a later frame.
class IBiddingSdk {
public:
    struct Options {
        std::string appId;
        bool isTesting = false;
        bool isLogging = false;
        bool usesGeolocation = false;
        bool hasCustomMraidPolicy = false;
        bool isMediated = false;
        std::vector<std::string> mraidVersions;
    };
    struct Request {
        std::string slot;
        int width = 0, height = 0;
        bool isVideo = false;
    };
    struct Answer {
        bool isSuccess = false;
        /// The bid, or the error.
        std::string content;
    };
    /// Never 0.
    using RequestId = int;

    virtual ~IBiddingSdk() = default;
    virtual void Start(const Options& options) = 0;
    virtual RequestId RequestBid(const Request& request, std::function<void(const Answer&)> onAnswer) = 0;
    /// The request is not answered any more.
    virtual void DestroyRequest(RequestId request) = 0;
};

}  // namespace platform
