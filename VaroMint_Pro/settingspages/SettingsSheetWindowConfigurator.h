#pragma once

#include <QSizeF>
#include <QWidget>

namespace varomint {

// An invisible widget placed in a sheet's content: once the sheet is on screen it makes the
// sheet's window resizable and no smaller than `minSize`, growing a smaller content area to it.
// The change waits for the next turn of the main queue, never inside a layout pass. [main]
class SettingsSheetWindowConfigurator : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSheetWindowConfigurator(QSizeF minSize, QWidget* parent = nullptr);

    QSizeF minSize() const { return minSize_; }
    // The content size a window of `current` content takes: each side at least the minimum.
    static QSize fittedContentSize(QSize current, QSizeF minSize);
    // The steps themselves, on `window` (nothing without one).
    static void configure(QWidget* window, QSizeF minSize);

protected:
    bool event(QEvent* event) override;

private:
    void schedule();

    QSizeF minSize_;
};

}  // namespace varomint
