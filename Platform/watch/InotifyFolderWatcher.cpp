#include "Platform/watch/InotifyFolderWatcher.h"

#include "Platform/exec/Queue.h"
#include "Platform/files/NativePath.h"
#include "Platform/watch/LatencyGate.h"

#include <QSocketNotifier>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <unordered_map>

namespace platform {

namespace {

// Entries added, removed or renamed and the folder's own changes; writes inside its files are deeper.
constexpr uint32_t kNodeMask = IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF |
                               IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kTreeMask = IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF |
                               IN_CLOSE_WRITE | IN_ONLYDIR;

// One inotify descriptor and what reads it. Lives on the main thread.
class Watch {
public:
    Watch(int fd, Queue& main, std::optional<Duration> latency, Fn onEvent)
        : fd_(fd), onEvent_(std::move(onEvent)) {
        if (latency) gate_.emplace(main, *latency, [this] { onEvent_(); });
    }
    ~Watch() {
        if (notifier_) {
            notifier_->setEnabled(false);
            notifier_.release()->deleteLater();  // may be destroyed from inside its own signal
        }
        ::close(fd_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool add(const QByteArray& path, uint32_t mask) {
        const int wd = inotify_add_watch(fd_, path.constData(), mask);
        if (wd < 0) return false;
        folders_[wd] = path;
        return true;
    }

    // Every folder below `root`, hidden ones too, by the bytes of their names. A link to a folder
    // is watched where it stands but not walked into, so no loop of links is followed.
    void addTree(const QByteArray& root) {
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(root.constData()), ::closedir);
        if (!folder) return;
        while (const dirent* entry = ::readdir(folder.get())) {
            if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0) continue;
            const QByteArray child = root + '/' + entry->d_name;
            unsigned char type = entry->d_type;
            struct stat st {};
            if (type == DT_UNKNOWN && ::lstat(child.constData(), &st) == 0)
                type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
            if (type == DT_DIR) {
                add(child, kTreeMask);
                addTree(child);
            } else if (type == DT_LNK && ::stat(child.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
                add(child, kTreeMask);
            }
        }
    }

    void listen(Cb<> onReadable) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                         [onReadable = std::move(onReadable)] { onReadable(); });
    }

    // Drains the descriptor; returns whether anything was reported.
    bool drain(bool tree) {
        alignas(inotify_event) char buffer[16 * 1024];
        bool any = false;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event)) + event->len;
                if (event->mask & IN_IGNORED) {
                    folders_.erase(event->wd);
                    continue;
                }
                any = true;
                if (tree && (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len) {
                    const auto folder = folders_.find(event->wd);
                    if (folder == folders_.end()) continue;
                    const QByteArray child = folder->second + '/' + QByteArray(event->name);
                    if (add(child, kTreeMask)) addTree(child);
                }
            }
        }
        return any;
    }

    void report() {
        if (gate_) gate_->change();
        else onEvent_();
    }

private:
    int fd_;
    Fn onEvent_;
    std::optional<LatencyGate> gate_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unordered_map<int, QByteArray> folders_;
};

}  // namespace

InotifyFolderWatcher::InotifyFolderWatcher(Queue& main) : main_(main) {}

std::optional<Subscription> InotifyFolderWatcher::watchNode(const QString& path, Fn onEvent) {
    return start(path, std::nullopt, std::move(onEvent));
}

std::optional<Subscription> InotifyFolderWatcher::watchTree(const QString& path, Duration latency, Fn onEvent) {
    return start(path, latency, std::move(onEvent));
}

std::optional<Subscription> InotifyFolderWatcher::start(const QString& path, std::optional<Duration> latency,
                                                         Fn onEvent) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const bool tree = latency.has_value();
    auto watch = std::make_shared<Watch>(fd, main_, latency, std::move(onEvent));
    const QByteArray root = nativePath(path);
    if (!watch->add(root, tree ? kTreeMask : kNodeMask)) return std::nullopt;
    if (tree) watch->addTree(root);

    auto token = std::make_shared<Subscription::Token>();
    Queue& main = main_;
    // The notifier belongs to the main thread, so it is made and dropped there.
    auto listen = [&main, weak = std::weak_ptr<Watch>(watch), token, tree] {
        auto w = weak.lock();
        if (!w) return;
        w->listen([&main, weak, token, tree] {
            auto readable = weak.lock();
            if (!readable || !readable->drain(tree)) return;
            main.post([weak, token] {
                if (!token->isActive()) return;
                if (auto drained = weak.lock()) drained->report();
            });
        });
    };
    if (main.isCurrent()) listen();
    else main.post(std::move(listen));
    return Subscription(token, [&main, watch = std::move(watch)]() mutable {
        main.post([watch = std::move(watch)] {});
    });
}

}  // namespace platform
