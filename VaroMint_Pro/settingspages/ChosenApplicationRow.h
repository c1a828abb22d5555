#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsRow;
}

namespace varomint {

// The texts that set one chosen-application row apart from another.
struct ChosenApplicationTexts {
    QString description;
    QString noneTitle;  // the title while no installed application is chosen
    QString symbol;     // the symbol of the "Choose App…" button
    QString message;    // the open panel's message
    QString prompt;     // the open panel's confirm button
};

// An indented row naming the application whose bundle identifier the binding holds, with a
// button that picks another one in an open panel. Only the identifier is stored; the name is
// looked up whenever the row is drawn, so an application removed since shows `noneTitle`. [main]
class ChosenApplicationRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kIndent = 40;

    ChosenApplicationRow(std::shared_ptr<corvalle::ValueBinding<QString>> bundleId, ChosenApplicationTexts texts,
                         QWidget* parent = nullptr);

    corvalle::SettingsRow* row() const { return row_; }
    // Opens the open panel; a confirmed application with a bundle identifier is stored, anything
    // else changes nothing. The answer is written even when the row is gone by then.
    void chooseApp();
    // Names the application as it is installed now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<corvalle::ValueBinding<QString>> bundleId_;
    ChosenApplicationTexts texts_;
    QPointer<QWidget> indent_;
    corvalle::SettingsRow* row_ = nullptr;
};

}  // namespace varomint
