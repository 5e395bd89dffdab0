// Drags on the nomenclature page made with the mouse: a press on a row, moves past the drag
// distance, the drag's own loop running, moves over drop targets and the release. This
// executable runs on the in-process drag platform (support/drag_platform), where QDrag::exec
// reads the mouse events that QTest sends while it runs.
#include "../nomenclature/nomen_page_fixture.h"
#include "test_main.h"

#include "async/spawn.h"
#include "theme/tabro_theme.h"

#include <QDrag>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtPlugin>

Q_IMPORT_PLUGIN(TabroDragPlatformPlugin)

namespace {

// Chosen before the test main starts the application, whatever the environment says.
const bool platformChosen = [] { return qputenv("QT_QPA_PLATFORM", "tabrodrag"); }();

// The pointer, sent to the window the way the window system delivers it: the drag's loop reads
// the events there.
struct Pointer {
    static QWindow* windowOf(QWidget* w) { return w->window()->windowHandle(); }
    static QPoint inWindow(QWidget* w, QPoint at) { return windowOf(w)->mapFromGlobal(w->mapToGlobal(at)); }
    static void press(QWidget* w, QPoint at) {
        QTest::mousePress(windowOf(w), Qt::LeftButton, {}, inWindow(w, at));
    }
    static void move(QWidget* w, QPoint at) { QTest::mouseMove(windowOf(w), inWindow(w, at)); }
    static void release(QWidget* w, QPoint at) {
        QTest::mouseRelease(windowOf(w), Qt::LeftButton, {}, inWindow(w, at));
    }
    static QPoint middle(QWidget* w) { return w->rect().center(); }
};

// Presses on `from` at `at`, moves past the drag distance and, once QDrag::exec runs, plays
// `during` inside the drag's loop, which must end the drag (a release). False when no drag
// started: `during` is then not played.
bool dragFrom(QWidget* from, QPoint at, const std::function<void()>& during) {
    const QPointer<QWidget> top(from->window());
    // Rows a rebuild adds show a moment later.
    if (!tabroWaitFor([from] { return from->isVisible(); }, kTabroTestWaitMs))
        return false;
    Pointer::press(from, at);
    bool dragging = false;
    QTimer::singleShot(0, [&] {
        dragging = top && !top->findChildren<QDrag*>().isEmpty();
        if (dragging)
            during();
    });
    Pointer::move(from, at + QPoint(QApplication::startDragDistance() + 4, 2));
    // Without a drag the zero-delay check runs here, after the move; the button is let go then.
    (void)queuedWorkDone();
    if (!dragging && top)
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton);
    return dragging;
}

// What the user sees while a drag hovers: the brand-coloured outline of a drop target, and the
// drag cursor (the forbidden one over a place that refuses the drop).
bool outlined(QWidget* row) {
    const QImage shot = row->grab().toImage();
    const QColor edge = shot.pixelColor(1, shot.height() / 2);
    const QColor brand = TabroTheme::of(row).palette.color;
    const int off = qAbs(edge.red() - brand.red()) + qAbs(edge.green() - brand.green()) +
                    qAbs(edge.blue() - brand.blue());
    return off < 24;
}
// The drag image: a window of its own beside the pointer, other than the page's.
QSize chipShown(const QWidget* page) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w != page->window()->windowHandle() &&
            w->geometry().contains(QCursor::pos() + QPoint(12, 12)))
            return w->size();
    return {};
}
bool forbidden() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return !cursor || cursor->shape() == Qt::ForbiddenCursor;
}

QJsonObject entry(const QString& item, const QString& from) {
    return {{"itemId", item}, {"fromFolderId", from}};
}

} // namespace

class NomenclatureDragTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A folder dragged over its own subfolder is refused there (no outline, the forbidden
    // cursor, nothing sent on release), while a folder outside its branch takes it.
    void folderRefusedByOwnSubfolder() {
        Fixture f;
        f.server().on("PATCH", MenuFixture::path("/inventory-folders/f-dry"),
                      FakeResponse::json(folders()[0]));
        Page p(f.m.c(), 1200);
        p.click("folder-f-grain");
        QTRY_VERIFY(p.shows("folder-f-rice"));
        f.server().clearLog();

        QWidget* source = p.find("folder-f-dry");
        bool overSubfolder = true;
        bool overOther = false;
        bool subfolderAfter = true;
        QVERIFY(dragFrom(source, Pointer::middle(source), [&] {
            QWidget* rice = p.find("folder-f-rice");
            Pointer::move(rice, Pointer::middle(rice));
            overSubfolder = outlined(rice) || !forbidden();
            QWidget* dairy = p.find("folder-f-dairy");
            Pointer::move(dairy, Pointer::middle(dairy));
            overOther = outlined(dairy) && !forbidden();
            Pointer::move(rice, Pointer::middle(rice));
            subfolderAfter = outlined(rice);
            Pointer::release(rice, Pointer::middle(rice));
        }));
        QVERIFY(!overSubfolder);
        QVERIFY(overOther);
        QVERIFY(!subfolderAfter);
        QVERIFY(!outlined(p.find("folder-f-dairy")));
        QVERIFY(f.m.answered());
        QCOMPARE(writes(f.server()), QStringList{});
    }

    // An item dragged from the table onto a folder row moves there; its undo follows the
    // server's answer: one request per folder the items left, in order, then one reload.
    void itemDroppedOnFolderMovesAndUndoes_data() {
        QTest::addColumn<QJsonArray>("answer");
        QTest::addColumn<QJsonArray>("back");
        QTest::newRow("one item") << QJsonArray{entry("i-flour", "f-dry")}
                                  << QJsonArray{QJsonObject{{"itemIds", QJsonArray{"i-flour"}},
                                                            {"folderId", "f-dry"}}};
        QTest::newRow("two items from two folders")
            << QJsonArray{entry("i-flour", "f-dry"), entry("i-milk", "f-dairy")}
            << QJsonArray{QJsonObject{{"itemIds", QJsonArray{"i-flour"}}, {"folderId", "f-dry"}},
                          QJsonObject{{"itemIds", QJsonArray{"i-milk"}}, {"folderId", "f-dairy"}}};
    }
    void itemDroppedOnFolderMovesAndUndoes() {
        QFETCH(QJsonArray, answer);
        QFETCH(QJsonArray, back);
        Fixture f;
        f.server().on("POST", MenuFixture::path("/inventory-items/move"),
                      FakeResponse::json(QJsonObject{{"items", answer}}));
        Page p(f.m.c(), 1200);
        const int row = int(p.rows().indexOf("i-flour"));
        QVERIFY(row >= 0);
        QWidget* lines = p.page->table()->viewport();
        f.server().clearLog();

        bool overTarget = false;
        QSize chip;
        QVERIFY(dragFrom(lines, p.page->table()->lineRect(row).center(), [&] {
            QWidget* target = p.find("folder-f-empty");
            Pointer::move(target, Pointer::middle(target));
            overTarget = outlined(target) && !forbidden();
            chip = chipShown(p.page);
            Pointer::release(target, Pointer::middle(target));
        }));
        QVERIFY(overTarget);
        QVERIFY2(chip.width() > 100 && chip.height() > 20,
                 qPrintable(QStringLiteral("%1x%2").arg(chip.width()).arg(chip.height())));
        QTRY_COMPARE(sent(f.server(), "POST", "/inventory-items/move").size(), 1);
        QCOMPARE(sent(f.server(), "POST", "/inventory-items/move").first().json().toObject(),
                 (QJsonObject{{"itemIds", QJsonArray{"i-flour"}}, {"folderId", "f-empty"}}));
        QTRY_COMPARE(p.note(), QStringLiteral("1 позиция теперь в «Пустая»"));
        // The release ends the drag: the row under the press is not tapped (no item card asked).
        QVERIFY(!f.m.c().hasFocus(QStringLiteral("inventory_item")));

        f.server().clearLog();
        p.undo();
        QTRY_COMPARE(f.loads(), 1);
        const QList<FakeRequest> moves = sent(f.server(), "POST", "/inventory-items/move");
        QCOMPARE(moves.size(), back.size());
        for (qsizetype i = 0; i < back.size(); ++i)
            QCOMPARE(moves[i].json().toObject(), back[i].toObject());
        QVERIFY(f.m.answered());
        QCOMPARE(f.loads(), 1);
        QCOMPARE(writes(f.server()).size(), back.size());
    }

    // A reload that rebuilds the tree while a folder is dragged takes the dragged row away;
    // the drag goes on, and a drop on the new row of the target moves the folder.
    void rebuiltMidDrag() {
        Fixture f;
        f.server().on("PATCH", MenuFixture::path("/inventory-folders/f-dairy"),
                      FakeResponse::json(folders()[3]));
        Page p(f.m.c(), 1200);
        const QPointer<QWidget> source(p.find("folder-f-dairy"));
        f.server().clearLog();
        QVERIFY(dragFrom(source, Pointer::middle(source), [&] {
            spawn(p.page->load());
            QTRY_VERIFY(!source);
            QTRY_VERIFY(p.shows("folder-f-empty"));
            QWidget* target = p.find("folder-f-empty");
            Pointer::move(target, Pointer::middle(target));
            Pointer::move(target, Pointer::middle(target) + QPoint(0, 3));
            Pointer::release(target, Pointer::middle(target) + QPoint(0, 3));
        }));
        QTRY_COMPARE(writes(f.server()), QStringList{"PATCH /inventory-folders/f-dairy"});
        QCOMPARE(
            sent(f.server(), "PATCH", "/inventory-folders/f-dairy").first().json()["parentId"].toString(),
            QStringLiteral("f-empty"));
    }

    // The page goes (its section replaces it) while a folder drag hovers over a target: the
    // drag still ends on the release, and nothing is sent.
    void closedMidDrag() {
        Fixture f;
        Page p(f.m.c(), 1200);
        f.server().clearLog();
        QWidget* source = p.find("folder-f-dairy");
        QVERIFY(dragFrom(source, Pointer::middle(source), [&] {
            QWidget* target = p.find("folder-f-empty");
            Pointer::move(target, Pointer::middle(target));
            const QPoint at = Pointer::inWindow(target, Pointer::middle(target));
            delete p.page.data();
            QTest::mouseMove(p.window.windowHandle(), at + QPoint(0, 4));
            QTest::mouseRelease(p.window.windowHandle(), Qt::LeftButton, {}, at + QPoint(0, 4));
        }));
        QVERIFY(!p.page);
        QVERIFY(f.m.answered());
        QCOMPARE(writes(f.server()), QStringList{});
    }
};

TABRO_TEST(NomenclatureDragTest)
#include "drag_test.moc"
