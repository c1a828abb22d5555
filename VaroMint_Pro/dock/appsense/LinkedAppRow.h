#pragma once

#include "VaroMint_Pro/dock/appsense/LinkedAppInfo.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace corvalle {
class SettingsGlyphButton;
}

namespace varomint {

// A row of the AppSense sheet: the application's icon and name, and a remove button that
// stands out while the pointer is on the row. [main]
class LinkedAppRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 26;
    static constexpr int kSpacing = 10;
    static constexpr int kHorizontalInset = 12;
    static constexpr int kVerticalInset = 8;
    static constexpr double kHoveredButtonOpacity = 0.76;  // secondary
    static constexpr double kButtonOpacity = 0.36;         // quaternary

    LinkedAppRow(LinkedAppInfo info, std::function<void()> onRemove, QWidget* parent = nullptr);

    const LinkedAppInfo& info() const { return info_; }
    bool isHovering() const { return hovering_; }
    corvalle::SettingsGlyphButton* removeButton() const { return remove_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHovering(bool hovering);

    LinkedAppInfo info_;
    QLabel* name_ = nullptr;
    corvalle::SettingsGlyphButton* remove_ = nullptr;
    bool hovering_ = false;
};

}  // namespace varomint
