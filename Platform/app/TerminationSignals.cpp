#include "Platform/app/TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The write end for the signal handler; a lock-free atomic is safe to read there.
std::atomic<int> g_signalWriteFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    const int fd = g_signalWriteFd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal);
        // Non-blocking: when the pipe is full a signal is already pending, so dropping is fine.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(Fn onSignal) : onSignal_(std::move(onSignal)) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    previousWriteFd_ = g_signalWriteFd.exchange(writeFd_);

    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });

    struct sigaction action{};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGINT, &action, &previousInt_);
}

TerminationSignals::~TerminationSignals() {
    if (readFd_ < 0) return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    g_signalWriteFd.store(previousWriteFd_);
    notifier_.reset();
    ::close(readFd_);
    ::close(writeFd_);
}

void TerminationSignals::drain() {
    unsigned char buffer[64];
    bool received = false;
    for (;;) {
        const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
        if (n > 0) {
            received = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (received && onSignal_) onSignal_();
}

}  // namespace platform
