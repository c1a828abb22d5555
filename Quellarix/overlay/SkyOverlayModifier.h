#pragma once

#include "Platform/screens/Screen.h"
#include "Quellarix/overlay/OverlayAnchor.h"
#include "Quellarix/overlay/OverlayVisibility.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace quellarix {

class OverlayManager;

// Drives the pinned overlay from a view and a Boolean: attached to a host view, it pins its
// overlay view while the value is true and the host is on screen, and unpins it when the value
// turns false or the host leaves the screen. The initial value alone does nothing until the host
// is shown. It keeps the overlay view. Main thread.
class SkyOverlayModifier : public QObject {
    Q_OBJECT

public:
    SkyOverlayModifier(QWidget* host, bool isEnabled, OverlayAnchor anchor, OverlayVisibility visibility,
                       std::optional<platform::Screen> screen, std::unique_ptr<QWidget> overlayContent,
                       OverlayManager& manager);
    ~SkyOverlayModifier() override;

    bool isEnabled() const { return isEnabled_; }
    // The binding's new value.
    void setEnabled(bool enabled);
    QWidget* overlayContent() const { return content_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enable();
    OverlayManager& manager() const { return manager_; }

    QPointer<QWidget> host_;
    bool isEnabled_;
    OverlayAnchor anchor_;
    OverlayVisibility visibility_;
    std::optional<platform::Screen> screen_;
    std::unique_ptr<QWidget> content_;
    OverlayManager& manager_;
};

}  // namespace quellarix
