#pragma once

#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace varomint {

class DockItemAnchorRegistry;

// Keeps a registry's frame for one id equal to a widget's frame in its window: reported once
// when the widget is first laid out and again whenever it or an ancestor inside the window moves
// or it resizes. Owned by the widget; holds the registry weakly, so either may go first. [main]
class DockItemAnchorReporter : public QObject {
    Q_OBJECT

public:
    DockItemAnchorReporter(QWidget* widget, QString id, std::weak_ptr<DockItemAnchorRegistry> registry);

    void report();
    const QString& id() const { return id_; }

private:
    QString id_;
    std::weak_ptr<DockItemAnchorRegistry> registry_;
    bool reportedOnce_ = false;
    FrameCapture* capture_;  // a child of the widget
};

// A reporter when there is a registry to report into; the widget is left alone otherwise.
struct OptionalAnchorReporter {
    static DockItemAnchorReporter* attach(QWidget* widget, const QString& id,
                                          const std::shared_ptr<DockItemAnchorRegistry>& registry);
};

}  // namespace varomint
