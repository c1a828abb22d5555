#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace corvalle {

// One page out of several, chosen by its index; a new index replaces the page with the page
// switch. [main]
class SettingsPageContainer : public QWidget {
    Q_OBJECT

public:
    using Content = std::function<QWidget*(int page)>;

    SettingsPageContainer(int currentPage, Content content, QWidget* parent = nullptr);

    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    QWidget* page() const { return page_; }

private:
    void show();

    int currentPage_;
    Content content_;
    QVBoxLayout* layout_;
    QPointer<QWidget> page_;
};

}  // namespace corvalle
