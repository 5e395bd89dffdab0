// The value filter sheet over the fake server: the one read it makes, the search above eight
// values, ticking, select-all under a search and clear-all, the footer, a failed load keeping
// the earlier choice, and a sheet closed while its read is in flight.
#include "app_language.h"
#include "i18n/reports/reports_texts.h"
#include "pivot_fixture.h"
#include "test_main.h"

#include "ui/reports/pivot_filter_sheet.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace pvt;

namespace {

// The constructor calls _openFilterSheet at once, so a test must show the window and register the
// server's answer before it builds a Sheet. Declare it after the Host: locals die in reverse
// order, so the task goes before the window and controller it was given.
struct Sheet {
    Host& h;
    Awaited<std::optional<QList<PivotFilterValue>>> task;
    Sheet(Host& host, const QString& field, QList<PivotFilterValue> chosen = {})
        : h(host),
          task(_openFilterSheet(host.window.get(), host.c(), host.filter(), field, std::move(chosen))) {}
    // Looked up afresh on each call, so it is null before the sheet shows and again once it has
    // gone.
    FilterSheet* sheet() const { return qobject_cast<FilterSheet*>(visibleNamed(u"filterSheet"_s)); }
    // True once the read has ended either way, a failed load included, so a test that cares which
    // must ask failed() or look for the notice. The queued work is run afterwards so that rows and
    // sizes have settled before they are compared.
    bool loaded() {
        return tabroWaitFor([this] { return sheet() && (sheet()->loaded() || sheet()->failed()); },
                               30000) &&
               queuedWorkDone();
    }
    ValueList* list() const { return sheet() ? sheet()->findChild<ValueList*>() : nullptr; }
    // One entry per row the list holds now, with the "filterValue-" prefix cut and a plus for a
    // tick: a ticked "filterValue-d2" reads "d2+". Without a list, as after a failed load, it is
    // empty.
    QStringList rows() const {
        QStringList out;
        if (list())
            for (const ValueRow& r : list()->rows())
                out << r.key.mid(QStringLiteral("filterValue-").size()) + (r.ticked ? u"+"_s : QString());
        return out;
    }
    // Needs a loaded list, since list() is used unchecked. The click goes to the list widget at
    // the centre of the row's rectangle. A failed check in here returns from tap alone; the
    // calling test runs on, though it is marked failed.
    void tap(const QString& key) {
        const QRect box = list()->rowRect(u"filterValue-"_s + key);
        QVERIFY2(!box.isEmpty(), qPrintable(key));
        QTest::mouseClick(list(), Qt::LeftButton, {}, box.center());
    }
    QString footer() const {
        return qobject_cast<TabroButton*>(visibleNamed(u"filterApply"_s))->params().label;
    }
    // Presses apply, which closes the sheet, so call it last. A value reads key:label#n, where n
    // is the number of members in its JSON, so "#2" also pins that nothing extra is carried along.
    // A dismissed sheet and an applied empty choice both give an empty list here; has_value() on
    // the result tells them apart.
    QStringList answered() {
        h.pressVisible(u"filterApply"_s);
        // A marker instead of an empty list, so that a sheet that stays open cannot pass for an
        // empty choice.
        if (!task.ended())
            return {u"not closed"_s};
        QStringList out;
        for (const PivotFilterValue& v : task.result().value_or(QList<PivotFilterValue>{}))
            out << v.key + u':' + v.label + u'#' + QString::number(v.toJson().size());
        return out;
    }
};

} // namespace

class PivotFilterSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One read of the field against orders, nothing of the definition's other parts; earlier
    // choices this period lacks come last, ticked; a value without a key is "none".
    void readAndList() {
        Host h;
        h.show(1000);
        h.server().on("GET", kPivot,
                      FakeResponse::json(valuesAnswer(
                          {{u"d1"_s, u"Плов"_s}, {u""_s, u"Без названия"_s}, {u"d2"_s, u"Лагман"_s}})));
        // d2 is in the answer and old is not, which covers both kinds of earlier choice.
        Sheet s(h, u"item"_s, {chosen(u"d2"_s, u"Лагман"_s), chosen(u"old"_s, u"Манты"_s)});
        QVERIFY(s.loaded());
        const QList<FakeRequest> reads = h.server().requests("GET", kPivot);
        QCOMPARE(reads.size(), 1);
        const QUrlQuery q = reads[0].query;
        QCOMPARE(q.queryItemValue(u"rows"_s), u"item"_s);
        QCOMPARE(q.queryItemValue(u"measures"_s), u"orders"_s);
        for (const QString& absent : {u"columns"_s, u"filters"_s, u"sort"_s, u"sortDirection"_s})
            QVERIFY2(!q.hasQueryItem(absent), qPrintable(absent));
        QVERIFY(q.hasQueryItem(u"from"_s));
        QCOMPARE(s.rows(), (QStringList{u"d1"_s, u"none"_s, u"d2+"_s, u"old+"_s}));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"sheetTitle"_s))->text(), u"Блюдо"_s);
        // Four rows are too few for the search field.
        QVERIFY(!visibleNamed(u"filterSearch"_s));
        // The count takes in old, although the server did not list it.
        QCOMPARE(s.footer(), u"Применить, выбрано 2"_s);
        s.tap(u"d1"_s);
        s.tap(u"d2"_s);
        QCOMPARE(s.rows(), (QStringList{u"d1+"_s, u"none"_s, u"d2"_s, u"old+"_s}));
        // The answer keeps the order of choosing, not that of the list: d2, old gains d1 at the
        // end, then loses d2, which leaves old, d1.
        QCOMPARE(s.answered(), (QStringList{u"old:Манты#2"_s, u"d1:Плов#2"_s}));
    }

    void searchAbove8_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("search");
        // The two counts sit on either side of the limit: eight values go without a search, nine
        // get one.
        QTest::newRow("8") << 8 << false;
        QTest::newRow("9") << 9 << true;
    }
    void searchAbove8() {
        QFETCH(int, count);
        QFETCH(bool, search);
        Host h;
        h.show(1000);
        h.server().on("GET", kPivot, FakeResponse::json(valuesAnswer(numbered(count))));
        Sheet s(h, u"item"_s);
        QVERIFY(s.loaded());
        QCOMPARE(s.rows().size(), count);
        QCOMPARE(visibleNamed(u"filterSearch"_s) != nullptr, search);
        // With nothing ticked the footer offers to go without the filter instead of showing a
        // count of zero.
        QCOMPARE(s.footer(), u"Без этого фильтра"_s);
    }

    // The sheet opens at the spinner's height and grows to its values once they come: a few
    // values stand whole without scrolling, many fill the sheet to its cap and scroll inside.
    void growsToValues_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::newRow("5") << 5 << true;
        QTest::newRow("300") << 300 << false;
    }
    void growsToValues() {
        QFETCH(int, count);
        QFETCH(bool, whole);
        Host h;
        h.show(1000, 800);
        FakeHold gate;
        h.server().on("GET", kPivot, FakeResponse::json(valuesAnswer(numbered(count))).held(gate));
        Sheet s(h, u"item"_s);
        // Once the request has arrived and its answer is held, the sheet is surely still loading,
        // so the height taken below is the spinner's.
        QVERIFY(h.server().waitForRequest("GET", kPivot, 1));
        QVERIFY(queuedWorkDone());
        const int loadingHeight = s.sheet()->height();
        // Must come before loaded(), which would otherwise wait out its 30 seconds.
        gate.release();
        QVERIFY(s.loaded());
        QTRY_VERIFY(s.sheet()->height() > loadingHeight);
        QVERIFY(queuedWorkDone());
        auto* scroll = s.sheet()->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // The list has the full height its rows need at this width, so whatever does not fit is
        // scrolled by the area around it and not cut off by the list.
        QVERIFY(s.list()->height() >= s.list()->heightForWidth(s.list()->width()));
        if (whole) {
            QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        } else {
            QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
            // The window is 800 high, so the full sheet must take at least 640 of it.
            QVERIFY(s.sheet()->height() >= 800 * 0.8);
        }
    }

    // Select-all ticks only what the search shows; clear-all unticks everything, hidden too.
    void selectUnderSearch() {
        Host h;
        h.show(1000);
        h.server().on("GET", kPivot, FakeResponse::json(valuesAnswer(numbered(12))));
        Sheet s(h, u"item"_s);
        QVERIFY(s.loaded());
        s.tap(u"d5"_s);
        // The leading spaces and the small first letter must not matter: the labels read "Блюдо 1"
        // to "Блюдо 12", and 1, 10, 11 and 12 match.
        h.type(u"filterSearch"_s, u"  блюдо 1"_s);
        QTRY_COMPARE(s.rows(), (QStringList{u"d1"_s, u"d10"_s, u"d11"_s, u"d12"_s}));
        h.pressVisible(u"filterAll"_s);
        // Four ticked by select-all plus d5, which the search hides but which stays ticked.
        QCOMPARE(s.footer(), u"Применить, выбрано 5"_s);
        h.type(u"filterSearch"_s, QString());
        QTRY_COMPARE(s.rows().size(), 12);
        QCOMPARE(s.rows().filter(u"+"_s), (QStringList{u"d1+"_s, u"d5+"_s, u"d10+"_s, u"d11+"_s, u"d12+"_s}));
        // Matches inside a word as well, and finds the same four. d5 is hidden again, so an empty
        // footer count below proves that clear-all reached it.
        h.type(u"filterSearch"_s, u"о 1"_s);
        QTRY_COMPARE(s.rows().size(), 4);
        h.pressVisible(u"filterNone"_s);
        QCOMPARE(s.footer(), u"Без этого фильтра"_s);
        QCOMPARE(s.answered(), QStringList{});
        // Applying nothing answers an empty list, which differs from the nullopt of a closed
        // sheet.
        QVERIFY(s.task.result().has_value());
    }

    // A new language re-words the sheet where it stands: the list, the typed search and the ticks
    // stay; the hint, the buttons and the footer read in the new language; nothing is read.
    void aLanguageSwitchKeepsTheSearchAndTicks() {
        Host h;
        h.show(1000);
        h.server().on("GET", kPivot, FakeResponse::json(valuesAnswer(numbered(12))));
        Sheet s(h, u"item"_s);
        QVERIFY(s.loaded());
        s.tap(u"d5"_s);
        h.type(u"filterSearch"_s, u"блюдо 1"_s);
        QTRY_COMPARE(s.rows().size(), 4);
        // Guarded pointers turn null if the widget is destroyed, so comparing them later shows
        // that the same list and field survived and were not rebuilt with equal contents.
        const QPointer<ValueList> list = s.list();
        const QPointer<QLineEdit> search = qobject_cast<QLineEdit*>(visibleNamed(u"filterSearch"_s));
        QVERIFY(list && search);
        const QStringList rows = s.rows();
        const qsizetype sent = h.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QCOMPARE(s.list(), list.data());
        QCOMPARE(visibleNamed(u"filterSearch"_s), search.data());
        QCOMPARE(search->text(), u"блюдо 1"_s);
        QCOMPARE(search->placeholderText(), kk.valueSearch());
        QCOMPARE(s.rows(), rows);
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"filterNone"_s))->params().label, kk.clearAll());
        // The one tick is d5, which "блюдо 1" hides, so the count does not depend on the search.
        QCOMPARE(s.footer(), kk.filterApply(1));
        QCOMPARE(h.server().requests().size(), sent);
    }

    // A failed read shows the notice and no list; the footer answers the earlier choice.
    void failureKeepsChoice() {
        Host h;
        h.show(1000);
        // The read fails with a 503, so r1 in the answer below can come only from the choice
        // handed in.
        h.server().on("GET", kPivot, FakeResponse::json(QJsonObject{{u"message"_s, u"Сервер занят"_s}}, 503));
        Sheet s(h, u"branch"_s, {chosen(u"r1"_s, u"Абая"_s)});
        QVERIFY(s.loaded());
        QVERIFY(s.sheet()->failed());
        QVERIFY(visibleNamed(u"filterFailed"_s));
        QVERIFY(!s.list());
        QCOMPARE(s.answered(), (QStringList{u"r1:Абая#2"_s}));
    }

    // Valid JSON whose rows is a string and not an array counts as a failed load, with the same
    // notice. Closing then answers nullopt, not an empty choice.
    void answerOfAnotherShape() {
        Host h;
        h.show(1000);
        h.server().on("GET", kPivot, FakeResponse::json(QJsonObject{{u"rows"_s, u"nope"_s}}));
        Sheet s(h, u"branch"_s);
        QVERIFY(s.loaded());
        QVERIFY(visibleNamed(u"filterFailed"_s));
        h.pressVisible(u"filterClose"_s);
        QVERIFY(s.task.ended());
        QVERIFY(!s.task.result());
    }

    // Closed while the read is held: the late answer reaches nothing.
    void closedMidLoad() {
        Host h;
        h.show(1000);
        FakeHold gate;
        h.server().on("GET", kPivot, FakeResponse::json(valuesAnswer(numbered(3))).held(gate));
        Sheet s(h, u"item"_s);
        QVERIFY(h.server().waitForRequest("GET", kPivot, 1));
        QVERIFY(visibleNamed(u"filterLoading"_s));
        h.pressVisible(u"filterClose"_s);
        QVERIFY(s.task.ended());
        QVERIFY(!s.task.result());
        // The task may end before the sheet has left the screen, hence the polling.
        QTRY_VERIFY(!visibleNamed(u"filterSheet"_s));
        QVERIFY(queuedWorkDone());
        // Released only after the sheet has gone, so the answer arrives with no sheet to take it.
        // Waiting for the client afterwards makes that delivery happen inside this test.
        gate.release();
        QVERIFY(allAnswered(*h.c().api().client()));
    }
};

TABRO_TEST(PivotFilterSheetTest)
#include "pivot_filter_sheet_test.moc"
