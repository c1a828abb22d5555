#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using varomint::retireLayoutItems;

// A row whose press replaces every row of its column, itself among them, and then goes on
// reading its own state, as a handler does once its work is done.
class SelfReplacingRow : public QLabel {
public:
    SelfReplacingRow(QVBoxLayout& column, QWidget* parent) : QLabel(QStringLiteral("row"), parent), column_(column) {}
    bool finished = false;

protected:
    void mousePressEvent(QMouseEvent*) override {
        retireLayoutItems(column_);
        column_.addWidget(new QLabel(QStringLiteral("replacement"), column_.parentWidget()));
        finished = text() == QStringLiteral("row");
    }

private:
    QVBoxLayout& column_;
};

TEST(WidgetRetirementTest, RetiredLayoutItemsLeaveTheViewAtOnceAndAreDeletedOnTheNextTurn) {
    QWidget view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&view);
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"), &view);
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"), &view);
    column->addWidget(first);
    column->addStretch();
    column->addWidget(second);
    QPointer<QLabel> outside = new QLabel(QStringLiteral("not in the column"), &view);
    view.show();

    retireLayoutItems(*column);

    EXPECT_EQ(column->count(), 0);
    for (const QPointer<QLabel>& retired : {first, second}) {
        ASSERT_TRUE(retired) << "deleted before the event loop turned";
        EXPECT_EQ(retired->parent(), nullptr);
        EXPECT_TRUE(retired->isHidden());
    }
    EXPECT_EQ(view.findChildren<QLabel*>(), QList<QLabel*>{outside.data()});

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(outside);
    EXPECT_EQ(outside->parent(), &view);
}

TEST(WidgetRetirementTest, AWidgetThatReplacesItselfOutlivesItsOwnHandler) {
    QWidget view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&view);
    QPointer<SelfReplacingRow> row = new SelfReplacingRow(*column, &view);
    column->addWidget(row);
    view.show();

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(row, &press);

    ASSERT_TRUE(row);
    EXPECT_TRUE(row->finished);
    ASSERT_EQ(column->count(), 1);
    EXPECT_EQ(static_cast<QLabel*>(column->itemAt(0)->widget())->text(), QStringLiteral("replacement"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row);
}

}  // namespace
}  // namespace ui_test
