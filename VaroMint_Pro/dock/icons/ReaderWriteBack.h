#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace varomint {

// The write-back rule of the tile state readers: the first value is written, later ones only
// when they differ from the last written, so the owner's cell never sees a write of an equal
// value.
template <typename T>
class ReaderWriteBack {
public:
    using Sink = std::function<void(const T&)>;

    explicit ReaderWriteBack(Sink sink) : sink_(std::move(sink)) {}

    void offer(T value) {
        if (written_ && *written_ == value) return;
        written_ = std::move(value);
        if (sink_) sink_(*written_);
    }
    const std::optional<T>& lastWritten() const { return written_; }

private:
    Sink sink_;
    std::optional<T> written_;
};

}  // namespace varomint
