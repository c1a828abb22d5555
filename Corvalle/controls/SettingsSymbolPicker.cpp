#include "Corvalle/controls/SettingsSymbolPicker.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFeather.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsHaptics.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SymbolCell.h"
#include "Corvalle/controls/SymbolNames.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvalle {

namespace {
constexpr int kCellMin = 44;
constexpr int kGridSpacing = 6;
constexpr int kGridPadding = 6;
constexpr int kGridMaxHeight = 320;
}  // namespace

SettingsSymbolPicker::SettingsSymbolPicker(std::shared_ptr<ValueBinding<QString>> selectedSymbol,
                                           std::function<void(const QString&)> onSelect, QWidget* parent)
    : SettingsStyledCard({}, parent), selected_(std::move(selectedSymbol)), onSelect_(std::move(onSelect)),
      search_(new QLineEdit(this)), clear_(nullptr), status_(nullptr), copiedNote_(nullptr),
      scroll_(new QScrollArea(this)), grid_(new QWidget) {
    const platform::Localizer& l = platform::Platform::current().localizer();
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);

    auto* searchRow = new QWidget(this);
    auto* row = new QHBoxLayout(searchRow);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(8);
    const double glyph = QFontMetricsF(font()).height() * 0.9;
    auto* glass = new SettingsGlyphButton(QStringLiteral("magnifyingglass"), glyph, {}, searchRow);
    glass->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(glass);
    search_->setParent(searchRow);
    search_->setFrame(false);
    search_->setStyleSheet(QStringLiteral("background: transparent;"));
    search_->setPlaceholderText(l.localized(QStringLiteral("Search icons...")));
    row->addWidget(search_, 1);
    clear_ = new SettingsGlyphButton(QStringLiteral("xmark.circle.fill"), glyph, [this] { setSearchText({}); }, searchRow);
    clear_->hide();
    row->addWidget(clear_);
    searchRow->installEventFilter(this);
    searchRow_ = searchRow;
    stack->addWidget(searchRow);

    auto* statusRow = new QHBoxLayout;
    status_ = new SettingsTintedLabel({}, settingsFont(SettingsFont::caption, font()), kTertiaryTextOpacity, this);
    statusRow->addWidget(status_);
    statusRow->addStretch(1);
    const QColor green(52, 199, 89);
    copiedNote_ = new QWidget(this);
    auto* note = new QHBoxLayout(copiedNote_);
    note->setContentsMargins(0, 0, 0, 0);
    note->setSpacing(4);
    auto* check = new SettingsGlyphButton(QStringLiteral("checkmark.circle.fill"), QFontMetricsF(status_->font()).height() * 0.85, {}, copiedNote_);
    check->setTint(green);
    check->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->addWidget(check);
    auto* copiedText = new SettingsTintedLabel(l.localized(QStringLiteral("Copied")), settingsFont(SettingsFont::caption, font()), 1, copiedNote_);
    copiedText->setFixedColor(green);
    note->addWidget(copiedText);
    copiedNote_->hide();
    statusRow->addWidget(copiedNote_);
    clearPresence_ = std::make_unique<SettingsPresence>(clear_, SettingsPresenceStyle::scaleAndFade, kHoverSpring);
    copiedPresence_ = std::make_unique<SettingsPresence>(copiedNote_, SettingsPresenceStyle::scaleAndFade, kStateSpring);
    statusPresence_ = std::make_unique<SettingsPresence>(status_, SettingsPresenceStyle::fade, kHoverSpring);
    stack->addLayout(statusRow);

    scroll_->setWidget(grid_);
    scroll_->setWidgetResizable(false);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    gridFades_ = new QWidget(scroll_);
    gridFades_->setAttribute(Qt::WA_TransparentForMouseEvents);
    gridFades_->installEventFilter(this);
    grid_->setAutoFillBackground(false);
    stack->addWidget(scroll_);

    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { setSearchText(text); });
    selected_->follow([this](const QString& symbol) {
        for (SymbolCell* cell : cells_) cell->setSelected(cell->symbol() == symbol);
    });
    refreshStatus();
}

void SettingsSymbolPicker::loadSymbols() {
    if (!all_.isEmpty()) return;
    // The platform's catalogue stands for the system's list of symbol names; it is held in
    // memory, so there is no file to read away from the main thread.
    all_ = pickableSymbolNames(platform::Platform::current().symbols().catalogue());
    rebuildGrid();
}

QStringList SettingsSymbolPicker::listedSymbols() const { return matchingSymbolNames(all_, search_->text()); }

void SettingsSymbolPicker::setSearchText(const QString& text) {
    if (search_->text() != text) search_->setText(text);
    clearPresence_->setPresent(!text.isEmpty());
    rebuildGrid();
}

QString SettingsSymbolPicker::statusText() const { return status_->text(); }

void SettingsSymbolPicker::refreshStatus() {
    const QString before = status_->text();
    if (hovered_) {
        status_->setFont(settingsFont(SettingsFont::caption, font()));
        status_->setText(platform::Symbols::label(*hovered_));
        status_->setPrimaryOpacity(kSecondaryTextOpacity);
    } else {
        status_->setFont(settingsFont(SettingsFont::caption, font()));
        QString format = platform::Platform::current().localizer().localized(QStringLiteral("%lld symbols"));
        status_->setText(format.replace(QStringLiteral("%lld"), QString::number(listedSymbols().size())));
        status_->setPrimaryOpacity(kTertiaryTextOpacity);
    }
    // A new hovered name, or the switch between name and count, fades in; a count that follows
    // the search does not.
    if ((hovered_ || showsHoveredName_) && status_->text() != before) statusPresence_->enterAgain();
    showsHoveredName_ = hovered_.has_value();
    copiedPresence_->setPresent(copied_.has_value());
}

void SettingsSymbolPicker::hover(const QString& symbol, bool inside) {
    if (inside) hovered_ = symbol;
    else hovered_.reset();  // leaving any cell clears the name
    refreshStatus();
}

void SettingsSymbolPicker::choose(const QString& symbol) {
    selected_->setValue(symbol);
    if (onSelect_) onSelect_(symbol);
    QGuiApplication::clipboard()->setText(symbol);
    platform::Platform& platform = platform::Platform::current();
    settingsHapticFeedback();
    copied_ = symbol;
    refreshStatus();
    // Each copy clears its own note later unless another name was copied meanwhile.
    platform.executor().main().postAfter(kCopiedNoteDuration, [self = QPointer(this), symbol] {
        if (!self || self->copied_ != symbol) return;
        self->copied_.reset();
        self->refreshStatus();
    });
}

void SettingsSymbolPicker::rebuildGrid() {
    qDeleteAll(cells_);
    cells_.clear();
    hovered_.reset();
    const QString selected = selected_->value();
    for (const QString& name : listedSymbols()) {
        auto* cell = new SymbolCell(name, [this, name](bool inside) { hover(name, inside); }, [this, name] { choose(name); }, grid_);
        cell->setSelected(name == selected);
        cell->show();
        cells_.append(cell);
    }
    layoutGrid();
    refreshStatus();
}

void SettingsSymbolPicker::layoutGrid() {
    const int width = std::max(scroll_->viewport()->width(), kCellMin + 2 * kGridPadding);
    const int usable = width - 2 * kGridPadding;
    const int columns = std::max(1, (usable + kGridSpacing) / (kCellMin + kGridSpacing));
    const int columnWidth = (usable - (columns - 1) * kGridSpacing) / columns;
    for (int i = 0; i < cells_.size(); ++i) {
        const int c = i % columns;
        const int r = i / columns;
        const int x = kGridPadding + c * (columnWidth + kGridSpacing) + (columnWidth - 40) / 2;
        cells_[i]->move(x, kGridPadding + r * (40 + kGridSpacing));
    }
    const int rows = (int(cells_.size()) + columns - 1) / columns;
    const int height = 2 * kGridPadding + std::max(0, rows * 40 + (rows - 1) * kGridSpacing);
    grid_->resize(width, height);
    // As tall as the grid, up to the limit; then it scrolls.
    scroll_->setFixedHeight(std::min(kGridMaxHeight, height));
}

bool SettingsSymbolPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchRow_ && event->type() == QEvent::Paint) {
        const SettingsColors colors = SettingsColors::of(*this);
        QPainter p(searchRow_);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(searchRow_->rect()).adjusted(0.25, 0.25, -0.25, -0.25), 8, 8);
        p.fillPath(shape, colors.primaryAt(0.05));
        p.setPen(QPen(colors.primaryAt(0.08), 0.5));
        p.drawPath(shape);
        return true;
    }
    if (watched == scroll_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gridFades_->setGeometry(scroll_->viewport()->geometry());
        gridFades_->raise();
    }
    if (watched == gridFades_ && event->type() == QEvent::Paint) {
        paintGridFrame();
        return true;
    }
    return SettingsStyledCard::eventFilter(watched, event);
}

void SettingsSymbolPicker::paintGridFrame() {
    // The grid fades out over 6 points at its top and bottom, on its faint rounded ground.
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(gridFades_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(gridFades_->rect());
    QColor ground = palette().color(QPalette::Window);
    QLinearGradient fade(0, 0, 0, r.height());
    for (const auto& [at, opacity] : featherStops(r.height(), 6)) {
        QColor c = ground;
        c.setAlphaF(float(1 - opacity));
        fade.setColorAt(at, c);
    }
    p.fillRect(r, fade);
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.25, 0.25, -0.25, -0.25), 10, 10);
    p.fillPath(shape, colors.primaryAt(0.03));
    p.setPen(QPen(colors.primaryAt(0.06), 0.5));
    p.drawPath(shape);
}

void SettingsSymbolPicker::showEvent(QShowEvent* event) {
    loadSymbols();
    SettingsStyledCard::showEvent(event);
}

void SettingsSymbolPicker::resizeEvent(QResizeEvent* event) {
    SettingsStyledCard::resizeEvent(event);
    layoutGrid();
}

}  // namespace corvalle
