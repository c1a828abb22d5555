#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingspages/dock/AppPickerContext.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;

namespace varomint {

class DockSettingsPage;
class SearchableAppPickerView;

// Shows the application picker sheet while the dock page's picker context is set, a fresh
// sheet for each context, and carries out its answers for that context: adding at the top
// level, making a new app group, adding to or moving into an app group, linking AppSense
// applications. A child of the page. [main]
class DockAppPickerPresenter : public QObject {
    Q_OBJECT

public:
    explicit DockAppPickerPresenter(DockSettingsPage& page);
    ~DockAppPickerPresenter() override;

    // The context's identity: a context with another id replaces the sheet.
    static QString contextId(const AppPickerContext& context);
    static QString title(const AppPickerContext& context);

    // The answers, for the context given.
    void confirm(const AppPickerContext& context, const QList<AppLauncherResult>& results);
    void useFinder(const AppPickerContext& context);
    void moveHere(const AppPickerContext& context, const QString& appKey);

    // The sheet while it is shown.
    QDialog* sheet() const;
    SearchableAppPickerView* view() const;

private:
    void follow();
    void present(const AppPickerContext& context);
    void dismiss();
    // The context's operation on chosen dock items.
    void apply(const AppPickerContext& context, const QList<DockItem>& items);
    std::optional<DockItem> topLevelItem(const QString& id) const;
    // Adds the links on the links list's spring; nothing for none.
    void linkApps(const QStringList& bundleIds, const QString& profileId);

    DockSettingsPage& page_;
    std::optional<QString> shownId_;
    QPointer<QDialog> sheet_;
    QPointer<SearchableAppPickerView> view_;
};

}  // namespace varomint
