#include "VaroMint_Pro/ui/ScreenLayout.h"

#include "Platform/screens/Screens.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double overlapArea(const QRectF& a, const QRectF& b) {
    const QRectF intersection = a.intersected(b);
    if (intersection.isEmpty()) return 0;
    return intersection.width() * intersection.height();
}

}  // namespace

ScreenLayout::ScreenLayout(platform::Screens& screens) : screens_(screens) {}

QList<platform::Screen> ScreenLayout::screens() const { return screens_.screens(); }

quint32 ScreenLayout::displayID(const platform::Screen& screen) { return screen.displayNumber.value_or(0); }

DisplayKey ScreenLayout::computeDisplayKey(const platform::Screen& screen) const {
    const quint32 display = displayID(screen);
    const quint32 vendor = screens_.vendorNumber(display);
    const quint32 model = screens_.modelNumber(display);
    const quint32 serial = screens_.serialNumber(display);
    const QString prefix = QStringLiteral("%1-%2-").arg(vendor).arg(model);
    const std::optional<QString> uuid = screens_.displayUUID(display);
    const QString serialForm = serial != 0 ? prefix + QString::number(serial) : QString();
    const QString uuidForm = uuid ? prefix + uuid->toUpper() : QString();

    QString identifier;
    if (serial != 0 && !hasDuplicateDisplayIdentity(vendor, model, serial, display)) identifier = serialForm;
    else if (uuid) identifier = uuidForm;
    else identifier = prefix + screen.localizedName;

    // The UUID form names this very display, the serial form every display of its kind, so an
    // entry under the UUID form is the more specific one.
    QStringList forms;
    for (const QString& form : {uuidForm, identifier, serialForm})
        if (!form.isEmpty() && !forms.contains(form)) forms.append(form);
    return DisplayKey(identifier, forms);
}

bool ScreenLayout::hasDuplicateDisplayIdentity(quint32 vendor, quint32 model, quint32 serial,
                                                  quint32 display) const {
    for (const platform::Screen& other : screens_.screens()) {
        const quint32 otherDisplay = displayID(other);
        if (otherDisplay == display) continue;
        if (screens_.vendorNumber(otherDisplay) == vendor && screens_.modelNumber(otherDisplay) == model &&
            screens_.serialNumber(otherDisplay) == serial)
            return true;
    }
    return false;
}

std::optional<platform::Screen> ScreenLayout::mainDisplayScreen() const {
    const QList<platform::Screen> all = screens_.screens();
    const quint32 main = screens_.mainDisplayID();
    for (const platform::Screen& s : all)
        if (displayID(s) == main) return s;
    for (const platform::Screen& s : all)
        if (s.frame.topLeft() == QPointF(0, 0)) return s;
    if (auto key = screens_.mainScreen()) return key;
    if (!all.isEmpty()) return all.first();
    return std::nullopt;
}

std::optional<platform::Screen> ScreenLayout::screenContainingPoint(QPointF point) const {
    for (const platform::Screen& s : screens_.screens()) {
        const QRectF& f = s.frame;
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return s;
    }
    return std::nullopt;
}

QRectF ScreenLayout::frameBelowMenuBar(const platform::Screen& screen) {
    const QRectF& f = screen.frame;
    const QRectF& v = screen.visibleFrame;
    const double height = std::max(0.0, std::min(f.y() + f.height(), v.y() + v.height()) - f.y());
    return {f.x(), f.y(), f.width(), height};
}

QRectF ScreenLayout::displayBounds(const platform::Screen& screen) const {
    return screens_.displayBounds(displayID(screen));
}

std::optional<platform::Screen> ScreenLayout::screenWithLargestOverlap(const QList<platform::Screen>& screens,
                                                                          const QRectF& rect) const {
    std::optional<platform::Screen> best;
    double bestArea = 0;
    for (const platform::Screen& s : screens) {
        const double area = overlapArea(displayBounds(s), rect);
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    return best;
}

QString ScreenLayout::describeNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 15);
}

QString ScreenLayout::describe(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(describeNumber(r.x()), describeNumber(r.y()), describeNumber(r.width()), describeNumber(r.height()));
}

QString ScreenLayout::describe(QPointF p) {
    return QStringLiteral("(%1, %2)").arg(describeNumber(p.x()), describeNumber(p.y()));
}

QString ScreenLayout::describe(QSizeF s) {
    return QStringLiteral("(%1, %2)").arg(describeNumber(s.width()), describeNumber(s.height()));
}

QString ScreenLayout::logDescription(const platform::Screen& screen) const {
    return QStringLiteral("%1#%2 frame=%3 visible=%4 cg=%5")
        .arg(screen.localizedName)
        .arg(displayID(screen))
        .arg(describe(screen.frame), describe(screen.visibleFrame), describe(displayBounds(screen)));
}

QString ScreenLayout::overlapSummary(const QRectF& rect) const {
    QStringList parts;
    for (const platform::Screen& s : screens_.screens()) {
        const QRectF bounds = displayBounds(s);
        parts << QStringLiteral("%1#%2=%3:area=%4")
                     .arg(s.localizedName)
                     .arg(displayID(s))
                     .arg(describe(bounds), describeNumber(overlapArea(bounds, rect)));
    }
    return parts.join(QStringLiteral(" | "));
}

}  // namespace varomint
