// The supplier pages' shared controls: money and day texts, the money cell and line, the day
// picker's bounds in the branch's zone, and the supplier picker against the fake server (one
// search a pause after the last change, the newest answer only, a failed search keeping the
// list, merged suppliers and the left-out one never offered).
#include "../purchase/purchase_fixture.h"
#include "screen_harness.h"
#include "test_clock.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/message_area.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

const QString kNbsp = u"\u00a0"_s;

// Lets the tests write expected sums with ordinary spaces: "1 501" gets no-break spaces both
// between its digit groups and before the currency sign. A minus is put in front by the caller.
QString money(const QString& digits) {
    return QString(digits).replace(u' ', kNbsp) + kNbsp + u"₸"_s;
}

Obj supplier(const QString& id, const QString& name, const Obj& more = {}) {
    Obj s{{"id", id}, {"name", name}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The whole list: one merged supplier and one to leave out.
const Arr kAll{supplier("s1", "Алма", Obj{{"taxId", "123456789012"}, {"phone", "+77010000000"}}),
               supplier("s2", "Береке", Obj{{"phone", "+77020000000"}, {"taxId", QJsonValue::Null}}),
               supplier("s3", "Алма дубль", Obj{{"mergedIntoId", "s1"}}), supplier("s4", "Сам")};

// Runs the picker and stores its answer through out, which is written only once the dialog has
// closed. Window, controller and out are plain pointers and must outlive the coroutine; exceptId
// comes by value, because a reference could dangle after the first suspension.
QCoro::Task<void> pickInto(QWidget* window, BusinessController* c, std::optional<QString> exceptId,
                           std::optional<std::optional<SupplierRecord>>* out) {
    auto pickCall = pickSupplier(window, *c, std::move(exceptId));
    *out = co_await std::move(pickCall);
}

// Holds a window for the picker and the coroutine that awaits the choice. Members are destroyed in
// reverse order, the task first and the controller fixture last, so neither the coroutine nor the
// window outlives the fixture they work with.
struct PickerWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = purchaseFixture();
    QWidget window;
    // Two levels: the outer optional stays empty while the dialog is open, the inner one is empty
    // when it closed without a choice.
    std::optional<std::optional<SupplierRecord>> result;
    std::optional<QCoro::Task<void>> task;

    explicit PickerWindow(const Arr& all = kAll) {
        setRoot(&window);
        f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", all}}));
        new QVBoxLayout(&window);
        MessageArea::host(&window);
        window.resize(1000, 800);
        window.show();
    }
    // Closes any dialog still open while the window and the result exist, so the waiting coroutine
    // can end and write its answer; the queued work is run before the members go.
    ~PickerWindow() {
        if (auto* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
    // Starts the pick without awaiting it, since it ends only when the dialog closes, and waits
    // instead for the dialog to appear. Returns null if it never does.
    SupplierPicker* open(std::optional<QString> exceptId = std::nullopt) {
        task.emplace(pickInto(&window, f->controller.get(), std::move(exceptId), &result));
        SupplierPicker* picker = nullptr;
        (void)tabroWaitFor([&] { return (picker = window.findChild<SupplierPicker*>()) != nullptr; });
        return picker;
    }
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }
    int searches() const { return f->server.count("GET", kBase + "/suppliers"); }
    QStringList keys(SupplierPicker* p) const {
        QStringList out;
        for (const TabroRowValues& row : p->list()->rows())
            out << row.key;
        return out;
    }
    // Types the text and lets the pause pass once, as the user's last keystroke would.
    void typeText(SupplierPicker* p, const QString& text) {
        // The interval is set first because the text change starts the timer. With it out of reach
        // the timer can't fire on its own, and the test ends the pause itself with pausePasses.
        p->searchTimer()->setInterval(kTabroNeverMs);
        p->field()->setText(text);
    }
};

} // namespace

class SupplierCommonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moneyAndDayTexts_data() {
        QTest::addColumn<SupplierMoney>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("zero");
        QTest::newRow("none") << SupplierMoney() << u""_s << false << true;
        QTest::newRow("0.00") << SupplierMoney(u"0.00"_s) << money(u"0"_s) << false << true;
        // The sign is dropped: a minus zero is neither negative nor written with a minus.
        QTest::newRow("-0.00 is zero") << SupplierMoney(u"-0.00"_s) << money(u"0"_s) << false << true;
        // Halves go away from zero, -1500.50 to -1 501, while 1234567.49 below goes down to 1 234
        // 567.
        QTest::newRow("-1500.50 rounds up")
            << SupplierMoney(u"-1500.50"_s) << u"-"_s + money(u"1 501"_s) << true << false;
        QTest::newRow("1234567.49") << SupplierMoney(u"1234567.49"_s) << money(u"1 234 567"_s) << false
                                    << false;
        // Text that isn't a number is shown as it came and is neither negative nor zero.
        QTest::newRow("no amount") << SupplierMoney(u"1.2.3"_s) << u"1.2.3"_s << false << false;
    }
    void moneyAndDayTexts() {
        QFETCH(SupplierMoney, value);
        QFETCH(QString, text);
        QFETCH(bool, negative);
        QFETCH(bool, zero);
        QCOMPARE(sumText(value), text);
        QCOMPARE(isNegative(value), negative);
        QCOMPARE(isZeroMoney(value), zero);
    }

    void dayTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a day") << u"2024-03-07"_s << u"07.03.2024"_s;
        QTest::newRow("already shown") << u"07.03.2024"_s << u"07.03.2024"_s;
        QTest::newRow("empty") << u""_s << u""_s;
        // Only the number of parts counts, not whether they are digits: three parts split at "-"
        // are turned round and joined with dots. One part or four are left alone, as the rows
        // around show.
        QTest::newRow("parts as they are") << u"ab-c-d"_s << u"d.c.ab"_s;
        QTest::newRow("four parts") << u"2024-03-07-1"_s << u"2024-03-07-1"_s;
    }
    void dayTexts() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(dayText(text), shown);
    }

    void sumCellShowsTheValue_data() {
        QTest::addColumn<SupplierMoney>("value");
        QTest::addColumn<bool>("blankZero");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("problem");
        QTest::newRow("0.00, blank zero") << SupplierMoney(u"0.00"_s) << true << u""_s << false;
        QTest::newRow("0.00") << SupplierMoney(u"0.00"_s) << false << money(u"0"_s) << false;
        QTest::newRow("-0.00, ordinary colour")
            << SupplierMoney(u"-0.00"_s) << false << money(u"0"_s) << false;
        QTest::newRow("-1500.50") << SupplierMoney(u"-1500.50"_s) << false << u"-"_s + money(u"1 501"_s)
                                  << true;
        QTest::newRow("-1500.50, blank zero")
            << SupplierMoney(u"-1500.50"_s) << true << u"-"_s + money(u"1 501"_s) << true;
        QTest::newRow("none") << SupplierMoney() << false << u""_s << false;
    }
    void sumCellShowsTheValue() {
        QFETCH(SupplierMoney, value);
        QFETCH(bool, blankZero);
        QFETCH(QString, text);
        QFETCH(bool, problem);
        SumCell cell(value, false, blankZero);
        QCOMPARE(cell.text(), text);
        const TabroTheme& theme = TabroTheme::of(&cell);
        // The problem colour goes by the value and not by a written minus, so -0.00 stays
        // ordinary.
        QCOMPARE(cell.color(), problem ? theme.problem.foreground : theme.neutrals.text);
    }

    // Narrower than its text the cell draws smaller; wider, never larger than its size.
    void sumCellScalesDownOnly() {
        // The second argument asks for weight 600 instead of the default 400.
        SumCell cell(SupplierMoney(u"123456789.00"_s), true);
        QCOMPARE(cell.drawnFont().weight(), QFont::Weight(600));
        const int wide = cell.sizeHint().width();
        // Three times the wished width must leave the size at 14; half of it must shrink the font,
        // but not below 6.
        cell.resize(wide * 3, cell.sizeHint().height());
        QCOMPARE(cell.drawnFont().pixelSize(), 14);
        cell.resize(wide / 2, cell.sizeHint().height());
        QVERIFY(cell.drawnFont().pixelSize() < 14);
        QVERIFY(cell.drawnFont().pixelSize() >= 6);
        QCOMPARE(SumCell(SupplierMoney(u"1.00"_s)).drawnFont().weight(), QFont::Weight(400));
    }

    void sumLineHasItsCaptionInTheFirstHalf() {
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        auto* line = new SumLine(u"Долг"_s, SupplierMoney(u"-5.00"_s), true);
        column->addWidget(line);
        host.resize(400, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(line->caption()->font().pixelSize(), 13);
        QCOMPARE(line->caption()->palette().color(QPalette::WindowText), TabroTheme::of(line).neutrals.muted);
        QVERIFY(line->sum()->geometry().left() >= line->width() / 2);
        QVERIFY(line->caption()->geometry().right() < line->width() / 2);
        QCOMPARE(line->sum()->color(), TabroTheme::of(line).problem.foreground);
        QCOMPARE(line->sum()->drawnFont().weight(), QFont::Weight(600));
    }

    // Late in the evening by the machine's clock it is already the next day in the branch:
    // the picker ends there, starts five years back on 1 January, and opens on today for a
    // later day.
    void pickDayKeepsToTheBranchDays() {
        // The clock and the zone are functions shared by the whole process, so the old ones are
        // kept here and put back at the end for the tests that follow.
        const auto before = BranchClock::menuNow();
        const auto zoneBefore = chosenBranchZone();
        // 20:00 UTC on 31 December is 02:00 on 1 January 2026 at UTC+06:00. The branch's today is
        // thus 2026-01-01 and the first day 2021-01-01; going by the UTC date would give
        // 2025-12-31 and 2020-01-01.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2025, 12, 31), QTime(20, 0), Qt::UTC); };
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
        QWidget window;
        window.resize(900, 700);
        window.show();
        struct Case {
            QDate given;
            QDate opens;
        };
        // A day after the last allowed one and an invalid date both open on today; an earlier day
        // within the bounds opens as given.
        for (const Case& c : {Case{QDate(2026, 2, 1), QDate(2026, 1, 1)}, Case{QDate(), QDate(2026, 1, 1)},
                              Case{QDate(2024, 5, 9), QDate(2024, 5, 9)}}) {
            auto pickCall = pickDay(&window, c.given);
            QCalendarWidget* calendar = nullptr;
            QVERIFY(tabroWaitFor(
                [&] { return (calendar = window.findChild<QCalendarWidget*>()) != nullptr; }));
            QCOMPARE(calendar->minimumDate(), QDate(2021, 1, 1));
            QCOMPARE(calendar->maximumDate(), QDate(2026, 1, 1));
            QCOMPARE(calendar->selectedDate(), c.opens);
            TabroOverlay::find(&window)->routes().last()->dismiss();
            QCOMPARE(awaitTask(std::move(pickCall)), std::optional<QDate>());
            // The next round looks for a calendar by its type, so this one must be gone or the
            // search could find it again.
            QTRY_VERIFY(!window.findChild<QCalendarWidget*>());
        }
        BranchClock::menuNow() = before;
        chosenBranchZone() = zoneBefore;
    }

    void thePickerOffersTheWholeListWithoutMergedOrLeftOut() {
        PickerWindow w;
        // s4 is left out by request and s3 because it has a mergedIntoId, which leaves two of the
        // four.
        SupplierPicker* p = w.open(u"s4"_s);
        QVERIFY(p);
        QTRY_VERIFY(p->shown().has_value());
        QVERIFY(w.answered());
        QCOMPARE(w.keys(p), (QStringList{u"pick-s1"_s, u"pick-s2"_s}));
        QCOMPARE(p->list()->rows()[0].subtitle, u"123456789012, +7 701 000 00 00"_s);
        // s2 has a null tax id: that part is skipped together with its comma, leaving the phone
        // alone.
        QCOMPARE(p->list()->rows()[1].subtitle, u"+7 702 000 00 00"_s);
        QCOMPARE(w.f->server.requests("GET", kBase + "/suppliers").last().rawTarget.contains('?'), false);
        QTRY_VERIFY(p->field()->hasFocus());
        QCOMPARE(p->field()->objectName(), u"supplierSearch"_s);
        QCOMPARE(p->field()->placeholderText(), u"Название, БИН или телефон"_s);

        // A search finds a merged supplier too: still not offered.
        w.f->server.on("GET", kBase + "/suppliers?q=Алма",
                       FakeResponse::json(Obj{{"items", Arr{kAll[0], kAll[2]}}}));
        // The blanks must be trimmed for the request to match the route of q=Алма, whose answer
        // holds s1 and the merged s3.
        w.typeText(p, u" Алма "_s);
        QVERIFY(pausePasses(p->searchTimer()));
        QTRY_COMPARE(w.keys(p), QStringList{u"pick-s1"_s});

        // Picking closes the dialog with the supplier's map.
        TabroRowList* list = p->list();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(list->indexOf(u"pick-s1"_s)).center());
        QTRY_VERIFY(w.result.has_value());
        QVERIFY(w.result->value() == SupplierRecord::fromJson(kAll[0].toObject()));
    }

    // Letters typed quickly make one search, with the text of the last change, trimmed.
    void quickLettersSendOneSearchAfterThePause() {
        PickerWindow w;
        SupplierPicker* p = w.open();
        QTRY_VERIFY(p->shown().has_value());
        // Checked before the test changes the interval: the real pause is 250 ms.
        QCOMPARE(p->searchTimer()->interval(), 250);
        QVERIFY(p->searchTimer()->isSingleShot());
        w.f->server.on("GET", kBase + "/suppliers?q=бер", FakeResponse::json(Obj{{"items", Arr{kAll[1]}}}));
        const int before = w.searches();
        p->searchTimer()->setInterval(kTabroNeverMs);
        // A change leaves the timer running and sends nothing by itself, so the three texts make
        // one request, for the last of them.
        for (const QString& text : {u" б"_s, u" бе"_s, u" бер "_s}) {
            p->field()->setText(text);
            QVERIFY(p->searchTimer()->isActive());
        }
        QVERIFY(w.answered());
        QCOMPARE(w.searches(), before);
        QVERIFY(pausePasses(p->searchTimer()));
        QVERIFY(w.answered());
        QCOMPARE(w.searches(), before + 1);
        // "бер" without its blanks, as percent-encoded UTF-8 with two bytes a letter: D0 B1, D0
        // B5, D1 80.
        QCOMPARE(
            w.f->server.requests().last().rawTarget.mid(w.f->server.requests().last().rawTarget.indexOf('?')),
            QByteArray("?q=%D0%B1%D0%B5%D1%80"));
        QTRY_COMPARE(w.keys(p), QStringList{u"pick-s2"_s});

        // Cleared, the whole list again.
        w.typeText(p, u""_s);
        QVERIFY(pausePasses(p->searchTimer()));
        QVERIFY(w.answered());
        QCOMPARE(w.searches(), before + 2);
        // An empty field asks without q, not with an empty one.
        QVERIFY(!w.f->server.requests().last().rawTarget.contains('?'));
        QTRY_COMPARE(w.keys(p), (QStringList{u"pick-s1"_s, u"pick-s2"_s, u"pick-s4"_s}));
    }

    void anOvertakenAnswerIsDropped() {
        PickerWindow w;
        SupplierPicker* p = w.open();
        QTRY_VERIFY(p->shown().has_value());
        FakeHold slow;
        w.f->server.on("GET", kBase + "/suppliers?q=ал",
                       FakeResponse::json(Obj{{"items", Arr{kAll[0]}}}).held(slow));
        w.f->server.on("GET", kBase + "/suppliers?q=сам", FakeResponse::json(Obj{{"items", Arr{kAll[3]}}}));
        w.typeText(p, u"ал"_s);
        QVERIFY(pausePasses(p->searchTimer()));
        // The first search must have reached the server before the second is typed, so that there
        // is an older answer to overtake.
        QVERIFY(slow.waitForRequest());
        w.typeText(p, u"сам"_s);
        QVERIFY(pausePasses(p->searchTimer()));
        QTRY_COMPARE(w.keys(p), QStringList{u"pick-s4"_s});
        // The older answer, with s1, comes out last. Once it has been handled the list must still
        // show s4: what counts is the order of asking, not the order of arrival.
        slow.release();
        QVERIFY(w.answered());
        QCOMPARE(w.keys(p), QStringList{u"pick-s4"_s});
    }

    void aFailedSearchKeepsTheList() {
        PickerWindow w;
        SupplierPicker* p = w.open();
        QTRY_VERIFY(p->shown().has_value());
        w.f->server.on("GET", kBase + "/suppliers?q=xyz", FakeResponse::error(500, u"BROKEN"_s, u"Сбой"_s));
        w.typeText(p, u"xyz"_s);
        QVERIFY(pausePasses(p->searchTimer()));
        QVERIFY(w.answered());
        QTRY_VERIFY(MessageArea::of(&w.window)->shown().has_value());
        // A failed search leaves the three rows of the previous answer, while the empty answer
        // below is a result of its own and brings the notice.
        QCOMPARE(w.keys(p), (QStringList{u"pick-s1"_s, u"pick-s2"_s, u"pick-s4"_s}));

        // And nothing found says so.
        w.f->server.on("GET", kBase + "/suppliers?q=none", FakeResponse::json(Obj{{"items", Arr{}}}));
        w.typeText(p, u"none"_s);
        QVERIFY(pausePasses(p->searchTimer()));
        QTRY_VERIFY(w.shows(u"supplierPickerNothing"_s));
        QCOMPARE(w.find<QLabel>(u"supplierPickerNothing"_s)->text(), u"Ничего не нашлось"_s);
    }

    // Closed while its search is on the way: the answer that comes later touches nothing.
    void closedMidSearch() {
        PickerWindow w;
        FakeHold held;
        // Replaces the route set by the constructor before the dialog opens, so the very first
        // load is the one held.
        w.f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", kAll}}).held(held));
        SupplierPicker* p = w.open();
        QVERIFY(p);
        QVERIFY(held.waitForRequest());
        TabroOverlay::find(&w.window)->routes().last()->dismiss();
        QTRY_VERIFY(w.result.has_value());
        QVERIFY(!w.result->has_value());
        // The picker must be destroyed before the answer is released, so that the answer has no
        // dialog to come back to.
        QTRY_VERIFY(!w.window.findChild<SupplierPicker*>());
        held.release();
        QVERIFY(w.answered());
    }
};

TABRO_TEST(SupplierCommonTest)
#include "supplier_common_test.moc"
