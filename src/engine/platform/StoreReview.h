#pragma once

#include <memory>
#include <string>

/// The store's permission to show its review dialog once.
struct ReviewInfo {
    std::string token;
};

/// A call to the store that ends later.
struct ReviewOperation {
    bool done = false;
    std::string error;  ///< Empty on success.
    ReviewInfo info;    ///< What a successful RequestInfo gives.
};

/// The store's in-app review prompt. This class stands in for one: it agrees at once, shows nothing and counts.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestInfo() { return Success(); }
    virtual std::shared_ptr<const ReviewOperation> Launch(const ReviewInfo& /*info*/) {
        ++_launches;
        return Success();
    }

    int Launches() const { return _launches; }

private:
    static std::shared_ptr<const ReviewOperation> Success() {
        return std::make_shared<ReviewOperation>(ReviewOperation{.done = true});
    }

    int _launches = 0;
};
