// The edit window's controls where its layout puts them, maximized and restored, the
// restored window whole on the screen, and its menu bar when the window is too narrow for it.

#include "edit_session.h"
#include "frm_main.h"
#include "program_style.h"
#include "ui_frm_edit.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace edit_test;

namespace {

const Entries kEntries{{"Alpha", "a text"}, {"Beta", "b text"}};

// Twips to pixels, 15 twips a pixel.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The control's rectangle in the window's inside below the menu bar.
QRect inInside(const QWidget& control, const QWidget& inside)
{
    return QRect(control.mapTo(&inside, QPoint(0, 0)), control.size());
}

} // namespace

class TestEditLayout : public QObject {
    Q_OBJECT

private slots:
    // The style the program runs with.
    void initTestCase() { window_services::UseProgramStyle(); }
    void cleanup();

    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void restoredWindowShowsEverything();
    void narrowWindowShowsMenusBehindExtensionButton();
};

void TestEditLayout::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditLayout::controlsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // in its parent: the inside, or the frame for its buttons

    // clang-format off
    QTest::newRow("CmdOK") << "CmdOK" << twips(7680, 180, 1275, 375);
    QTest::newRow("Frame1") << "Frame1" << twips(7560, 660, 1515, 1755);
    QTest::newRow("CmdNew") << "CmdNew" << twips(120, 240, 1275, 375);
    QTest::newRow("CmdRemove") << "CmdRemove" << twips(120, 720, 1275, 375);
    QTest::newRow("CmdSave") << "CmdSave" << twips(120, 1200, 1275, 375);
    QTest::newRow("List1") << "List1" << twips(480, 180, 6975, 2985);
    QTest::newRow("Label1") << "Label1" << twips(480, 3300, 1575, 255);
    QTest::newRow("Text1") << "Text1" << twips(480, 3540, 6975, 315);
    QTest::newRow("Label2") << "Label2" << twips(480, 3960, 1575, 255);
    QTest::newRow("Text2") << "Text2" << twips(480, 4200, 8655, 1875);
    // clang-format on
}

void TestEditLayout::controlsKeepTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);

    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    auto* widget = edit.findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY(edit.isMaximized());
    QCOMPARE(widget->geometry(), place);
    QVERIFY(widget->isVisible());

    edit.showNormal();
    QTRY_VERIFY(!edit.isMaximized());
    QTRY_VERIFY(edit.width() < edit.screen()->availableGeometry().width());
    QCOMPARE(widget->geometry(), place);

    edit.showMaximized();
    QTRY_VERIFY(edit.isMaximized());
    QCOMPARE(widget->geometry(), place);
}

void TestEditLayout::restoredWindowShowsEverything()
{
    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    edit.showNormal();
    QTRY_VERIFY(!edit.isMaximized());

    // The inside below the menu bar is as high as the layout says, 6690 twips.
    QTRY_COMPARE(ui.centralwidget->height(), 446);
    QVERIFY(ui.centralwidget->geometry().top() >= ui.menubar->geometry().bottom());
    const QRect screen = edit.screen()->availableGeometry();
    QVERIFY2(screen.contains(edit.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(edit.frameGeometry().x())
                            .arg(edit.frameGeometry().y())
                            .arg(edit.frameGeometry().width())
                            .arg(edit.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));

    const QRect inside = ui.centralwidget->rect();
    const QList<QWidget*> controls{ui.CmdOK,
                                   ui.Frame1,
                                   ui.CmdNew,
                                   ui.CmdRemove,
                                   ui.CmdSave,
                                   ui.List1,
                                   ui.Label1,
                                   ui.Text1,
                                   ui.Label2,
                                   ui.Text2,
                                   ui.Text2->verticalScrollBar()};
    for (QWidget* control : controls) {
        const QRect place = inInside(*control, *ui.centralwidget);
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(inside.contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in an inside of %6x%7")
                                .arg(control->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(inside.width())
                                .arg(inside.height())));
    }
}

// The style reads the extension button's picture only once it is drawn; narrowed until its
// menus do not fit, the window shows the button with the platform style's own picture.
void TestEditLayout::narrowWindowShowsMenusBehindExtensionButton()
{
    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    edit.showNormal();
    QTRY_VERIFY(!edit.isMaximized());
    auto* extension = edit.ui->menubar->findChild<QToolButton*>();
    QVERIFY(extension);
    QVERIFY(!extension->isVisible());

    edit.resize(edit.ui->menubar->actionGeometry(edit.ui->help->menuAction()).left() + 4,
                edit.height());
    QTRY_VERIFY(extension->isVisible());
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style && style->baseStyle());
    const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QSize size = extension->iconSize();
    QVERIFY(!extension->icon().isNull());
    QCOMPARE(extension->icon().availableSizes(), own.availableSizes());
    QCOMPARE(extension->icon().pixmap(size).toImage(), own.pixmap(size).toImage());
    // Its menu offers the menu that no longer fits.
    QVERIFY(extension->menu());
    QVERIFY(extension->menu()->actions().contains(edit.ui->help->menuAction()));
}

QTEST_MAIN(TestEditLayout)
#include "tst_edit_layout.moc"
