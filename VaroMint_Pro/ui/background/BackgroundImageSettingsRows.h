#pragma once

#include "VaroMint_Pro/ui/Binding.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QSlider;
class QToolButton;

namespace corvalle {
class SettingsRow;
}

namespace varomint {

// The rows that pick a background image and set its opacity and scale. One row while no image is
// set; with one, a trash button and the two slider rows as well. Writes only through its
// bindings; call refresh() when the bound values change elsewhere. [main]
class BackgroundImageSettingsRows : public QWidget {
    Q_OBJECT

public:
    struct Texts {
        QString title;             // localized by the caller
        QString emptyDescription;  // while no image is set
        QString panelMessage;
    };
    struct RowIds {
        std::optional<QString> choose;
        std::optional<QString> opacity;
        std::optional<QString> scale;
    };

    static constexpr double kMinimumOpacity = 0.05;
    static constexpr double kOpacityStep = 0.05;
    static constexpr double kMinimumScale = 0.25;
    static constexpr double kMaximumScale = 3;

    BackgroundImageSettingsRows(Texts texts, Binding<std::optional<QString>> path, Binding<double> opacity,
                                Binding<double> scale, RowIds ids = {}, QWidget* parent = nullptr);

    // Opens the image picker, free-standing, and returns at once; OK with a file writes its path.
    void chooseImage();
    void refresh();

    // The value times 100, truncated, with a percent sign; "-" for a value that is no number.
    static QString percentText(double value);

    corvalle::SettingsRow* imageRow() const { return imageRow_; }
    corvalle::SettingsRow* opacityRow() const { return opacityRow_; }
    corvalle::SettingsRow* scaleRow() const { return scaleRow_; }
    QToolButton* trashButton() const { return trash_; }
    QSlider* opacitySlider() const { return opacitySlider_; }
    QSlider* scaleSlider() const { return scaleSlider_; }
    QLabel* opacityLabel() const { return opacityLabel_; }
    QLabel* scaleLabel() const { return scaleLabel_; }

private:
    corvalle::SettingsRow* sliderRow(const QString& title, QSlider*& slider, QLabel*& label);

    Texts texts_;
    Binding<std::optional<QString>> path_;
    Binding<double> opacity_;
    Binding<double> scale_;
    corvalle::SettingsRow* imageRow_;
    QToolButton* trash_;
    corvalle::SettingsRow* opacityRow_;
    corvalle::SettingsRow* scaleRow_;
    QSlider* opacitySlider_ = nullptr;
    QSlider* scaleSlider_ = nullptr;
    QLabel* opacityLabel_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
};

}  // namespace varomint
