#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace corvalle {

class SettingsGlyphButton;

// The small text field that sits inside other rows: a plain field with an optional paste
// button, outlined in the accent colour while focused. [main]
class SettingsHeroTextFieldCompact : public QWidget {
    Q_OBJECT

public:
    SettingsHeroTextFieldCompact(const QString& placeholder, std::shared_ptr<ValueBinding<QString>> text,
                                 bool showPasteButton, bool monospaced, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    SettingsGlyphButton* pasteButton() const { return paste_; }
    // Replaces the whole text with the pasteboard's, when it holds any.
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<ValueBinding<QString>> text_;
    QLineEdit* field_;
    SettingsGlyphButton* paste_ = nullptr;
    bool hovered_ = false;
};

}  // namespace corvalle
