#include "Corvalle/shell/SettingsSearchField.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/shell/SettingsSearchEngine.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

namespace corvalle {

namespace {
QPixmap symbolPixmap(const QWidget& widget, const QString& name, double size) {
    const double dpr = widget.devicePixelRatioF();
    QImage image = platform::Platform::current().symbols().image(
        name, {.pointSize = size, .color = SettingsColors::of(widget).icon(), .scale = dpr});
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
}  // namespace

SettingsSearchField::SettingsSearchField(SettingsSearchEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(&engine), edit_(new QLineEdit(this)), clear_(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(6);
    auto* glass = new QLabel(this);
    glass->setPixmap(symbolPixmap(*this, QStringLiteral("magnifyingglass"), 12));
    row->addWidget(glass);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit_->setPlaceholderText(platform::Platform::current().localizer().localized(
        QStringLiteral("Search settings\u2026"), QStringLiteral("Settings search field placeholder")));
    QFont font = edit_->font();
    font.setPointSizeF(9.5);
    edit_->setFont(font);
    QPalette transparent = edit_->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    edit_->setPalette(transparent);
    edit_->installEventFilter(this);
    row->addWidget(edit_, 1);
    clear_->setAutoRaise(true);
    clear_->setIcon(symbolPixmap(*this, QStringLiteral("xmark.circle.fill"), 11));
    clear_->setIconSize(QSize(11, 11));
    clear_->setCursor(Qt::ArrowCursor);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    row->addWidget(clear_);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (engine_) engine_->setQuery(text);
    });
    connect(clear_, &QToolButton::clicked, this, [this] {
        if (engine_) engine_->setQuery({});
    });
    connect(&engine, &SettingsSearchEngine::queryChanged, this, &SettingsSearchField::follow);
    clear_->hide();
    clearPresence_ = std::make_unique<SettingsPresence>(clear_, SettingsPresenceStyle::scaleAndFade, kHoverSpring);
    follow();
}

bool SettingsSearchField::showsClearButton() const { return clearPresence_->isPresent(); }

void SettingsSearchField::follow() {
    const QString query = engine_ ? engine_->query() : QString();
    if (edit_->text() != query) edit_->setText(query);
    clearPresence_->setPresent(!query.isEmpty());
}

bool SettingsSearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (engine_ && !engine_->query().isEmpty()) {
            engine_->setQuery({});
            return true;
        }
        if (edit_->hasFocus()) {
            edit_->clearFocus();
            return true;
        }
        event->ignore();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsSearchField::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, colors.primaryAt(0.045, 0.025));
}

}  // namespace corvalle
