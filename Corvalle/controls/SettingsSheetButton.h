#pragma once

#include "Corvalle/controls/SettingsCardButton.h"

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>

class QGraphicsOpacityEffect;

namespace corvalle {

class SettingsSheet;
template <typename T>
class ValueBinding;

// A card button that opens its own sheet: titled with `sheetTitle`, else the button's title;
// without either the sheet has no title bar. A custom label replaces the card and its contents
// and is shown bare, still dimming under the pointer. [main]
class SettingsSheetButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsSheetButton(std::optional<QString> title, std::optional<QString> systemImage,
                        std::optional<QString> sheetTitle, std::function<QWidget*()> sheetContent,
                        QWidget* parent = nullptr);
    // The custom-label form: `label` makes the label widget once.
    SettingsSheetButton(std::optional<QString> sheetTitle, const std::function<QWidget*()>& label,
                        std::function<QWidget*()> sheetContent, QWidget* parent = nullptr);

    bool isPresented() const;
    // The custom label; null in the card form.
    QWidget* customLabel() const { return label_; }

    QSize sizeHint() const override;
    // The open sheet; null while closed.
    SettingsSheet* sheet() const { return sheet_; }

protected:
    void paintButton(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void present();

    std::optional<QString> sheetTitle_;
    std::function<QWidget*()> sheetContent_;
    std::shared_ptr<ValueBinding<bool>> presented_;
    SettingsSheet* sheet_ = nullptr;
    QPointer<QWidget> label_;
    QGraphicsOpacityEffect* labelOpacity_ = nullptr;  // the label's
};

}  // namespace corvalle
