#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"

#include "Corvalle/controls/SettingsFont.h"
#include "VaroMint_Pro/previews/cards/PreviewActionTrafficLightGlyph.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace varomint {

namespace {

constexpr char kComment[] = "Preview action picker";

QString pickerText(const char* english) { return settingsrows::localized(english, kComment); }

QColor alpha(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor primaryOf(const QWidget& widget, double opacity) { return glyphs::primaryAt(widget, opacity); }

QFont weighted(corvalle::SettingsFont style, const QFont& body, QFont::Weight weight) {
    QFont font = corvalle::settingsFont(style, body);
    font.setWeight(weight);
    return font;
}

QList<PreviewAction> actionsOf(PreviewActionCategory group) {
    QList<PreviewAction> actions;
    for (const EnumCase<PreviewAction>& c : allCases<PreviewAction>())
        if (category(c.value) == group) actions.append(c.value);
    return actions;
}

// "Choose Actions", the summary and the open or closed chevron on a faint rounded ground.
class PickerButton final : public QAbstractButton {
public:
    static constexpr double kSideInset = 11;
    static constexpr double kVerticalInset = 7;
    static constexpr double kSpacing = 8;
    static constexpr double kRadius = 8;

    explicit PickerButton(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("chooseActionsButton"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

    void present(const QString& summary, bool open) {
        summary_ = summary;
        open_ = open;
        setAccessibleName(title() + QStringLiteral(", ") + summary);
        updateGeometry();
        update();
    }
    const QString& summaryText() const { return summary_; }

    QSize sizeHint() const override {
        const QFontMetricsF label(labelFont());
        const QFontMetricsF caption(captionFont());
        const double symbol = label.height();
        const double width = kSideInset + symbol + 4 + label.horizontalAdvance(title()) + kSpacing +
                             caption.horizontalAdvance(summary_) + kSpacing + caption.height() + kSideInset;
        const double height = kVerticalInset + std::max(label.height(), caption.height()) + kVerticalInset;
        return {int(std::ceil(width)), int(std::ceil(height))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        painter.fillPath(glyphs::rounded(bounds, kRadius), primaryOf(*this, 0.12));
        const QColor border = open_ ? alpha(resolvedAccentColor(), 0.38) : primaryOf(*this, 0.18);
        glyphs::strokeInside(painter, bounds, kRadius, border, 1);

        const QFontMetricsF label(labelFont());
        const QFontMetricsF caption(captionFont());
        const double mid = bounds.center().y();
        double x = kSideInset;
        const double symbol = label.height();
        glyphs::drawSymbol(painter, QStringLiteral("slider.horizontal.3"), QPointF(x + symbol / 2, mid), symbol * 0.8,
                           primaryOf(*this, 1));
        x += symbol + 4;
        painter.setFont(labelFont());
        painter.setPen(primaryOf(*this, 1));
        painter.drawText(QRectF(x, 0, label.horizontalAdvance(title()) + 1, height()), Qt::AlignVCenter, title());
        x += label.horizontalAdvance(title()) + kSpacing;
        painter.setFont(captionFont());
        painter.setPen(primaryOf(*this, 0.76));
        painter.drawText(QRectF(x, 0, caption.horizontalAdvance(summary_) + 1, height()), Qt::AlignVCenter, summary_);
        x += caption.horizontalAdvance(summary_) + kSpacing;
        glyphs::drawSymbol(painter, open_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                           QPointF(x + caption.height() / 2, mid), caption.height() * 0.8, primaryOf(*this, 0.68));
    }

private:
    static QString title() { return pickerText("Choose Actions"); }
    QFont labelFont() const { return weighted(corvalle::SettingsFont::callout, font(), QFont::Medium); }
    QFont captionFont() const { return weighted(corvalle::SettingsFont::caption, font(), QFont::DemiBold); }

    QString summary_;
    bool open_ = false;
};

// The summary in a capsule, in the accent colour once the limit is reached.
class SummaryBadge final : public QWidget {
public:
    explicit SummaryBadge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("summaryBadge"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void present(const QString& summary, bool full) {
        summary_ = summary;
        full_ = full;
        setAccessibleName(summary);
        updateGeometry();
        update();
    }
    const QString& summaryText() const { return summary_; }
    bool isFull() const { return full_; }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(badgeFont());
        return {int(std::ceil(metrics.horizontalAdvance(summary_) + 16)), int(std::ceil(metrics.height() + 6))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        painter.fillPath(glyphs::rounded(bounds, bounds.height() / 2), primaryOf(*this, 0.12));
        painter.setFont(badgeFont());
        painter.setPen(full_ ? resolvedAccentColor() : primaryOf(*this, 0.76));
        painter.drawText(bounds, Qt::AlignCenter, summary_);
    }

private:
    QFont badgeFont() const { return weighted(corvalle::SettingsFont::caption, font(), QFont::DemiBold); }

    QString summary_;
    bool full_ = false;
};

// One action: its state symbol, glyph and title, and "On" or "Max" at the trailing end.
class ActionRow final : public QAbstractButton {
public:
    static constexpr double kSideInset = 8;
    static constexpr double kVerticalInset = 6;
    static constexpr double kSpacing = 9;
    static constexpr double kRadius = 7;
    static constexpr double kDisabledOpacity = 0.45;

    ActionRow(PreviewAction action, QWidget* parent) : QAbstractButton(parent), action_(action) {
        setObjectName(settingsSearchID(action));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

    void present(const PreviewActionPickerMenu::RowState& state) {
        state_ = state;
        setEnabled(!state.disabled);
        update();
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(rowFont());
        const double height = std::max(20.0, metrics.height()) + 2 * kVerticalInset;
        const double width = 2 * kSideInset + 18 + 20 + 2 * kSpacing + metrics.horizontalAdvance(title(action_)) +
                             12 + kSpacing + metrics.horizontalAdvance(QStringLiteral("Max"));
        return {int(std::ceil(width)), int(std::ceil(height))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (state_.disabled) painter.setOpacity(kDisabledOpacity);
        const QRectF bounds = QRectF(rect());
        const QColor accent = resolvedAccentColor();
        // The selected fill, else an almost invisible one that keeps the row clickable all over.
        painter.fillPath(glyphs::rounded(bounds, kRadius), state_.selected ? alpha(accent, 0.12) : primaryOf(*this, 0.001));
        if (state_.selected) glyphs::strokeInside(painter, bounds, kRadius, alpha(accent, 0.24), 1);

        const double mid = bounds.center().y();
        double x = kSideInset;
        const QString stateSymbol = state_.selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("plus.circle");
        const QColor stateColor = state_.selected ? accent : primaryOf(*this, state_.disabled ? 0.56 : 0.68);
        glyphs::drawSymbol(painter, stateSymbol, QPointF(x + 9, mid), 15, stateColor);
        x += 18 + kSpacing;
        const ColorScheme scheme = glyphs::isDark(*this) ? ColorScheme::dark : ColorScheme::light;
        PreviewActionTrafficLightGlyph{scheme, action_, state_.monochromeGlyph, 0.92, 18}.paint(
            painter, QRectF(x, mid - 10, 20, 20));
        x += 20 + kSpacing;

        const QFontMetricsF metrics(rowFont());
        painter.setFont(rowFont());
        const double wordWidth = state_.stateWord.isEmpty() ? 0 : metrics.horizontalAdvance(state_.stateWord);
        if (!state_.stateWord.isEmpty()) {
            painter.setPen(primaryOf(*this, state_.selected ? 0.76 : 0.68));
            painter.drawText(QRectF(bounds.right() - kSideInset - wordWidth - 1, 0, wordWidth + 1, height()),
                             Qt::AlignVCenter | Qt::AlignRight, state_.stateWord);
        }
        const double titleRoom = std::max(0.0, bounds.right() - kSideInset - wordWidth - 12 - x);
        painter.setPen(primaryOf(*this, 1));
        painter.drawText(QRectF(x, 0, titleRoom, height()), Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(title(action_), Qt::ElideRight, titleRoom));
    }

private:
    QFont rowFont() const { return corvalle::settingsFont(corvalle::SettingsFont::callout, font()); }

    PreviewAction action_;
    PreviewActionPickerMenu::RowState state_;
};

// The popover: the header with the summary badge over the scrolling list of the groups.
class ActionPopover final : public QWidget {
public:
    static constexpr double kInset = 14;
    static constexpr int kListWidth = 350;
    static constexpr int kListHeight = 330;

    ActionPopover(std::function<void(PreviewAction)> toggle, std::function<void()> closed, QWidget* parent)
        : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), closed_(std::move(closed)) {
        setObjectName(QStringLiteral("actionPickerPopover"));
        setAttribute(Qt::WA_TranslucentBackground);
        // A click on the button that opened it only closes it, rather than reaching the button
        // too and opening it again.
        setAttribute(Qt::WA_NoMouseReplay);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(int(kInset), int(kInset), int(kInset), int(kInset));
        column->setSpacing(12);
        column->setSizeConstraint(QLayout::SetFixedSize);

        // The badge stands on the title's line, as if the header were aligned on its first
        // baseline.
        auto* header = new QVBoxLayout;
        header->setSpacing(2);
        auto* titleLine = new QHBoxLayout;
        titleLine->setSpacing(8);
        auto* title = new QLabel(pickerText("Window Controls"), this);
        title->setFont(corvalle::settingsFont(corvalle::SettingsFont::headline, font()));
        titleLine->addWidget(title, 0, Qt::AlignVCenter);
        titleLine->addStretch(1);
        badge_ = new SummaryBadge(this);
        titleLine->addWidget(badge_, 0, Qt::AlignVCenter);
        header->addLayout(titleLine);
        auto* hint = new QLabel(pickerText("Actions appear in the order you enable them."), this);
        hint->setFont(corvalle::settingsFont(corvalle::SettingsFont::caption, font()));
        QPalette hintPalette = hint->palette();
        hintPalette.setColor(QPalette::WindowText, primaryOf(*this, 0.76));
        hint->setPalette(hintPalette);
        header->addWidget(hint);
        column->addLayout(header);

        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("actionList"));
        scroll->setFixedSize(kListWidth, kListHeight);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidgetResizable(true);
        scroll->viewport()->setAutoFillBackground(false);
        auto* list = new QWidget;
        list->setAutoFillBackground(false);
        auto* groups = new QVBoxLayout(list);
        groups->setContentsMargins(0, 0, 2, 0);
        groups->setSpacing(10);
        for (const EnumCase<PreviewActionCategory>& group : allCases<PreviewActionCategory>()) {
            auto* groupColumn = new QVBoxLayout;
            groupColumn->setSpacing(5);
            auto* heading = new QLabel(varomint::title(group.value), list);
            heading->setFont(weighted(corvalle::SettingsFont::caption, font(), QFont::DemiBold));
            heading->setContentsMargins(2, 0, 2, 0);
            QPalette headingPalette = heading->palette();
            headingPalette.setColor(QPalette::WindowText, primaryOf(*this, 0.76));
            heading->setPalette(headingPalette);
            groupColumn->addWidget(heading);
            auto* rows = new QVBoxLayout;
            rows->setSpacing(3);
            for (const PreviewAction action : actionsOf(group.value)) {
                auto* row = settingsrows::marked(new ActionRow(action, list), settingsSearchID(action));
                QObject::connect(row, &QAbstractButton::clicked, this, [toggle, action] { toggle(action); });
                rows->addWidget(row);
                rows_.append(row);
                actions_.append(action);
            }
            groupColumn->addLayout(rows);
            groups->addLayout(groupColumn);
        }
        groups->addStretch(1);
        scroll->setWidget(list);
        column->addWidget(scroll);
    }

    void present(const QList<PreviewAction>& stored, bool monochrome) {
        badge_->present(PreviewActionPickerMenu::summary(stored), uniqued(stored).size() >= PreviewActionPickerMenu::kLimit);
        for (qsizetype i = 0; i < rows_.size(); ++i)
            rows_[i]->present(PreviewActionPickerMenu::rowState(stored, actions_[i], monochrome));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = glyphs::isDark(*this) ? ColorScheme::dark : ColorScheme::light;
        const QRectF bounds = QRectF(rect());
        painter.fillPath(glyphs::rounded(bounds, 10), windowBackgroundColor(scheme));
        glyphs::strokeInside(painter, bounds, 10, primaryOf(*this, 0.12), 1);
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (closed_) closed_();
    }

private:
    std::function<void()> closed_;
    SummaryBadge* badge_ = nullptr;
    QList<ActionRow*> rows_;
    QList<PreviewAction> actions_;
};

}  // namespace

PreviewActionPickerMenu::RowState PreviewActionPickerMenu::rowState(const QList<PreviewAction>& stored,
                                                                     PreviewAction action, bool monochromeButtons) {
    const QList<PreviewAction> effective = uniqued(stored);
    RowState state;
    state.selected = effective.contains(action);
    state.disabled = !state.selected && effective.size() >= kLimit;
    state.stateWord = state.selected ? pickerText("On") : state.disabled ? pickerText("Max") : QString();
    state.monochromeGlyph = state.disabled || monochromeButtons;
    return state;
}

QString PreviewActionPickerMenu::summary(const QList<PreviewAction>& stored) {
    const qsizetype count = uniqued(stored).size();
    if (count == 0) return pickerText("None");
    return safeLocalizedFormat(QStringLiteral("%lld/%lld"), {qint64(count), qint64(kLimit)});
}

PreviewActionPickerMenu::PreviewActionPickerMenu(
    std::shared_ptr<corvalle::ValueBinding<QList<PreviewAction>>> enabledActionOrder, bool monochromeButtons,
    QWidget* parent)
    : QWidget(parent), enabledActionOrder_(std::move(enabledActionOrder)), monochromeButtons_(monochromeButtons) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new PickerButton(this);
    button_ = button;
    row->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this] { setPickerShown(!shown_); });
    // A change made elsewhere (another page, a restored backup) shows at once.
    enabledActionOrder_->follow([this](const QList<PreviewAction>&) { refresh(); });
    refresh();
}

PreviewActionPickerMenu::~PreviewActionPickerMenu() {
    enabledActionOrder_->follow({});
    if (popover_) {
        popover_->hide();
        delete popover_.data();
    }
}

QString PreviewActionPickerMenu::summary() const { return summary(enabledActionOrder_->value()); }

bool PreviewActionPickerMenu::isPickerShown() const { return shown_; }

QWidget* PreviewActionPickerMenu::popover() const { return shown_ ? popover_.data() : nullptr; }

void PreviewActionPickerMenu::setPickerShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        auto* popover = new ActionPopover([this](PreviewAction action) { toggle(action); },
                                          [self = QPointer(this)] {
                                              // Closed by a click elsewhere: as a second click on the button.
                                              if (self) self->setPickerShown(false);
                                          },
                                          this);
        popover_ = popover;
        refresh();
        popover->adjustSize();
        // Below the button, centred on it; above it when the screen has no room below.
        const QPoint below = button_->mapToGlobal(QPoint(button_->width() / 2, button_->height()));
        QRect frame(QPoint(below.x() - popover->width() / 2, below.y() + 4), popover->size());
        if (const QScreen* screen = button_->screen()) {
            const QRect room = screen->availableGeometry();
            if (frame.bottom() > room.bottom())
                frame.moveBottom(button_->mapToGlobal(QPoint(0, 0)).y() - 4);
            frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
        }
        popover->move(frame.topLeft());
        popover->show();
    } else if (popover_) {
        QPointer<QWidget> closing = popover_;
        popover_.clear();
        closing->hide();
        closing->deleteLater();
    }
    refresh();
}

void PreviewActionPickerMenu::toggle(PreviewAction action) {
    const QList<PreviewAction> stored = enabledActionOrder_->value();
    const QList<PreviewAction> effective = uniqued(stored);
    if (effective.contains(action)) {
        // Every stored occurrence goes; the rest of the stored list stays as it was.
        QList<PreviewAction> kept = stored;
        kept.removeAll(action);
        enabledActionOrder_->setValue(kept);
        return;
    }
    if (effective.size() >= kLimit) return;
    enabledActionOrder_->setValue(effective + QList<PreviewAction>{action});
    if (const auto note = enablementAlert(action))
        presentAlertModally(platform::Alert{note->first, note->second, platform::Alert::Style::informational, {}});
}

void PreviewActionPickerMenu::refresh() {
    const QList<PreviewAction> stored = enabledActionOrder_->value();
    if (auto* button = static_cast<PickerButton*>(button_.data())) button->present(summary(stored), shown_);
    if (auto* popover = static_cast<ActionPopover*>(popover_.data())) popover->present(stored, monochromeButtons_);
}

}  // namespace varomint
