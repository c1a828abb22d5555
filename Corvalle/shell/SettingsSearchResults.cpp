#include "Corvalle/shell/SettingsSearchResults.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/shell/SettingsPageTransition.h"
#include "Corvalle/shell/SettingsScrollArea.h"
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsSearchSections.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace corvalle {

namespace {

QFont sized(QFont font, double points, QFont::Weight weight = QFont::Normal) {
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// A one-line text that ends in an ellipsis when the row is too narrow for it.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {1, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contentsRect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
    }
};

QLabel* label(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* l = new ElidingLabel(text, parent);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    return l;
}

// One clickable hit: title and description, the section name and a chevron; tinted on hover.
class SearchResultRow : public QWidget {
public:
    SearchResultRow(const SettingsSearchResult& result, std::function<void()> action, QWidget* parent)
        : QWidget(parent), action_(std::move(action)) {
        const SettingsColors colors = SettingsColors::of(*this);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 7, 10, 7);
        row->setSpacing(10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(label(result.item.title, sized(font(), 10, QFont::Medium), colors.primary, this));
        if (!result.item.description.isEmpty())
            texts->addWidget(label(result.item.description, sized(font(), 8.5), colors.tertiaryText(), this));
        row->addLayout(texts, 1);
        if (result.item.section) row->addWidget(label(*result.item.section, sized(font(), 7.5), colors.tertiaryText(), this));
        auto* chevron = new QLabel(this);
        const double dpr = devicePixelRatioF();
        QPixmap glyph = QPixmap::fromImage(platform::Platform::current().symbols().image(
            QStringLiteral("chevron.right"), {.pointSize = 9, .color = colors.icon(), .scale = dpr}));
        glyph.setDevicePixelRatio(dpr);
        chevron->setPixmap(glyph);
        row->addWidget(chevron);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent*) override { setHovered(true); }
    void leaveEvent(QEvent*) override { setHovered(false); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && action_) action_();
    }
    void paintEvent(QPaintEvent*) override {
        const SettingsColors colors = SettingsColors::of(*this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.fillPath(shape, hovered_ ? colors.primaryAt(0.14, 0.09) : colors.primaryAt(0.10, 0.05));
        p.setPen(QPen(hovered_ ? colors.stroke() : colors.primaryAt(0.12), 0.5));
        p.drawPath(shape);
    }

private:
    void setHovered(bool hovered) {
        hovered_ = hovered;
        update();
    }

    std::function<void()> action_;
    bool hovered_ = false;
};

QWidget* emptyState(const QString& query, QWidget* parent) {
    auto* box = new QWidget(parent);
    const SettingsColors colors = SettingsColors::of(*box);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignCenter);
    auto* glass = new QLabel(box);
    const double dpr = box->devicePixelRatioF();
    QPixmap glyph = QPixmap::fromImage(platform::Platform::current().symbols().image(
        QStringLiteral("magnifyingglass"), {.pointSize = 32, .color = colors.tertiaryText(), .scale = dpr}));
    glyph.setDevicePixelRatio(dpr);
    glass->setPixmap(glyph);
    glass->setAlignment(Qt::AlignCenter);
    column->addWidget(glass);
    const auto& localizer = platform::Platform::current().localizer();
    const QString message = localizer.localized(QStringLiteral("No results for \u201c%1\u201d"),
                                                QStringLiteral("Settings search without results"))
                                .arg(query);
    auto* text = label(message, box->font(), colors.secondaryText(), box);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    auto* hint = label(localizer.localized(QStringLiteral("Try a different search term"),
                                           QStringLiteral("Settings search without results")),
                       sized(box->font(), 8.5), colors.tertiaryText(), box);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    box->setFixedHeight(132);
    return box;
}

}  // namespace

SettingsSearchResults::SettingsSearchResults(SettingsSearchEngine& engine, QList<SettingsTab> tabs, OnSelect onSelect,
                                             QWidget* parent)
    : QWidget(parent), engine_(&engine), tabs_(std::move(tabs)), onSelect_(std::move(onSelect)), scroll_(makeSettingsScrollArea(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(&engine, &SettingsSearchEngine::resultsChanged, this, &SettingsSearchResults::rebuild);
    connect(&engine, &SettingsSearchEngine::queryChanged, this, &SettingsSearchResults::rebuild);
    rebuild();
}

bool SettingsSearchResults::scrolls() const { return content_ && settingsSearchResultsScroll(content_->sizeHint().height()); }

QList<QWidget*> SettingsSearchResults::rows() const {
    QList<QWidget*> out;
    if (!content_) return out;
    for (QWidget* w : content_->findChildren<QWidget*>())
        if (dynamic_cast<SearchResultRow*>(w)) out.append(w);
    return out;
}

void SettingsSearchResults::rebuild() {
    if (!engine_) return;
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    const SettingsColors colors = SettingsColors::of(*this);
    if (engine_->results().isEmpty()) {
        column->addWidget(emptyState(engine_->query(), content_));
    } else {
        for (const SettingsSearchSection& section : settingsSearchSections(engine_->results(), tabs_)) {
            auto* box = new QVBoxLayout;
            box->setSpacing(6);
            auto* title = label(section.tab.title, sized(font(), 9, QFont::DemiBold), colors.secondaryText(), content_);
            title->setContentsMargins(4, 0, 0, 0);
            box->addWidget(title);
            auto* hits = new QVBoxLayout;
            hits->setSpacing(4);
            for (const SettingsSearchResult& result : section.results)
                hits->addWidget(new SearchResultRow(result, [this, result] { if (onSelect_) onSelect_(result); }, content_));
            box->addLayout(hits);
            column->addLayout(box);
        }
    }
    // Replaced after the click that chose a hit has been handled.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    setSettingsScrollContent(*scroll_, content_);
    const int height = content_->sizeHint().height();
    scroll_->setFixedHeight(settingsSearchResultsScroll(height) ? int(kSettingsSearchResultsMaxHeight) : height);
    updateGeometry();
}

SettingsSearchDropdown::SettingsSearchDropdown(SettingsSearchEngine& engine, QList<SettingsTab> tabs,
                                               SettingsSearchResults::OnSelect onSelect, QWidget* parent)
    : QWidget(parent), results_(new SettingsSearchResults(engine, std::move(tabs), std::move(onSelect), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kShadow, kShadow / 2, kShadow, kShadow + 8);
    layout->addWidget(results_);
    results_->setFixedWidth(kWidth);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {
// Typing the first character springs the dropdown in; emptying the query springs it out.
constexpr SettingsSpring kDropdownSpring{0.18, 0.85};
}  // namespace

void SettingsSearchDropdown::appear() {
    // An opacity effect only while it fades: the results draw no effects of their own.
    auto* fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(0);
    setGraphicsEffect(fade);
    presence_.restartFrom(0);
    presence_.setChanged([this, fade] {
        fade->setOpacity(std::clamp(presence_.value(), 0.0, 1.0));
        if (!presence_.isMoving()) setGraphicsEffect(nullptr);
    });
    presence_.animateTo(1, kDropdownSpring);
}

void SettingsSearchDropdown::disappear() {
    fadeOutSettingsPage(*this, kDropdownSpring);
    hide();
    deleteLater();
}

void SettingsSearchDropdown::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(results_->geometry());
    for (int i = 12; i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(panel.translated(0, 8).adjusted(-i, -i, i, i), 12 + i, 12 + i);
        p.fillPath(shadow, QColor(0, 0, 0, int(70.0 / 12 * (13 - i) / 13)));
    }
    QPainterPath shape;
    shape.addRoundedRect(panel, 12, 12);
    p.fillPath(shape, palette().color(QPalette::Window));
    p.fillPath(shape, colors.primaryAt(0.02));
    p.setPen(QPen(colors.primaryAt(0.14), 1));
    p.drawPath(shape.translated(0, 0));
}

}  // namespace corvalle
