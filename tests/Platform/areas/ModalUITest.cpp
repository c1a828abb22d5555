#include "Platform/ui/QtModalUI.h"

#include "fixtures/WhenModalShown.h"
#include "support/KeyEvents.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Alert;
using platform::QtModalUI;
using platform::SavePanelOptions;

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

// Escape and the window's close button answer the cancel button, the last of two or more and
// never the first, the action a confirmation asks about; an alert of one button answers with it.
TEST(QtModalUI, EscapeAndTheCloseButtonAnswerTheCancelButton) {
    struct Case {
        const char* name;
        QStringList buttons;
        bool escape;  // else the window's close button
        int response;
    };
    const Case cases[] = {
        {"escape, action and cancel", {"Empty Trash", "Cancel"}, true, 1001},
        {"closed, action and cancel", {"Empty Trash", "Cancel"}, false, 1001},
        {"escape, three buttons", {"Save", "Don't Save", "Cancel"}, true, 1002},
        {"closed, one button", {"OK"}, false, 1000},
        {"escape, no buttons", {}, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhenModalShown responder([&c](QWidget* w) {
            if (c.escape) {
                keyboard::press(*w, Qt::Key_Escape);
            } else {
                w->close();
            }
        });
        const int response =
            QtModalUI().runModal(Alert{QStringLiteral("Empty Trash?"), {}, Alert::Style::warning, c.buttons});
        EXPECT_FALSE(responder.stayedOpen()) << "the dialog ends with the key or the close button";
        EXPECT_EQ(response, c.response);
    }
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

// An open panel that waits for its answer is configured as its options say, window-modal on a
// host when it has one, and returns the chosen folder; a cancelled one returns nothing.
TEST(QtModalUI, AnOpenPanelWaitsAndReturnsTheChosenFolder) {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    platform::OpenPanelOptions options;
    options.canChooseFiles = false;
    options.canChooseDirectories = true;
    options.message = QStringLiteral("Choose a folder to pin to the file tray");
    options.prompt = QStringLiteral("Add Folder");
    options.directory = dir.path();
    QWidget host;
    host.show();
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    Qt::WindowModality modality = Qt::NonModal;
    QString title;
    WhenModalShown responder([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        mode = dialog->fileMode();
        modality = dialog->windowModality();
        title = dialog->windowTitle();
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    const platform::OpenPanelResult result = QtModalUI().runOpenPanelSheet(host, options);
    EXPECT_EQ(result.response, 1);
    EXPECT_EQ(result.paths, QStringList{chosen});
    EXPECT_EQ(mode, QFileDialog::Directory);
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_EQ(title, options.message);

    WhenModalShown cancel([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(QtModalUI().runOpenPanel(options), platform::OpenPanelResult{});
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
