#pragma once

#include <QObject>

#include <memory>

namespace quellarix {

class WindowTracker;

// The library's public face: the one window tracker of the process and the library-wide
// configuration. Main thread.
class Quellarix : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool headless READ headless WRITE setHeadless NOTIFY headlessChanged)

public:
    // Made on first use, on the main thread, on the platform current then.
    static Quellarix& shared();
    // Drops the shared instance, so the next shared() builds one on the platform then current.
    // For tests, whose simulated platforms come and go.
    static void resetSharedForTesting();

    ~Quellarix() override;

    WindowTracker& tracker() const { return *tracker_; }

    bool headless() const { return headless_; }
    // Every set also writes the process-wide headless flag and the tracker's, screenshot
    // service included.
    void setHeadless(bool headless);

    // Marks the process's windows as changed for the facade's observers.
    void invalidateWindows(qint32 pid);

signals:
    void headlessChanged(bool headless);

private:
    Quellarix();

    const std::shared_ptr<WindowTracker> tracker_;
    bool headless_ = false;
};

}  // namespace quellarix
