// The document list over real widgets: widths, the head's count, the filters on the views'
// clock, the debounced server search, the selection with its row menu and bulk post.
#include "app_language.h"
#include "async/spawn.h"
#include "doc_list_fixture.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/announcers.h"
#include "ui/common/classic/classic.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Looks through the whole application, since the confirmation is not searched for under the list.
// Returns null until a visible widget has that name, so callers wait with QTRY_VERIFY before they
// use the result.
QWidget* anyWidget(const QString& key) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == key && w->isVisible())
            return w;
    return nullptr;
}

// Flattens a menu to comparable lines: a divider becomes "--", and a disabled entry gets its
// reason in square brackets after the label.
QStringList menuTexts(const std::vector<TabroMenuItem>& items) {
    QStringList out;
    for (const TabroMenuItem& item : items)
        out << (item.divider
                    ? u"--"_s
                    : item.label + (item.disabledReason ? u" [" + *item.disabledReason + u"]" : QString()));
    return out;
}

// Ids run from "0" to n - 1 and numbers from "N0". The rows are posted and have no time, so a
// period filter does not hide them.
QList<DocRow> rowsOf(int n, const QString& subtitle = {}) {
    QList<DocRow> rows;
    for (int i = 0; i < n; ++i)
        rows << docRow(QString::number(i), DocState::posted, subtitle);
    return rows;
}

} // namespace

// The tests share no list: each builds its own ListFixture, except rowFilter, which asks DocFilter
// directly without any widget.
class DocListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Many expectations below are literal Russian labels, so the strings are fixed before the
    // first test.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void tableFromWideWidth() {
        // 900 is the first wide width; the step to 899 below crosses the limit by one pixel.
        ListFixture l({.rows = rowsOf(3)}, 900);
        QVERIFY(l.list->wide());
        QVERIFY(l.list->table()->isVisible());
        QVERIFY(!l.list->cards()->isVisible());
        l.list->setTicked(u"1"_s, true);
        QVERIFY(l.find<QWidget>(u"docsBulk"_s)->isVisible());
        // The same object name belongs to a different class on each side of the limit, so a
        // pointer to the control must not be kept across a width change.
        QCOMPARE(l.find<QWidget>(u"docsStatus"_s)->metaObject()->className(), "TabroSegmented");
        l.width(899);
        QVERIFY(!l.list->wide());
        QVERIFY(!l.list->table()->isVisible());
        QVERIFY(l.list->cards()->isVisible());
        QVERIFY(!l.find<QWidget>(u"docsBulk"_s)->isVisible());
        QCOMPARE(l.find<QWidget>(u"docsStatus"_s)->metaObject()->className(), "TabroSelect");
        // The selection outlives the narrow page.
        QCOMPARE(l.list->selection(), QSet<QString>{u"1"_s});
    }

    // The filter bar: the controls share lines as they fit from the medium width up (a page of
    // some 760 px beside the navigation), each takes a line of the bar's full width only on a
    // narrow page; never one past the bar's edge.
    void filtersShareLinesFromMediumWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("flow");
        QTest::newRow("narrow 560") << 560 << false;
        QTest::newRow("medium 760") << 760 << true;
        QTest::newRow("wide 1000") << 1000 << true;
    }
    void filtersShareLinesFromMediumWidth() {
        QFETCH(int, width);
        QFETCH(bool, flow);
        // Two different subtitles are needed: with only one the subject filter stays hidden, and
        // the visibility check on docsCounterparty would fail.
        auto rows = rowsOf(2, u"Бета"_s);
        rows << docRow(u"a"_s, DocState::draft, u"Альфа"_s);
        auto* extra = new TabroSelect(TabroSelectParams{.label = u"Склад"_s});
        // Named so that the loop below finds the caller's own filter in the same way as the
        // built-in ones.
        extra->setObjectName(u"extraFilter"_s);
        ListFixture l({.rows = rows, .subjectTitle = u"Поставщик"_s, .filters = {extra}}, width);
        QWidget* bar = l.find<QWidget>(u"docsFilters"_s);
        QVERIFY(bar);
        const QStringList keys{u"docsStatus"_s, u"docsPeriod"_s, u"docsCounterparty"_s, u"extraFilter"_s,
                               u"docsSearch"_s};
        // Collects the distinct top edges. Controls on one line share a y, so five controls give
        // fewer than five entries when they flow and exactly five when each has its own line.
        QSet<int> lines;
        for (const QString& key : keys) {
            // Only direct children count, because geometry() is in the parent's coordinates and is
            // compared with the bar's contentsRect().
            QWidget* control = bar->findChild<QWidget*>(key, Qt::FindDirectChildrenOnly);
            QVERIFY2(control && control->isVisible(), qPrintable(key));
            QVERIFY2(control->geometry().right() <= bar->contentsRect().right(), qPrintable(key));
            if (!flow)
                QCOMPARE(control->width(), bar->contentsRect().width());
            lines.insert(control->y());
        }
        if (flow)
            QVERIFY2(lines.size() < keys.size(), qPrintable(QString::number(lines.size())));
        else
            QCOMPARE(lines.size(), keys.size());
    }

    void countBadge() {
        // The plus sign comes from hasMore: 30 loaded rows read "30+" while more wait on the
        // server, and plain "30" once setParams arrives without it.
        ListFixture l({.rows = rowsOf(30), .hasMore = true});
        QCOMPARE(l.find<QLabel>(u"docsCount"_s)->text(), u"30+"_s);
        QVERIFY(l.find<QWidget>(u"moreDocuments"_s)->isVisible());
        l.list->setParams({.title = u"Списания"_s, .rows = rowsOf(30)});
        QCOMPARE(l.find<QLabel>(u"docsCount"_s)->text(), u"30"_s);
        QVERIFY(!l.find<QWidget>(u"moreDocuments"_s)->isVisible());
        // Params without rows mean that the list is still loading: the count is hidden and
        // PageLoading appears. A given but empty list is another case, covered in
        // draftCountAndEmptyTexts.
        l.list->setParams({.title = u"Списания"_s});
        QVERIFY(!l.find<QLabel>(u"docsCount"_s)->isVisible());
        QVERIFY(l.list->findChild<PageLoading*>());
    }

    void subjectFilter() {
        // Both rows have the same subject, so there is nothing to choose and the filter is hidden.
        ListFixture l({.rows = rowsOf(2, u"Альфа"_s), .allSubjects = u"Все поставщики"_s});
        QVERIFY(!l.find<QWidget>(u"docsCounterparty"_s)->isVisible());
        auto two = rowsOf(2, u"Бета"_s);
        two << docRow(u"a"_s, DocState::draft, u"Альфа"_s);
        l.list->setParams({.title = u"x"_s, .rows = two});
        QVERIFY(l.find<QWidget>(u"docsCounterparty"_s)->isVisible());
        // The subjects come out without duplicates and in alphabetical order, although the rows
        // list "Бета" twice before "Альфа".
        QCOMPARE(l.list->subjects(), (QStringList{u"Альфа"_s, u"Бета"_s}));
        l.list->setSubject(u"Альфа"_s);
        QCOMPARE(l.shownIds(), QStringList{u"a"_s});
        // A reload without that subject returns to all.
        l.list->setParams(
            {.title = u"x"_s, .rows = rowsOf(2, u"Бета"_s) << docRow(u"g"_s, DocState::draft, u"Гамма"_s)});
        QCOMPARE(l.list->filter().subject, std::nullopt);
        QCOMPARE(l.shownIds().size(), 3);
    }

    void fixedDays() {
        // A fixed 90 days limits the choices to windows within it and selects 90 at once. The open
        // list below also offers 0 and -1, where -1 is the window that goes by the from-to range
        // in rowFilter.
        ListFixture l({.rows = rowsOf(1), .days = 90});
        QCOMPARE(l.list->periodChoices(), (QList<int>{7, 30, 90}));
        QCOMPARE(l.list->filter().window, 90);
        auto* period = l.find<TabroSelect>(u"docsPeriod"_s);
        QCOMPARE(period->combo()->count(), 3);
        QCOMPARE(period->combo()->itemText(2), u"За 90 дней"_s);
        ListFixture open({.rows = rowsOf(1)});
        QCOMPARE(open.list->periodChoices(), (QList<int>{0, 7, 30, 90, -1}));
    }

    void rowFilter_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("serverPeriod");
        QTest::addColumn<std::optional<QDateTime>>("at");
        QTest::addColumn<DocState>("state");
        QTest::addColumn<bool>("shown");
        const QDateTime now = listNow();
        const auto at = [](QDateTime t) { return std::optional<QDateTime>(t); };
        // 167 hours before noon on 10 March is 13:00 on 3 March, one hour inside the window of 168
        // hours.
        QTest::newRow("6 days 23 hours")
            << u"all"_s << 7 << false << at(now.addSecs(-(6 * 24 + 23) * 3600)) << DocState::posted << true;
        // The lower edge is exclusive: a document exactly 168 hours old is already out.
        QTest::newRow("exactly 7 days")
            << u"all"_s << 7 << false << at(now.addDays(-7)) << DocState::posted << false;
        // A row without a time cannot be placed in a period, and it is kept rather than hidden.
        QTest::newRow("no time") << u"all"_s << 7 << false << std::optional<QDateTime>() << DocState::posted
                                 << true;
        // Window -1 uses the range of 1 to 3 March. Its first day counts from midnight, the last
        // one up to its end, and 00:10 on 4 March is past it.
        QTest::newRow("1 March") << u"all"_s << -1 << false << at(QDateTime(QDate(2025, 3, 1), QTime(0, 0)))
                                 << DocState::posted << true;
        QTest::newRow("3 March late")
            << u"all"_s << -1 << false << at(QDateTime(QDate(2025, 3, 3), QTime(23, 59))) << DocState::posted
            << true;
        QTest::newRow("4 March 00:10")
            << u"all"_s << -1 << false << at(QDateTime(QDate(2025, 3, 4), QTime(0, 10))) << DocState::posted
            << false;
        // The same time as the row above, but with serverPeriod set the range is not checked again
        // on the page, so the document stays.
        QTest::newRow("4 March, server period")
            << u"all"_s << -1 << true << at(QDateTime(QDate(2025, 3, 4), QTime(0, 10))) << DocState::posted
            << true;
        // "draft" is wider than DocState::draft: these five states pass it, while posted and
        // reversed do not.
        for (DocState s :
             {DocState::draft, DocState::inWork, DocState::deleted, DocState::waiting, DocState::refused})
            QTest::newRow(qPrintable(u"draft shows "_s + QString::number(int(s))))
                << u"draft"_s << 0 << false << std::optional<QDateTime>() << s << true;
        QTest::newRow("draft hides posted")
            << u"draft"_s << 0 << false << std::optional<QDateTime>() << DocState::posted << false;
        QTest::newRow("draft hides reversed")
            << u"draft"_s << 0 << false << std::optional<QDateTime>() << DocState::reversed << false;
        QTest::newRow("posted hides deleted")
            << u"posted"_s << 0 << false << std::optional<QDateTime>() << DocState::deleted << false;
    }
    void rowFilter() {
        QFETCH(QString, status);
        QFETCH(int, window);
        QFETCH(bool, serverPeriod);
        QFETCH(std::optional<QDateTime>, at);
        QFETCH(DocState, state);
        QFETCH(bool, shown);
        // The range is filled in for every case but must count only when the window is -1. The
        // "exactly 7 days" row shows it: noon on 3 March lies inside the range and is still
        // expected to be hidden.
        DocFilter filter{.status = status,
                         .window = window,
                         .range = DocRange(QDate(2025, 3, 1), QDate(2025, 3, 3)),
                         .serverPeriod = serverPeriod};
        QCOMPARE(filter.passes(docRow(u"x"_s, state, {}, at), listNow()), shown);
    }

    void draftCountAndEmptyTexts() {
        QList<DocRow> rows{docRow(u"1"_s, DocState::draft), docRow(u"2"_s, DocState::deleted),
                           docRow(u"3"_s, DocState::posted)};
        ListFixture l({.rows = rows, .emptyText = u"Пока нет списаний"_s});
        auto* segments = l.find<TabroSegmented>(u"docsStatus"_s);
        // The deleted row counts as a draft, in line with the filter, so the label says 2 and
        // choosing the segment shows rows 1 and 2.
        QCOMPARE(segments->params().segments[1].label, u"Черновики 2"_s);
        l.list->setStatus(u"draft"_s);
        QCOMPARE(l.shownIds(), (QStringList{u"1"_s, u"2"_s}));
        // Rows exist but none match, so the text advises on the search. With an empty list, below,
        // the caller's emptyText is shown instead, even though the search text is still in the
        // field.
        l.list->setSearchText(u"нет такого"_s);
        QVERIFY(l.find<QWidget>(u"docsEmpty"_s)->isVisible());
        QCOMPARE(l.list->findChild<TabroPanel*>(u"docsEmpty"_s)->findChild<QLabel*>()->text(),
                 u"Ничего не нашлось. Попробуйте часть номера или названия"_s);
        l.list->setParams({.title = u"x"_s, .rows = QList<DocRow>{}, .emptyText = u"Пока нет списаний"_s});
        QCOMPARE(l.list->findChild<TabroPanel*>(u"docsEmpty"_s)->findChild<QLabel*>()->text(),
                 u"Пока нет списаний"_s);
        // The search text outlived the new inputs.
        QCOMPARE(l.find<QLineEdit>(u"docsSearch"_s)->text(), u"нет такого"_s);
    }

    void serverSearch() {
        QStringList sent;
        // Passing onSearch hands the text search over to the server; each query it is given is
        // recorded in sent.
        ListFixture l({.rows = rowsOf(3), .onSearch = [&](const QString& q) { sent << q; }});
        auto* field = l.find<QLineEdit>(u"docsSearch"_s);
        // Selects the old text first, so the first key replaces it. The field therefore passes
        // through "k" on its way to "ko".
        auto type = [&](const QString& text) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        };
        // One character is too short to search for, so the timer does not start; the second one
        // starts it.
        QTest::keyClicks(field, u"k"_s);
        QVERIFY(!l.list->searchTimer()->isActive());
        QTest::keyClicks(field, u"o"_s);
        QVERIFY(l.list->searchTimer()->isActive());
        QCOMPARE(l.list->searchTimer()->interval(), 250);
        QVERIFY(sent.isEmpty());
        QTRY_COMPARE(sent, QStringList{u"ko"_s});
        // The server searches: the page does not filter by text.
        QCOMPARE(l.shownIds().size(), 3);
        // Leaves "k", which is too short again. The earlier search has to be undone, so an empty
        // query goes out once.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTRY_COMPARE(sent, (QStringList{u"ko"_s, QString()}));
        type(u"ko"_s);
        QTRY_COMPARE(sent.size(), 3);
        // Ends on the text that was sent last. Waiting for a timer would prove nothing here, so
        // the test checks at once that none is running.
        type(u"ko"_s);
        QVERIFY(!l.list->searchTimer()->isActive()); // no search is due, so none can go
        QCOMPARE(sent.size(), 3);
    }

    void rowMenuOutsideSelection() {
        ListFixture l({.rows = rowsOf(4), .actsOf = [](const DocRow&) {
                           return DocActs{{u"open"_s, std::nullopt}, {u"post"_s, std::nullopt}};
                       }});
        l.list->setTicked(u"0"_s, true);
        l.list->setTicked(u"1"_s, true);
        const DocRow third = l.list->shownRows()[2];
        // The title depends on the row: row 0 is part of the selection of two, so its menu speaks
        // for both documents.
        QCOMPARE(l.list->rowMenuTitle(l.list->shownRows()[0]), u"Выбрано: 2"_s);
        // Row 2 is not ticked. Opening its menu drops the selection and offers the row's own acts,
        // without the bulk entry postDrafts; the title then names the one document and its state.
        TabroRoute* menu = l.list->openRowMenu(third, l.window->mapToGlobal(QPoint(100, 100)));
        QVERIFY(menu);
        QVERIFY(l.list->selection().isEmpty());
        QVERIFY(menu->findChild<TabroMenuPoint*>(u"menu-open"_s));
        QVERIFY(menu->findChild<TabroMenuPoint*>(u"menu-post"_s));
        QVERIFY(!menu->findChild<TabroMenuPoint*>(u"menu-postDrafts"_s));
        QCOMPARE(l.list->rowMenuTitle(third), u"N2, Проведён"_s);
    }

    void pickAllTakesShownRows() {
        QList<DocRow> rows{docRow(u"1"_s, DocState::draft), docRow(u"2"_s, DocState::posted),
                           docRow(u"3"_s, DocState::draft)};
        ListFixture l({.rows = rows});
        l.list->setStatus(u"draft"_s);
        auto* pickAll = l.find<TabroButton>(u"pickAll"_s);
        QCOMPARE(pickAll->params().label, u"Выбрать все"_s);
        // With the draft filter on, only rows 1 and 3 are shown, so row 2 stays unticked. Once all
        // shown rows are ticked, the same button turns into the one that clears.
        pickAll->face()->click();
        QCOMPARE(l.list->selection(), (QSet<QString>{u"1"_s, u"3"_s}));
        QCOMPARE(pickAll->params().label, u"Снять выбор"_s);
        // A reload without one of them: still selected by id, no longer counted.
        l.list->setParams({.title = u"x"_s, .rows = QList<DocRow>{rows[0], rows[1]}});
        QCOMPARE(l.find<QLabel>(u"docsBulkCount"_s)->text(), u"Выбрано: 1"_s);
        // Row 1 is the only draft left on the page and is ticked, so the click clears. It also
        // drops id 3, which is selected but no longer among the rows.
        pickAll->face()->click();
        QVERIFY(l.list->selection().isEmpty());
    }

    void tickFromTable() {
        ListFixture l({.rows = rowsOf(3)});
        TabroTable* table = l.list->table();
        const QRect line = table->lineRect(1);
        // Clicks at x = 22, halfway down the second line, to tick it by mouse. The tick must reach
        // both the list's selection and the params of the table, whose row keys are "doc-" plus
        // the id.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(14 + 8, line.center().y()));
        QCOMPARE(l.list->selection(), QSet<QString>{u"1"_s});
        QVERIFY(table->params().rows[1].ticked);
        QCOMPARE(table->params().rows[1].key, u"doc-1"_s);
    }

    void bulkPostOnlyPostable() {
        QList<DocRow> handed;
        int asked = 0;
        // Of the three ticked rows only row 1 passes canPost, so the dialog must ask about one
        // document and the handler must receive just that one.
        QList<DocRow> rows{docRow(u"1"_s, DocState::draft), docRow(u"2"_s, DocState::draft),
                           docRow(u"3"_s, DocState::posted)};
        ListFixture l({.rows = rows,
                       .canPost = [](const DocRow& r) { return r.id == u"1"; },
                       .onBulkPost = [&](QList<DocRow> given) -> QCoro::Task<void> {
                           ++asked;
                           handed = given;
                           co_return;
                       }});
        for (const QString& id : {u"1"_s, u"2"_s, u"3"_s})
            l.list->setTicked(id, true);
        auto* barButton = l.find<TabroButton>(u"bulkPost"_s);
        QVERIFY(barButton->params().action);
        // Started without waiting, because the task goes on only after the click on the dialog's
        // button below. Waiting for it here would block the test.
        spawn(l.list->bulkPost());
        QTRY_VERIFY(anyWidget(u"confirmPostDrafts"_s));
        QCOMPARE(anyWidget(u"confirmPostDrafts"_s)->findChild<QLabel*>()->text().isEmpty(), false);
        auto* frame = static_cast<TabroDialogFrame*>(anyWidget(u"confirmPostDrafts"_s));
        QCOMPARE(frame->titleLabel()->text(), u"Провести черновики: 1?"_s);
        static_cast<TabroButton*>(anyWidget(u"confirmPostDrafts-yes"_s))->face()->click();
        QTRY_COMPARE(asked, 1);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0].id, u"1"_s);
        // The selection is cleared by the task after the handler has run, so this may come later
        // than the change of asked.
        QTRY_VERIFY(l.list->selection().isEmpty());

        // Without a postable draft: the entry says why, the bar's button is off, nothing is sent.
        l.list->setParams({.title = u"x"_s,
                           .rows = rows,
                           .canPost = [](const DocRow&) { return false; },
                           .onBulkPost = [&](QList<DocRow>) -> QCoro::Task<void> {
                               ++asked;
                               co_return;
                           }});
        // The first half emptied the selection, so the rows are ticked anew. With two ticked,
        // rowMenuItems gives the entries for the selection and not those of row 1 alone.
        l.list->setTicked(u"1"_s, true);
        l.list->setTicked(u"2"_s, true);
        QVERIFY(!barButton->params().action);
        const auto items = l.list->rowMenuItems(rows[0]);
        QCOMPARE(
            menuTexts(items),
            (QStringList{
                u"Провести черновики [Среди выбранных нет черновиков, которые вы можете провести]"_s,
                u"Печать"_s, u"Выгрузить в Excel"_s, u"--"_s,
                u"Отменить проведение [Отменить проведение можно только по одному документу: у каждого своя причина]"_s}));
        // Can be awaited directly: with nothing to post, no dialog opens and the task ends after
        // showing its message. The count of calls therefore stays at 1 from the first half.
        awaitTask(l.list->bulkPost());
        QCOMPARE(MessageArea::of(l.list)->shown()->text,
                 u"Среди выбранных нет черновиков, которые вы можете провести"_s);
        QCOMPARE(asked, 1);
    }

    // Inside a section tab the new-document button stands in a bar of its own. The tabs hand
    // the list its words again on a new language: the bar, the button, the search typed and its
    // focus stay through that and through a new theme.
    void aSwitchKeepsTheHeadBarAndTheSearch() {
        // A function and not a value, because appStrings() is read at each call: the call after
        // the language switch returns the new words.
        const auto params = [] {
            return DocListParams{.title = appStrings().docs().kinds(u"WRITE_OFF"_s).value_or(QString()),
                                 .rows = rowsOf(2),
                                 .searchHint = appStrings().docs().searchAny(),
                                 .newKey = u"newWriteOff"_s,
                                 .onNew = [] {}};
        };
        ListFixture l(params());
        // Attached after the list was built, so the params are set once more before the bar is
        // looked for.
        new OpenDocument(l.window.get());
        l.list->setParams(params());
        // QPointer turns null when its widget is deleted. The checks below use this both ways: the
        // bar must survive the switches and must be gone on the narrow page.
        const QPointer<ClassicBar> bar = l.list->findChild<ClassicBar*>();
        QVERIFY(bar);
        const QPointer<TabroButton> button = l.find<TabroButton>(u"newWriteOff"_s);
        QVERIFY(button && bar->isAncestorOf(button));
        auto* search = l.find<QLineEdit>(u"docsSearch"_s);
        // hasFocus() is true only in the active window, so the window is activated and waited for
        // before the field takes the focus.
        l.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.window.get()));
        search->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(search, u"N1"_s);
        // Taken once the bar, the button and the typed search are in place; gone() then names the
        // widgets that the language and theme switches destroyed.
        const KeptWidgets kept(l.list);

        const auto language = switchAppLanguage(u"kk"_s);
        l.list->setParams(params());
        KitScope theme({.theme = kitTheme(TabroBrightness::dark)});
        QCoreApplication::processEvents();

        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QVERIFY(bar && button && bar->isAncestorOf(button));
        QCOMPARE(search->text(), u"N1"_s);
        QVERIFY(search->hasFocus());
        // Without onSearch the page filters by itself: "N1" matches the number of row 1 and not
        // "N0". The filter has to hold after the switches, not just the text in the field.
        QCOMPARE(l.shownIds(), QStringList{u"1"_s});
        // The title and the count take the new theme's colours where they stand.
        const TabroTheme& dark = TabroTheme::of(l.list);
        QVERIFY(dark.isDark());
        QCOMPARE(l.find<QLabel>(u"docsTitle"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.text.rgb());
        QCOMPARE(l.find<QLabel>(u"docsCount"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.status(TabroStatus::neutral).foreground.rgb());
        // A narrow page still takes the button out of its bar into the title's line.
        l.width(700);
        QVERIFY(!bar);
        QVERIFY(button && button->isVisible());
    }

    void pageGoesDuringBulkPost() {
        // Holds the post handler open until the test completes it, which leaves time to delete the
        // list in between.
        auto finish = std::make_shared<PageCompleter<bool>>();
        bool started = false;
        auto l = std::make_unique<ListFixture>(
            DocListParams{.rows = QList<DocRow>{docRow(u"1"_s, DocState::draft)},
                          .canPost = [](const DocRow&) { return true; },
                          .onBulkPost = [finish, &started](QList<DocRow>) -> QCoro::Task<void> {
                              started = true;
                              // The captures live in the lambda, which may go with the list, while
                              // locals live in the coroutine. The completer is therefore copied
                              // before the wait, and no capture is touched after it.
                              const auto copy = *finish;
                              co_await copy;
                          }});
        l->list->setTicked(u"1"_s, true);
        spawn(l->list->bulkPost());
        QTRY_VERIFY(anyWidget(u"confirmPostDrafts-yes"_s));
        static_cast<TabroButton*>(anyWidget(u"confirmPostDrafts-yes"_s))->face()->click();
        QTRY_VERIFY(started);
        // Deletes the list while its task is suspended in the handler. Qt takes a deleted child
        // out of its parent, so the window does not delete it again when the fixture goes.
        delete l->list;
        // Resumes the handler, and with it the rest of bulkPost, with no list left. There is
        // nothing to compare afterwards: the test passes if the resumed code does not reach for
        // the deleted page.
        finish->complete(true);
        QCoreApplication::processEvents();
        l.reset();
    }
};

TABRO_TEST(DocListTest)
#include "doc_list_test.moc"
