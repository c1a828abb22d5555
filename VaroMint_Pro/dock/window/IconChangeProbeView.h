#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// Shows one well-known system icon and, after each draw and each change of its appearance,
// compares a hash of its drawn pixels with the last one: a change calls onIconChanged. The first
// check only records the baseline. Checks run on the main queue after the draw that asked for
// them; the capture a check renders asks for no further check. [main]
class IconChangeProbeView : public QWidget {
    Q_OBJECT

public:
    // `icon` gives the icon as the system draws it now.
    explicit IconChangeProbeView(std::function<QImage()> icon, QWidget* parent = nullptr);

    std::function<void()> onIconChanged;

    void scheduleCheck();
    void checkForIconChange();
    std::optional<size_t> lastHash() const { return lastHash_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<QImage()> icon_;
    std::optional<size_t> lastHash_;
    bool capturing_ = false;
};

}  // namespace varomint
