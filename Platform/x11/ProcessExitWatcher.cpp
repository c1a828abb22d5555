#include "Platform/x11/ProcessExitWatcher.h"

#include "Platform/exec/ThreadName.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace platform::x11 {

ProcessExitWatcher::ProcessExitWatcher(Cb<qint32> exited) : exited_(std::move(exited)) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { run(); });
}

ProcessExitWatcher::~ProcessExitWatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    for (const auto& [pid, fd] : fds_) ::close(fd);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void ProcessExitWatcher::wake() {
    const uint64_t one = 1;
    if (wakeFd_ >= 0) [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

bool ProcessExitWatcher::watch(qint32 pid) {
    if (pid <= 0) return false;
    {
        std::lock_guard lock(mutex_);
        if (fds_.contains(pid)) return true;
    }
    const int fd = int(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return false;
    {
        std::lock_guard lock(mutex_);
        fds_.emplace(pid, fd);
    }
    wake();
    return true;
}

void ProcessExitWatcher::run() {
    nameCurrentThread(u"process-exits");
    while (true) {
        std::vector<pollfd> polled{{wakeFd_, POLLIN, 0}};
        std::vector<qint32> pids{0};
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            for (const auto& [pid, fd] : fds_) {
                polled.push_back({fd, POLLIN, 0});
                pids.push_back(pid);
            }
        }
        if (::poll(polled.data(), polled.size(), -1) < 0) continue;
        if (polled[0].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
        }
        for (size_t i = 1; i < polled.size(); ++i) {
            if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                fds_.erase(pids[i]);
            }
            ::close(polled[i].fd);
            exited_(pids[i]);
        }
    }
}

}  // namespace platform::x11
