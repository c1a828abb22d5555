#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace varomint {

class DockItemIconMemo;
class SearchableAppPickerView;

// The application picker of the settings lists that keep applications by bundle identifier:
// the searchable picker over the caller's window, every application free to tick, with the
// system's open panel as the fallback. `chosen` runs once: with the bundle identifiers of the
// ticked applications that have one, in the order ticked, or with none when the user cancels.
// The icons are kept in `iconMemo`, when given. The sheet deletes itself once closed. [main]
class SettingsAppPickerSheet : public QDialog {
    Q_OBJECT

public:
    using Chosen = std::function<void(const QList<QString>& bundleIdentifiers)>;

    static SettingsAppPickerSheet* present(QWidget& host, const QString& title, Chosen chosen,
                                           DockItemIconMemo* iconMemo = nullptr);

    SearchableAppPickerView* view() const;

private:
    SettingsAppPickerSheet(QWidget& host, const QString& title, Chosen chosen, DockItemIconMemo* iconMemo);
    void finish(const QList<QString>& bundleIdentifiers);
    void useOpenPanel();
    void dismiss();

    QString title_;
    Chosen chosen_;
    QPointer<SearchableAppPickerView> view_;
};

}  // namespace varomint
