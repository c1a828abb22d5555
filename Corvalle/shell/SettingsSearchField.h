#pragma once

#include "Corvalle/controls/SettingsPresence.h"

#include <memory>

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace corvalle {

class SettingsSearchEngine;

// The capsule in which the settings search is typed: every edit goes to the engine's query. A
// clear button shows while there is a query; Escape empties the query, then gives up focus,
// then passes on. [main]
class SettingsSearchField : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSearchField(SettingsSearchEngine& engine, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    // Whether the clear button is shown or on its way in; it scales out before it hides.
    bool showsClearButton() const;
    double clearButtonPresence() const { return clearPresence_->amount(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<SettingsSearchEngine> engine_;
    QLineEdit* edit_;
    QToolButton* clear_;
    std::unique_ptr<SettingsPresence> clearPresence_;
};

}  // namespace corvalle
