#include "Platform/process/DetachedProcess.h"

#include "Platform/files/NativePath.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// After fork only async-signal-safe calls: the report of why the start failed, and the end.
[[noreturn]] void failInChild(int reportFd, int error) {
    ssize_t ignored = ::write(reportFd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

}  // namespace

bool startDetachedProcess(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    // Everything the children need is made before the fork: they may not allocate.
    std::vector<QByteArray> native;
    native.reserve(size_t(arguments.size()) + 1);
    native.push_back(nativePath(program));
    for (const QString& argument : arguments) native.push_back(nativePath(argument));
    for (const QByteArray& bytes : native)
        if (bytes.contains('\0')) return false;
    if (!native.front().startsWith('/')) return false;
    std::vector<char*> argv;
    argv.reserve(native.size() + 1);
    for (QByteArray& bytes : native) argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const QByteArray directory = nativePath(workingDirectory);

    // The exec closes the report pipe unwritten; a child that fails writes its errno first.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        // The middle child ends at once, so the program is adopted by init, not left to us.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) failInChild(report[1], errno);
        if (grandchild > 0) ::_exit(0);
        // The program starts as a fresh one would: no signal blocked, and a closed pipe ends it.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (!directory.isEmpty() && ::chdir(directory.constData()) != 0) failInChild(report[1], errno);
        ::execv(argv.front(), argv.data());
        failInChild(report[1], errno);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
