#pragma once

#include <QWidget>

namespace varomint {

// The rounded card an inline editor sits on: a faint fill behind the content, a thin outline
// over it, the content clipped to the shape. Give it a layout for the content. [main]
class SettingsEditorCard : public QWidget {
    Q_OBJECT

public:
    static constexpr double kFillOpacity = 0.06;
    static constexpr double kOutlineOpacity = 0.18;
    static constexpr double kOutlineWidth = 0.75;

    explicit SettingsEditorCard(double cornerRadius, QWidget* parent = nullptr);

    double cornerRadius() const { return cornerRadius_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class SettingsEditorCardOutline;
    void paintOutline(QWidget& outline) const;

    double cornerRadius_;
    QWidget* outline_ = nullptr;
};

}  // namespace varomint
