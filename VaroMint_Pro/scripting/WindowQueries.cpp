#include "VaroMint_Pro/scripting/WindowQueries.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NameCollation.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/screens/Screens.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"
#include "VaroMint_Pro/scripting/ScriptText.h"
#include "VaroMint_Pro/ui/ScreenLayout.h"

#include <QBuffer>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace varomint {

namespace {

using quellarix::CapturedWindow;

// The window's position and size as accessibility reports them (top-left origin), when both
// can be read and describe a window: finite and not empty.
std::optional<QRectF> liveAccessibilityFrame(const CapturedWindow& window) {
    const quellarix::AXRead<QPointF> position = quellarix::position(window.axElement);
    if (!position || !*position) return std::nullopt;
    const quellarix::AXRead<QSizeF> size = quellarix::size(window.axElement);
    if (!size || !*size) return std::nullopt;
    const QPointF origin = **position;
    const QSizeF extent = **size;
    // A position that is not a number would reach the answer as null coordinates.
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y())) return std::nullopt;
    if (!std::isfinite(extent.width()) || !std::isfinite(extent.height())) return std::nullopt;
    if (extent.width() <= 0 || extent.height() <= 0) return std::nullopt;
    return QRectF(origin, extent);
}

ScreenLayout screenLayout() { return ScreenLayout(platform::Platform::current().screens()); }

// JSON numbers hold 64-bit signed integers exactly; a larger id keeps its magnitude.
QJsonValue jsonNumber(quint64 value) {
    if (value <= quint64(std::numeric_limits<qint64>::max())) return qint64(value);
    return double(value);
}

QString isoDate(const QDateTime& date) { return date.toUTC().toString(Qt::ISODate); }

// The cached image as standard Base64 PNG; none when there is no image or it cannot be encoded.
std::optional<QString> previewImageBase64(const CapturedWindow& window) {
    if (!window.cachedPreview || window.cachedPreview->isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !window.cachedPreview->save(&buffer, "PNG") || png.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(png.toBase64());
}

QString ownerName(const CapturedWindow& window) {
    const platform::RunningApplicationRef owner = window.ownerApplication();
    return owner ? applicationName(*owner) : QString();
}

// Reads a window id: ASCII digits, optionally after one "+"; "-" only before a value of zero.
std::optional<quint32> parseWindowID(const QString& text) {
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(u'+')) digits = digits.mid(1);
    else if (digits.startsWith(u'-')) {
        negative = true;
        digits = digits.mid(1);
    }
    if (digits.isEmpty()) return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<quint32>::max()) return std::nullopt;
    }
    if (negative && value != 0) return std::nullopt;
    return quint32(value);
}

QList<CapturedWindow> windowsOf(quellarix::Quellarix& facade, const platform::RunningApplication& application) {
    return facade.appWindowState(application)->windows();
}

}  // namespace

QJsonObject windowRecord(const quellarix::Quellarix& facade, const CapturedWindow& window, bool includePreview) {
    const QRectF frame = windowDesktopFrame(window);
    const std::optional<platform::Screen> screen = screenForWindow(window);
    QJsonArray spaces;
    for (const quint64 space : facade.spacesForWindow(window)) spaces.append(jsonNumber(space));

    QJsonObject record{
        {QStringLiteral("id"), qint64(window.id)},
        {QStringLiteral("title"), window.title.value_or(QString())},
        {QStringLiteral("appName"), ownerName(window)},
        {QStringLiteral("bundleIdentifier"), window.ownerBundleID.value_or(QString())},
        {QStringLiteral("pid"), window.ownerPID},
        {QStringLiteral("isMinimized"), window.isMinimized},
        {QStringLiteral("isFullscreen"), window.isFullscreen},
        {QStringLiteral("isHidden"), window.isOwnerHidden},
        {QStringLiteral("isVisible"), window.isVisible},
        {QStringLiteral("displayId"), window.owningDisplayID ? QJsonValue(qint64(*window.owningDisplayID)) : QJsonValue()},
        {QStringLiteral("displayName"), screen ? QJsonValue(screen->localizedName) : QJsonValue()},
        {QStringLiteral("desktopSpace"), window.desktopSpace ? QJsonValue(*window.desktopSpace) : QJsonValue()},
        {QStringLiteral("spaces"), spaces},
        {QStringLiteral("subrole"), window.subrole ? QJsonValue(*window.subrole) : QJsonValue()},
        {QStringLiteral("createdAt"), isoDate(window.creationTime)},
        {QStringLiteral("lastInteractionAt"), isoDate(window.lastInteractionTime)},
        {QStringLiteral("frame"), frameRecord(frame)},
        {QStringLiteral("size"), QJsonObject{{QStringLiteral("width"), frame.width()}, {QStringLiteral("height"), frame.height()}}},
    };
    if (includePreview)
        if (const std::optional<QString> image = previewImageBase64(window))
            record.insert(QStringLiteral("previewImageBase64"), *image);
    return record;
}

QRectF windowDesktopFrame(const CapturedWindow& window) {
    // Accessibility and the window server both count from the desktop's top left already.
    return liveAccessibilityFrame(window).value_or(window.bounds);
}

std::optional<platform::Screen> screenForWindow(const CapturedWindow& window) {
    const ScreenLayout functions = screenLayout();
    const QList<platform::Screen> screens = functions.screens();
    if (window.owningDisplayID)
        for (const platform::Screen& screen : screens)
            if (ScreenLayout::displayID(screen) == *window.owningDisplayID) return screen;
    // Overlap is measured in the displays' own top-left coordinates, where the live frame was read.
    const QRectF frame = windowDesktopFrame(window);
    if (std::optional<platform::Screen> overlapping = functions.screenWithLargestOverlap(screens, frame))
        return overlapping;
    return platform::Platform::current().screens().mainScreen();
}

QJsonObject frameRecord(const QRectF& rect) {
    return {{QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()}};
}

QList<CapturedWindow> allTrackedWindows(quellarix::Quellarix& facade) {
    const qint64 ownPID = platform::Platform::current().processInfo().processIdentifier();

    QList<CapturedWindow> collected;
    QSet<quint32> taken;
    for (const platform::RunningApplicationRef& application : facade.trackedApplications()) {
        if (!application || application->processIdentifier() == ownPID) continue;
        for (const CapturedWindow& window : windowsOf(facade, *application)) {
            if (taken.contains(window.id)) continue;
            taken.insert(window.id);
            collected.append(window);
        }
    }

    // The owner's name decides only between equal times; its key is made once per window.
    // Names that collate alike tie, and the stable sort keeps them as collected.
    const platform::NameCollation collation;
    std::vector<QCollatorSortKey> names;
    names.reserve(size_t(collected.size()));
    for (const CapturedWindow& window : std::as_const(collected)) names.push_back(collation.sortKey(ownerName(window)));
    std::vector<qsizetype> order(size_t(collected.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QDateTime& timeA = collected[a].lastInteractionTime;
        const QDateTime& timeB = collected[b].lastInteractionTime;
        if (timeA != timeB) return timeA > timeB;
        return names[size_t(a)].compare(names[size_t(b)]) < 0;
    });

    QList<CapturedWindow> windows;
    windows.reserve(collected.size());
    for (const qsizetype index : order) windows.append(collected[index]);
    return windows;
}

std::expected<QList<CapturedWindow>, AutomationCommandError> windowsForApplicationSpecifier(
    quellarix::Quellarix& facade, const std::optional<QString>& specifier) {
    if (!specifier || specifier->trimmed().isEmpty()) return allTrackedWindows(facade);
    const auto application = resolveApplicationSpecifier(*specifier, std::nullopt);
    if (!application) return std::unexpected(application.error());
    if (!*application) return QList<CapturedWindow>{};
    return windowsOf(facade, **application);
}

std::expected<CapturedWindow, AutomationCommandError> resolveWindowSpecifier(quellarix::Quellarix& facade, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::unexpected(AutomationCommandError::invalidParameter(QStringLiteral("Window specifier cannot be empty.")));

    if (equalsIgnoringCaseAndDiacritics(trimmed, QStringLiteral("active"))) {
        platform::RunningApplicationRef frontmost = facade.frontmostApplication();
        if (!frontmost) frontmost = platform::Platform::current().workspace().frontmostApplication();
        if (!frontmost)
            return std::unexpected(AutomationCommandError::notFound(QStringLiteral("No frontmost application is available.")));
        const QList<CapturedWindow> windows = windowsOf(facade, *frontmost);
        if (windows.isEmpty())
            return std::unexpected(
                AutomationCommandError::notFound(QStringLiteral("The frontmost application has no tracked windows.")));
        return windows.front();
    }

    const std::optional<quint32> id = parseWindowID(trimmed);
    if (!id)
        return std::unexpected(AutomationCommandError::invalidParameter(
            QStringLiteral("Window specifier must be a numeric window id or \"active\".")));
    for (const CapturedWindow& window : allTrackedWindows(facade))
        if (window.id == *id) return window;
    return std::unexpected(AutomationCommandError::notFound(QStringLiteral("No tracked window has id ") + trimmed + u'.'));
}

}  // namespace varomint
