#include "Corvalle/controls/SettingsSheet.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvalle {

namespace {

// The close button's cross on its faint disc.
class SheetCloseButton : public SettingsGlyphButton {
public:
    SheetCloseButton(std::function<void()> action, QWidget* parent)
        : SettingsGlyphButton(QStringLiteral("xmark"), 10, std::move(action), parent) {
        setFixedSize(24, 24);
    }

protected:
    void paintButton(QPainter& painter) override {
        const SettingsColors colors = SettingsColors::of(*this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.primaryAt(0.045, 0.025));
        painter.drawEllipse(QRectF(rect()));
        SettingsGlyphButton::paintButton(painter);
    }
};

}  // namespace

SettingsSheet::SettingsSheet(std::shared_ptr<ValueBinding<bool>> isPresented, std::optional<QString> title,
                             QWidget* content, QWidget* host)
    : QDialog(host ? host->window() : nullptr), isPresented_(std::move(isPresented)) {
    setWindowModality(Qt::WindowModal);
    // A window manager draws a title bar over the sheet: it names the sheet, else its window.
    setWindowTitle(title.value_or(host ? host->window()->windowTitle() : QString()));
    setMinimumWidth(380);
    setMaximumWidth(420);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    if (title) {
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(20, 18, 20, 12);
        bar->addWidget(settingsLabel(*title, settingsFont(SettingsFont::headline, font()), std::nullopt, this), 1);
        close_ = new SheetCloseButton([this] { isPresented_->setValue(false); }, this);
        bar->addWidget(close_);
        stack->addLayout(bar);
    }
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, title ? 0 : 20, 20, 20);
    if (content) body->addWidget(content);
    stack->addLayout(body);
    isPresented_->follow([this](const bool& presented) { follow(presented); });
    follow(isPresented_->value());
}

void SettingsSheet::follow(bool presented) {
    if (presented && !isVisible()) open();
    if (!presented && isVisible()) QDialog::done(Rejected);
}

void SettingsSheet::done(int result) {
    // Escape or the window manager closed it: the caller hears it through the flag.
    QDialog::done(result);
    if (isPresented_->value()) isPresented_->setValue(false);
}

}  // namespace corvalle
