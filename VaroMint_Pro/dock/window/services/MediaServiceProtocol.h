#pragma once

namespace varomint {

// The now-playing service as the dock windows hand it on.
class MediaServiceProtocol {
public:
    virtual ~MediaServiceProtocol() = default;
    // Starts the now-playing bridge once.
    virtual void activate() = 0;
};

}  // namespace varomint
