// An order's history and its card against the fake server: how each recorded operation is
// worded, the dialog's refusals and retry, the journal panel's states, and a card whose
// re-read fails.
#include "../reports/reports_fixture.h"
#include "app_language.h"
#include "shown_texts.h"
#include "api/api_exception.h"
#include "test_main.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/order_history_dialog.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/states.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The no-break space that the wording puts inside amounts, sizes and modifiers; an ordinary space
// in its place would fail the comparisons.
const QString kNb = QString(QChar(0x00A0));

// Turns a plainly typed amount into its displayed form: the space between thousands becomes a
// no-break one, and another joins the tenge sign, so "1 200" gives "1 200 ₸" with no place to
// wrap.
QString tg(const QString& amount) {
    return QString(amount).replace(u' ', QChar(0x00A0)) + kNb + u"₸"_s;
}

// Flattens a view into "name: value" lines in a fixed order. Empty fields are left out, so an
// expected list also proves what is absent: without a "day" line, the view gave no day.
QStringList described(const HistoryEventView& v) {
    QStringList out;
    const auto add = [&out](const char* name, const QString& value) {
        if (!value.isEmpty())
            out << QString::fromLatin1(name) + u": "_s + value;
    };
    add("time", v.time);
    add("day", v.day);
    add("kind", v.kind);
    add("author", v.author);
    add("item", v.item);
    add("modifiers", v.modifiers);
    add("was", v.was);
    add("became", v.became);
    // Facts share one label and keep their own order, so swapping two of them fails a row.
    for (const QString& fact : v.facts)
        add("fact", fact);
    add("reason", v.reason);
    add("comment", v.comment);
    return out;
}

// 12:00 on 5 March 2025 in Aqtau (UTC+5 all year).
QDateTime noon() {
    // 07:00 UTC plus five hours is noon. The branch's 5 March therefore began at 19:00 UTC on 4
    // March, the boundary that the rows around midnight test from both sides.
    return QDateTime(QDate(2025, 3, 5), QTime(7, 0), Qt::UTC);
}

// Builds one event as the server would send it. Unless the row gives its own time, it happens at
// 04:15 UTC, which is 09:15 in Aqtau on the day of noon(), hence the "time: 09:15" of most rows.
QJsonObject recorded(const QString& kind, QJsonObject more = {}) {
    more.insert("kind", kind);
    if (!more.contains("occurredAt"))
        more.insert("occurredAt", "2025-03-05T04:15:00Z");
    return more;
}

// A shown window for the widget under test, with a controller on the fake server. The order of the
// members matters: they are destroyed in reverse, so the window and the widgets in it go while the
// controller they refer to is still alive.
struct Window {
    std::unique_ptr<ControllerFixture> f = reportsFixture({u"refund.create"_s, u"order.history.view"_s});
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Window() {
        window->resize(800, 700);
        new QVBoxLayout(window.get());
        window->show();
    }
    // The layout makes the widget a child of the window, which then owns it. A test may still
    // delete it earlier, since a destroyed QObject leaves its parent.
    template <typename T> T* put(T* widget) {
        window->layout()->addWidget(widget);
        return widget;
    }
    // Gives null when no child has that name and type, which the tests use to check absence.
    // text() dereferences the result at once, so wait for the label before reading it.
    template <typename T = QWidget> T* find(const QString& name) const { return window->findChild<T*>(name); }
    bool shows(const QString& name) const {
        const QWidget* w = find(name);
        return w && w->isVisibleTo(window.get());
    }
    QString text(const QString& name) const { return find<QLabel>(name)->text(); }
};

} // namespace

class OrderHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wording_data() {
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<QStringList>("lines");
        const QJsonObject capuccino{{"name", "Капучино"}, {"sizeLabel", "0,3 л"},
                                    {"modifiers", QJsonArray{"Овсяное молоко", "Без сахара"}}};
        QTest::newRow("today: the time alone; empty reason and comment")
            << recorded("ORDER_CREATED", {{"userName", "Жанар"}, {"reason", ""}, {"comment", ""}})
            << QStringList{u"time: 09:15"_s, u"kind: Создан заказ"_s, u"author: Жанар"_s};
        // 18:59 UTC on 4 March is 23:59 in Aqtau, still the day before noon(), so the day is
        // shown. The null user name gives no author line, and the unknown kind falls back to a
        // general title without wording its "before".
        QTest::newRow("yesterday there: day and month; an unknown kind")
            << recorded("CUSTOMER_MERGED", {{"occurredAt", "2025-03-04T18:59:00Z"},
                                         {"userName", QJsonValue()},
                                         {"item", capuccino},
                                         {"before", QJsonObject{{"quantity", 2}}},
                                         {"reason", "Дубль"},
                                         {"comment", "по телефону"}})
            << QStringList{u"time: 23:59"_s,
                           u"day: 04.03"_s,
                           u"kind: Операция"_s,
                           u"item: Капучино 0,3"_s + kNb + u"л"_s,
                           u"modifiers: +"_s + kNb + u"Овсяное молоко · +"_s + kNb + u"Без сахара"_s,
                           u"reason: Причина: Дубль"_s,
                           u"comment: Комментарий: по телефону"_s};
        // Six minutes after the previous row's event, 19:05 UTC is 00:05 on 5 March in Aqtau. The
        // UTC date is still the 4th, yet no day line is expected: the branch's date decides.
        QTest::newRow("past midnight there is today")
            << recorded("ORDER_RENUMBERED", {{"occurredAt", "2025-03-04T19:05:00Z"}})
            << QStringList{u"time: 00:05"_s, u"kind: Номер изменён (номер своего рабочего дня)"_s};
        // The size is not added again when the name already contains it. One piece shows its total
        // alone; three show the unit price and the total, 3 × 1 200 = 3 600.
        QTest::newRow("a name that holds its size; quantity 1 to 3")
            << recorded("QUANTITY_CHANGED",
                     {{"item", QJsonObject{{"name", "Капучино 0,3 л"}, {"sizeLabel", "0,3 л"}}},
                      {"before", QJsonObject{{"quantity", 1}, {"unitPrice", "1200.00"}, {"lineTotal", "1200.00"}}},
                      {"after", QJsonObject{{"quantity", 3}, {"unitPrice", "1200.00"}, {"lineTotal", "3600.00"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Количество"_s, u"item: Капучино 0,3 л"_s,
                           u"was: 1 шт, "_s + tg(u"1 200"_s),
                           u"became: 3 шт по "_s + tg(u"1 200"_s) + u", всего "_s + tg(u"3 600"_s)};
        // The quantity and the unit price come as JSON numbers here and the total as a string, and
        // the wording is the same as for strings. 0.35 × 4 000 gives 1 400.
        QTest::newRow("a weighed line keeps its fraction")
            << recorded("ITEM_ADDED", {{"item", QJsonObject{{"name", "Сыр"}}},
                                    {"after", QJsonObject{{"quantity", 0.35}, {"unitPrice", 4000}, {"lineTotal", "1400.00"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Добавлена позиция"_s, u"item: Сыр"_s,
                           u"became: 0,35 шт по "_s + tg(u"4 000"_s) + u", всего "_s + tg(u"1 400"_s)};
        // An empty "before" still gives a line, with the quantity taken as 1 and the amount as 0.
        // There is no "after" at all, so no "became" line follows.
        QTest::newRow("no quantity is one piece, no amount zero")
            << recorded("ITEM_REMOVED", {{"before", QJsonObject{}}})
            << QStringList{u"time: 09:15"_s, u"kind: Удалена позиция"_s, u"was: 1 шт, "_s + tg(u"0"_s)};
        QTest::newRow("a payment named by its way, without paid total")
            << recorded("PAYMENT", {{"after", QJsonObject{{"method", "CASH"}, {"amount", "3300.00"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Оплата"_s, u"fact: Наличные, "_s + tg(u"3 300"_s)};
        // The payment type's own name wins over the method: CARD is not worded. The second fact
        // needs the totals, here 3 000 paid out of 6 300.
        QTest::newRow("a partial payment of a type, with paid total")
            << recorded("PARTIAL_PAYMENT", {{"after", QJsonObject{{"paymentType", "Kaspi QR"}, {"method", "CARD"},
                                                               {"amount", "3000.00"}, {"paidTotal", "3000.00"},
                                                               {"orderTotal", "6300.00"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Частичная оплата"_s, u"fact: Kaspi QR, "_s + tg(u"3 000"_s),
                           u"fact: Оплачено "_s + tg(u"3 000"_s) + u" из "_s + tg(u"6 300"_s)};
        // A paidTotal of 0 is present, yet a payment that failed gets no line about what has been
        // paid.
        QTest::newRow("a failed payment: its line alone")
            << recorded("PAYMENT_FAILED", {{"after", QJsonObject{{"method", "CARD"}, {"amount", "10"}, {"paidTotal", "0"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Оплата не прошла"_s, u"fact: Карта, "_s + tg(u"10"_s)};
        // The status turns the wording from money returned to a refund that did not go through,
        // and CASH adds no fact, unlike the Kaspi transfer in the next row.
        QTest::newRow("a failed refund, a channel not told")
            << recorded("REFUND", {{"after", QJsonObject{{"amount", "1000.00"}, {"status", "FAILED"}, {"channel", "CASH"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Возврат"_s, u"fact: Возврат "_s + tg(u"1 000"_s) + u" не прошёл"_s};
        QTest::newRow("a refund by Kaspi transfer")
            << recorded("REFUND", {{"after", QJsonObject{{"amount", "1000.00"}, {"channel", "KASPI_TRANSFER"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Возврат"_s, u"fact: Вернули "_s + tg(u"1 000"_s),
                           u"fact: Переводом Kaspi"_s};
        QTest::newRow("a reprint without printer or status")
            << recorded("RECEIPT_REPRINTED", {{"after", QJsonObject{{"reprintNo", 2}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Перепечатка чека"_s, u"fact: Повтор №"_s + kNb + u"2"_s};
        // The "after" has no discountTotal, which reads as 0 once the discount is removed; the
        // total rises by the same 700, from 6 300 to 7 000. The details give the fact its verb,
        // kind, code, percent and amount.
        QTest::newRow("a removed promo-code discount")
            << recorded("DISCOUNT_CHANGED",
                     {{"before", QJsonObject{{"discountTotal", "700.00"}, {"total", "6300.00"}}},
                      {"after", QJsonObject{{"total", "7000.00"}}},
                      {"details", QJsonObject{{"action", "REMOVED"}, {"kind", "PROMO_CODE"}, {"code", "SPRING10"},
                                              {"percent", 10}, {"amount", "700.00"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Скидка"_s,
                           u"was: скидка заказа "_s + tg(u"700"_s) + u", итог "_s + tg(u"6 300"_s),
                           u"became: скидка заказа "_s + tg(u"0"_s) + u", итог "_s + tg(u"7 000"_s),
                           u"fact: Сняли: скидка по промокоду SPRING10, 10%, "_s + tg(u"700"_s)};
        // An empty "before" is worded as not chosen here, while in the next row an empty "after"
        // of a status drops its line altogether.
        QTest::newRow("a payment way first chosen")
            << recorded("PAYMENT_TYPE_CHANGED", {{"before", QJsonObject{}}, {"after", QJsonObject{{"method", "CASH"}}}})
            << QStringList{u"time: 09:15"_s, u"kind: Сменили способ оплаты"_s, u"was: не выбран"_s,
                           u"became: Наличные"_s};
        QTest::newRow("a status without its new status")
            << recorded("STATUS_CHANGED", {{"before", QJsonObject{{"status", "ACCEPTED"}}}, {"after", QJsonObject{}}})
            << QStringList{u"time: 09:15"_s, u"kind: Статус"_s, u"was: Принят"_s};
        // "yesterday" is not a timestamp, so the view has neither time nor day, but the rest of
        // the event is still worded.
        QTest::newRow("a risky operation approved by another")
            << recorded("RISK_EVENT", {{"occurredAt", "yesterday"},
                                    {"details", QJsonObject{{"riskKind", "REFUND"}, {"amount", "1000.00"},
                                                            {"approvedBy", "u9"}}}})
            << QStringList{u"kind: Опасная операция"_s, u"fact: Возврат"_s, u"fact: Сумма "_s + tg(u"1 000"_s),
                           u"fact: Подтвердил другой сотрудник"_s};
    }
    void wording() {
        QFETCH(QJsonObject, event);
        QFETCH(QStringList, lines);
        // The zone and the current time are passed in, so the result depends neither on the
        // machine's time zone nor on the day the test runs.
        const HistoryEventView view =
            historyEventView(OrderHistoryEvent::fromJson(event), Strings::of().delivery(), BranchClock(u"Asia/Aqtau"_s), noon());
        QCOMPARE(described(view), lines);
    }

    // The dialog: the notice of unrecorded items before the events, in the order's zone, and
    // each event laid out; a language change reads the history again.
    void dialogShowsTheHistory() {
        Window w;
        // Replaces the clock used for the dialog, so that the event of 5 March counts as today and
        // the one of 4 March does not. The replacement outlives the dialog and is put back at the
        // end of the test.
        dispatchNow() = noon;
        // itemsRecordedSince is 19:30 UTC on 1 March, which is 00:30 on 2 March in Aqtau. The
        // notice must therefore say 02.03.2025; read in UTC it would say the 1st.
        const QJsonObject history{
            {"itemsRecordedSince", "2025-03-01T19:30:00Z"},
            {"items", QJsonArray{recorded("ITEM_ADDED", {{"item", QJsonObject{{"name", "Сыр"}}},
                                                      {"after", QJsonObject{{"quantity", "0.35"}, {"unitPrice", "4000"},
                                                                            {"lineTotal", "1400"}}}}),
                                 recorded("PAYMENT", {{"occurredAt", "2025-03-04T10:00:00Z"},
                                                   {"userName", "<b>Жанар</b>"},
                                                   {"after", QJsonObject{{"method", "CASH"}, {"amount", "1400"}}}})}}};
        w.f->server.on("GET", "/api/v1/orders/o1/history", FakeResponse::json(history));
        auto* dialog = w.put(new OrderHistoryDialog(*w.f->controller, u"o1"_s, u"1041"_s, u"Asia/Aqtau"_s));
        // Waits for the second event, since both are examined below and the history arrives only
        // after the dialog is built.
        QTRY_VERIFY(w.shows(u"historyEvent-1"_s));
        QCOMPARE(w.text(u"historyNumber"_s), u"№ 1041"_s);
        const QList<QLabel*> notice = w.find(u"historyNotRecorded"_s)->findChildren<QLabel*>();
        QVERIFY(std::any_of(notice.begin(), notice.end(), [](QLabel* l) {
            return l->text() == u"Изменения позиций до 02.03.2025 не записывались"_s;
        }));
        // The notice stands above the events.
        QVERIFY(w.find(u"historyNotRecorded"_s)->y() < w.find(u"historyEvent-0"_s)->y());
        QWidget* weighed = w.find(u"historyEvent-0"_s);
        QCOMPARE(weighed->findChild<QLabel*>(u"eventBecame"_s)->text(),
                 u"0,35 шт по "_s + tg(u"4 000"_s) + u", всего "_s + tg(u"1 400"_s));
        // Today's event has no day label at all, not an empty one; the event of 4 March has it.
        QVERIFY(!weighed->findChild<QLabel*>(u"eventDay"_s));
        QWidget* paid = w.find(u"historyEvent-1"_s);
        QCOMPARE(paid->findChild<QLabel*>(u"eventDay"_s)->text(), u"04.03"_s);
        // A server's text stays text.
        QCOMPARE(paid->findChild<QLabel*>(u"eventAuthor"_s)->textFormat(), Qt::PlainText);
        QVERIFY(!w.find(u"historyRetry"_s));

        // The events tab builds its panel; its loader hands the entries in.
        QCOMPARE(dialog->tab(), u"operations"_s);
        pressControl(w.find(u"historyTab-events"_s));
        QCOMPARE(dialog->tab(), u"events"_s);
        QVERIFY(dialog->events());
        QCOMPARE(dialog->events()->orderId(), u"o1"_s);

        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        // The count includes the read made on opening, so 2 means that the change of language
        // caused one more.
        QTRY_COMPARE(w.f->server.count("GET", "/api/v1/orders/o1/history"), 2);
        QTRY_COMPARE(w.text(u"historyTitle"_s), stringsFor(u"kk"_s).delivery().operationHistory());
        // The words and the clock are shared by the whole program, so both are put back for the
        // tests that run after this one.
        setAppStrings(stringsFor(u"ru"_s));
        dispatchNow() = [] { return QDateTime::currentDateTime(); };
    }

    // A change of language re-words the operations in place: each event stays the widget it was
    // and reads as in a dialog opened in the new language.
    void aLanguageSwitchKeepsTheEvents() {
        dispatchNow() = noon;
        const QJsonObject history{
            {"itemsRecordedSince", "2025-03-01T19:30:00Z"},
            {"items", QJsonArray{recorded("ITEM_REMOVED", {{"item", QJsonObject{{"name", "Сыр"}}},
                                                        {"before", QJsonObject{{"quantity", "2"}}},
                                                        {"reason", "Гость передумал"}}),
                                 recorded("PAYMENT", {{"occurredAt", "2025-03-04T10:00:00Z"},
                                                   {"after", QJsonObject{{"method", "CASH"}, {"amount", "1400"}}}})}}};
        // Opens the same history in any window, so that the switched dialog and a fresh one differ
        // only in when they were opened. The lambda must return void, because QTRY_VERIFY leaves
        // it with a plain return on failure.
        const auto open = [&history](Window& w) {
            w.f->server.on("GET", "/api/v1/orders/o1/history", FakeResponse::json(history));
            w.put(new OrderHistoryDialog(*w.f->controller, u"o1"_s, u"1041"_s, u"Asia/Aqtau"_s));
            QTRY_VERIFY(w.shows(u"historyEvent-1"_s));
        };
        Window w;
        open(w);
        // A QPointer turns null when its widget is destroyed. Together with the comparison below
        // it shows that the event was kept, not rebuilt under the same name.
        const QPointer<QWidget> first = w.find(u"historyEvent-0"_s);
        const QStringList russian = shownTexts(w.window.get());
        QStringList switched;
        QStringList fresh;
        {
            // The result is held until the end of the block, so that both the switched texts and
            // those of the second dialog are collected in Kazakh. The second window, declared
            // later, is destroyed first.
            const auto language = switchAppLanguage(u"kk"_s);
            switched = shownTexts(w.window.get());
            Window other;
            open(other);
            fresh = shownTexts(other.window.get());
        }
        dispatchNow() = [] { return QDateTime::currentDateTime(); };
        QVERIFY(first);
        QCOMPARE(w.find(u"historyEvent-0"_s), first.data());
        // The fresh dialog serves as the expected value, so no Kazakh wording is written here and
        // a changed translation does not break the test.
        QCOMPARE(switched, fresh);
        // Without this check the test would also pass if neither dialog had changed its language.
        QVERIFY(switched != russian);
    }

    // No right to the history: its notice, and no retry. Another failure: its message and a
    // retry that reads again.
    void dialogRefusals() {
        Window w;
        w.f->server.on("GET", "/api/v1/orders/o1/history", FakeResponse::error(403, "FORBIDDEN", "Нет доступа"));
        // The order has no number here, so the heading checked below keeps its sign and the space
        // with nothing after them.
        w.put(new OrderHistoryDialog(*w.f->controller, u"o1"_s, QString()));
        QTRY_VERIFY(w.shows(u"historyForbidden"_s));
        QVERIFY(!w.find(u"historyRetry"_s));
        QCOMPARE(w.text(u"historyNumber"_s), u"№ "_s);

        Window other;
        // A queued answer is used once and before the standing one below: the opening read fails
        // with 500, and the read made by the retry gets an empty history.
        other.f->server.queue("GET", "/api/v1/orders/o2/history",
                              FakeResponse::error(500, "INTERNAL_ERROR", "Сервер устал"));
        other.f->server.on("GET", "/api/v1/orders/o2/history", FakeResponse::json(QJsonObject{}));
        other.put(new OrderHistoryDialog(*other.f->controller, u"o2"_s, u"77"_s));
        QTRY_VERIFY(other.shows(u"historyRetry"_s));
        QVERIFY(other.text(u"historyError"_s).contains(u"Сервер устал"_s));
        QVERIFY(!other.find(u"historyForbidden"_s));
        // Shown in the dialog, not as a red message besides.
        QVERIFY(!visibleNamed(u"errorText"_s));
        pressControl(other.find(u"historyRetry"_s));
        // An object without items is a valid, empty history, and without itemsRecordedSince there
        // is no notice about unrecorded changes.
        QTRY_VERIFY(other.shows(u"historyNoOperations"_s));
        QVERIFY(!other.find(u"historyNotRecorded"_s));
        // One read on opening and one from the button: the dialog does not repeat a failed read by
        // itself.
        QCOMPARE(other.f->server.count("GET", "/api/v1/orders/o2/history"), 2);
    }

    // The journal panel: refused, failed, waiting, empty, and its entries.
    void journalPanel() {
        Window w;
        // The panel's own read waits: the states below are the test's.
        FakeHold hold;
        w.f->server.on("GET", "/api/v1/journal/orders/o1", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}).held(hold));
        auto* events = w.put(new OrderEvents(*w.f->controller, u"o1"_s));
        QTRY_VERIFY(w.shows(u"eventsLoading"_s));
        // The status held in the exception picks the state: 403 shows the refusal, while the 500
        // below shows the failure with its message.
        events->setError(std::make_exception_ptr(ApiException(403, u"FORBIDDEN"_s, u"нет"_s)));
        QTRY_VERIFY(w.shows(u"eventsForbidden"_s));
        events->setError(std::make_exception_ptr(ApiException(500, u"INTERNAL_ERROR"_s, u"Журнал недоступен"_s)));
        QTRY_VERIFY(w.shows(u"eventsFailed"_s));
        const QList<QLabel*> failed = w.find(u"eventsFailed"_s)->findChildren<QLabel*>();
        QVERIFY(std::any_of(failed.begin(), failed.end(),
                            [](QLabel* l) { return l->text() == u"Не удалось загрузить журнал"_s; }));
        // The panel's own heading and the server's message are both looked for, so that the cause
        // is not lost behind the general text.
        QVERIFY(std::any_of(failed.begin(), failed.end(),
                            [](QLabel* l) { return l->text().contains(u"Журнал недоступен"_s); }));
        events->setEntries({});
        QTRY_VERIFY(w.shows(u"eventsEmpty"_s));
        QCOMPARE(w.text(u"eventsEmpty"_s), u"Событий пока нет"_s);
        // The second entry has neither a time nor an actor, and must still become a row.
        events->setEntries({JournalEntry::fromJson(QJsonObject{{"id", "e1"},
                                                               {"description", "Оплата заказа"},
                                                               {"occurredAt", "2025-03-05T04:15:00Z"},
                                                               {"actor", QJsonObject{{"name", "Жанар"}}}}),
                            JournalEntry::fromJson(QJsonObject{{"id", "e2"}, {"description", "Печать чека"}})});
        QTRY_VERIFY(w.shows(u"eventsList"_s));
        const auto& rows = w.find<TabroRowList>(u"eventsList"_s)->rows();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].key, u"journalEntry-e1"_s);
        QCOMPARE(rows[0].title, u"Оплата заказа"_s);
        // Only the end is compared: the actor's name comes last, and what stands before it is left
        // open.
        QVERIFY(rows[0].subtitle.endsWith(u" · Жанар"_s));
        // Comes after the checks because the held answer is an empty journal that could replace
        // the entries, and rows refers into the list itself. The wait then lets the read finish
        // while the window and its controller still exist.
        hold.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    // The list shown takes new words and newer entries in place: it stays, with its focus, and
    // a change of the catalogue alone reads nothing.
    void journalListStays() {
        Window w;
        const QJsonObject paid{{"id", "e1"}, {"description", "Оплата заказа"}};
        w.f->server.on("GET", "/api/v1/journal/orders/o1", FakeResponse::json(QJsonObject{{"items", QJsonArray{paid}}}));
        auto* events = w.put(new OrderEvents(*w.f->controller, u"o1"_s));
        QTRY_VERIFY(w.shows(u"eventsList"_s));
        // The panel's own read must be over before the requests are counted, or its late end could
        // be taken for an effect of the switch.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const QPointer<TabroRowList> list = w.find<TabroRowList>(u"eventsList"_s);
        // A widget has the keyboard focus only in the active window, so the window is activated
        // before the list is given it.
        w.window->activateWindow();
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        // Counts requests to any path, so the comparison at the end catches a read of something
        // other than the journal too.
        const qsizetype sent = w.f->server.requests().size();
        {
            const auto language = switchAppLanguage(u"kk"_s);
            // Lets queued work run first, so that a list replaced or deleted a moment later would
            // not escape the check.
            QVERIFY(queuedWorkDone());
            QVERIFY(list && list->hasFocus());
        }
        // Entry e1 is handed in again along with the new e2: the call gives the full list, and two
        // rows are expected, not three.
        events->setEntries({JournalEntry::fromJson(paid),
                            JournalEntry::fromJson(QJsonObject{{"id", "e2"}, {"description", "Печать чека"}})});
        QVERIFY(queuedWorkDone());
        QVERIFY(list);
        QCOMPARE(w.find<TabroRowList>(u"eventsList"_s), list.data());
        QCOMPARE(list->rows().size(), size_t(2));
        QVERIFY(list->hasFocus());
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // The card keeps the order it shows when a re-read fails; without one it offers a retry.
    void cardKeepsItsOrder() {
        Window w;
        const QJsonObject order{{"id", "o1"}, {"number", 1041}, {"status", "COOKING"}, {"restaurantId", "r2"},
                                {"total", "2500.00"}, {"customerName", "<i>Айдана</i>"}};
        // The three answers are taken in this order: 502 for the opening read, the order for the
        // retry, and 500 for whatever is read after that.
        w.f->server.queue("GET", "/api/v1/orders/o1", FakeResponse::error(502, "BAD_GATEWAY"));
        w.f->server.queue("GET", "/api/v1/orders/o1", FakeResponse::json(order));
        w.f->server.on("GET", "/api/v1/orders/o1", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        auto* card = w.put(new OrderCardDialog(*w.f->controller, u"o1"_s));
        QTRY_VERIFY(w.shows(u"orderLoading"_s));
        QTRY_VERIFY(w.shows(u"orderRetry"_s));
        QCOMPARE(w.find<TabroLoadError>({})->textLabel()->text(), u"Заказ не загрузился"_s);
        pressControl(w.find(u"orderRetry"_s));
        QTRY_VERIFY(w.shows(u"orderCard"_s));
        QCOMPARE(w.text(u"orderNumber"_s), u"Заказ № 1041"_s);
        QCOMPARE(w.find<TabroChip>(u"orderStatus"_s)->text(), u"Готовится"_s);
        // The tags must appear as typed, since the name is a guest's text and not markup. The
        // status beside it is worded: COOKING becomes its Russian name.
        QCOMPARE(w.text(u"orderGuest"_s), u"<i>Айдана</i>"_s);
        QVERIFY(w.shows(u"orderHistory"_s));

        // Starts a re-read with the order already shown. The two checks that follow run before the
        // answer is in, so they see the card stay in place while it loads, not only after the
        // failure.
        card->_load();
        QVERIFY(card->loading());
        QVERIFY(w.shows(u"orderCard"_s));
        QTRY_VERIFY(card->failed());
        QVERIFY(w.shows(u"orderCard"_s));
        QVERIFY(!w.find(u"orderRetry"_s));
        // The number came as the JSON number 1041 and is kept as text; the failed read has not
        // cleared it.
        QCOMPARE(card->order()->number, u"1041"_s);
        QVERIFY(!visibleNamed(u"errorText"_s));
    }

    // The dialog and the card closed with their reads under way.
    void closedMidRead() {
        Window w;
        FakeHold gate;
        w.f->server.on("GET", "/api/v1/orders/o1/history", FakeResponse::json(QJsonObject{}).held(gate));
        w.f->server.on("GET", "/api/v1/orders/o1", FakeResponse::json(QJsonObject{{"id", "o1"}}).held(gate));
        auto* dialog = w.put(new OrderHistoryDialog(*w.f->controller, u"o1"_s, u"1"_s));
        auto* card = w.put(new OrderCardDialog(*w.f->controller, u"o1"_s));
        // Both reads wait behind the one gate. Only when the server holds two requests is it
        // certain that each widget is deleted in the middle of its read.
        QTRY_COMPARE(gate.waiting(), 2);
        // The widgets go before the gate opens, so the answers arrive when nobody is left to show
        // them. A coroutine that still touched its widget would fail here.
        delete dialog;
        delete card;
        gate.release();
        // Waits for both answers to be dealt with while the controller is alive, so that their
        // handling falls inside this test.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

TABRO_TEST(OrderHistoryTest)
#include "order_history_test.moc"
