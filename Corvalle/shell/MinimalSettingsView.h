#pragma once

#include <QWidget>

namespace corvalle {

// A settings window's root without sidebar, title or search: one content view, padded on every
// side, on the window's material. [main]
class MinimalSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit MinimalSettingsView(QWidget* content, double contentPadding = 16, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvalle
