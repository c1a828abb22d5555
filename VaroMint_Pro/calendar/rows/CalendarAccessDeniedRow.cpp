#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/PlainTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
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

}  // namespace

CalendarAccessDeniedRow::CalendarAccessDeniedRow(platform::Workspace& workspace, QWidget* parent)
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
    title_ = textLabel(localized("Calendar access is off", "Calendar access denied row title"),
                       systemFont(SystemTextStyle::caption1, QFont::DemiBold), primaryColor(scheme), this);
    detail_ = textLabel(localized("Allow Full Access in System Settings, then events will appear.",
                                  "Calendar access denied row detail"),
                        systemFont(SystemTextStyle::caption2), secondaryColor(scheme), this);
    detail_->setWordWrap(true);
    lines->addWidget(title_);
    lines->addWidget(detail_);
    row->addLayout(lines, 1);
    row->addSpacing(kMinimumGap);
    row->addWidget(symbolLabel(QStringLiteral("chevron.right"), systemFont(SystemTextStyle::caption2, QFont::DemiBold),
                               tertiaryColor(scheme), this));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    connect(this, &QAbstractButton::clicked, this, [&workspace] { openCalendarPrivacySettings(workspace); });
}

void CalendarAccessDeniedRow::paintEvent(QPaintEvent*) {
    // A plain button: only its label is drawn, and its whole rectangle takes the click.
}

}  // namespace varomint
