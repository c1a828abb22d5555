#pragma once

#include <QString>

namespace varomint {

// The now-playing service as the dock windows hand it on.
class MediaServiceProtocol {
public:
    virtual ~MediaServiceProtocol() = default;
    // Starts the now-playing bridge once.
    virtual void activate() = 0;
    // Brings the application's media playback to the front: toggles its play-pause twice,
    // 0.1 s apart, when it can be told to; otherwise does nothing. Errors are ignored.
    virtual void focusMediaPlayback(const QString& bundleIdentifier) = 0;
};

}  // namespace varomint
