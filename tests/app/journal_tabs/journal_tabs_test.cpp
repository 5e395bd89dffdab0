// The journal's activity, importance and integrity tabs over the fake server: what each shows
// for the answers that matter, what they send and under which once-only names, stale answers,
// the spreadsheet read back, and each tab closed while its load is out.
#include "../journal/journal_fixture.h"
#include "api/operation_keys.h"
#include "app_language.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "state/reports/report_filter.h"
#include "test_main.h"
#include "test_waits.h"
#include "ui/common/message_area.h"
#include "ui/common/section_tabs.h"
#include "ui/journal/journal_activity.h"
#include "ui/journal/journal_importance.h"
#include "ui/journal/journal_integrity.h"
#include "ui/journal/journal_screen.h"
#include "ui/common/report_export.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/card_column.h"
#include "widgets/table.h"
#include "widgets/workspace.h"
#include "xlsx_reader.h"

#include <QLabel>

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

// The rights that the tests here sign in with. Beyond the gallery's four they include
// journal.system.view.
const QStringList kRights{"journal.finance.view", "journal.orders.view", "journal.till.view",
                          "journal.settings.view", "journal.system.view"};

// Every label's text under the widget, in order, one a line.
QString textsOf(const QWidget* w) {
    QStringList out;
    // findChildren leaves out the widget it is called on, so a widget that is itself a label adds
    // its own text first.
    if (const auto* own = qobject_cast<const QLabel*>(w))
        out << own->text();
    // On a widget that is showing, labels hidden inside it are left out, so a test reads what a
    // user would see. If the widget itself isn't showing, that can't be told, and the text of
    // every label under it is taken.
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisibleTo(w->window()) || !w->isVisible())
            out << label->text();
    return out.join(u'\n');
}

// One answer that carries the edge cases: a zero, a fraction, a negative, an actor without an id
// (its row's key ends in system), counts missing from the second row and a total missing for cash.
// The tests' expected texts are worked out from these numbers, so changing one means changing them
// too.
QJsonObject activity() {
    return QJsonObject{
        {"metrics", QJsonArray{code("cancel", "Отмены"), code("discount", "Скидки"), code("cash", "Касса")}},
        {"rows",
         QJsonArray{
             QJsonObject{{"actor", QJsonObject{{"id", "u7"}, {"name", "Айгерим"}}},
                         {"counts", QJsonObject{{"cancel", 0}, {"discount", 2.7}, {"cash", -1}}}},
             QJsonObject{{"actor", QJsonObject{{"name", "Система"}}}, {"counts", QJsonObject{{"cash", 3}}}}}},
        {"totals", QJsonObject{{"cancel", 0}, {"discount", 2.7}}}};
}

// The wide activity table is painted: a row's texts (its numbers' too) one a line, by the row's
// key; empty for none.
QString rowTexts(const QWidget* root, const QString& key) {
    const auto* table = root->findChild<TabroTable*>(u"activityTable"_s);
    for (int i = 0; table && i < table->rowCount(); ++i) {
        const TabroTableRow& row = table->row(i);
        if (row.key != key)
            continue;
        QStringList out;
        for (int c = 0; c < row.cells.size(); ++c) {
            // Tappable numbers live in the cell's styles as parts, plain text in cells. The styles
            // may be fewer than the cells, so the index is checked first, and a cell without parts
            // falls back to its plain text.
            const auto parts = c < int(row.styles.size()) ? row.styles[size_t(c)].parts : std::vector<TabroCellPart>{};
            out << (parts.empty() ? row.cells[c] : parts.front().text);
        }
        return out.join(u'\n');
    }
    return {};
}

// A number of the wide table: its part (text and press) by key.
const TabroCellPart* activityNumber(const QWidget* root, const QString& key) {
    // A count that can't be tapped has no part with such a key, so nullptr means either no such
    // row or a plain number. The result points at the part and isn't a copy: look it up again
    // after anything that rebuilds the rows, as the theme check does.
    const auto* table = root->findChild<TabroTable*>(u"activityTable"_s);
    for (int i = 0; table && i < table->rowCount(); ++i)
        for (const TabroTableCellStyle& style : table->row(i).styles)
            for (const TabroCellPart& part : style.parts)
                if (part.key == key)
                    return &part;
    return nullptr;
}

// A person's painted card of the narrow form, or a row of it, by key.
std::optional<TabroFoundCardItem> activityCard(const QWidget* root, const QString& key) {
    const auto* cards = root->findChild<TabroCardColumn*>(u"activityCards"_s);
    // Without a card column the answer is the same as for an unknown key. A test that expects an
    // item to be absent should therefore first find one that is present.
    return cards ? cards->item(key) : std::nullopt;
}

// The activity tab opened at a chosen width, with its first load finished. The answer is
// registered before the tab is shown because the load starts by itself. Presses on numbers are
// collected in taps as code, metric name and actor. The callback captures this, so the struct has
// to stay where it was built.
struct ActivityTab {
    Signed s{kRights};
    QList<std::tuple<QString, QString, JournalActor>> taps;
    Activity* tab = nullptr;
    explicit ActivityTab(int width, const QJsonObject& answer = activity()) {
        s.server().on("GET", b + "/journal/activity", FakeResponse::json(answer));
        tab = s.show(new Activity(s.c(),
                                  [this](const QString& code, const QString& name, const JournalActor& actor) {
                                      taps.append({code, name, actor});
                                  }),
                     QSize(width, 800));
        QTRY_VERIFY(tab->loader()->data());
    }
};

QJsonObject item(const QString& action, const QString& name, const QString& section, bool own,
                 const QString& level = u"LOW"_s) {
    // Every level other than HIGH is worded as the ordinary one, and the default is LOW
    // throughout. Whether the level is the network's own is passed separately, so an own level
    // equal to the default can be built too.
    const auto named = [](const QString& c) { return code(c, c == u"HIGH" ? u"Высокая"_s : u"Обычная"_s); };
    return QJsonObject{{"action", action},
                       {"name", name},
                       {"section", QJsonObject{{"name", section}}},
                       {"importance", named(level)},
                       {"defaultImportance", named(u"LOW"_s)},
                       {"own", own}};
}

// The two Касса items stand apart on purpose, which the headings test relies on. Exactly one item
// is own, so the own count starts at 1.
QJsonArray importanceItems() {
    return QJsonArray{item("till.in", "Внесение", "Касса", false),
                      item("order.cancel", "Отмена заказа", "Заказы", true, "HIGH"),
                      item("till.out", "Изъятие", "Касса", false)};
}

// The importance tab with its list loaded. The dictionary is served as well, with the levels LOW
// and HIGH that the choices in these tests are named after.
struct ImportanceTab {
    Signed s{kRights};
    Importance* tab = nullptr;
    explicit ImportanceTab(const QJsonArray& items = importanceItems()) {
        s.server().on("GET", b + "/journal/importance", FakeResponse::json(list(items)));
        s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(dictionaryWithLevels()));
        tab = s.show(new Importance(s.c()), {900, 800});
        QTRY_VERIFY(tab->items());
    }
    // Static, so that the section's test can serve the same dictionary without opening an
    // importance tab.
    static QJsonObject dictionaryWithLevels() {
        QJsonObject d = dictionary();
        d.insert("importances", QJsonArray{code("LOW", "Обычная"), code("HIGH", "Высокая")});
        return d;
    }
    QStringList headings() const {
        QStringList out;
        for (const QLabel* l : s.window->findChildren<QLabel*>(u"importanceHeading"_s))
            out << l->text();
        return out;
    }
    // Opens the picker of the row and presses the choice; waits for the dialog to go.
    void choose(const QString& action, const QString& choice) {
        s.ui.press(u"importanceRow-"_s + action);
        QTRY_VERIFY(s.ui.find(choice));
        s.ui.press(choice);
        QTRY_VERIFY(!s.ui.find(choice));
    }
    // Picks the PUTs out of the server's whole log in the order they came, so index 0 is the first
    // attempt and index 1 its repeat.
    QList<FakeRequest> puts() const {
        QList<FakeRequest> out;
        for (const FakeRequest& r : s.f->server.requests())
            if (r.method == "PUT")
                out << r;
        return out;
    }
};

// The problem has a word in capitals so that the notice can be seen to lower its case: "Запись
// ИЗМЕНЕНА" is expected as "запись изменена".
QJsonObject brokenStatus() {
    return QJsonObject{
        {"ok", false},          {"checkedAt", "2026-12-30T06:00:00Z"}, {"checked", 10},
        {"brokenSeq", 1042},    {"problem", "Запись ИЗМЕНЕНА"},        {"brokenEntry", entry("e9")},
        {"since", "2024-03-01"}};
}

struct IntegrityTab {
    Signed s{kRights};
    Integrity* tab = nullptr;
    explicit IntegrityTab(const FakeResponse& status) {
        s.server().on("GET", b + "/journal/integrity", status);
        tab = s.show(new Integrity(s.c()), {900, 800});
        // Either outcome ends the wait, because one test opens the tab on a 500. There status()
        // stays empty and only the failure notice appears.
        QTRY_VERIFY(tab->status() || s.ui.find(u"integrityFailed"_s));
    }
    QString shown(const QString& key) const {
        QWidget* w = s.ui.find(key);
        // An empty string stands for a notice that isn't there, which lets a test tell a missing
        // notice from one with the wrong words.
        return w ? textsOf(w) : QString();
    }
};

} // namespace

// Each test builds its own signed-in app and server, so no answers or requests carry over between
// tests. A slot ending in _data gives the rows for the test of the same name, which runs once for
// each row.
class JournalTabsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- activity ------------------------------------------------------------------------------

    void activityEmptyInBothWidths_data() {
        QTest::addColumn<int>("width");
        // 900 is the narrowest width that gets the table and 899 the widest that gets cards, so
        // the two rows cover both forms right at the border.
        QTest::newRow("899") << 899;
        QTest::newRow("900") << 900;
    }
    void activityEmptyInBothWidths() {
        QFETCH(int, width);
        ActivityTab a(width,
                      QJsonObject{{"metrics", QJsonArray{code("cancel", "Отмены")}}, {"rows", QJsonArray{}}});
        QCOMPARE(a.s.ui.text(u"activityEmpty"_s), u"За этот период действий нет"_s);
        QVERIFY(!a.s.ui.find(u"activityTable"_s));
        QVERIFY(!a.s.ui.find(u"activityTotal"_s));
    }

    void activityWideCells() {
        ActivityTab a(900);
        QVERIFY(a.s.ui.find(u"activityTable"_s));
        const QWidget* root = a.s.window.get();
        QVERIFY(!rowTexts(root, u"activityRow-u7"_s).isEmpty());
        QVERIFY(!rowTexts(root, u"activityRow-system"_s).isEmpty());
        // 0: plain and not tappable; 2.7 cut to 2; a negative tappable but muted.
        QVERIFY(!activityNumber(root, u"activity-u7-cancel"_s));
        QCOMPARE(activityNumber(root, u"activity-u7-discount"_s)->text, u"2"_s);
        QCOMPARE(activityNumber(root, u"activity-u7-cash"_s)->text, u"-1"_s);
        QCOMPARE(activityNumber(root, u"activity-u7-cash"_s)->color, TabroTheme::of().neutrals.muted);
        // The line breaks on both sides make this match a whole cell, not a digit inside another
        // number. The row reads "Айгерим", 0, 2, -1.
        QVERIFY(rowTexts(root, u"activityRow-u7"_s).contains(u"\n0\n"_s));
        // The totals: a missing metric shows 0.
        QCOMPARE(rowTexts(root, u"activityTotal"_s), u"Итого\n0\n2\n0"_s);

        auto* table = a.s.ui.find<TabroTable>(u"activityTable"_s);
        const auto number = table->part(u"activity-system-cash"_s);
        QVERIFY(number && number->enabled);
        // The number is painted and has no widget of its own, so the press goes to the table's
        // viewport at the middle of the box that part() reports.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, number->box.center());
        QCOMPARE(a.taps.size(), 1);
        QCOMPARE(std::get<0>(a.taps[0]), u"cash"_s);
        QCOMPARE(std::get<1>(a.taps[0]), u"Касса"_s);
        // The system actor has no id, and the callback has to pass that on as an absent id for the
        // drill-down to leave the person out of the filter.
        QVERIFY(!std::get<2>(a.taps[0]).id);
        // The bar's spreadsheet button is there once loaded.
        QVERIFY(a.s.window->findChild<ReportBarButton*>());
    }

    // The table is painted: a reload with many more people makes no widget for them.
    void activityReloadMakesNoRowWidgets() {
        ActivityTab a(1000);
        const auto widgets = [&] { return a.s.window->findChildren<QWidget*>().size(); };
        // Queued work is let finish before each of the two counts, so that widgets still being set
        // up or removed don't change the number.
        QVERIFY(queuedWorkDone());
        const qsizetype before = widgets();
        QJsonObject many = activity();
        QJsonArray rows;
        for (int i = 0; i < 200; ++i)
            rows.append(QJsonObject{{"actor", QJsonObject{{"id", QString(u"p"_s + QString::number(i))}, {"name", "Ким"}}},
                                    {"counts", QJsonObject{{"cash", i}}}});
        // Only the rows are replaced; the metrics stay, so the columns are the same and a changed
        // count could come only from the people.
        many.insert("rows", rows);
        a.s.server().on("GET", b + "/journal/activity", FakeResponse::json(many));
        a.tab->loader()->reload();
        QVERIFY(allAnswered(*a.s.c().api().client()));
        // The last person has only a cash count of 199; the two counts not sent read as 0. Seeing
        // this row also proves that the new answer is on screen before the widgets are counted
        // again.
        QTRY_COMPARE(rowTexts(a.s.window.get(), u"activityRow-p199"_s), u"Ким\n0\n0\n199"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(widgets(), before);
    }

    void activityNarrowCards() {
        ActivityTab a(899);
        QVERIFY(!a.s.ui.find(u"activityTable"_s));
        const QWidget* root = a.s.window.get();
        QVERIFY(activityCard(root, u"activityRow-u7"_s));
        // Only counts above 0, as sent.
        QVERIFY(!activityCard(root, u"activity-u7-cancel"_s));
        QVERIFY(!activityCard(root, u"activity-u7-cash"_s));
        // The card keeps the fraction that the table cuts: 2.7 here, 2 in the wide form. The 0 and
        // the -1 get no line at all.
        QVERIFY(activityCard(root, u"activity-u7-discount"_s)->text.contains(u"2.7"_s));
        QVERIFY(!a.s.ui.find(u"activityTotal"_s));
        auto* cards = a.s.ui.find<TabroCardColumn>(u"activityCards"_s);
        // The card column is painted too, so the press is aimed by the line's box, a little inside
        // its top left corner.
        QTest::mouseClick(cards, Qt::LeftButton, {}, activityCard(root, u"activity-u7-discount"_s)->box.topLeft() + QPoint(20, 10));
        QCOMPARE(a.taps.size(), 1);
        QCOMPARE(std::get<2>(a.taps[0]).id, u"u7"_s);
        // Narrowing from wide rebuilds the table as cards.
        a.s.window->resize(1200, 800);
        // The window goes from 899 to 1200 here, so the same tab has to change from cards to the
        // table without being opened anew.
        QTRY_VERIFY(a.s.ui.find(u"activityTable"_s));
    }

    void activitySpreadsheetIsAllText() {
        ActivityTab a(900);
        QByteArray bytes;
        QString name;
        // excelSaver() gives the saver by reference, so it can be swapped for one that keeps the
        // file in memory. The replacement writes to this function's locals, which is why the
        // earlier saver is put back as soon as the bytes have come.
        const FileSaver before = excelSaver();
        excelSaver() = [&](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            bytes = file.bytes;
            name = file.name;
            co_return file.name;
        };
        a.tab->_excel();
        QTRY_VERIFY(!bytes.isEmpty());
        excelSaver() = before;
        QVERIFY(name.startsWith(u"Активность сотрудников"_s));
        const Sheet sheet = readSheet(bytes);
        QList<QStringList> cells;
        for (const auto& row : sheet.rows) {
            QStringList line;
            for (const Cell& cell : row) {
                line << cell.text;
                // In a spreadsheet file a cell with no type is a number, just as one typed "n" is.
                // Both are refused, so every cell has to be stored as some kind of text.
                QVERIFY2(cell.type != u"n"_s && !cell.type.isEmpty(), qPrintable(cell.ref));
            }
            cells << line;
        }
        // A title row may stand first; the header, the two people and no totals follow.
        QVERIFY(cells.size() >= 3);
        // Counting from the end skips a title row if there is one: with four rows the header is at
        // 1, with three at 0. A totals row at the bottom would shift the lines and fail the
        // comparisons below.
        const qsizetype h = cells.size() - 3;
        QCOMPARE(cells[h], (QStringList{"Сотрудник", "Отмены", "Скидки", "Касса"}));
        // The file carries the counts as sent, 2.7 and -1 included, while the table shows 2. The
        // system's missing counts are written as 0.
        QCOMPARE(cells[h + 1], (QStringList{"Айгерим", "0", "2.7", "-1"}));
        QCOMPARE(cells[h + 2], (QStringList{"Система", "0", "0", "3"}));
    }

    // Two quick period changes whose first answer comes last: only the second shows.
    void activityStaleAnswerDropped() {
        Signed s{kRights};
        FakeHold first;
        int n = 0;
        QJsonObject older = activity();
        older.insert("rows", QJsonArray{QJsonObject{{"actor", QJsonObject{{"id", "old"}, {"name", "Старый"}}},
                                                    {"counts", QJsonObject{{"cash", 1}}}}});
        s.server().on("GET", b + "/journal/activity", [&](const FakeRequest&) {
            ++n;
            // Request 1 is the tab's opening load, 2 the first period change, whose answer is held
            // back, and 3 the second change, answered at once.
            return n == 2 ? FakeResponse::json(older).held(first) : FakeResponse::json(activity());
        });
        auto* tab = s.show(new Activity(s.c(), {}), {1000, 800});
        QTRY_VERIFY(tab->loader()->data());
        ReportFilterNotifier& filter = tab->loader()->filter();
        const QDate from = filter.value().from;
        filter.setValue(filter.value().copyWith(from.addDays(-1)));
        // The second change waits until the first one's request has reached the server. Otherwise
        // the two might go out as one, and there would be no late answer to drop.
        QVERIFY(first.waitForRequest());
        filter.setValue(filter.value().copyWith(from.addDays(-2)));
        QTRY_COMPARE(n, 3);
        QTRY_VERIFY(tab->loader()->data());
        // The older answer is let go only after the third request has been served, so it arrives
        // last. Its row for "old" must not replace the newer rows.
        first.release();
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(!rowTexts(s.window.get(), u"activityRow-u7"_s).isEmpty());
        QVERIFY(rowTexts(s.window.get(), u"activityRow-old"_s).isEmpty());
        // Only the period and the place go out.
        const FakeRequest last = s.server().requests("GET", b + "/journal/activity").last();
        // Both changes count from the same starting day, so the last request asks for two days
        // earlier, not three.
        QCOMPARE(last.query.queryItemValue(u"from"_s), from.addDays(-2).toString(Qt::ISODate));
        QVERIFY(!last.query.hasQueryItem(u"errorsOnly"_s));
    }

    // The section's drill-down from the system row: the feed filtered by the metric alone.
    void drillDownFromSystemRow() {
        Signed s{kRights};
        QJsonObject words = ImportanceTab::dictionaryWithLevels();
        s.server().on("GET", b + "/journal/dictionary", FakeResponse::json(words));
        s.server().on("GET", b + "/journal", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        s.server().on("GET", b + "/journal/views", FakeResponse::json(list({})));
        // The system's own row as the server may send it: an actor with neither id nor name.
        QJsonObject answer = activity();
        QJsonArray rows = answer.value("rows").toArray();
        // Unlike the shared sample this actor has no name either, and its row must still be found
        // under the system key.
        rows[1] = QJsonObject{{"actor", QJsonObject{}}, {"counts", QJsonObject{{"cash", 3}}}};
        answer.insert("rows", rows);
        s.server().on("GET", b + "/journal/activity", FakeResponse::json(answer));
        // The section opens other tabs and lists beside the activity, so their paths get empty
        // answers.
        s.server().on("GET", b + "/journal/integrity", FakeResponse::json(QJsonObject{}));
        s.server().on("GET", b + "/journal/importance", FakeResponse::json(list({})));
        auto* section = s.show(new JournalSection(s.c()), {1280, 800});
        QTRY_VERIFY(section->tabs());
        // The activity tab is made when first opened.
        QVERIFY(!section->findChild<Activity*>());
        QTRY_VERIFY(section->tabs()->findChild<TabroPageTabs*>());
        auto* bar = section->tabs()->findChild<TabroPageTabs*>();
        // The tab bar paints its labels, so the second one, the activity tab, is pressed by its
        // rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(1).center().toPoint());
        Activity* tab = nullptr;
        // The assignment sits inside the retried condition: the search is repeated until the tab
        // has been made, and the pointer is then kept for the lines below.
        QTRY_VERIFY((tab = section->findChild<Activity*>()));
        QTRY_VERIFY(tab->loader()->data());
        // Its number is tapped as the keyboard would.
        const TabroCellPart* number = nullptr;
        QTRY_VERIFY((number = activityNumber(section, u"activity-system-cash"_s)));
        number->onPress();
        QTRY_VERIFY(section->feed()->filters().metric == u"cash"_s);
        const JournalFilters f = section->feed()->filters();
        QVERIFY(!f.userId);
        // The label is the metric's name, a colon and the person's name. With no name to add, it
        // ends after the colon and space.
        QCOMPARE(*f.metricLabel, u"Касса: "_s);
        QTRY_VERIFY(section->feed()->isVisible());
        QVERIFY(allAnswered(*s.c().api().client()));
    }

    // ---- importance ----------------------------------------------------------------------------

    void importanceSends_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("key"); // empty: nothing is sent
        QTest::addColumn<QJsonValue>("sent");
        // The name of a key is built from the type and the choice, with "default" in place of a
        // level. Going back to the default sends a null importance.
        QTest::newRow("own to default")
            << "order.cancel"
            << "importance-default"
            << "journal-importance-order.cancel-default" << QJsonValue(QJsonValue::Null);
        QTest::newRow("default on a default type") << "till.in"
                                                   << "importance-default" << QString() << QJsonValue();
        // Picking LOW by hand isn't the same as following the default, although the level is
        // equal. It makes the level the network's own, so it has to be sent.
        QTest::newRow("the default's level on a default type")
            << "till.in"
            << "importance-LOW"
            << "journal-importance-till.in-LOW" << QJsonValue("LOW");
        // The type already has HIGH as its own level, so this choice changes nothing and no
        // request goes out.
        QTest::newRow("own level again") << "order.cancel"
                                         << "importance-HIGH" << QString() << QJsonValue();
    }
    void importanceSends() {
        QFETCH(QString, action);
        QFETCH(QString, choice);
        QFETCH(QString, key);
        QFETCH(QJsonValue, sent);
        ImportanceTab t;
        // The server's answer to the choice: after a null the type is back at LOW and not own,
        // after a level it is own at that level.
        QJsonObject answered =
            item(action, u"x"_s, u"Касса"_s, !sent.isNull(), sent.isNull() ? u"LOW"_s : sent.toString());
        answered.insert("name", action == u"till.in" ? u"Внесение"_s : u"Отмена заказа"_s);
        // A lost first answer leaves the name's key open: the name is read back from it.
        t.s.server().queue("PUT", b + "/journal/importance/" + action, FakeResponse::gatewayPage(503));
        t.s.server().on("PUT", b + "/journal/importance/" + action, FakeResponse::json(answered));
        const qsizetype getsBefore = t.s.server().requests("GET", b + "/journal/importance").size();
        t.choose(action, choice);
        QVERIFY(allAnswered(*t.s.c().api().client()));
        if (key.isEmpty()) {
            QCOMPARE(t.puts().size(), 0);
            return;
        }
        QCOMPARE(t.puts().size(), 1);
        // Opening the same name must give the very key that went out in the header. If the tab had
        // used another name for the operation, the two would differ.
        QCOMPARE(awaitTask(t.s.c().api().keys()->open(key)).toUtf8(), t.puts()[0].header("Idempotency-Key"));
        QCOMPARE(t.puts()[0].json().toObject(), (QJsonObject{{"importance", sent}}));
        // After the lost answer the row must read as before the choice: order.cancel is still
        // marked as the network's own and till.in isn't.
        QVERIFY(!t.s.ui.find(u"importanceRow-"_s + action) ||
                textsOf(t.s.ui.need(u"importanceRow-"_s + action)).contains(u"задано сетью"_s) ==
                    (action == u"order.cancel"));
        t.choose(action, choice);
        QTRY_COMPARE(t.puts().size(), 2);
        // The same choice repeated carries the same key, so a server that did record the first
        // attempt can recognise the second as one operation with it.
        QCOMPARE(t.puts()[1].header("Idempotency-Key"), t.puts()[0].header("Idempotency-Key"));
        // The row and the count follow the answer; nothing is read again.
        QTRY_COMPARE(t.tab->ownCount(), sent.isNull() ? 0 : 2);
        QVERIFY(textsOf(t.s.ui.need(u"importanceOwnOnly"_s))
                    .contains(u"Изменено сетью: "_s + QString::number(t.tab->ownCount())));
        const QString row = textsOf(t.s.ui.need(u"importanceRow-"_s + action));
        QCOMPARE(row.contains(u"задано сетью"_s), !sent.isNull());
        QCOMPARE(t.s.server().requests("GET", b + "/journal/importance").size(), getsBefore);
    }

    void importanceSearchAndHeadings() {
        ImportanceTab t;
        // Касса comes back after Заказы: two headings for it.
        QCOMPARE(t.headings(), (QStringList{"Касса", "Заказы", "Касса"}));
        QVERIFY(textsOf(t.s.ui.need(u"importanceRow-order.cancel"_s))
                    .contains(u"Высокая, задано сетью (по умолчанию обычная)"_s));
        // The search ignores the spaces around the text and its case, and it looks at the
        // section's name too. With Заказы filtered out the two Касса items become neighbours and
        // share one heading.
        t.tab->setSearch(u" касса "_s);
        QCOMPARE(t.tab->shown().size(), 2);
        QCOMPARE(t.headings(), (QStringList{"Касса"}));
        // This one matches by the type's own name, "Отмена заказа".
        t.tab->setSearch(u"ОТМЕНА"_s);
        QCOMPARE(t.tab->shown().size(), 1);
        // The search is cleared first so that the own-only filter is tested alone; it leaves just
        // order.cancel.
        t.tab->setSearch(QString());
        t.tab->setOwnOnly(true);
        QCOMPARE(t.tab->shown().size(), 1);
    }

    void importanceOwnOnlyWithNone() {
        ImportanceTab t(QJsonArray{item("till.in", "Внесение", "Касса", false)});
        t.tab->setOwnOnly(true);
        QCOMPARE(t.s.ui.text(u"importanceEmpty"_s), u"Ничего не найдено"_s);
        QVERIFY(textsOf(t.s.ui.need(u"importanceOwnOnly"_s)).contains(u"Изменено сетью: 0"_s));
    }

    // ---- integrity -----------------------------------------------------------------------------

    void integrityNotices_data() {
        QTest::addColumn<QJsonObject>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("hasNot");
        // Without "ok" the journal counts as never checked, whatever else the answer holds, so the
        // broken number and the problem are not shown.
        QTest::newRow("no ok, other keys")
            << QJsonObject{{"checked", 5}, {"problem", "x"}, {"brokenSeq", 3}} << "integrityNever"
            << QStringList{"Журнал ещё не проверяли"} << QStringList{"Найдено"};
        // The time has no zone and is expected just as written, 06:00. The missing count of
        // checked records reads as 0.
        QTest::newRow("ok, checked missing")
            << QJsonObject{{"ok", true}, {"checkedAt", "2026-12-30T06:00:00"}} << "integrityOk"
            << QStringList{"Журнал цел", "Проверено записей: 0. Проверка 30.12.2026, 06:00"} << QStringList{};
        // With neither an entry nor its number there is nothing to point at, so the notice places
        // the break at the end of the journal and gives no time.
        QTest::newRow("false without entry")
            << QJsonObject{{"ok", false}, {"problem", "Цепочка ОБОРВАНА"}} << "integrityBroken"
            << QStringList{"Найдено нарушение: цепочка оборвана",
                           "Где: в конце журнала, после последней проверки"}
            << QStringList{"Когда: "};
        QJsonObject seq = brokenStatus();
        QTest::newRow("broken with seq")
            << seq << "integrityBroken"
            << QStringList{"Найдено нарушение: запись изменена", "запись № 1042", "Когда: "} << QStringList{};
        // A number sent as a string isn't taken as one: the "запись №" wording goes, while the
        // entry's own details still show.
        seq.insert("brokenSeq", "1042");
        QTest::newRow("seq not a number")
            << seq << "integrityBroken" << QStringList{"Склад"} << QStringList{"запись №"};
    }
    void integrityNotices() {
        QFETCH(QJsonObject, status);
        QFETCH(QString, key);
        QFETCH(QStringList, has);
        QFETCH(QStringList, hasNot);
        IntegrityTab t(FakeResponse::json(status));
        const QString shown = t.shown(key);
        QVERIFY2(!shown.isEmpty(), qPrintable(key));
        for (const QString& text : has)
            QVERIFY2(shown.contains(text), qPrintable(shown));
        for (const QString& text : hasNot)
            QVERIFY2(!shown.contains(text), qPrintable(shown));
        // The button that opens the entry depends on the entry being sent and not on the result:
        // it must be absent from the broken notice that has none.
        QCOMPARE(bool(t.s.ui.find(u"integrityOpen"_s)), status.value(u"brokenEntry").isObject());
    }

    void integritySince_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << "2024-03-01"
                              << "01.03.2024";
        // Text that can't be read as a date is shown unchanged instead of being dropped.
        QTest::newRow("not a date") << "с открытия"
                                    << "с открытия";
    }
    void integritySince() {
        QFETCH(QString, since);
        QFETCH(QString, shown);
        // The answer holds only "since", so the line is expected even for a journal that has never
        // been checked.
        IntegrityTab t(FakeResponse::json(QJsonObject{{"since", since}}));
        QCOMPARE(t.s.ui.text(u"journalSince"_s),
                 u"Цепочка ведётся с "_s + shown + u". Записи до этой даты защищены запретом на изменение"_s);
    }

    // The button is busy while the check runs; a 503 keeps the key, the retry reuses it.
    void integrityCheckKeepsItsKey() {
        IntegrityTab t(FakeResponse::json(brokenStatus()));
        FakeHold hold;
        int n = 0;
        t.s.server().on("POST", b + "/journal/integrity/check", [&](const FakeRequest&) {
            ++n;
            // The first answer is held so that the button can be looked at while the check is
            // still out.
            if (n == 1)
                return FakeResponse::error(503, "UNAVAILABLE", "Сервер занят").held(hold);
            return FakeResponse::json(QJsonObject{{"ok", true}, {"checked", 7}});
        });
        t.s.ui.press(u"journalCheck"_s);
        QVERIFY(hold.waitForRequest());
        auto* button = t.s.ui.need<TabroButton>(u"journalCheck"_s);
        QCOMPARE(button->params().label, u"Проверяем журнал"_s);
        QVERIFY(!t.s.ui.enabled(u"journalCheck"_s));
        hold.release();
        QTRY_VERIFY(!t.tab->checking());
        // A failed check leaves the earlier notice up and gives the button its usual label back,
        // ready for the retry.
        QVERIFY(t.s.ui.find(u"integrityBroken"_s));
        QCOMPARE(t.s.ui.need<TabroButton>(u"journalCheck"_s)->params().label, u"Проверить журнал"_s);
        t.s.ui.press(u"journalCheck"_s);
        QTRY_VERIFY(t.s.ui.find(u"integrityOk"_s));
        const QList<FakeRequest> posts = t.s.server().requests("POST", b + "/journal/integrity/check");
        QCOMPARE(posts.size(), 2);
        QVERIFY(!posts[0].header("Idempotency-Key").isEmpty());
        // The 503 doesn't tell whether the check was recorded, so the retry has to be the same
        // operation under the same key.
        QCOMPARE(posts[1].header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        QCOMPARE(posts[0].json().toObject(), QJsonObject{});
        // The new status comes from the check's own answer; the single GET is the one made when
        // the tab opened.
        QCOMPARE(t.s.server().requests("GET", b + "/journal/integrity").size(), 1);
    }

    void integrityCheckRecorded() {
        IntegrityTab t(FakeResponse::json(brokenStatus()));
        t.s.server().on("POST", b + "/journal/integrity/check",
                        FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано"));
        t.s.ui.press(u"journalCheck"_s);
        QTRY_VERIFY(!t.tab->checking());
        MessageArea* area = MessageArea::of(t.tab);
        QVERIFY(area);
        QTRY_VERIFY(area->shown().has_value());
        // The 409 says that the operation was recorded before but brings no status. The tab
        // therefore explains this in its message area and keeps the notice it had.
        QVERIFY(area->shown()->text.startsWith(u"Предыдущая операция уже записана"_s));
        QVERIFY(t.s.ui.find(u"integrityBroken"_s));
    }

    // A check that succeeds while the read's failure is up shows its status instead.
    void integrityCheckReplacesFailure() {
        IntegrityTab t(FakeResponse::error(500, "BOOM", "Сбой"));
        QVERIFY(t.s.ui.find(u"integrityFailed"_s));
        t.s.server().on("POST", b + "/journal/integrity/check",
                        FakeResponse::json(QJsonObject{{"ok", true}}));
        t.s.ui.press(u"journalCheck"_s);
        QTRY_VERIFY(t.s.ui.find(u"integrityOk"_s));
        QVERIFY(!t.s.ui.find(u"integrityFailed"_s));
    }

    // A new language words the activity and importance tabs where they stand: the same bar,
    // table, rows and search field (with what was typed and the focus), in the new language.
    void activityLanguageSwitchKeepsTheTab() {
        ActivityTab t(1200);
        auto* table = t.s.ui.need<TabroTable>(u"activityTable"_s);
        const QPointer<ReportFilterBar> bar = t.tab->findChild<ReportFilterBar*>();
        QVERIFY(bar);
        const QString caption = table->params().columns.front().caption;
        // The numbers in this row don't change with the language, so a difference can come only
        // from its first cell, "Итого".
        const QString total = rowTexts(t.tab, u"activityTotal"_s);
        {
            // The returned guard switches back to Russian when the block ends, so the lines after
            // it check the way back as well.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QCOMPARE(t.s.ui.find(u"activityTable"_s), table);
            QCOMPARE(t.tab->findChild<ReportFilterBar*>(), bar.data());
            QVERIFY(table->params().columns.front().caption != caption);
            QVERIFY2(rowTexts(t.tab, u"activityTotal"_s) != total, qPrintable(total));
        }
        QCOMPARE(table->params().columns.front().caption, caption);
        QCOMPARE(rowTexts(t.tab, u"activityTotal"_s), total);

        // A new theme re-colours the same table: the muted numbers take the new theme's ink.
        const QPointer<TabroTable> kept = table;
        kitTestTheme(TabroBrightness::dark);
        // The guard brings the default theme back even when a check below fails and returns early,
        // so the later tests don't run in the dark one.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        QVERIFY(kept);
        QCOMPARE(t.s.ui.find(u"activityTable"_s), kept.data());
        QCOMPARE(t.tab->findChild<ReportFilterBar*>(), bar.data());
        // The number is looked up anew, and the theme is read after the change, so both sides of
        // the comparison belong to the dark theme.
        QCOMPARE(activityNumber(t.tab, u"activity-u7-cash"_s)->color, TabroTheme::of().neutrals.muted);
    }

    void importanceLanguageSwitchKeepsTheTab() {
        ImportanceTab t;
        auto* search = t.s.ui.need<QLineEdit>(u"importanceSearch"_s);
        search->setFocus();
        // "Отм" matches "Отмена заказа", so the row watched below stays on the filtered list.
        search->insert(u"Отм"_s);
        const QPointer<QWidget> row = t.s.ui.need(u"importanceRow-order.cancel"_s);
        const QString intro = t.s.ui.text(u"importanceIntro"_s);
        const QString words = textsOf(row);
        {
            // The list is read again in the new language: the same items keep every widget.
            const KeptWidgets kept(t.tab);
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            awaitTask(t.s.c().language().applyUser(u"kk"_s));
            // One read when the tab opened and one for the new language. The widgets are compared
            // only after the second has been answered, since that is when rows could be rebuilt.
            QTRY_COMPARE(t.s.server().requests("GET", b + "/journal/importance").size(), 2);
            QVERIFY(allAnswered(*t.s.c().api().client()));
            QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
            QCOMPARE(t.s.ui.find(u"importanceRow-order.cancel"_s), row.data());
            QCOMPARE(search->text(), u"Отм"_s);
            QVERIFY(search->hasFocus());
            QVERIFY(t.s.ui.text(u"importanceIntro"_s) != intro);
            QVERIFY2(textsOf(row) != words, qPrintable(words));
        }
        QCOMPARE(t.s.ui.text(u"importanceIntro"_s), intro);
        QCOMPARE(textsOf(row), words);

        // A new theme re-colours the same rows, the search keeping what was typed and the focus.
        const QPointer<QLabel> heading = t.s.ui.need<QLabel>(u"importanceHeading"_s);
        kitTestTheme(TabroBrightness::dark);
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.s.ui.find(u"importanceRow-order.cancel"_s), row.data());
        QVERIFY(heading);
        // The heading's colour sits in its palette, so keeping the label isn't enough: the palette
        // has to be set again from the new theme.
        QCOMPARE(heading->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        QCOMPARE(search->text(), u"Отм"_s);
        QVERIFY(search->hasFocus());
    }

    // A new language words the tab where it stands: the same button, still focused, and the same
    // notice, in the new language; nothing is read again.
    void integrityLanguageSwitchKeepsTheTab() {
        IntegrityTab t(FakeResponse::json(brokenStatus()));
        auto* button = t.s.ui.need<TabroButton>(u"journalCheck"_s);
        const QPointer<QWidget> notice = t.s.ui.need(u"integrityBroken"_s);
        button->setFocus();
        // Focus may come only after the window is active, so it is waited for; the check inside
        // the block would mean nothing without it.
        QTRY_VERIFY(button->hasFocus());
        const QString words = t.shown(u"integrityBroken"_s);
        const QString label = button->params().label;
        const qsizetype sent = t.s.server().requests().size();
        {
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QCOMPARE(t.s.ui.find(u"journalCheck"_s), button);
            QCOMPARE(t.s.ui.find(u"integrityBroken"_s), notice.data());
            QVERIFY(button->hasFocus());
            QVERIFY(button->params().label != label);
            QVERIFY2(t.shown(u"integrityBroken"_s) != words, qPrintable(words));
        }
        QCOMPARE(t.shown(u"integrityBroken"_s), words);
        QCOMPARE(button->params().label, label);
        // The count covers requests of every kind and both switches, to the new language and back.
        QCOMPARE(t.s.server().requests().size(), sent);
    }

    // ---- each tab closed while its load is out -------------------------------------------------

    void closedMidLoad_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("activity") << "/journal/activity";
        QTest::newRow("importance") << "/journal/importance";
        QTest::newRow("integrity") << "/journal/integrity";
    }
    void closedMidLoad() {
        QFETCH(QString, path);
        Signed s{kRights};
        FakeHold hold;
        // The three tabs get the same small answer, since what it says doesn't matter: it comes
        // only after the tab is gone.
        s.server().on("GET", b + path, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(hold));
        QWidget* tab = nullptr;
        if (path.endsWith(u"activity"))
            tab = s.show(new Activity(s.c(), {}));
        else if (path.endsWith(u"importance"))
            tab = s.show(new Importance(s.c()));
        else
            tab = s.show(new Integrity(s.c()));
        QVERIFY(hold.waitForRequest());
        // The order is the point of the test: the request is out, the tab is deleted, and only
        // then is the answer let go. A load that still used the tab when its answer came would
        // touch a deleted widget here.
        delete tab;
        hold.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

TABRO_TEST(JournalTabsTest)
#include "journal_tabs_test.moc"
