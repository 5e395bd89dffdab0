// The order card against the fake server: which money buttons each order offers, what the head,
// money, corrections and history sections say, a refund and a correction with what they tell
// and reload, and the card closed with its read under way.
#include "card_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "machine_zone.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/crm/customer_360_screen.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/delivery/dispatch_screen.h"
#include "ui/orders/orders_screen.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/orders/refund_dialog.h"
#include "ui/payments/payment_correction_dialog.h"
#include "ui/reports/order_receipt.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/states.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace {

// The no-break space stands both between digit groups and before the currency sign, so an expected
// text typed with an ordinary space would not compare equal.
const QString kNb = QString(QChar(0x00A0));
// The rows compare w.text() with this marker as with any other text. An empty string would not do,
// since it could not be told from a control that exists and has no words.
const QString kAbsent = u"<absent>"_s;

// What the card shows by key; kAbsent: no such control.
using Texts = QMap<QString, QString>;

// Builds the money text the card should show from digits typed with ordinary spaces: "2 500"
// becomes 2, no-break space, 500, no-break space, ₸. It only swaps spaces and adds the sign, so
// the caller does the grouping and writes the decimal comma, as in "100,50".
QString tg(const QString& amount) {
    return QString(amount).replace(u' ', QChar(0x00A0)) + kNb + u"₸"_s;
}

// The order comes in by value, so the caller's object stays as it was. A key in `more` replaces
// the whole value and nothing is merged deeper: {"payments", []} leaves no payments, and a new
// "customer" drops the old one with all its fields.
QJsonObject with(QJsonObject order, const QJsonObject& more) {
    for (auto it = more.begin(); it != more.end(); ++it)
        order.insert(it.key(), it.value());
    return order;
}

// A settled cash payment with nothing given back, changed by `more`. With an amount of 2500.00,
// passing refunded "2500.00" leaves nothing to refund, while the default "0.00" leaves the whole
// sum.
QJsonObject payment(const QString& id, const QString& amount, const QJsonObject& more = {}) {
    return with(QJsonObject{{"id", id},
                            {"status", u"SUCCEEDED"_s},
                            {"method", u"CASH"_s},
                            {"kind", u"CASH"_s},
                            {"provider", u"cash"_s},
                            {"amount", amount},
                            {"refunded", u"0.00"_s}},
                more);
}

// One history entry, always at 04:15 UTC, which the card should show as 09:15 at the branch's
// UTC+5. `from` is a JSON value and not a string, so that the first entry of an order can carry
// null there.
QJsonObject entry(const QJsonValue& from, const QString& to, const QString& reason = {}) {
    QJsonObject out{{"at", "2025-03-05T04:15:00Z"}, {"from", from}, {"to", to}};
    // Null and blank differ here: the default argument leaves the key out, while a reason of two
    // spaces is still sent, which the web order row needs. A test with isEmpty() would also drop
    // an empty reason that was passed on purpose.
    if (!reason.isNull())
        out.insert("reason", reason);
    return out;
}

// Gives the whole rest back from the card's dialog; true once the dialog closed.
bool refundWhole(const CardWindow& w) {
    // The waits are written out and answered with false because the QTRY macros return without a
    // value and cannot stand in a function that returns bool. The caller has to check the result,
    // or a refund that never started goes unnoticed.
    if (!tabroWaitFor([&w] { return w.shows(u"refundOrder"_s); }, kTabroTestWaitMs))
        return false;
    pressControl(w.find(u"refundOrder"_s));
    // The fields below exist only with the dialog, so typing must wait until it has opened.
    if (!tabroWaitFor([&w] { return w.find<RefundDialog>() != nullptr; }, kTabroTestWaitMs))
        return false;
    // Only the reason is filled in. Scope and amount stay as the dialog opens with them, so this
    // helper leans on the whole refund being the dialog's first choice.
    typeInto(w.find<QLineEdit>(u"refundReason"_s), u"Холодное"_s);
    pressControl(w.find(u"refundSubmit"_s));
    // A closed dialog does not prove a booked refund: refundRecorded() gets true here after a 409.
    // Callers therefore look at the message, the reads and the changes themselves.
    return tabroWaitFor([&w] { return w.find<RefundDialog>() == nullptr; }, kTabroTestWaitMs);
}

MessageArea* messagesOf(QWidget* window) {
    return MessageArea::of(window);
}

} // namespace

// Each test builds its own CardWindow with its own fake server and sets the replies before open(),
// since opening starts the read. Replies given with queue() are used up first, one per request;
// the one given with on() then answers the rest. Tests about reloading use this to tell the first
// answer from later ones, and compare w.reads() and w.changes to see what the card asked for and
// what it told.
class OrderCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row is an order and the texts expected by key. Only the keys listed in a row are compared,
    // so a control that must not appear has to be named with kAbsent.
    void sections_data() {
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<Texts>("expected");
        QTest::newRow("new: no refund")
            << paidOrder(u"NEW"_s) << Texts{{"refundOrder", kAbsent}, {"orderStatus", u"Новый"_s}};
        // The default status offers the refund but not the correction; among these rows the
        // correction shows up with COMPLETED.
        QTest::newRow("accepted: refund")
            << paidOrder() << Texts{{"refundOrder", u"Возврат денег"_s}, {"correctPayment", kAbsent}};
        // 2500.00 paid less 2500.00 refunded leaves nothing, so the refund goes, and so does the
        // correction that a COMPLETED order otherwise offers. The payment's line stays and tells
        // what was returned.
        QTest::newRow("all refunded")
            << with(paidOrder(u"COMPLETED"_s),
                    {{"payments", QJsonArray{payment(u"p1"_s, u"2500.00"_s, {{"refunded", "2500.00"}})}}})
            << Texts{{"refundOrder", kAbsent},
                     {"correctPayment", kAbsent},
                     {"payment-p1", u"Наличные "_s + tg(u"2 500"_s) + u" · возвращено "_s + tg(u"2 500"_s)}};
        QTest::newRow("completed: correct")
            << paidOrder(u"COMPLETED"_s) << Texts{{"correctPayment", u"Исправить оплату"_s}};
        // Status and payments are those of the row before, so the training flag alone takes the
        // correction away.
        QTest::newRow("training completed")
            << with(paidOrder(u"COMPLETED"_s), {{"training", true}})
            << Texts{
                   {"correctPayment", kAbsent}, {"orderTraining", u"Учебный"_s}, {"orderStatus", u"Выдан"_s}};
        // The corrected p1 keeps its line, marked with the document's number, but no longer counts
        // in the order's payment: that reads Kaspi QR 2 500, not both payments. The amount "2500"
        // without decimals must read like "2500.00", a side without a type name falls back to the
        // words for its method, and 05:00 UTC shows as 10:00.
        QTest::newRow("corrected payment")
            << with(
                   paidOrder(u"DELIVERED"_s),
                   {{"payments", QJsonArray{payment(u"p1"_s, u"2500.00"_s,
                                                    {{"correctedBy", "pc-7"}, {"correctedByNo", 7}}),
                                            payment(u"p2"_s, u"2500"_s,
                                                    {{"method", "KASPI"},
                                                     {"paymentTypeName", u"Kaspi QR"_s},
                                                     {"correctionId", u"pc-7"_s},
                                                     {"correctionNo", 7}})}},
                    {"paymentCorrections",
                     QJsonArray{QJsonObject{
                         {"number", 7},
                         {"createdAt", u"2025-03-05T05:00:00Z"_s},
                         {"before", QJsonArray{QJsonObject{{"method", u"CASH"_s}, {"amount", u"2500.00"_s}}}},
                         {"after", QJsonArray{QJsonObject{{"paymentTypeName", u"Kaspi QR"_s},
                                                          {"amount", u"2500.00"_s}}}},
                         {"reason", u"Пробили не тем"_s}}}}})
            << Texts{{"orderPayment", u"Kaspi QR "_s + tg(u"2 500"_s)},
                     {"payment-p1", u"Наличные "_s + tg(u"2 500"_s) + u" · исправлена, документ № 7"_s},
                     {"payment-p2", u"Kaspi QR "_s + tg(u"2 500"_s) + u" · по исправлению № 7"_s},
                     {"correction-7", u"№ 7 · 05.03.2025 10:00 · |Было: Наличные "_s + tg(u"2 500"_s) +
                                          u"|Стало: Kaspi QR "_s + tg(u"2 500"_s) +
                                          u"|Причина: Пробили не тем"_s}};
        // An id alone is not enough: without a name and a phone there is no guest line and no
        // button to the guest's card, though the order does point to a guest.
        QTest::newRow("guest without name and phone")
            << with(paidOrder(), {{"customer", QJsonObject{{"id", "cu-1"}}}})
            << Texts{{"orderGuest", kAbsent}, {"orderGuestCard", kAbsent}};
        // The tags in the name must come through as plain characters and not be taken for markup.
        // The phone is stored as bare digits and grouped for display: 77011234567 reads +7 701 123
        // 45 67.
        QTest::newRow("guest with card")
            << with(paidOrder(),
                    {{"customer",
                      QJsonObject{{"id", "cu-1"}, {"name", "<b>Айдана</b>"}, {"phone", "77011234567"}}}})
            << Texts{{"orderGuest", u"<b>Айдана</b> · +7 701 123 45 67"_s},
                     {"orderGuestCard", u"Карточка гостя"_s}};
        // The null `from` of a WEB order turns the first line into "created on the site" in place
        // of a status name. The reason of two spaces counts as none, so nothing follows the status
        // on the second line.
        QTest::newRow("web order history")
            << with(paidOrder(), {{"source", "WEB"},
                                  {"history", QJsonArray{entry(QJsonValue(), u"NEW"_s),
                                                         entry(u"NEW"_s, u"ACCEPTED"_s, u"  "_s)}}})
            << Texts{{"historyLine-0", u"09:15  Создан на сайте"_s},
                     {"historyLine-1", u"09:15  Принят"_s},
                     {"orderFacts", u"Сайт · Самовывоз · создан 05.03.2025 09:15"_s}};
        // A return reason is a code, a colon and free text. "REFUSED:" has no text, so only the
        // code's words show; "NO_ANSWER:" gives its words, a dot and the text with its line break
        // kept. An unknown code such as CALLED stays as written, and so does a known code on a
        // line that is not a return, here the cancelled one.
        QTest::newRow("returned")
            << with(paidOrder(u"RETURNED"_s),
                    {{"returnReason", "REFUSED:"},
                     {"history",
                      QJsonArray{entry(u"ON_THE_WAY"_s, u"RETURNED"_s, u"NO_ANSWER: домофон\nмолчит"_s),
                                 entry(u"ON_THE_WAY"_s, u"RETURNED"_s, u"CALLED: перезвонить"_s),
                                 entry(u"NEW"_s, u"CANCELLED"_s, u"NO_ANSWER: так"_s)}}})
            << Texts{{"orderNotDelivered", u"Не вручён: Гость отказался"_s},
                     {"historyLine-0", u"09:15  Возвращён: Не открывает и не отвечает · домофон\nмолчит"_s},
                     {"historyLine-1", u"09:15  Возвращён: CALLED: перезвонить"_s},
                     {"historyLine-2", u"09:15  Отменён: NO_ANSWER: так"_s}};
        // A status the card does not know gets a neutral phrase and not the raw code. The cancel
        // reason shows though the status is not CANCELLED, so it depends on the field and not on
        // the status.
        QTest::newRow("unknown status and cancel reason")
            << with(paidOrder(u"ON_HOLD"_s), {{"cancelReason", "Гость передумал"}})
            << Texts{{"orderStatus", u"Статус уточняется"_s},
                     {"orderCancelReason", u"Причина отмены: Гость передумал"_s}};
        // Line total and paid total are compared as amounts, not as text: "1500.00" and "1500" are
        // equal, so the first line shows one sum. For the second, 500 against 200 differ, so the
        // paid sum gets a line of its own, and the refunded 300 another.
        QTest::newRow("paid as written apart")
            << with(paidOrder(), {{"items", QJsonArray{QJsonObject{{"id", "l1"},
                                                                   {"quantity", 2},
                                                                   {"name", "Плов"},
                                                                   {"lineTotal", u"1500.00"_s},
                                                                   {"paidTotal", u"1500"_s}},
                                                       QJsonObject{{"id", "l2"},
                                                                   {"quantity", 1},
                                                                   {"name", "Чай"},
                                                                   {"lineTotal", u"500.00"_s},
                                                                   {"paidTotal", u"200"_s},
                                                                   {"refunded", u"300.00"_s}}}}})
            << Texts{{"itemMoney-l1", tg(u"1 500"_s)},
                     {"itemMoney-l2",
                      tg(u"500"_s) + u"\nоплачено "_s + tg(u"200"_s) + u"\nвозвращено "_s + tg(u"300"_s)}};
        // The manual fee of 1 500 takes the place of the ordinary 700, so just one delivery line
        // may show. The total stays at 2 500, the same as in the language test, whose order has no
        // discount or manual fee. The discount is written with a true minus sign, not a hyphen.
        QTest::newRow("fees and total")
            << with(paidOrder(), {{"discountTotal", "100.50"},
                                  {"deliveryFeeManual",
                                   QJsonObject{{"amount", u"1500.00"_s}, {"reason", u"за городом"_s}}},
                                  {"deliveryFee", u"700.00"_s},
                                  {"refunds", QJsonArray{QJsonObject{{"id", u"r1"_s},
                                                                     {"amount", u"300.00"_s},
                                                                     {"channel", u"KASPI_TRANSFER"_s},
                                                                     {"reason", u"Остыло"_s}}}}})
            << Texts{{"discountLine", u"Скидка: −"_s + tg(u"100,50"_s)},
                     {"manualFeeLine", u"Доставка: "_s + tg(u"1 500"_s) + u" · цена вручную · за городом"_s},
                     {"deliveryFeeLine", kAbsent},
                     {"orderTotal", u"Итого: "_s + tg(u"2 500"_s)},
                     {"refund-r1", u"Возврат "_s + tg(u"300"_s) + u" переводом Kaspi: Остыло"_s}};
        // With no payments the payment line falls back to what the guest meant to pay with, and
        // names the note that change is needed from. An empty apartment adds neither a word nor a
        // stray comma to the address, and with nothing paid there is nothing to refund.
        QTest::newRow("intended payment")
            << with(paidOrder(),
                    {{"payments", QJsonArray{}},
                     {"intendedPaymentMethod", "CASH"},
                     {"cashChangeFrom", "5000.00"},
                     {"deliveryAddress",
                      QJsonObject{{"street", u"Абая"_s}, {"house", u"10"_s}, {"apartment", u""_s}}}})
            << Texts{{"orderPayment", u"Наличные, сдача с "_s + tg(u"5 000"_s)},
                     {"orderAddress", u"Абая, 10"_s},
                     {"refundOrder", kAbsent}};
        // Aqtobe keeps UTC+5; the machine stands in another zone.
        QTest::newRow("branch in Aqtobe")
            << with(paidOrder(), {{"restaurantId", "r3"}, {"promisedAt", "2025-03-05T18:50:00Z"}})
            << Texts{{"orderFacts",
                      u"Касса · Самовывоз · создан 05.03.2025 09:15 · обещано к 05.03.2025 23:50"_s}};
    }
    // Runs one row: the order is served as it stands, and the texts are read once the card has it.
    void sections() {
        QFETCH(QJsonObject, order);
        QFETCH(Texts, expected);
        // The machine's zone is far from the branch's so that a slip to local time shows. In New
        // York 04:15 UTC on 5 March is 23:15 on 4 March, which differs from the expected 09:15 in
        // both hour and date.
        MachineZone zone("America/New_York");
        CardWindow w;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(order));
        w.open();
        // The wait has to come before the comparisons: until the order is on screen every key is
        // absent, and a kAbsent row would pass without proving anything.
        QTRY_VERIFY(w.shows(u"orderCard"_s));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(w.text(it.key()), it.value());
        // These hold for all the rows, whatever fields they change: the number, the link to the
        // accounting trace and the history button.
        QCOMPARE(w.text(u"orderNumber"_s), u"Заказ № 1041"_s);
        QVERIFY(w.shows(u"orderCounted"_s) && w.shows(u"orderHistory"_s));
        // The corrections section must be there exactly when the order carries the field, so both
        // its absence and its presence are checked.
        QCOMPARE(w.find(u"orderCorrections"_s) != nullptr, order.contains("paymentCorrections"));
    }

    // A new language: every part of the card takes its words in place; the focused money action
    // keeps the focus and the order is not read again.
    void aLanguageSwitchKeepsTheCard() {
        CardWindow w;
        QJsonObject order = with(paidOrder(u"COMPLETED"_s),
                                 {{"history", QJsonArray{entry(QJsonValue(), u"NEW"_s), entry(u"NEW"_s, u"COMPLETED"_s)}},
                                  {"cancelReason", u"Гость ушёл"_s}});
        w.f->server.on("GET", kOrderPath, FakeResponse::json(order));
        w.open();
        QTRY_VERIFY(w.shows(u"orderCard"_s) && w.shows(u"refundOrder"_s));
        // QPointer turns null when its widget is deleted. If the card were rebuilt on the switch,
        // the check below would fail cleanly and not follow a dangling pointer.
        const QPointer<TabroButton> refund = w.find<TabroButton>(u"refundOrder"_s);
        // The focus belongs to the button's inner face and not to the button, so the face is what
        // gets it here and what is compared after the switch.
        refund->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(refund->face()->hasFocus());
        const QPointer<QWidget> body = w.find(u"orderCard"_s);
        // Each of these has words of the app's own in it, even where the rest is data: the cancel
        // reason is the guest's text behind a translated label. A key whose text is pure data
        // could not be listed, since it would rightly stay the same.
        const QStringList keys{u"orderFacts"_s, u"orderTotal"_s, u"orderStatus"_s, u"orderPayment"_s,
                               u"historyLine-0"_s, u"historyLine-1"_s, u"orderCancelReason"_s, u"orderCounted"_s,
                               u"orderStatusHistory"_s};
        Texts before;
        for (const QString& key : keys)
            before.insert(key, w.text(key));
        // The count is taken once the client's requests are answered. Otherwise one still on its
        // way from opening the card could look as if the switch had caused it.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const qsizetype sent = w.f->server.requests().size();

        const auto language = switchAppLanguage(u"kk"_s);
        const DeliveryTexts& kk = stringsFor(u"kk"_s).delivery();
        // Checked first, because the lines below go through both pointers. Finding the same widget
        // by key then shows that no second one was built beside it.
        QVERIFY(refund && body);
        QCOMPARE(w.find(u"orderCard"_s), body.data());
        QCOMPARE(w.find<TabroButton>(u"refundOrder"_s), refund.data());
        QCOMPARE(QApplication::focusWidget(), refund->face());
        QCOMPARE(refund->params().label, kk.refundMoney());
        QCOMPARE(w.text(u"orderNumber"_s), kk.order() + u' ' + kk.numberMark(u"1041"_s));
        QCOMPARE(w.text(u"orderTotal"_s), kk.totalLine(tg(u"2 500"_s)));
        // A part that kept its Russian words fails here, and the message names its key and text.
        // The new wording itself is compared just above for the label, number and total.
        for (const QString& key : keys)
            QVERIFY2(w.text(key) != before.value(key), qPrintable(key + u": "_s + w.text(key)));
        // Equal counts mean the switch sent nothing at all, not merely no new read of the order.
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // A new theme colours the card where it stands: its parts, the focused money action and the
    // focus stay, the lines take the new theme's inks, and the order is not read again.
    void aThemeSwitchKeepsTheCard() {
        // Declared before the window, so it is destroyed after it and the theme outlasts the
        // widgets that use it.
        KitScope kit({.theme = kitTheme()});
        CardWindow w;
        w.f->server.on("GET", kOrderPath,
                       FakeResponse::json(with(paidOrder(u"COMPLETED"_s),
                                               {{"history", QJsonArray{entry(QJsonValue(), u"NEW"_s)}},
                                                {"cancelReason", u"Гость ушёл"_s}})));
        w.open();
        QTRY_VERIFY(w.shows(u"orderCard"_s) && w.shows(u"refundOrder"_s));
        const QPointer<TabroButton> refund = w.find<TabroButton>(u"refundOrder"_s);
        refund->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(refund->face()->hasFocus());
        QList<QPointer<QWidget>> parts;
        for (const QString& key : {u"orderCard"_s, u"orderTotal"_s, u"orderFacts"_s, u"orderStatus"_s,
                                   u"orderCancelReason"_s, u"orderStatusHistory"_s, u"historyLine-0"_s})
            parts << w.find(key);
        // Catches a key that was missing before the switch. Without this, the loop below would
        // report it as a part that the theme change had destroyed.
        QVERIFY(!parts.contains(nullptr));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const qsizetype sent = w.f->server.requests().size();

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        const TabroTheme& dark = TabroTheme::of(w.card);
        QVERIFY(dark.isDark());
        // A deleted part leaves a null pointer, and a replaced one is found under the same name at
        // another address; either fails.
        for (const QPointer<QWidget>& part : parts)
            QVERIFY(part && w.find(part->objectName()) == part.data());
        QCOMPARE(w.find<TabroButton>(u"refundOrder"_s), refund.data());
        QCOMPARE(QApplication::focusWidget(), refund->face());
        // rgb() compares red, green and blue alone, so a difference in alpha or in how the colour
        // is stored does not matter. The total must take the main text ink and the facts line the
        // muted one, so that one ink painted over everything would not pass.
        QCOMPARE(w.find<QLabel>(u"orderTotal"_s)->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        QCOMPARE(w.find<QLabel>(u"orderFacts"_s)->palette().color(QPalette::WindowText).rgb(), dark.neutrals.muted.rgb());
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // Without the rights the head offers nothing and the money section no history.
    void withoutRights() {
        // The empty list is the user's rights. The order is COMPLETED and has a named guest, so
        // its state gives no reason of its own to hide the correction or the guest's card.
        CardWindow w(QStringList{});
        w.f->server.on(
            "GET", kOrderPath,
            FakeResponse::json(with(paidOrder(u"COMPLETED"_s),
                                    {{"customer", QJsonObject{{"id", "cu-1"}, {"name", "Айдана"}}}})));
        w.open();
        QTRY_VERIFY(w.shows(u"orderCard"_s));
        // The key doubles as the failure message, as a loop would not otherwise tell which control
        // was found.
        for (const char* key :
             {"refundOrder", "correctPayment", "orderHistory", "orderGuestCard", "orderClose"})
            QVERIFY2(!w.find(QString::fromLatin1(key)), key);
        // What merely informs stays: the guest's line and the accounting link do not hang on the
        // rights taken away above.
        QVERIFY(w.shows(u"orderGuest"_s) && w.shows(u"orderCounted"_s));
    }

    // The guest's card, the accounting trace (640 wide) and the history open from the card.
    void opensItsNeighbours() {
        CardWindow w;
        // The window is made much wider than 640, so that the receipt's own limit is what is
        // measured below and not the lack of room.
        w.window->resize(1200, 900);
        w.f->server.on("GET", kOrderPath,
                       FakeResponse::json(with(
                           paidOrder(), {{"customer", QJsonObject{{"id", "cu-1"}, {"name", "Айдана"}}}})));
        w.open();
        QTRY_VERIFY(w.shows(u"orderGuestCard"_s));
        pressControl(w.find(u"orderCounted"_s));
        QTRY_VERIFY(w.find<OrderReceipt>());
        QCOMPARE(w.find<OrderReceipt>()->orderId(), u"o1"_s);
        QVERIFY(TabroRoute::of(w.find<OrderReceipt>())->surface()->width() <= 640);
        // Each dialog is dismissed and waited out before the next control is pressed, so no two
        // are open at once and the next find() cannot meet the last one.
        TabroRoute::of(w.find<OrderReceipt>())->dismiss();
        QTRY_VERIFY(!w.find<OrderReceipt>());
        pressControl(w.find(u"orderHistory"_s));
        QTRY_VERIFY(w.find<OrderHistoryDialog>());
        TabroRoute::of(w.find<OrderHistoryDialog>())->dismiss();
        QTRY_VERIFY(!w.find<OrderHistoryDialog>());
        pressControl(w.find(u"orderGuestCard"_s));
        // The guest's screen is looked for among all widgets of the application, so the check does
        // not depend on which window it opens in.
        QTRY_VERIFY([] {
            for (QWidget* widget : QApplication::allWidgets())
                if (qobject_cast<Customer360Screen*>(widget))
                    return true;
            return false;
        }());
    }

    // A failed read offers only the retry; the retry shows the order.
    void failedThenRetry() {
        CardWindow w;
        // The queued 502 answers the first read and is then used up; the standing reply below
        // serves the retry. With the error given by on(), the retry would fail as well.
        w.f->server.queue("GET", kOrderPath, FakeResponse::error(502, "BAD_GATEWAY"));
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        w.open();
        QTRY_VERIFY(w.shows(u"orderRetry"_s));
        QCOMPARE(w.find<TabroLoadError>({})->textLabel()->text(), u"Заказ не загрузился"_s);
        // The failure stands in place of the order: no empty card may show beside the error.
        QVERIFY(!w.find(u"orderCard"_s));
        pressControl(w.find(u"orderRetry"_s));
        QTRY_VERIFY(w.shows(u"orderCard"_s));
    }

    // A change of language re-words the failure in place: the retry the user reached keeps its
    // focus, and the card's message reads in the new language (the kit words its title and retry).
    void aLanguageSwitchKeepsTheFailure() {
        CardWindow w;
        // The error is a standing reply here, not a queued one, so even an unwanted read during
        // the switch could not replace the failure with an order.
        w.f->server.on("GET", kOrderPath, FakeResponse::error(502, "BAD_GATEWAY"));
        w.open();
        QTRY_VERIFY(w.shows(u"orderRetry"_s));
        auto* error = w.find<TabroLoadError>();
        auto* retry = w.find<TabroButton>(u"orderRetry"_s);
        retry->face()->setFocus();
        // The window's focusWidget() remembers the focused child even while the window is not
        // active, so this check does not depend on the desktop giving the window the focus.
        QCOMPARE(w.window->focusWidget(), retry->face());

        const auto language = switchAppLanguage(u"kk"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        // Compared before anything goes through the old pointers: these are plain pointers, and a
        // rebuilt error view would leave them dangling. A mismatch ends the test at this line.
        QCOMPARE(w.find<TabroLoadError>(), error);
        QCOMPARE(w.window->focusWidget(), retry->face());
        QCOMPARE(error->textLabel()->text(), kk.delivery().orderNotLoaded());
    }

    // The refund's answer replaces the order without a read; the list is told once.
    void refundReplacesTheOrder() {
        CardWindow w;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        // Refund r9 exists only in this answer to the POST, and the GET reply never carries it.
        // Seeing its line on the card therefore proves that the order was taken from the refund's
        // answer.
        QJsonObject updated = with(
            paidOrder(), {{"payments", QJsonArray{payment(u"p1"_s, u"2500.00"_s, {{"refunded", "2500.00"}})}},
                          {"refunds", QJsonArray{QJsonObject{{"id", u"r9"_s},
                                                             {"amount", u"2500.00"_s},
                                                             {"channel", u"SAME_METHOD"_s},
                                                             {"reason", u"Холодное"_s}}}}});
        w.f->server.on("POST", u"/api/v1/orders/o1/refunds/batch"_s, FakeResponse::json(updated));
        w.open();
        QVERIFY(refundWhole(w));
        QTRY_COMPARE(w.text(u"refund-r9"_s),
                     u"Возврат "_s + tg(u"2 500"_s) + u" тем же способом: Холодное"_s);
        // The answer says 2500.00 of 2500.00 is returned, so the button must go along with the new
        // order.
        QVERIFY(!w.find(u"refundOrder"_s));
        QCOMPARE(messagesOf(w.window.get())->shown()->text, u"Возврат проведён"_s);
        QCOMPARE(w.changes, 1);
        // The one read is that of opening the card; a second would mean the answer was not used.
        QCOMPARE(w.reads(), 1);
    }

    // A refund in a card opened anywhere reaches the other screens that show the order: the
    // orders list and the dispatch board read again, and the guest card of the order's guest
    // (not another guest's) shows the new figures.
    void aChangeReachesTheOtherScreens() {
        CardWindow w;
        const QJsonObject guest{{"id", u"g1"_s}, {"name", u"Айдана"_s}};
        const QJsonObject order = with(paidOrder(), {{"customer", guest}});
        w.f->server.on("GET", kOrderPath, FakeResponse::json(order));
        w.f->server.on("POST", u"/api/v1/orders/o1/refunds/batch"_s,
                       FakeResponse::json(with(order, {{"status", u"REFUNDED"_s}})));
        const QString list = u"/api/v1/orders"_s;
        // The first list read gives the order as it was and later ones give it REFUNDED, so the
        // status on screen tells whether the list was read after the refund. The guest's count of
        // orders, 3 and then 4, does the same further down.
        w.f->server.queue("GET", list, FakeResponse::json(QJsonObject{{"items", QJsonArray{order}}}));
        w.f->server.on("GET", list,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{with(order, {{"status", u"REFUNDED"_s}})}}}));
        w.f->server.on("GET", u"/api/v1/dispatch/board"_s, FakeResponse::json(QJsonObject{{"columns", QJsonArray{}}}));
        const auto card = [](const QString& id, int orders) {
            return FakeResponse::json(QJsonObject{{"id", id}, {"name", u"Айдана"_s},
                                                  {"metrics", QJsonObject{{"ordersCount", orders}}}});
        };
        w.f->server.queue("GET", u"/api/v1/crm/customers/g1"_s, card(u"g1"_s, 3));
        w.f->server.on("GET", u"/api/v1/crm/customers/g1"_s, card(u"g1"_s, 4));
        // The other guest has a single standing reply, as that card is expected to ask just once.
        w.f->server.on("GET", u"/api/v1/crm/customers/g2"_s, card(u"g2"_s, 9));

        // The hour is far longer than the test runs, so periodic refreshing cannot add to the
        // reads counted below. The window is the parent of these widgets and deletes them, which
        // is why the dispatch screen needs no variable.
        auto* orders = new OrdersScreen(*w.f->controller, std::chrono::hours(1), w.window.get());
        new DispatchScreen(*w.f->controller, std::chrono::hours(1), w.window.get());
        auto* mine = new Customer360View(*w.f->controller, u"g1"_s, w.window.get());
        auto* other = new Customer360View(*w.f->controller, u"g2"_s, w.window.get());
        // All the first reads must be over before the refund. One that was still waiting could
        // bring the new figures by itself and hide a screen that was never told.
        QTRY_COMPARE(orders->items().size(), 1);
        QTRY_VERIFY(mine->answer().has_value() && other->answer().has_value());
        QTRY_COMPARE(w.f->server.count("GET", u"/api/v1/dispatch/board"_s), 1);
        // The list's reads are measured against this starting count, so the test does not fix how
        // many the screen makes as it opens.
        const int listReads = w.f->server.count("GET", list);

        w.open();
        QVERIFY(refundWhole(w));
        QTRY_COMPARE(w.changes, 1);
        QTRY_COMPARE(orders->items().first().status, u"REFUNDED"_s);
        QVERIFY(w.f->server.count("GET", list) > listReads);
        // One read at the start and exactly one for the change: a board told twice would fail here
        // as well.
        QTRY_COMPARE(w.f->server.count("GET", u"/api/v1/dispatch/board"_s), 2);
        QTRY_COMPARE(mine->answer()->metrics.ordersCount, std::optional<QString>(u"4"_s));
        QCOMPARE(w.f->server.count("GET", u"/api/v1/crm/customers/g1"_s), 2);
        // Still the first read alone: the change goes by the order's guest and must not refresh
        // other guests' cards.
        QCOMPARE(w.f->server.count("GET", u"/api/v1/crm/customers/g2"_s), 1);
        QVERIFY(!mine->findChild<TabroLoadError*>());
    }

    // A refund takes back what the order earned in bonuses: the guest card's wallet of the order's
    // guest reads its wallet again and shows the server's new balance; a failed reread keeps the
    // shown wallet with no error of its own.
    void aRefundReachesTheGuestsWallet_data() {
        QTest::addColumn<bool>("rereadFails");
        QTest::newRow("read again") << false;
        QTest::newRow("read fails") << true;
    }
    void aRefundReachesTheGuestsWallet() {
        QFETCH(bool, rereadFails);
        CardWindow w;
        // The loyalty module is turned on before the guest views are made, so that they come up
        // with their wallet part.
        w.f->controller->moduleChanged(u"loyalty"_s, true);
        const QJsonObject order = with(paidOrder(), {{"customer", QJsonObject{{"id", u"g1"_s}}}});
        w.f->server.on("GET", kOrderPath, FakeResponse::json(order));
        w.f->server.on("POST", u"/api/v1/orders/o1/refunds/batch"_s,
                       FakeResponse::json(with(order, {{"status", u"REFUNDED"_s}})));
        // Both guest cards need their own data besides the wallet, and neither has figures that
        // matter here.
        for (const QString& id : {u"g1"_s, u"g2"_s})
            w.f->server.on("GET", u"/api/v1/crm/customers/"_s + id,
                           FakeResponse::json(QJsonObject{{"id", id}, {"metrics", QJsonObject{}}}));
        const auto wallet = [](const QString& balance) {
            return FakeResponse::json(QJsonObject{{"balance", balance}, {"available", balance},
                                                  {"expiring", QJsonArray{}}, {"history", QJsonArray{}}});
        };
        const QString mineWallet = u"/api/v1/loyalty/customers/g1/wallet"_s;
        const QString otherWallet = u"/api/v1/loyalty/customers/g2/wallet"_s;
        // The balance tells which answer is on screen: 500 comes from the first read and 380 from
        // the second. In the failing row the second read gives an error, and 500 has to stay.
        w.f->server.queue("GET", mineWallet, wallet(u"500.00"_s));
        w.f->server.on("GET", mineWallet, rereadFails ? FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s)
                                                       : wallet(u"380.00"_s));
        w.f->server.on("GET", otherWallet, wallet(u"900.00"_s));
        // Made without a parent; adding them to the window's layout hands them to the window,
        // which then deletes them.
        auto* mine = new Customer360View(*w.f->controller, u"g1"_s);
        auto* other = new Customer360View(*w.f->controller, u"g2"_s);
        w.window->layout()->addWidget(mine);
        w.window->layout()->addWidget(other);
        // The label is missing until the wallet has loaded. The empty string returned for that
        // lets the waits below ask again and again without following a null pointer.
        const auto balanceIn = [](Customer360View* view) {
            const auto* label = view->findChild<QLabel*>(u"walletBalance"_s);
            return label ? label->text() : QString();
        };
        const QString before = u"Баланс 500\u00a0₸ · доступно 500\u00a0₸"_s;
        QTRY_COMPARE(balanceIn(mine), before);
        QTRY_VERIFY(!balanceIn(other).isEmpty());

        w.open();
        QVERIFY(refundWhole(w));
        QTRY_COMPARE(w.changes, 1);
        QTRY_COMPARE(w.f->server.count("GET", mineWallet), 2);
        // The server counts a request when it arrives, before its answer is handled. In the
        // failing row the expected text equals the old one, so without this step the comparison
        // could pass before the error had even come.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QTRY_COMPARE(balanceIn(mine), rereadFails ? before : u"Баланс 380\u00a0₸ · доступно 380\u00a0₸"_s);
        QCOMPARE(w.f->server.count("GET", otherWallet), 1);
        QVERIFY(!mine->findChild<TabroLoadError*>());
        // The refund's own message must still be the one shown: a failed wallet read may not put
        // its error over it.
        QCOMPARE(messagesOf(w.window.get())->shown()->text, u"Возврат проведён"_s);
    }

    // A refund changes the door payments of the courier who took the order: a reconciliation
    // that lists the order reads them again and shows the server's; a failed reread keeps what
    // it showed with no error; another courier's reconciliation is not read again.
    void aRefundReachesTheCouriersReconciliation_data() {
        QTest::addColumn<bool>("rereadFails");
        QTest::newRow("read again") << false;
        QTest::newRow("read fails") << true;
    }
    void aRefundReachesTheCouriersReconciliation() {
        QFETCH(bool, rereadFails);
        CardWindow w;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        w.f->server.on("POST", u"/api/v1/orders/o1/refunds/batch"_s,
                       FakeResponse::json(with(paidOrder(), {{"status", u"REFUNDED"_s}})));
        // A reply with a single door payment. The order id in it decides whether a reconciliation
        // is touched by the refund, and the method tells the answers apart.
        const auto door = [](const QString& orderId, const QString& method) {
            const QJsonObject payment{{"paymentId", QString(u"p-"_s + orderId)}, {"orderId", orderId}, {"orderNumber", 101},
                                      {"method", method},           {"amount", u"5000.00"_s},
                                      {"at", u"2026-12-19T06:05:00Z"_s}};
            return FakeResponse::json(QJsonObject{{"items", QJsonArray{payment}}, {"totals", QJsonArray{}}});
        };
        const QString mine = u"/api/v1/couriers/u1/door-payments"_s;
        const QString other = u"/api/v1/couriers/u2/door-payments"_s;
        // The refunded order o1 is listed for the first courier, as CASH at first and as KASPI
        // when read again. The second courier has just o9, so nothing there has changed.
        w.f->server.queue("GET", mine, door(u"o1"_s, u"CASH"_s));
        w.f->server.on("GET", mine, rereadFails ? FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s)
                                                : door(u"o1"_s, u"KASPI"_s));
        w.f->server.on("GET", other, door(u"o9"_s, u"CASH"_s));
        auto* courier = new CourierReconciliation(*w.f->controller, u"u1"_s);
        auto* another = new CourierReconciliation(*w.f->controller, u"u2"_s);
        w.window->layout()->addWidget(courier);
        w.window->layout()->addWidget(another);
        // Both must have their first answer, since the checks below open it and count from one
        // read each.
        QTRY_VERIFY(courier->answer() && another->answer());

        w.open();
        QVERIFY(refundWhole(w));
        QTRY_COMPARE(w.changes, 1);
        QTRY_COMPARE(w.f->server.count("GET", mine), 2);
        // Needed before the plain comparison that follows. In the failing row CASH is right both
        // before and after the error, so only a finished reread makes the check mean something.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(courier->answer()->items.first().method, rereadFails ? u"CASH"_s : u"KASPI"_s);
        // A failed refresh does not count as a failed view: the figures stay and no error state is
        // set.
        QVERIFY(!courier->failed());
        QCOMPARE(w.f->server.count("GET", other), 1);
        QCOMPARE(messagesOf(w.window.get())->shown()->text, u"Возврат проведён"_s);
    }

    // A refund whose answer is lost stays the order's refund in flight: the dialog locks it,
    // closing reads the order again, opening again reads it once more and offers only that
    // refund, which goes with the same body under the one key the server saw.
    void lostRefundGoesAgainUnderItsKey() {
        CardWindow w;
        const QString refunds = u"/api/v1/orders/o1/refunds/batch"_s;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        FakeHold lost;
        // The reply is held and then dropped without an answer, so the server has seen the refund
        // while the client cannot know what became of it. That is the case in which a second try
        // under a new key could pay twice.
        w.f->server.on("POST", refunds, FakeResponse::dropped().held(lost));
        w.open();
        QTRY_VERIFY(w.shows(u"refundOrder"_s));
        pressControl(w.find(u"refundOrder"_s));
        QTRY_VERIFY(w.find<RefundDialog>());
        typeInto(w.find<QLineEdit>(u"refundReason"_s), u"Холодное"_s);
        pressControl(w.find(u"refundSubmit"_s));
        // Waiting for the request before letting go makes sure it did reach the server and was not
        // lost on the way there.
        QVERIFY(lost.waitForRequest());
        lost.release();
        const QString unanswered = stringsFor(u"ru"_s).delivery().refundUnanswered();
        QTRY_COMPARE(w.text(u"refundError"_s), unanswered);
        // The user tries another amount: the refund in flight cannot change.
        pressControl(w.find(u"refundScope-part"_s));
        // Pressing the other scope changes nothing, and the amount is read-only: a changed body
        // under the same key would no longer be the same refund.
        QCOMPARE(w.find<RefundDialog>()->scope(), RefundScope::whole);
        QVERIFY(w.find<QLineEdit>(u"refundAmount"_s)->isReadOnly());
        pressControl(w.find(u"refundBack"_s));
        QTRY_VERIFY(!w.find<RefundDialog>());
        // The first read opened the card and the second follows from closing the dialog, as the
        // refund may have been booked meanwhile.
        QTRY_COMPARE(w.reads(), 2);

        // From here the same path answers with an order, so the second try succeeds.
        w.f->server.on("POST", refunds, FakeResponse::json(paidOrder(u"COMPLETED"_s)));
        pressControl(w.find(u"refundOrder"_s));
        QTRY_VERIFY(w.find<RefundDialog>());
        // Compared without waiting: by the time the dialog can be seen, the third read must
        // already have been sent, so it does not open on the order left from before.
        QCOMPARE(w.reads(), 3);
        // The new dialog comes up with the unanswered message and the old reason filled in, though
        // nothing has been typed into it. The refund in flight therefore outlives the dialog that
        // sent it.
        QCOMPARE(w.text(u"refundError"_s), unanswered);
        QCOMPARE(w.find<QLineEdit>(u"refundReason"_s)->text(), u"Холодное"_s);
        pressControl(w.find(u"refundSubmit"_s));
        QTRY_VERIFY(!w.find<RefundDialog>());
        QTRY_COMPARE(messagesOf(w.window.get())->shown()->text, u"Возврат проведён"_s);
        const QList<FakeRequest> sent = w.f->server.requests("POST", refunds);
        // At least two and not exactly two, so more sendings of the dropped request would also be
        // accepted. They are all held to the same body and key below.
        QVERIFY(sent.size() >= 2);
        QSet<QByteArray> keys;
        for (const FakeRequest& r : sent) {
            keys << r.header("Idempotency-Key");
            QCOMPARE(r.json(), sent.first().json());
        }
        QCOMPARE(keys.size(), 1);
        // A missing header reads as an empty value, and a set holding just that has one member
        // too. The size alone would then pass with no key sent at all.
        QVERIFY(!keys.contains(QByteArray()));
    }

    // A refund that may be booked without an answer: the order is read again and the recorded
    // message shows; the list is not told of a change it cannot see.
    void refundRecorded() {
        CardWindow w;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        w.f->server.on("POST", u"/api/v1/orders/o1/refunds/batch"_s,
                       FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано"));
        w.open();
        // The dialog closes on this 409 as it does on success, unlike after a lost answer, where
        // it stays open with its error.
        QVERIFY(refundWhole(w));
        QTRY_COMPARE(w.reads(), 2);
        QTRY_VERIFY(messagesOf(w.window.get())->shown().has_value());
        // Which words show is left open here; the one thing ruled out is the message of a refund
        // known to be done.
        QVERIFY(messagesOf(w.window.get())->shown()->text != u"Возврат проведён"_s);
        QCOMPARE(w.changes, 0);
    }

    // A correction tells its document, reads the order again, then tells the list; a failed
    // read keeps the order shown and says nothing more.
    void correction_data() {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("read again") << false;
        QTest::newRow("read fails") << true;
    }
    void correction() {
        QFETCH(bool, readFails);
        CardWindow w;
        // The first read is queued and comes at once. Later ones get the held reply below, which
        // stops the card between the correction and its reread.
        w.f->server.queue("GET", kOrderPath, FakeResponse::json(paidOrder(u"COMPLETED"_s)));
        FakeHold reread;
        // The number 1042 is there to mark the reread's order: the title shows which answer the
        // card stands on.
        const QJsonObject after = with(paidOrder(u"COMPLETED"_s), {{"number", 1042}});
        w.f->server.on(
            "GET", kOrderPath,
            (readFails ? FakeResponse::error(500, "INTERNAL_ERROR", "Сбой") : FakeResponse::json(after))
                .held(reread));
        w.f->server.on(
            "GET", u"/api/v1/payment-types"_s,
            FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", u"pt-cash"_s},
                                                                            {"name", u"Наличные"_s},
                                                                            {"kind", u"CASH"_s},
                                                                            {"method", u"CASH"_s},
                                                                            {"active", true}},
                                                                QJsonObject{{"id", "pt-kaspi"},
                                                                            {"name", "Kaspi QR"},
                                                                            {"kind", "CARD"},
                                                                            {"method", u"KASPI"_s},
                                                                            {"active", true}}}}}));
        w.f->server.on("POST", u"/api/v1/orders/o1/payment-corrections"_s,
                       FakeResponse::json(QJsonObject{{"number", 17}}));
        w.open();
        QTRY_VERIFY(w.shows(u"correctPayment"_s));
        pressControl(w.find(u"correctPayment"_s));
        QTRY_VERIFY(w.find<PaymentCorrectionDialog>());
        auto* dialog = w.find<PaymentCorrectionDialog>();
        // The choices come from a request of their own, and until they arrive there is no second
        // entry to pick.
        QTRY_VERIFY(dialog->paymentTypes().has_value());
        QComboBox* combo = w.find<TabroSelect>(u"correctWay-0"_s)->combo();
        // Setting the index in code does not emit activated(), which Qt sends when the user picks
        // an entry. It is emitted by hand so that the dialog hears the choice; index 1 is Kaspi
        // QR, the second type served above.
        combo->setCurrentIndex(1);
        Q_EMIT combo->activated(1);
        typeInto(w.find<QLineEdit>(u"correctReason"_s), u"Гость платил Kaspi"_s);
        // An incomplete form fails here and names what is missing. Otherwise it would surface
        // further down as a wait for a request that never comes.
        QCOMPARE(dialog->_missing().value_or(QString()), QString());
        pressControl(w.find(u"correctSubmit"_s));
        // The reread has reached the server but is held, so the message checked next is shown
        // before the order's new state is known.
        QVERIFY(reread.waitForRequest());
        QTRY_VERIFY(messagesOf(w.window.get())->shown().has_value());
        QCOMPARE(messagesOf(w.window.get())->shown()->text, u"Оплата исправлена, документ № 17"_s);
        // The list hears of it only once the order was read again.
        QCOMPARE(w.changes, 0);
        reread.release();
        // The list is told in both rows: the correction is booked whether or not the order could
        // be read again.
        QTRY_COMPARE(w.changes, 1);
        // After a failed reread the old 1041 stays and no retry appears; after a good one the card
        // has moved to 1042.
        QCOMPARE(w.text(u"orderNumber"_s), readFails ? u"Заказ № 1041"_s : u"Заказ № 1042"_s);
        QVERIFY(!w.find(u"orderRetry"_s));
        QCOMPARE(messagesOf(w.window.get())->shown()->text, u"Оплата исправлена, документ № 17"_s);
    }

    // The dialog holder: a close button that closes its kit dialog, at most 680 wide.
    void dialogCloses() {
        CardWindow w;
        // The size is set so that the card's own limits show: there is more room than 680 across,
        // and nine tenths of a height of 800 is 720.
        w.window->resize(1200, 800);
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()));
        // Any widget inside the window will do as the place to open from; here it is an empty one
        // that belongs to the window.
        auto* context = new QWidget(w.window.get());
        w.window->layout()->addWidget(context);
        // The task is kept so that its end can be seen: it must still be running while the dialog
        // is open and be ready once that has closed.
        QCoro::Task<void> opened = openOrderCard(context, *w.f->controller, u"o1"_s);
        QTRY_VERIFY(w.find<OrderCardDialog>());
        auto* dialog = w.find<OrderCardDialog>();
        QTRY_VERIFY(w.shows(u"orderClose"_s));
        QVERIFY(dialog->width() <= OrderCardDialog::maxWidth);
        // Measured against the window's real height and not the 800 asked for, and multiplied
        // before dividing so that whole-number division does not lose the fraction.
        QVERIFY(dialog->maximumHeight() <= w.window->height() * 9 / 10);
        pressControl(w.find(u"orderClose"_s));
        QTRY_VERIFY(opened.isReady());
        QTRY_VERIFY(!w.find<OrderCardDialog>());
    }

    // Closed with its read under way: nothing is left behind.
    void closedMidRead() {
        CardWindow w;
        FakeHold gate;
        w.f->server.on("GET", kOrderPath, FakeResponse::json(paidOrder()).held(gate));
        OrderCard* card = w.open();
        // The request must have reached the server before the card is deleted, or there would be
        // no read under way to test.
        QVERIFY(gate.waitForRequest());
        // Deleted directly and not through deleteLater(), so the card is gone before the answer is
        // let go. Whatever handles that answer must cope without the card.
        delete card;
        gate.release();
        // The client has to finish the request even though the card that asked is gone; a crash or
        // a request left open fails the test.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

TABRO_TEST(OrderCardTest)
#include "order_card_test.moc"
