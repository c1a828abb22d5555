#include "Platform/app/LocalSocketSingleInstance.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::LocalSocketSingleInstance;
using platform::SingleInstance;

constexpr auto kPatience = 10s;  // real time a local answer may take on a busy machine

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("fixture missing");
}

// Lets the channel, which answers on this thread, run until `done` holds or `patience` passes.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience) {
    const QDeadlineTimer deadline(patience);
    while (true) {
        QCoreApplication::processEvents();
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        ::poll(nullptr, 0, 1);
    }
}

// A client end of the channel. It never blocks, since the channel runs on the same thread.
class Peer {
public:
    explicit Peer(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), std::min(sizeof address.sun_path - 1, size_t(native.size())));
        // A full backlog refuses at once; the channel accepts while we wait, then we try again.
        if (fd_ < 0) return;
        pumpUntil([&] {
            if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EISCONN)
                return connected_ = true;
            return errno != EAGAIN && errno != EINPROGRESS && errno != EALREADY;
        });
    }
    ~Peer() {
        if (fd_ >= 0) ::close(fd_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool connected() const { return connected_; }
    void send(const QByteArray& bytes) const { (void)::send(fd_, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }

    // What the channel sent until it closed the connection; nothing when it kept it open.
    std::optional<std::string> reply(std::chrono::milliseconds patience = kPatience) {
        QByteArray received;
        const bool closed = pumpUntil(
            [&] {
                char buffer[512];
                const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
                if (n > 0) received.append(buffer, n);
                return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            },
            patience);
        if (!closed) return std::nullopt;
        return received.toStdString();
    }
    std::optional<std::string> ask(const QByteArray& message) {
        send(message);
        return reply();
    }
    // Whether the connection is still open after the channel has had `patience` to close it.
    bool isOpen(std::chrono::milliseconds patience = 50ms) { return !reply(patience).has_value(); }

private:
    int fd_;
    bool connected_ = false;
};

int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// Raises this process's descriptor limit for the length of a test that holds many connections.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t wanted) {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit raised = before_;
        raised.rlim_cur = std::max(before_.rlim_cur, std::min(wanted, before_.rlim_max));
        ok_ = raised.rlim_cur >= wanted && ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &before_); }
    bool ok() const { return ok_; }

private:
    rlimit before_{};
    bool ok_ = false;
};

class Channel : public ::testing::Test {
protected:
    // The running instance: it claims the channel and counts what reaches it.
    struct Running {
        Running(const QString& folder, platform::Queue& queue)
            : instance(folder, queue, LocalSocketSingleInstance::Timeouts{1000ms, 1000ms, 1000ms, 5000ms}) {
            EXPECT_EQ(instance.claim(QStringLiteral("com.example.app"), SingleInstance::Mode::handOver).outcome,
                      SingleInstance::Outcome::primary);
            path = instance.socketPath(QStringLiteral("com.example.app"));
            reopen = instance.onReopen([this](std::optional<qint64> pid) { reopens.push_back(pid); });
            replace = instance.onReplaceRequest([this] { ++replaces; });
        }
        LocalSocketSingleInstance instance;
        QString path;
        std::vector<std::optional<qint64>> reopens;
        int replaces = 0;
        platform::Subscription reopen;
        platform::Subscription replace;
    };

    std::unique_ptr<Running> run() { return std::make_unique<Running>(folder.path() + "/channel", sim.exec().main()); }

    platform::test::SimScope sim;
    QTemporaryDir folder;
};

TEST_F(Channel, RequestsAreMatchedExactlyAndAnythingElseIsRefused) {
    const QByteArray unknown("error: unknown message\n");
    struct Case {
        const char* name;
        QByteArray message;
        QByteArray answer;
        std::vector<std::optional<qint64>> reopens;
        int replaces = 0;
    };
    const Case cases[] = {
        {"reopen with the sender's pid", "reopen 4242\n", "ok\n", {4242}},
        {"reopen alone", "reopen\n", "ok\n", {std::nullopt}},
        {"replace", "replace 4242\n", "ok\n", {}, 1},
        {"replace alone", "replace\n", "ok\n", {}, 1},
        {"a word that begins with replace", fixture("instance-message-replace-prefix.txt"), unknown},
        {"an empty line", fixture("instance-message-empty-line.txt"), "error: empty message\n"},
        {"a verb and more", "reopen 42 now\n", unknown},
        {"two spaces", "reopen  42\n", unknown},
        {"a negative pid", "reopen -1\n", unknown},
        {"pid zero", "replace 0\n", unknown},
        {"not a number", "reopen me\n", unknown},
        {"another case", "Reopen\n", unknown},
        {"a carriage return", "reopen\r\n", unknown},
        {"a leading space", " replace\n", unknown},
        {"too long a line", QByteArray(300, 'r') + '\n', "error: message too long\n"},
        {"too long without a line feed", QByteArray(300, 'r'), "error: message too long\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = run();
        Peer peer(running->path);
        ASSERT_TRUE(peer.connected());
        EXPECT_EQ(peer.ask(c.message), std::optional(c.answer.toStdString()));
        EXPECT_EQ(running->reopens, c.reopens);
        EXPECT_EQ(running->replaces, c.replaces);
        if (c.replaces > 0) {
            EXPECT_FALSE(QFile::exists(running->path)) << "a replaced instance lets the channel go";
            continue;
        }
        // Whatever came, the channel stays and answers the next start.
        Peer next(running->path);
        EXPECT_EQ(next.ask("reopen 7\n"), std::optional<std::string>("ok\n"));
        EXPECT_EQ(running->reopens.back(), std::optional<qint64>(7));
    }
}

TEST_F(Channel, AConnectionThatSendsNoWholeRequestInFiveSecondsIsClosed) {
    auto running = run();
    Peer silent(running->path);
    Peer halfWritten(running->path);
    ASSERT_TRUE(silent.connected() && halfWritten.connected());
    halfWritten.send("reop");
    EXPECT_TRUE(silent.isOpen());

    sim.exec().advance(4999ms);
    EXPECT_TRUE(silent.isOpen());
    EXPECT_TRUE(halfWritten.isOpen());
    sim.exec().advance(1ms);
    EXPECT_EQ(silent.reply(), std::optional<std::string>(""));
    EXPECT_EQ(halfWritten.reply(), std::optional<std::string>(""));
    EXPECT_TRUE(running->reopens.empty());

    // An answered request leaves no timer behind.
    Peer prompt(running->path);
    EXPECT_EQ(prompt.ask("reopen\n"), std::optional<std::string>("ok\n"));
    sim.expectIdle();
}

TEST_F(Channel, KeepsAnsweringWhileAThousandHalfWrittenConnectionsAreHeld) {
    constexpr int kHeld = 1000;
    const DescriptorLimit limit(3 * kHeld);
    if (!limit.ok()) GTEST_SKIP() << "this process may not open " << 3 * kHeld << " descriptors";
    auto running = run();
    const int before = openDescriptors();

    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < kHeld; ++i) {
        held.push_back(std::make_unique<Peer>(running->path));
        ASSERT_TRUE(held.back()->connected()) << "connection " << i;
        held.back()->send("replace 12");
    }
    Peer next(running->path);
    EXPECT_EQ(next.ask("reopen 7\n"), std::optional<std::string>("ok\n"));
    EXPECT_EQ(running->reopens, (std::vector<std::optional<qint64>>{7}));
    EXPECT_EQ(running->replaces, 0);
    // The channel's own ends of the held connections do not pile up.
    EXPECT_LT(openDescriptors() - before, kHeld + 2 * LocalSocketSingleInstance::kMaximumWaiting);

    sim.exec().advance(5s);
    int open = 0;
    for (const auto& peer : held) open += peer->isOpen(0ms) ? 1 : 0;
    EXPECT_EQ(open, 0);
}

}  // namespace
