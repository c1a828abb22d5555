#pragma once

#include <QUrl>

#include <optional>
#include <utility>

namespace varomint {

// The file URL a drag of the dock's own file cells carries, set when that drag starts and taken
// by the next drop on a dock tile. One per dock window. [main]
class PendingDraggedFile {
public:
    void set(const QUrl& url) { url_ = url; }
    // The pending URL, cleared.
    std::optional<QUrl> take() { return std::exchange(url_, std::nullopt); }
    const std::optional<QUrl>& url() const { return url_; }

private:
    std::optional<QUrl> url_;
};

}  // namespace varomint
