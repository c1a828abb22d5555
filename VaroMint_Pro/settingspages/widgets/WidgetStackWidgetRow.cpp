#include "VaroMint_Pro/settingspages/widgets/WidgetStackWidgetRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "VaroMint_Pro/ui/EdgeMoveTransition.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kHiddenOpacity = 0.55;

QColor opaqueAccent() {
    QColor accent = resolvedAccentColor();
    accent.setAlphaF(1);
    return accent;
}

// The header's whole rectangle takes the click that opens the options; its buttons keep theirs.
class RowHeader final : public QWidget {
public:
    RowHeader(std::function<void()> onClick, QWidget* parent) : QWidget(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }
    void setExpanded(bool expanded) {
        if (expanded_ == expanded) return;
        expanded_ = expanded;
        update();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
    }
    void paintEvent(QPaintEvent*) override {
        if (!expanded_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = opaqueAccent();
        fill.setAlphaF(0.1);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, fill);
    }

private:
    bool expanded_ = false;
    std::function<void()> onClick_;
};

corvalle::SettingsGlyphButton* glyph(const QString& symbol, double size, std::function<void()> action, QWidget* parent) {
    auto* button = new corvalle::SettingsGlyphButton(symbol, size, std::move(action), parent);
    button->setPrimaryOpacity(0.68);
    return button;
}

// Draws `widget` at `opacity`; fully opaque it draws itself, without an effect's picture.
void drawAtOpacity(QWidget& widget, double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    if (opacity >= 1) {
        if (effect) widget.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

}  // namespace

WidgetStackWidgetRow::WidgetStackWidgetRow(Fields fields, Actions actions, QWidget* options, QWidget* parent)
    : QWidget(parent),
      fields_(std::move(fields)),
      actions_(std::move(actions)),
      headerOpacity_(fields_.isHidden ? kHiddenOpacity : 1, [this](double) { applyHeaderOpacity(); }),
      badgeReveal_(1, [this](double) { applyBadgeReveal(); }) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new RowHeader(
        [this] {
            if (actions_.toggleExpanded) actions_.toggleExpanded(Fields(fields_));
        },
        this);
    auto* headerLayout = new QHBoxLayout(header_);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header_);
    buildHeader(std::nullopt);
    placeOptions(options, std::nullopt);
}

WidgetStackWidgetRow::~WidgetStackWidgetRow() = default;

void WidgetStackWidgetRow::setFields(Fields fields, QWidget* options, std::optional<SpringCurve> transition,
                                     std::optional<SpringCurve> sizeTransition) {
    if (fields != fields_) {
        fields_ = std::move(fields);
        buildHeader(sizeTransition);
    }
    placeOptions(options, transition);
}

void WidgetStackWidgetRow::placeOptions(QWidget* options, std::optional<SpringCurve> transition) {
    if (!fields_.isExpanded) {
        delete options;
        if (options_) EdgeMoveTransition::leave(std::exchange(options_, nullptr), transition);
        return;
    }
    if (options_) {
        delete options;
        return;
    }
    EdgeMoveTransition::endLeaving(this);
    options_ = options ? options : new QWidget;
    options_->setParent(this);
    layout()->addWidget(options_);
    EdgeMoveTransition::enter(options_, transition);
}

void WidgetStackWidgetRow::buildHeader(std::optional<SpringCurve> sizeTransition) {
    static_cast<RowHeader*>(header_)->setExpanded(fields_.isExpanded);
    const bool wasBadged = badge_;
    // The old content goes later: a rebuild can run inside one of its own click handlers.
    retireWidget(headerContent_);
    badge_ = nullptr;
    up_ = down_ = star_ = nullptr;
    headerContent_ = new QWidget(header_);
    header_->layout()->addWidget(headerContent_);
    auto* row = new QHBoxLayout(headerContent_);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(8);

    auto* chevron = glyph(QStringLiteral("chevron.right"), 9, {}, headerContent_);
    chevron->setRotation(fields_.isExpanded ? 90 : 0);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron);

    auto* symbol = glyph(fields_.symbol, 11, {}, headerContent_);
    symbol->setFixedSize(18, 18);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (fields_.isExpanded) symbol->setTint(opaqueAccent());
    row->addWidget(symbol);

    // The name is the widget's own (a plug-in's, or its type id): plain text, never markup.
    name_ = new QLabel(fields_.name, headerContent_);
    name_->setTextFormat(Qt::PlainText);
    QFont nameFont = corvalle::settingsFont(corvalle::SettingsFont::callout, font());
    nameFont.setWeight(fields_.isExpanded ? QFont::DemiBold : QFont::Normal);
    name_->setFont(nameFont);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QPalette namePalette = name_->palette();
    namePalette.setColor(QPalette::WindowText, fields_.isExpanded ? colors.primary : colors.primaryAt(0.76));
    name_->setPalette(namePalette);
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(name_, 0);

    if (fields_.isHidden) {
        badge_ = new QLabel(settingsrows::localized("Hidden at this size",
                                                    "Badge on widgets that don't support the stack's slot size"),
                            headerContent_);
        badge_->setTextFormat(Qt::PlainText);
        badge_->setToolTip(settingsrows::localized(
            "This widget doesn't support the stack's current size and won't appear on the dock until the size "
            "changes.",
            "Tooltip for hidden-at-size badge"));
        badge_->setFont(corvalle::settingsFont(corvalle::SettingsFont::caption2, font()));
        const QColor text = colors.primaryAt(0.68);
        const QColor fill = colors.primaryAt(0.12);
        badge_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 7px; padding: 2px 6px; "
                                             "font-weight: 600; }")
                                  .arg(text.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
        row->addWidget(badge_);
    }
    row->addStretch(1);

    if (fields_.count >= 2) {
        const auto move = [this](qsizetype by) {
            if (actions_.move) actions_.move(fields_.position, fields_.position + by);
        };
        up_ = glyph(QStringLiteral("chevron.up"), 9, [move] { move(-1); }, headerContent_);
        down_ = glyph(QStringLiteral("chevron.down"), 9, [move] { move(1); }, headerContent_);
        up_->setEnabled(fields_.position > 0);
        down_->setEnabled(fields_.position < fields_.count - 1);
        auto* moves = new QHBoxLayout;
        moves->setSpacing(1);
        moves->addWidget(up_);
        moves->addWidget(down_);
        row->addLayout(moves);
        row->addSpacing(4);
        star_ = glyph(fields_.isMain ? QStringLiteral("star.fill") : QStringLiteral("star"), 11,
                      [this] {
                          if (actions_.togglePrimary) actions_.togglePrimary(Fields(fields_));
                      },
                      headerContent_);
        if (fields_.isMain)
            star_->setTint(QColor(255, 149, 0));
        else
            star_->setPrimaryOpacity(0.56);
        star_->setToolTip(settingsrows::localized("Set as main widget", "Tooltip for primary widget star button"));
        row->addWidget(star_);
    }
    remove_ = glyph(QStringLiteral("minus.circle.fill"), 12,
                    [this] {
                        if (actions_.remove) actions_.remove(Fields(fields_));
                    },
                    headerContent_);
    row->addWidget(remove_);

    headerContent_->show();
    const bool animates = sizeTransition && isVisible();
    const double opacity = fields_.isHidden ? kHiddenOpacity : 1;
    if (animates) headerOpacity_.spring(opacity, *sizeTransition, 1.0);
    else headerOpacity_.set(opacity);
    applyHeaderOpacity();
    // A badge that comes with a new size fades in on the size's spring.
    if (badge_ && !wasBadged && animates) {
        badgeReveal_.set(0);
        badgeReveal_.spring(1, *sizeTransition, 1.0);
    } else if (badge_ && !wasBadged) {
        badgeReveal_.set(1);
    }
    applyBadgeReveal();
}

void WidgetStackWidgetRow::applyHeaderOpacity() { drawAtOpacity(*header_, headerOpacity_.value()); }

void WidgetStackWidgetRow::applyBadgeReveal() {
    if (badge_) drawAtOpacity(*badge_, badgeReveal_.value());
}

}  // namespace varomint
