// The document frame at its widths, the place that shows a document instead of its list, and
// the document menu's groups.
#include "doc_list_fixture.h"
#include "test_main.h"
#include "ui/common/announcers.h"
#include "ui/stock/doc_frame.h"
#include "widgets/screen_parts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>

namespace {

// Turns a menu into plain texts so that order, groups and states compare in one step: "--" for a
// divider, the reason in brackets for a disabled item, "(note)" for one with a note.
QStringList menuTexts(const std::vector<TabroMenuItem>& items) {
    QStringList out;
    for (const TabroMenuItem& item : items) {
        if (item.divider) {
            out << u"--"_s;
            continue;
        }
        QString text = item.label;
        if (item.disabledReason)
            text += u" [" + *item.disabledReason + u"]";
        if (item.note)
            text += u" (note)"_s;
        out << text;
    }
    return out;
}

// Each call makes new widgets without a parent, so one set of params serves one frame. Without
// buttons, both the actions and the extra menu items stay empty.
DocFrameParams frameParams(bool withButtons = true) {
    DocFrameParams p{.title = u"Акт списания 12/3"_s,
                     .subtitle = u"Склад кухни"_s,
                     .blocks = {new QLabel(u"Строки"_s)},
                     .history = {{u"05.03.2025 10:00"_s, u"Создан: Жанар"_s}},
                     .listKey = u"docList"_s};
    if (withButtons) {
        p.actions = {new TabroButton(
            TabroButtonParams{.label = u"Провести"_s, .action = [] {}, .key = u"postDocument"_s})};
        p.moreItems = {TabroMenuItem{.id = u"print"_s, .label = u"Печать"_s, .action = [] {}}};
    }
    return p;
}

// The window owns the frame through Qt's parent link, so the frame pointer is valid as long as the
// window lives.
struct Framed {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    DocFrame* frame;
    Framed(DocFrameParams params, int width) {
        frame = new DocFrame(std::move(params), window.get());
        resize(width);
        window->show();
        QCoreApplication::processEvents();
    }
    // No layout ties the two together, so both are resized by hand. The events are run so that a
    // test reads the finished arrangement.
    void resize(int width) {
        window->resize(width, 700);
        frame->resize(width, 700);
        QCoreApplication::processEvents();
    }
};

} // namespace

// Builds the widgets without a server and measures the arrangement that results. Sizes and
// visibility mean something just after the window is shown and its events have run.
class DocFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // One frame is narrowed step by step: at 1000 the history stands beside the document, at 899
    // it moves into a tab, and at 599 the head stacks too. Going through one frame also tests the
    // passage between arrangements.
    void widths() {
        Framed f(frameParams(), 1000);
        QVERIFY(f.frame->sideBySide());
        QVERIFY(!f.frame->tabs());
        auto* history = f.frame->findChild<QWidget*>(u"docHistory"_s);
        QVERIFY(history->isVisible());
        QCOMPARE(history->width(), 320);
        QVERIFY(f.frame->findChild<QWidget*>(u"postDocument"_s)->isVisible());
        f.resize(899);
        QVERIFY(f.frame->tabs());
        QVERIFY(f.frame->tabs()->isVisible());
        QCOMPARE(f.frame->shownTab(), 0);
        // Looked up anew after the resize, so the check holds whether the frame kept the widget or
        // built another.
        QVERIFY(!f.frame->findChild<QWidget*>(u"docHistory"_s)->isVisible());
        // Tab 0 is the document, tab 1 the history.
        f.frame->showTab(1);
        QVERIFY(f.frame->findChild<QWidget*>(u"docHistory"_s)->isVisible());
        QVERIFY(f.frame->headWide());
        // Narrow: title, subtitle and the buttons under them.
        f.resize(599);
        QVERIFY(!f.frame->headWide());
        auto* head = f.frame->findChild<QWidget*>(u"docHead"_s);
        auto* title = head->findChild<QLabel*>(u"docTitle"_s);
        auto* subtitle = head->findChild<QLabel*>(u"docSubtitle"_s);
        auto* buttons = head->findChild<QWidget*>(u"docButtons"_s);
        QVERIFY(title->y() < subtitle->y());
        QVERIFY(subtitle->geometry().bottom() < buttons->y());
        // The given controls outlived every arrangement.
        QVERIFY(f.frame->findChild<QWidget*>(u"postDocument"_s));
        // The menu button has to move together with the others into the row under the subtitle.
        QCOMPARE(f.frame->findChild<QWidget*>(u"docMore"_s)->parentWidget(), buttons);
    }

    void historyFirstAndEmpty() {
        DocFrameParams p = frameParams(false);
        p.history = {};
        // Makes the tabbed frame open on tab 1, the history, where it would otherwise start on 0.
        p.historyFirst = true;
        auto* extra = new QLabel(u"Черновик отправлен"_s);
        extra->setObjectName(u"extra"_s);
        // An extra counts as content: with one present, the text for an empty history must not
        // appear even though the history list is empty.
        p.historyExtras = {extra};
        Framed f(std::move(p), 800);
        QCOMPARE(f.frame->shownTab(), 1);
        QVERIFY(f.frame->findChild<QWidget*>(u"extra"_s)->isVisible());
        QVERIFY(!f.frame->findChild<QLabel*>(u"docNoHistory"_s));
        QVERIFY(!f.frame->findChild<QWidget*>(u"docButtons"_s));
        DocFrameParams bare = frameParams(false);
        bare.history = {};
        // At 1200 the history stands beside the document, so its empty text can be read without
        // changing tabs.
        Framed none(std::move(bare), 1200);
        QCOMPARE(none.frame->findChild<QLabel*>(u"docNoHistory"_s)->text(), u"Пока ничего не происходило"_s);
    }

    void classicBarInTab() {
        auto window = std::make_unique<QWidget>();
        // Placed in the window before the frame is made. Inside an open document the frame puts
        // its buttons in a bar of their own. The window owns the object, so no pointer is kept.
        new OpenDocument(window.get());
        auto* frame = new DocFrame(frameParams(), window.get());
        window->resize(800, 600);
        frame->resize(800, 600);
        window->show();
        QCoreApplication::processEvents();
        auto* bar = frame->findChild<QWidget*>(u"docClassicBar"_s);
        QVERIFY(bar);
        QVERIFY(frame->findChild<QWidget*>(u"postDocument"_s)->parentWidget() == bar);
        auto* plain = new DocFrame(frameParams(false), window.get());
        plain->resize(800, 600);
        // A child added to a window that is already visible stays hidden until it is shown itself.
        plain->show();
        QCoreApplication::processEvents();
        QVERIFY(!plain->findChild<QWidget*>(u"docClassicBar"_s));
    }

    void menuGroups() {
        QWidget context;
        int printed = 0;
        QStringList run;
        // Delete is passed first and post second, yet the menu puts post on top and delete last:
        // the groups decide the order, not the list given.
        const auto items = docMenu(
            &context, {{u"delete"_s, u"Уже отменён"_s}, {u"post"_s, std::nullopt}},
            [&](const QString& id) { run << id; }, [&] { ++printed; }, false);
        QCOMPARE(menuTexts(items),
                 (QStringList{u"Провести"_s, u"--"_s, u"Печать"_s,
                              u"В избранное [Избранное документов появится вместе с поиском]"_s, u"--"_s,
                              u"Удалить [Уже отменён]"_s}));
        // Positions count the dividers: 0 is post, 1 a divider, 2 print, 3 favourites, 4 a
        // divider, 5 delete.
        items[0].action();
        items[2].action();
        // Print has its own callback, so its id must not show up among the actions run.
        QCOMPARE(run, QStringList{u"post"_s});
        QCOMPARE(printed, 1);
        QVERIFY(!items[5].enabled());
        // With no actions, print and favourites remain, and no divider is left over at either end.
        QCOMPARE(
            menuTexts(docMenu(
                &context, {}, [](const QString&) {}, [] {})),
            (QStringList{u"Печать"_s, u"В избранное [Избранное документов появится вместе с поиском]"_s}));
        const auto full = docMenu(
            &context,
            {{u"pay"_s, std::nullopt},
             {u"open"_s, std::nullopt},
             {u"copy"_s, std::nullopt},
             {u"edit"_s, std::nullopt},
             {u"reverse"_s, std::nullopt},
             {u"cancel"_s, std::nullopt}},
            [](const QString&) {}, [] {});
        QCOMPARE(menuTexts(full),
                 (QStringList{u"Открыть"_s, u"Изменить (note)"_s, u"Отменить проведение (note)"_s,
                              u"Оплатить"_s, u"--"_s, u"Копировать"_s, u"Печать"_s,
                              u"В избранное [Избранное документов появится вместе с поиском]"_s, u"--"_s,
                              u"Отменить черновик"_s}));
        // Reversing stands in the first group with the ordinary actions, so the danger mark is
        // what sets it apart.
        QVERIFY(full[2].danger);
    }

    // A fact's label and value come from the server: markup in them stays visible text.
    void factsShowMarkupAsText() {
        DocFact fact(u"<i>Склад</i>"_s, u"<b>Кухня</b>"_s);
        for (const char* name : {"factLabel", "factValue"}) {
            const QLabel* label = fact.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label);
            // A QLabel guesses the format by default and would render these tags. Plain text has
            // to be set on both labels.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void placeBackKey() {
        auto window = std::make_unique<QWidget>();
        auto* tab = new OpenDocument(window.get());
        auto* list = new QLabel(u"список"_s);
        // Declared before it is built because the back callback refers to it. The callback runs
        // later, when the pointer is already set.
        DocPlace* place = nullptr;
        place = new DocPlace(
            list, [](const Strings&) { return u"Списания"_s; }, [&] { place->setDocument(nullptr); }, window.get());
        window->resize(800, 600);
        place->resize(800, 600);
        window->show();
        place->setDocument(new QLabel(u"документ"_s), [](const Strings&) { return u"Акт 12/3"_s; });
        QCoreApplication::processEvents();
        QCOMPARE(place->tabTitle(), std::optional<QString>(u"Списания › Акт 12/3"_s));
        // The tab takes over the place's title a little later, so this one is waited for.
        QTRY_COMPARE(tab->title(), std::optional<QString>(u"Списания › Акт 12/3"_s));
        QCOMPARE(place->findChild<QLabel*>(u"docCrumbTitle"_s)->text(), u"  ›  Акт 12/3"_s);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        // sendEvent delivers the key at once, so the document must already be gone when the call
        // returns.
        QVERIFY(QCoreApplication::sendEvent(place, &back));
        QVERIFY(back.isAccepted());
        QVERIFY(!place->document());
        QVERIFY(list->isVisible());
        // Without a document the place gives the tab no title of its own.
        QTRY_COMPARE(tab->title(), std::nullopt);
        // With no document open the back key goes on to the page around.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(place, &again);
        // A key event starts out accepted, so the place has to ignore it explicitly for Qt to pass
        // it on to the parent.
        QVERIFY(!again.isAccepted());

        // An untitled document adds neither a separator nor a crumb: the title is the list's
        // alone, while the way back stays.
        place->setDocument(new QLabel(u"документ"_s), [](const Strings&) { return QString(); });
        QCOMPARE(place->tabTitle(), std::optional<QString>(u"Списания"_s));
        QVERIFY(!place->findChild<QLabel*>(u"docCrumbTitle"_s));
        QVERIFY(place->findChild<QWidget*>(u"masterBack"_s));
    }
};

TABRO_TEST(DocFrameTest)
#include "doc_frame_test.moc"
