#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

// A list box's lines as the user reads them, and clicks on them as the user makes them.
namespace listing {

inline QStringList lines(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.append(list.item(row)->text());
    }
    return texts;
}

inline void clickLine(QListWidget& list, int row)
{
    QListWidgetItem* item = list.item(row);
    QVERIFY2(item, qPrintable(QStringLiteral("no line %1").arg(row)));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// A double-click as the user makes it, on a line scrolled into view first. QTest's
// double-click alone makes an item view emit no itemDoubleClicked, so the click that selects
// the line comes first.
inline void doubleClickLine(QListWidget& list, int row)
{
    QListWidgetItem* item = list.item(row);
    QVERIFY2(item, qPrintable(QStringLiteral("no line %1").arg(row)));
    list.scrollToItem(item);
    const QPoint at = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace listing
