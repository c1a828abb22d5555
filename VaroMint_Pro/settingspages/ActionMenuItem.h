#pragma once

#include <QAction>
#include <QString>

#include <functional>

namespace varomint {

// A menu entry that runs its handler once each time it is chosen. The add menus of the
// settings lists are built from these. [main]
class ActionMenuItem : public QAction {
    Q_OBJECT

public:
    ActionMenuItem(const QString& title, std::function<void()> handler, QObject* parent);

    // What choosing the entry does.
    void fire();

private:
    std::function<void()> handler_;
};

}  // namespace varomint
