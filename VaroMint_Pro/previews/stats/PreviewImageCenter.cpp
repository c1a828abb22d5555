#include "VaroMint_Pro/previews/stats/PreviewImageCenter.h"

#include <QVariant>
#include <QWidget>

namespace varomint {

namespace {

constexpr const char* kProperty = "varomintPreviewImageCenter";

}  // namespace

double PreviewImageCenter::of(const QWidget& view) {
    const QVariant guide = view.property(kProperty);
    if (guide.isValid()) return guide.toDouble();
    return view.height() / 2.0;
}

void PreviewImageCenter::set(QWidget& view, double y) { view.setProperty(kProperty, y); }

void PreviewImageCenter::clear(QWidget& view) { view.setProperty(kProperty, QVariant()); }

double PreviewImageCenter::alignedTop(const QWidget& view, double rowGuide) { return rowGuide - of(view); }

}  // namespace varomint
