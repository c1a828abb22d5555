#include "Platform/ui/QtModalUI.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Alert;
using platform::QtModalUI;
using platform::SavePanelOptions;

// Acts on the modal dialog once it is shown; gives up after a generous bound, so a dialog
// that never appears fails the test instead of hanging it.
class WhenModalShown {
public:
    explicit WhenModalShown(std::function<void(QWidget*)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer_.stop();
            act_(modal);
        } else if (++attempts_ >= 1000) {
            timer_.stop();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    }
    std::function<void(QWidget*)> act_;
    QTimer timer_;
    int attempts_ = 0;
};

TEST(QtModalUI, AnAlertAnswersOneThousandPlusThePressedButtonsIndex) {
    for (int pressed : {0, 1, 2}) {
        QString shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        bool onTop = false;
        WhenModalShown responder([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shownText = box->text() + QLatin1Char('|') + box->informativeText();
            shownIcon = box->icon();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Button %1").arg(pressed)) b->click();
        });
        const int response = QtModalUI().runModal(
            Alert{QStringLiteral("Remove profile?"), QStringLiteral("This cannot be undone."), Alert::Style::critical,
                  {QStringLiteral("Button 0"), QStringLiteral("Button 1"), QStringLiteral("Button 2")}});
        EXPECT_EQ(response, 1000 + pressed);
        EXPECT_EQ(shownText, QStringLiteral("Remove profile?|This cannot be undone."));
        EXPECT_EQ(shownIcon, QMessageBox::Critical);
        EXPECT_TRUE(onTop);
    }
}

TEST(QtModalUI, AnAlertWithoutButtonsOffersOK) {
    QStringList titles;
    WhenModalShown responder([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) titles << b->text();
        box->buttons().first()->click();
    });
    EXPECT_EQ(QtModalUI().runModal(Alert{QStringLiteral("No Logs Available"), {}, Alert::Style::informational, {}}), 1000);
    EXPECT_EQ(titles, QStringList{QStringLiteral("OK")});
}

TEST(QtModalUI, ASavePanelProposesTheNameAndReturnsTheChosenPath) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("exported.log"));
    QString proposed;
    QStringList filters;
    WhenModalShown responder([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        if (auto* name = dialog->findChild<QLineEdit*>()) proposed = name->text();
        filters = dialog->nameFilters();
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();  // public there, QFileDialog's override runs
    });
    const auto result = QtModalUI().runSavePanel(
        SavePanelOptions{QStringLiteral("VaroMintPro-Debug.log"), {QStringLiteral("public.plain-text")}});
    EXPECT_EQ(result.response, 1);
    EXPECT_EQ(result.path, target);
    EXPECT_EQ(proposed, QStringLiteral("VaroMintPro-Debug.log"));
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].contains(QStringLiteral("*.txt")) && filters[0].contains(QStringLiteral("*.log")));
}

TEST(QtModalUI, ContentTypesBecomeFileNameFilters) {
    struct Case {
        QStringList types;
        QStringList patterns;  // one per filter
    };
    const Case cases[] = {
        {{}, {}},
        {{"public.plain-text"}, {"*.txt"}},
        {{"com.apple.application-bundle"}, {"*.desktop"}},
        {{"public.image", "com.apple.application-bundle"}, {"*.png", "*.desktop"}},
        {{"org.example.unknown"}, {}},
        {{"public.json"}, {"*.json"}},
        {{"dyn.filename-extension.varomintbackup"}, {"(*.varomintbackup)"}},
        // Nothing but an extension: no pattern that lets other files in.
        {{"dyn.filename-extension.*"}, {}},
        {{"dyn.filename-extension.a b"}, {}},
        {{"dyn.filename-extension."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.join(u',').toStdString());
        const QStringList filters = QtModalUI::nameFilters(c.types);
        ASSERT_EQ(filters.size(), c.patterns.size());
        for (qsizetype i = 0; i < filters.size(); ++i) EXPECT_TRUE(filters[i].contains(c.patterns[i])) << filters[i].toStdString();
    }
}

TEST(QtModalUI, ACancelledSavePanelHasNoPath) {
    WhenModalShown responder([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    const auto result = QtModalUI().runSavePanel(SavePanelOptions{QStringLiteral("a.plist"), {}});
    EXPECT_EQ(result.response, 0);
    EXPECT_EQ(result.path, std::nullopt);
}

}  // namespace
