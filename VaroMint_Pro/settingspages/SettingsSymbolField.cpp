#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kTileSize = 28;
constexpr double kSymbolSize = 16;
constexpr double kRadius = 6;

// The symbol on its 6 % tile.
class SymbolTile final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.fillPath(path, corvalle::SettingsColors::of(*this).primaryAt(0.06));
        painter.end();
        QLabel::paintEvent(event);
    }
};

}  // namespace

// The 3 % box around tile, name and button.
class SettingsSymbolField::FieldBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.fillPath(path, corvalle::SettingsColors::of(*this).primaryAt(0.03));
    }
};

SettingsSymbolField::SettingsSymbolField(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, const QString& label,
                                         QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    caption_ = new QLabel(label, this);
    caption_->setTextFormat(Qt::PlainText);
    QFont captionFont = corvalle::settingsFont(corvalle::SettingsFont::caption, font());
    captionFont.setWeight(QFont::Medium);
    caption_->setFont(captionFont);
    column->addWidget(caption_);

    auto* box = new FieldBox(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    preview_ = new SymbolTile(box);
    preview_->setFixedSize(int(kTileSize), int(kTileSize));
    preview_->setAlignment(Qt::AlignCenter);
    row->addWidget(preview_);
    name_ = new QLabel(box);
    // A stored name from a setting or a plug-in: plain text.
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(corvalle::settingsFont(corvalle::SettingsFont::footnote, font()));
    row->addWidget(name_);
    row->addStretch(1);
    change_ = new corvalle::SettingsSecondaryButton(localizedText(u"Change", u""), std::nullopt, false, false,
                                                    [this] { choose(); }, box);
    row->addWidget(change_);
    column->addWidget(box);

    showSymbol(symbol_->value());
    symbol_->follow([this](const QString& name) {
        showSymbol(name);
        if (sheet_) sheet_->symbolChanged(name);
    });
}

SettingsSymbolField::~SettingsSymbolField() {
    // The sheet lives under the window and writes through our binding: it goes with us, and
    // so does our hold on the binding, which may outlive us.
    delete sheet_.data();
    symbol_->follow({});
}

void SettingsSymbolField::choose() {
    if (sheet_) return;
    sheet_ = SymbolPickerSheet::present(symbol_, showingPicker_, this);
}

void SettingsSymbolField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && preview_) showSymbol(symbol_->value());
}

void SettingsSymbolField::showSymbol(const QString& name) {
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QPalette captionPalette = caption_->palette();
    captionPalette.setColor(QPalette::WindowText, colors.secondaryText());
    caption_->setPalette(captionPalette);
    name_->setText(name.isEmpty() ? localizedText(u"None", u"Placeholder when no SF Symbol is selected") : name);
    const bool previews = SymbolPickerSheet::previewsSymbol(name);
    preview_->setVisible(previews);
    if (!previews) {
        preview_->clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QImage image = platform::Platform::current().symbols().image(
        name, {.pointSize = kSymbolSize, .color = colors.icon(), .scale = ratio});
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    preview_->setPixmap(pixmap);
}

}  // namespace varomint
