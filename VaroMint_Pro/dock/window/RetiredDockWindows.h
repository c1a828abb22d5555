#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace platform {
class Queue;
}

namespace varomint {

// Dock windows taken down, kept one more turn of the main queue: the event or notification that
// closed them may still be running inside one of their views. Whatever is still kept goes with
// this object, which the application destroys before the services those views reach; a window
// kept by the queue's own pending work alone would outlive them.
class RetiredDockWindows {
public:
    explicit RetiredDockWindows(platform::Queue& main);
    ~RetiredDockWindows();
    RetiredDockWindows(const RetiredDockWindows&) = delete;
    RetiredDockWindows& operator=(const RetiredDockWindows&) = delete;

    // Holds `windows` (whatever owns the closed windows) until the main queue's next turn.
    void keepForATurn(std::shared_ptr<void> windows);

    std::size_t kept() const { return kept_.size(); }

private:
    platform::Queue& main_;
    std::map<std::uint64_t, std::shared_ptr<void>> kept_;
    std::uint64_t nextId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
