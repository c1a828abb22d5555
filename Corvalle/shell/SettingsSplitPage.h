#pragma once

#include <QWidget>

namespace corvalle {

// A page with a sidebar of fixed width beside its content.
class SettingsSplitPage : public QWidget {
    Q_OBJECT

public:
    SettingsSplitPage(QWidget* sidebar, QWidget* content, int sidebarWidth, QWidget* parent = nullptr);
};

}  // namespace corvalle
