#pragma once

#include "list_box.h"

#include <QString>
#include <QStringList>
#include <QTest>

// A list box's lines as the user reads them, and clicks on them as the user makes them.
namespace listing {

// What the view shows on each line, asked of the view's model as a screen reader would.
inline QStringList lines(const window_services::ListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        texts.append(list.model()->index(row, 0).data().toString());
    }
    return texts;
}

inline void clickLine(window_services::ListBox& list, int row)
{
    QVERIFY2(row >= 0 && row < list.count(), qPrintable(QStringLiteral("no line %1").arg(row)));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(row).center());
}

// A double-click as the user makes it, on a line scrolled into view first. QTest's
// double-click alone makes an item view emit no doubleClicked, so the click that selects
// the line comes first.
inline void doubleClickLine(window_services::ListBox& list, int row)
{
    QVERIFY2(row >= 0 && row < list.count(), qPrintable(QStringLiteral("no line %1").arg(row)));
    list.scrollTo(list.model()->index(row, 0));
    const QPoint at = list.lineRect(row).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace listing
