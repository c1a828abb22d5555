#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QEvent>
#include <QPixmap>

namespace varomint {

namespace {

constexpr double kSymbolSize = 12;

}  // namespace

SymbolPickerButton::SymbolPickerButton(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, QWidget* parent)
    : QPushButton(parent), picker_(std::move(symbol), [this](const QString& name) { showSymbol(name); }) {
    setFont(corvalle::settingsFont(corvalle::SettingsFont::footnote, font()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { choose(); });
    showSymbol(picker_.symbol());
}

void SymbolPickerButton::choose() { picker_.choose(this); }

void SymbolPickerButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showSymbol(picker_.symbol());
}

void SymbolPickerButton::showSymbol(const QString& name) {
    // A name from a setting or a plug-in: shown as its words, never markup (a push button has
    // none); a name is no mnemonic either.
    setText(platform::Symbols::label(name).replace(u'&', QStringLiteral("&&")));
    if (!SymbolPickerSheet::previewsSymbol(name)) {
        setIcon({});
    } else {
        const qreal ratio = devicePixelRatioF();
        const QImage image = platform::Platform::current().symbols().image(
            name, {.pointSize = kSymbolSize, .color = corvalle::SettingsColors::of(*this).icon(), .scale = ratio});
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        setIcon(QIcon(pixmap));
        setIconSize(QSize(int(kSymbolSize), int(kSymbolSize)));
    }
    updateGeometry();
}

}  // namespace varomint
