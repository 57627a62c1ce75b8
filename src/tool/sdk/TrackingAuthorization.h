#pragma once

#include <QString>

#include <functional>

// The tracking-permission service with the advertising and vendor identifiers.
class TrackingAuthorization
{
public:
    virtual ~TrackingAuthorization() = default;
    // Empty when the device gives none.
    virtual QString vendorIdentifier() const = 0;
    // The all-zero identifier while tracking is not authorised.
    virtual QString advertisingIdentifier() const = 0;
    virtual void requestTrackingAuthorization(std::function<void(int status)> done) = 0;
};
