#include "VaroMint_Pro/folders/DockItemAnchorReporter.h"

#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"

#include <QWidget>

namespace varomint {

DockItemAnchorReporter::DockItemAnchorReporter(QWidget* widget, QString id,
                                               std::weak_ptr<DockItemAnchorRegistry> registry)
    : QObject(widget),
      id_(std::move(id)),
      registry_(std::move(registry)),
      capture_(new FrameCapture(widget, [this, widget](const QRectF& frame) {
          // A widget not yet shown has not been laid out: its frame is not worth telling.
          if (!reportedOnce_ && !widget->isVisible()) return;
          reportedOnce_ = true;
          if (const std::shared_ptr<DockItemAnchorRegistry> r = registry_.lock()) r->setGlobalFrame(id_, frame);
      })) {}

void DockItemAnchorReporter::report() { capture_->report(); }

DockItemAnchorReporter* OptionalAnchorReporter::attach(QWidget* widget, const QString& id,
                                                       const std::shared_ptr<DockItemAnchorRegistry>& registry) {
    if (!registry || !widget) return nullptr;
    return new DockItemAnchorReporter(widget, id, registry);
}

}  // namespace varomint
