// The guest list: what it asks the server and when, which answer it shows, its layouts and
// texts.
#include "customers_fixture.h"
#include "i18n/guests/crm_texts_kk.h"
#include "test_main.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A no-break space, U+00A0. The expected texts carry it between the digit groups of numbers and
// phones and before the tenge sign; an ordinary space there looks the same but fails the
// comparison.
const QString nb = QString(QChar(0x00A0));

// An answer with one guest and a total of 1. The guest's id works as a label: whichever id the
// list shows tells which of several answers it took.
QJsonObject answerOf(const QString& id) {
    return crmGuests({crmGuest(id)}, 1);
}
} // namespace

class CustomersTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Takes one window through eight loads and compares all their query strings at the end.
    // Search, segment and sort are kept between steps, so each expected line depends on the steps
    // before it.
    void requestSequence() {
        CustomersWindow w;
        // Opening the tab sends the first request by itself, without a search or a segment.
        QTRY_COMPARE(w.queries().size(), 1);
        // Typing alone asks nothing.
        w.type(u"customerSearch"_s, u"ab"_s);
        // Lets the requests already under way finish, so that the count below is not taken in the
        // middle of a load.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.queries().size(), 1);
        // Each step waits for its request: the server may take requests sent together in
        // another order.
        w.pressKey(u"customerSearch"_s, Qt::Key_Return);
        QTRY_COMPARE(w.queries().size(), 2);
        // One letter is too short to search by: the request still goes out, but without q. Two
        // letters, as in "ab" above, are sent.
        w.enter(u"a"_s);
        QTRY_COMPARE(w.queries().size(), 3);
        // Blanks count as no search, however many there are.
        w.enter(u"    "_s);
        QTRY_COMPARE(w.queries().size(), 4);
        // The outer blanks are trimmed and the inner one stays: " +7 701 " is sent as %2B7%20701.
        // The plus has to be escaped, since a bare one in a query can be read as a space.
        w.enter(u" +7 701 "_s);
        QTRY_COMPARE(w.queries().size(), 5);
        // The segment joins the standing search and does not replace it.
        w.press(u"segment-SLEEPING"_s);
        QTRY_COMPARE(w.queries().size(), 6);
        w.chooseSort(1);
        QTRY_COMPARE(w.queries().size(), 7);
        // "All" is told by leaving the segment parameter out, not by a value of its own. The
        // search and the sort by revenue stay.
        w.press(u"segment-ALL"_s);
        QTRY_COMPARE(w.queries().size(), 8);
        // The comparison covers the order of the parameters too: q, segment, sort, limit.
        QCOMPARE(w.queries(), (QStringList{
                                  u"sort=lastOrder&limit=100"_s,
                                  u"q=ab&sort=lastOrder&limit=100"_s,
                                  u"sort=lastOrder&limit=100"_s,
                                  u"sort=lastOrder&limit=100"_s,
                                  u"q=%2B7%20701&sort=lastOrder&limit=100"_s,
                                  u"q=%2B7%20701&segment=SLEEPING&sort=lastOrder&limit=100"_s,
                                  u"q=%2B7%20701&segment=SLEEPING&sort=revenue&limit=100"_s,
                                  u"q=%2B7%20701&sort=revenue&limit=100"_s,
                              }));
        QCOMPARE(w.find<TabroSelect>(u"customerSort"_s)->shownText(), u"По выручке"_s);
        // The kit's chips: the one of the choice is on, and read as selected.
        QVERIFY(w.find<SegmentChip>(u"segment-ALL"_s)->params().selected);
        QCOMPARE(w.find<SegmentChip>(u"segment-ALL"_s)->property("selected"), QVariant(true));
        QVERIFY(!w.find<SegmentChip>(u"segment-SLEEPING"_s)->params().selected);
        QCOMPARE(w.find<SegmentChip>(u"segment-SLEEPING"_s)->accessibleName(), u"Спящие"_s);
    }

    // A segment id given when the tab opens goes into every request here, and a chip adds its own
    // segment parameter beside it. The blank in "s 1" is sent as %20.
    void ownSegmentTravelsWithTheChip() {
        CustomersWindow w({.segmentId = u"s 1"_s});
        QTRY_COMPARE(w.queries().size(), 1);
        w.press(u"segment-VIP"_s);
        QTRY_COMPARE(w.queries().size(), 2);
        QCOMPARE(w.queries(), (QStringList{u"segmentId=s%201&sort=lastOrder&limit=100"_s,
                                           u"segment=VIP&segmentId=s%201&sort=lastOrder&limit=100"_s}));
    }

    // A chip tap, a sort change and Enter answered in the opposite order: only the newest shows.
    void newestAnswerWins() {
        CustomersWindow w;
        // The opening load has to be over before the answers are queued, or it would take the
        // first of them.
        w.waitLoaded();
        FakeHold chipGate, sortGate, enterGate;
        // The queue hands its answers out in the order the requests arrive, and each has its own
        // gate, so the test decides when each one comes back.
        w.f->server.queue("GET", kCustomersPath, FakeResponse::json(answerOf(u"chip"_s)).held(chipGate));
        w.f->server.queue("GET", kCustomersPath, FakeResponse::json(answerOf(u"sort"_s)).held(sortGate));
        w.f->server.queue("GET", kCustomersPath, FakeResponse::json(answerOf(u"enter"_s)).held(enterGate));
        w.press(u"segment-VIP"_s);
        // Waiting until the request has reached the server, before the next action, fixes which
        // request gets which queued answer.
        QVERIFY(chipGate.waitForRequest());
        w.chooseSort(2);
        QVERIFY(sortGate.waitForRequest());
        w.enter(u"Айгерим"_s);
        QVERIFY(enterGate.waitForRequest());
        enterGate.release();
        // The newest answer shows at once, while the two older requests are still held.
        QTRY_COMPARE(w.ids(), QStringList{u"enter"_s});
        sortGate.release();
        chipGate.release();
        // Both overtaken answers have to arrive before the list is checked again; otherwise the
        // check could pass simply because they were still on their way.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.ids(), QStringList{u"enter"_s});
        QCOMPARE(w.tab->table()->row(0).key, u"customer-enter"_s);
    }

    // A quiet reload and one the user started meet the same error 500. Both keep the loaded
    // guests, and only the second shows an error text.
    void failedReloadsKeepTheList() {
        CustomersWindow w;
        w.waitLoaded();
        w.f->server.on("GET", kCustomersPath, FakeResponse::error(500, u"INTERNAL"_s, u"Сервер устал"_s));
        w.tab->refreshQuietly();
        // The opening load was the first request to this path, so the quiet reload is the second.
        // Without this wait the checks below could run before the reload had even been sent.
        QVERIFY(w.f->server.waitForRequest("GET", kCustomersPath, 2));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!visibleNamed(u"errorText"_s));
        QCOMPARE(w.ids(), (QStringList{u"g1"_s, u"g2"_s}));
        // A reload the user asked for tells its failure, and still keeps the list.
        w.enter(QString());
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QCOMPARE(w.ids(), (QStringList{u"g1"_s, u"g2"_s}));
        // The error text stands beside the table and does not take its place.
        QVERIFY(w.tab->table()->isVisible());
    }

    // The guests are painted rows, as cards and as a table: a reload that brings others makes and
    // drops no widget.
    void aReloadMakesNoRowWidgets_data() {
        QTest::addColumn<bool>("wide");
        QTest::newRow("cards") << false;
        QTest::newRow("table") << true;
    }
    // Loads forty guests, then a list without the first ten and with one new guest at its end, and
    // compares the tab's widgets before and after.
    void aReloadMakesNoRowWidgets() {
        QFETCH(bool, wide);
        QJsonArray many;
        for (int i = 0; i < 40; ++i)
            many.append(crmGuest(u"g%1"_s.arg(i)));
        // At 899 the side panel is not shown even with the table, so a guest's page in it cannot
        // add widgets to the comparison.
        CustomersWindow w({.width = 899, .scope = wide, .answer = crmGuests(many, 40)});
        w.waitLoaded();
        QTRY_VERIFY(wide ? w.tab->table()->isVisible() : w.tab->cards()->isVisible());
        // The list of widgets is taken only after the answers are in, so that nothing still
        // loading adds to it later.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const QList<QWidget*> before = w.tab->findChildren<QWidget*>();
        QJsonArray others;
        // Gives g10 to g39, thirty guests in rows 0 to 29, so the new one lands in row 30 and the
        // total is 31.
        for (int i = 10; i < 40; ++i)
            others.append(crmGuest(u"g%1"_s.arg(i)));
        others.append(crmGuest(u"new"_s));
        w.f->server.on("GET", kCustomersPath, FakeResponse::json(crmGuests(others, 31)));
        w.tab->refreshQuietly();
        // The first guest was g0 before the reload, so g10 in its place shows that the new list
        // has arrived.
        QTRY_COMPARE(w.ids().value(0), u"g10"_s);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const auto key = [&](int row) {
            return wide ? w.tab->table()->row(row).key : w.tab->cards()->rows()[size_t(row)].key;
        };
        QCOMPARE(key(0), u"customer-g10"_s);
        QCOMPARE(key(30), u"customer-new"_s);
        // The pointers are compared, not just their number, so swapping one widget for another
        // counts as a change as well.
        QCOMPARE(w.tab->findChildren<QWidget*>(), before);
    }

    void sidePanelOnAWidePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("panel");
        // The two widths lie on either side of the limit: the panel appears from 900 on.
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    // The table is there at both widths; only the panel depends on the limit. Its width is checked
    // by cross-multiplying: beside a list of 440 the panel should be 400, as 400 * 11 = 440 * 10.
    // The allowance of 11 * 20 lets the panel be off by less than 20 pixels.
    void sidePanelOnAWidePage() {
        QFETCH(int, width);
        QFETCH(bool, panel);
        CustomersWindow w({.width = width, .scope = true});
        w.waitLoaded();
        QVERIFY(w.tab->tableLayout());
        QTRY_VERIFY(w.tab->table()->isVisible());
        QCOMPARE(w.tab->sidePanel(), panel);
        // The first guest is shown in the panel without any click.
        QCOMPARE(w.shows(u"customer360-g1"_s), panel);
        // The shown guest's row is marked, with the panel or without it.
        QVERIFY(w.tab->table()->row(0).selected);
        QVERIFY(!w.tab->table()->row(1).selected);
        if (!panel)
            return;
        // 11 parts to 10.
        QTRY_VERIFY(std::abs(w.tab->panel()->width() * 11 - w.find(u"customersSurface"_s)->width() * 10) < 11 * 20);
        TabroTable* table = w.tab->table();
        // The rows are painted and have no widgets to click, so the click goes to the viewport, at
        // the middle of the second line.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(1).center());
        QTRY_VERIFY(w.shows(u"customer360-g2"_s));
        // The earlier guest's page may be either gone or just hidden.
        QVERIFY(!w.find(u"customer360-g1"_s) || !w.shows(u"customer360-g1"_s));
        QCOMPARE(w.tab->chosen(), std::optional<QString>(u"g2"_s));
        QVERIFY(table->row(1).selected && !table->row(0).selected);
        // The chosen guest stays chosen through another load that no longer lists them.
        w.f->server.on("GET", kCustomersPath, FakeResponse::json(answerOf(u"g9"_s)));
        w.enter(u"ab"_s);
        QTRY_COMPARE(w.ids(), QStringList{u"g9"_s});
        QVERIFY(w.shows(u"customer360-g2"_s));
        // The only row now is g9, while the panel still shows g2. The mark follows the chosen
        // guest and not the position, so no row carries it.
        QVERIFY(!table->row(0).selected);
    }

    // The list and the guest beside it keep the page's padding off the window's edges, and the
    // guest stands inside its panel's padding: its task button at the top right keeps off the
    // panel's edge, as the list's own content does.
    void theSidePanelPadsTheGuest() {
        CustomersWindow w({.width = 1600, .scope = true});
        w.waitLoaded();
        QTRY_VERIFY(w.shows(u"customer360-g1"_s));
        QWidget* panel = w.tab->panel();
        QCOMPARE(w.find(u"customersSurface"_s)->mapTo(&w.window, QPoint()).x(), 24);
        // The point at x = width() lies just past the panel's last pixel, so in a window 1600 wide
        // it should map to 1576.
        QCOMPARE(panel->mapTo(&w.window, QPoint(panel->width(), 0)).x(), w.window.width() - 24);
        QWidget* guest = w.find(u"customer360-g1"_s);
        // The page can exist before the layout has given it a size, and the rectangle below needs
        // the final one.
        QTRY_VERIFY(guest->width() > 0);
        const QRect inPanel(guest->mapTo(panel, QPoint()), guest->size());
        // The contents rectangle leaves out the page's own margins, so the 16 pixels may come from
        // the panel, the page or both together.
        QVERIFY2(inPanel.left() + guest->contentsRect().left() >= 16, qPrintable(QString::number(inPanel.left())));
        QVERIFY2(inPanel.left() + guest->contentsRect().right() <= panel->width() - 16,
                 qPrintable(QString::number(inPanel.right())));
    }

    // Without the wide scope the tab shows cards even at 1600 pixels: width alone gives neither
    // the table nor the panel.
    void narrowScopeGivesCards() {
        const QJsonObject answer = crmGuests(
            {crmGuest(u"g1"_s), crmGuest(u"g2"_s, {{"lastOrderAt", QJsonValue::Undefined}})}, 2);
        QJsonObject noLast = answer;
        // Qt's JSON containers are values, and toArray() and toObject() return copies. The changed
        // guest therefore has to be put back into the array, and the array back into the answer.
        QJsonArray items = answer.value(u"items").toArray();
        QJsonObject second = items[1].toObject();
        // The keys are removed altogether, so the texts below are what the tab shows when a field
        // is absent.
        second.remove(u"lastOrderAt"_s);
        second.remove(u"name"_s);
        items[1] = second;
        noLast.insert(u"items"_s, items);
        CustomersWindow w({.width = 1600, .scope = false, .answer = noLast});
        w.waitLoaded();
        QVERIFY(!w.tab->tableLayout());
        QVERIFY(!w.tab->sidePanel());
        QTRY_VERIFY(w.tab->cards()->isVisible());
        QVERIFY(!w.tab->table()->isVisible());
        QCOMPARE(w.tab->cards()->rows().size(), size_t(2));
        const CustomerCard& card = w.tab->cards()->rows()[1];
        QCOMPARE(card.key, u"customer-g2"_s);
        QCOMPARE(card.name, u"Без имени"_s);
        QCOMPARE(card.last, u"заказов не было"_s);
        QCOMPARE(card.orders, u"Заказов: 3"_s);
        QCOMPARE(w.tab->cards()->rows()[0].last, u"последний 06.03"_s);
        // Without the side panel a card opens the guest's page over the list.
        CustomerCards* cards = w.tab->cards();
        // The cards are painted by one widget, so the place to click is looked up by the guest's
        // key.
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->rowRect(u"customer-g2"_s).center());
        QTRY_VERIFY(visibleNamed(u"customer360-g2"_s));
        // Opening the page over the list does not choose the guest.
        QVERIFY(!w.tab->chosen());

        // The same guest in the table: "нет" in the last column.
        CustomersWindow wide({.width = 1280, .scope = true, .answer = noLast});
        wide.waitLoaded();
        // Cells go by column: 0 is the name, 1 the phone, 5 the money and 6 the last order.
        // value() gives an empty value for a column that is not there, so a shorter row fails the
        // comparison and does not crash.
        QCOMPARE(wide.tab->table()->row(1).cells.value(6), u"нет"_s);
        QCOMPARE(wide.tab->table()->row(1).cells.value(0), u"Без имени"_s);
        QCOMPARE(wide.tab->table()->row(0).cells.value(1), u"+7"_s + nb + u"701"_s + nb + u"555"_s + nb + u"01"_s + nb + u"01"_s);
        QCOMPARE(wide.tab->table()->row(0).cells.value(5), u"12"_s + nb + u"501"_s + nb + u"₸"_s);
    }

    void summaryLine() {
        QJsonArray hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(crmGuest(QString::number(i)));
        // The answer lists 100 guests but gives a total of 12345. The line has to take its first
        // number from the list and its second from the total, grouped as 12 345.
        CustomersWindow w({.answer = crmGuests(hundred, 12345)});
        w.waitLoaded();
        QCOMPARE(w.text(u"customersShown"_s),
                 u"Показано 100 из 12"_s + nb + u"345 гостей сети · данные на 06.03.2026"_s);
        // The texts are called directly, without a window. They get the total and the date already
        // formatted and only place them; Kazakh puts the total before the shown count, the reverse
        // of Russian.
        const CrmTextsKk kk;
        QCOMPARE(kk.customersShown(100, u"12"_s + nb + u"345"_s, u"NETWORK"_s, u"06.03.2026"_s),
                 u"Желінің 12"_s + nb + u"345 қонағының 100 көрсетілді · деректер 06.03.2026 күнгі"_s);
        // The scope code picks the noun, here the branch and not the network, and the date's text
        // goes in as it is given.
        QCOMPARE(CrmTexts().customersShown(3, u"3"_s, u"RESTAURANT"_s, u"нет"_s),
                 u"Показано 3 из 3 гостей филиала · данные на нет"_s);
    }

    void chipHints() {
        // Covers a rule with a text, one without a text, and an entry that is not an object at
        // all. The segment for guests without orders comes under its own key, outside the list.
        CustomersWindow w({.segments = FakeResponse::json(QJsonObject{
                               {"system", QJsonArray{QJsonObject{{"code", "VIP"}, {"rule", "Верхние 5 %"}},
                                                     QJsonObject{{"code", "LOST"}}, "NEW"}},
                               {"noOrders", QJsonObject{{"code", "NO_ORDERS"}, {"rule", "Нет оплаченных заказов"}}}})});
        // The rules come with a request of their own, so the first hint is waited for. The others
        // come in the same answer and can be read straight away.
        QTRY_COMPARE(w.tab->chip(u"NO_ORDERS"_s)->hint(), u"Нет оплаченных заказов"_s);
        QCOMPARE(w.tab->chip(u"VIP"_s)->hint(), u"Верхние 5 %"_s);
        // An entry without a rule text keeps the built-in hint.
        QCOMPARE(w.tab->chip(u"LOST"_s)->hint(), u"Клиенты без заказов очень долго"_s);
        SegmentChip* chip = w.tab->chip(u"NO_ORDERS"_s);
        // The pointer's entry is sent as an event, so the test does not depend on where the real
        // cursor stands.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), chip->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(chip, &enter);
        QTRY_VERIFY(chip->hintLabel()->isVisible());
        QCOMPARE(chip->hintLabel()->objectName(), u"segmentHint-NO_ORDERS"_s);
        QCOMPARE(chip->hintLabel()->text(), u"Нет оплаченных заказов"_s);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(chip, &leave);
        QVERIFY(!chip->hintLabel()->isVisible());
        // hintLabel() can be null, as it is for this chip, so code that reads it has to check
        // first.
        QVERIFY(!w.tab->chip(QString())->hintLabel());
    }

    // The rules answer is an array where an object is expected. The tab then takes no hints from
    // it, keeps the built-in ones and shows no error, since the guest list itself has loaded.
    void unreadableRulesLeaveTheBuiltInHints() {
        CustomersWindow w({.segments = FakeResponse::json(QJsonArray{1, 2})});
        w.waitLoaded();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(w.tab->hints().isEmpty());
        QCOMPARE(w.tab->chip(u"NO_ORDERS"_s)->hint(), u"Клиенты с карточкой, но без единого заказа"_s);
        QVERIFY(!visibleNamed(u"errorText"_s));
    }

    void closedMidLoad() {
        CustomersWindow w;
        w.waitLoaded();
        FakeHold gate;
        w.f->server.on("GET", kCustomersPath, FakeResponse::json(answerOf(u"late"_s)).held(gate));
        w.enter(u"ab"_s);
        // The request has to be at the server before the tab is deleted, or there would be no load
        // to interrupt.
        QVERIFY(gate.waitForRequest());
        delete w.tab;
        gate.release();
        // The late answer comes in after its tab is gone. Waiting for it here gives any use of the
        // deleted tab the chance to show itself while the test still runs.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

// The class is declared in a source file, so the output of Qt's moc has to be included below,
// after the class.
TABRO_TEST(CustomersTabTest)
#include "customers_tab_test.moc"
