#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"

#include "Platform/calendar/CalendarStore.h"
#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/PlainTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace varomint {
namespace {

constexpr int kSpacing = 8;
constexpr int kPadding = 4;
constexpr int kMinimumGap = 4;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    QLabel* label = plainTextLabel(text, font, color, parent);
    // Clicks belong to the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* symbolLabel(const QString& name, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    const double side = font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF();
    const double scale = parent->devicePixelRatioF();
    QImage image = platform::Platform::current().symbols().image(name, {.pointSize = side, .color = color, .scale = scale});
    image.setDevicePixelRatio(scale);
    label->setPixmap(QPixmap::fromImage(image));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A path as the user knows it: below the home folder as "~/...".
QString shownPath(const QString& path, const QString& home) {
    if (!home.isEmpty() && path.startsWith(home + u'/')) return u'~' + path.mid(home.size());
    return path;
}

}  // namespace

CalendarAccessDeniedRow::CalendarAccessDeniedRow(platform::Platform& platform, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(QStringLiteral("calendarAccessDeniedRow"));
    setCursor(Qt::PointingHandCursor);
    const ColorScheme scheme = systemColorScheme();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kSpacing);
    row->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle"), systemFont(SystemTextStyle::caption1),
                               secondaryColor(scheme), this));

    auto* lines = new QVBoxLayout;
    lines->setSpacing(1);
    // Where calendars are files, access is refused by the files' permissions, which no settings
    // page grants: the row says which files those are.
    const QStringList unreadable = platform.calendarStore().unreadableFiles();
    QString title = localized("Calendar access is off", "Calendar access denied row title");
    QString detail = localized("Allow Full Access in System Settings, then events will appear.", "Calendar access denied row detail");
    if (!unreadable.isEmpty()) {
        const QString home = platform.locations().home();
        QStringList shown;
        for (const QString& path : unreadable) shown.append(shownPath(path, home));
        title = localized("Calendar files cannot be read", "Calendar access denied row title when calendar files are unreadable");
        detail = safeLocalizedFormat(QStringLiteral("Not readable: %@. Allow reading them, then events will appear."),
                                     {FormatArgument(shown.join(QStringLiteral(", ")))});
    }
    title_ = textLabel(title, systemFont(SystemTextStyle::caption1, QFont::DemiBold), primaryColor(scheme), this);
    detail_ = textLabel(detail, systemFont(SystemTextStyle::caption2), secondaryColor(scheme), this);
    detail_->setWordWrap(true);
    lines->addWidget(title_);
    lines->addWidget(detail_);
    row->addLayout(lines, 1);
    row->addSpacing(kMinimumGap);
    row->addWidget(symbolLabel(QStringLiteral("chevron.right"), systemFont(SystemTextStyle::caption2, QFont::DemiBold),
                               tertiaryColor(scheme), this));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    platform::Workspace& workspace = platform.workspace();
    connect(this, &QAbstractButton::clicked, this, [&workspace, unreadable] {
        if (unreadable.isEmpty()) openCalendarPrivacySettings(workspace);
        else (void)workspace.activateFileViewerSelecting({QUrl::fromLocalFile(unreadable.first())});
    });
}

void CalendarAccessDeniedRow::paintEvent(QPaintEvent*) {
    // A plain button: only its label is drawn, and its whole rectangle takes the click.
}

}  // namespace varomint
