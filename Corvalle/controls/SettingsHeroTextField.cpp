#include "Corvalle/controls/SettingsHeroTextField.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsHaptics.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/TextFieldRules.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace corvalle {

namespace {

std::optional<QString> clipboardText() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isNull()) return std::nullopt;
    return text;
}

}  // namespace

SettingsHeroTextField::SettingsHeroTextField(Options options, std::shared_ptr<ValueBinding<QString>> text,
                                             QWidget* parent)
    : SettingsStyledCard({}, parent), options_(std::move(options)), text_(std::move(text)), box_(new QWidget(this)),
      field_(new QLineEdit(box_)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    if (options_.title)
        stack->addWidget(settingsLabel(*options_.title, settingsFont(SettingsFont::headline, font()), std::nullopt, this));

    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    QFont entryFont = settingsFont(SettingsFont::title3, font());
    if (options_.monospaced) {
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(entryFont.pointSizeF());
        entryFont = mono;
    }
    field_->setFont(entryFont);
    field_->setFrame(false);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setStyleSheet(QStringLiteral("background: transparent;"));
    field_->setPlaceholderText(options_.placeholder);
    if (options_.isSecure) field_->setEchoMode(QLineEdit::Password);
    row->addWidget(field_, 1);
    const double glyph = QFontMetricsF(entryFont).height() * 0.85;
    if (options_.showClearButton) {
        clear_ = new SettingsGlyphButton(QStringLiteral("xmark.circle.fill"), glyph, [this] { clear(); }, box_);
        row->addWidget(clear_);
        clearPresence_ = std::make_unique<SettingsPresence>(clear_, SettingsPresenceStyle::scaleAndFade, kHoverSpring);
    }
    if (options_.showPasteButton) {
        paste_ = new SettingsGlyphButton(QStringLiteral("doc.on.clipboard"), glyph, [this] { paste(); }, box_);
        paste_->setToolTip(platform::Platform::current().localizer().localized(QStringLiteral("Paste from clipboard")));
        row->addWidget(paste_);
    }
    box_->setAttribute(Qt::WA_Hover);
    box_->installEventFilter(this);
    field_->installEventFilter(this);
    stack->addWidget(box_);

    if (options_.characterLimit) {
        counter_ = settingsLabel({}, settingsFont(SettingsFont::caption, font()), kSecondaryTextOpacity, this);
        counter_->setAlignment(Qt::AlignRight);
        stack->addWidget(counter_);
    }

    focus_.setChanged([this] { box_->update(); });
    hover_.setChanged([this] { box_->update(); });
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& t) { text_->setValue(t); });
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (options_.onSubmit) options_.onSubmit();
    });
    field_->setText(text_->value());
    show(text_->value());
    text_->follow([this](const QString& t) {
        show(t);
        const QString limited = limitedText(t, options_.characterLimit);
        if (limited != t) text_->setValue(limited);
    });
}

void SettingsHeroTextField::show(const QString& text) {
    showBoundText(*field_, text);
    if (clearPresence_) clearPresence_->setPresent(!text.isEmpty());
    if (counter_) counter_->setText(characterCounterText(perceivedCharacterCount(text), *options_.characterLimit));
    refreshPaste();
}

void SettingsHeroTextField::refreshPaste() {
    if (!paste_) return;
    const bool available = clipboardText().has_value();
    paste_->setEnabled(available);
    paste_->setPrimaryOpacity(available ? 1 : kIconOpacity);
}

void SettingsHeroTextField::paste() {
    const std::optional<QString> pasted = clipboardText();
    if (!pasted) return;
    // The whole text is replaced, untrimmed.
    text_->setValue(limitedText(*pasted, options_.characterLimit));
    settingsHapticFeedback();
}

void SettingsHeroTextField::clear() {
    text_->setValue({});
    field_->setFocus(Qt::OtherFocusReason);
}

double SettingsHeroTextField::outlineWidth() const { return field_->hasFocus() ? 2 : 1; }


bool SettingsHeroTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        focus_.moveTo(event->type() == QEvent::FocusIn ? 1 : 0, kHoverSpring, *box_);
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            hovered_ = true;
            refreshPaste();  // the pasteboard is read again whenever the look changes
            hover_.moveTo(1, kHoverSpring, *box_);
            break;
        case QEvent::HoverLeave:
            hovered_ = false;
            refreshPaste();
            hover_.moveTo(0, kHoverSpring, *box_);
            break;
        case QEvent::Paint: paintBox(); break;
        default: break;
        }
    }
    return SettingsStyledCard::eventFilter(watched, event);
}

void SettingsHeroTextField::paintBox() {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(box_);
    p.setRenderHint(QPainter::Antialiasing);
    const double focus = std::clamp(focus_.value(), 0.0, 1.0);
    const double hover = std::clamp(hover_.value(), 0.0, 1.0);
    const double w = 1 + focus;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(box_->rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2), 12, 12);
    p.fillPath(shape, colors.primaryAt(0.05));
    const QColor line = mixColor(colors.primaryAt(0.1 + 0.1 * hover), colors.accent, focus);
    QPen pen(line, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.drawPath(shape);
}

}  // namespace corvalle
