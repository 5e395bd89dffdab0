// The breakdown of a payroll line: each component's title, note and signed amount, the keys of
// its rows, the orders a delivery counts, the adjustments and totals, and a failed fetch.
#include "payroll_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "widgets/components.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace payroll_fixture;

namespace {
// Quantity, rate and amount are JSON values, so a row can pass a number, a text or null for the
// same member. The details are inserted when they hold something; a component built without them
// has no such member at all, which is another input for the reader than an empty object.
Obj component(const char* kind, int seq, const QJsonValue& quantity, const QJsonValue& rate, const QJsonValue& amount,
              const Obj& details = {}) {
    Obj c{{"kind", kind}, {"seq", seq}, {"quantity", quantity}, {"rate", rate}, {"amount", amount}, {"sources", Arr()}};
    if (!details.isEmpty())
        c.insert("details", details);
    return c;
}

// Searches the whole tree under the widget, hidden labels included, so a match tells that a text
// was made and not that it is visible.
QStringList labelsOf(QWidget* widget) {
    QStringList out;
    for (QLabel* label : widget->findChildren<QLabel*>())
        out << label->text();
    return out;
}
} // namespace

// The text functions are checked on records read from hand-made objects, with no page. The two
// tests with a page set up one period through onePeriodWith, wait until it is shown and then look
// up the parts of its breakdown by their keys.
class PayrollLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void componentTexts_data() {
        QTest::addColumn<QJsonObject>("component");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("amount");
        const Arr orders{Obj{{"deliveryId", "d1"}, {"status", "DELIVERED"}}, Obj{{"deliveryId", "d2"}, {"status", "NOT_DELIVERED"}}};
        // Spacing and signs are part of what is compared: U+00A0 is the no-break space between
        // digit groups and before the currency sign, and U+2212 in the rows below is the true
        // minus, not a hyphen.
        QTest::newRow("shifts") << component("BASE_SHIFT", 1, 10, "8000.00", "80000.00") << u"База: за смены"_s
                                << u"10 смен × 8\u00a0000\u00a0₸"_s << u"80\u00a0000\u00a0₸"_s;
        QTest::newRow("hours") << component("BASE_HOUR", 1, 12.5, "700.00", "8750.00") << u"База: за часы"_s
                               << u"12,5 ч × 700\u00a0₸"_s << u"8\u00a0750\u00a0₸"_s;
        QTest::newRow("salary") << component("BASE_FIXED", 1, 1, "180000.00", "180000.00") << u"База: оклад"_s
                                << u"1 × 180\u00a0000\u00a0₸"_s << u"180\u00a0000\u00a0₸"_s;
        QTest::newRow("deliveries") << component("DELIVERY", 1, 40, "800.00", "32000.00") << u"Доставки"_s
                                    << u"40 доставок × 800\u00a0₸, только довезённые им"_s << u"32\u00a0000\u00a0₸"_s;
        // The zone's name joins the title, and the note counts the listed orders with the status
        // NOT_DELIVERED, one of two here. The 40 comes from the quantity and not from the length
        // of the list.
        QTest::newRow("deliveries in a zone, one not delivered")
            << component("DELIVERY", 1, 40, "800.00", "32000.00",
                         Obj{{"rateSource", "ZONE"}, {"zone", Obj{{"name", "Центр"}}}, {"orders", orders}})
            << u"Доставки: Центр"_s << u"40 × 800\u00a0₸, из них «Не вручён»: 1"_s << u"32\u00a0000\u00a0₸"_s;
        // The noun follows the number: 2 takes another form of the word than the 40 above.
        QTest::newRow("deliveries at the general rate")
            << component("DELIVERY", 1, 2, "800.00", "1600.00", Obj{{"rateSource", "GENERAL"}})
            << u"Доставки: общая ставка"_s << u"2 доставки × 800\u00a0₸, только довезённые им"_s << u"1\u00a0600\u00a0₸"_s;
        QTest::newRow("bonus by rule") << component("BONUS", 1, 1, QJsonValue(), "5000.00", Obj{{"rule", Obj{{"name", "За выручку"}}}})
                                       << u"За выручку"_s << u"по правилу премии"_s << u"5\u00a0000\u00a0₸"_s;
        // An empty daily object is enough to make this a bonus by day. The quantity 6 is then
        // worded as days and, with no rule to name it, the title is the general word.
        QTest::newRow("bonus by day") << component("BONUS", 1, 6, QJsonValue(), "3000.00", Obj{{"daily", Obj()}})
                                      << u"Премия"_s << u"6 дн. на смене по ступеням дня"_s << u"3\u00a0000\u00a0₸"_s;
        // 8000 at the multiplier 1.5 gives 12000. The multiplier is printed with a comma, and the
        // ISO date is turned round to day, month, year.
        QTest::newRow("day mark")
            << component("DAY_MARK", 1, 1, "8000.00", "12000.00",
                         Obj{{"mark", Obj{{"dayType", "Праздник"}, {"date", "2026-03-08"}, {"multiplier", 1.5}}}})
            << u"Оплачиваемый день без смены"_s << u"Праздник 08.03.2026, множитель 1,5 × 8\u00a0000\u00a0₸"_s
            << u"12\u00a0000\u00a0₸"_s;
        QTest::newRow("late, nothing waived") << component("FINE_LATE", 1, 2, QJsonValue(), "2000.00", Obj{{"waived", Arr()}})
                                              << u"Штраф за опоздание"_s << u"2 смены по порогам сети"_s
                                              << u"\u22122\u00a0000\u00a0₸"_s;
        // A fine comes as a positive amount and is shown with a minus. 1500.50 rounds to 1501, and
        // the single waived entry adds the tail that the empty list above leaves out.
        QTest::newRow("early, one waived")
            << component("FINE_EARLY", 1, 3, QJsonValue(), "1500.50", Obj{{"waived", Arr{Obj{{"date", "2026-03-04"}}}}})
            << u"Штраф за ранний уход"_s << u"3 смены по порогам сети, снято 1"_s << u"\u22121\u00a0501\u00a0₸"_s;
        QTest::newRow("overtime") << component("OVERTIME", 1, 2.5, "800.00", "2000.00") << u"Переработка"_s
                                  << u"2,5 ч × 800\u00a0₸ после конца смены по плану"_s << u"2\u00a0000\u00a0₸"_s;
        QTest::newRow("meals") << component("MEAL", 1, 4, QJsonValue(), "3000.00") << u"Еда в счёт зарплаты"_s
                               << u"заказов в счёт зарплаты: 4"_s << u"\u22123\u00a0000\u00a0₸"_s;
        QTest::newRow("till shortage") << component("TILL_SHORTAGE", 1, 1, QJsonValue(), QJsonValue())
                                       << u"Недостача кассы"_s << u"смен кассы: 1, удержание создала касса"_s
                                       << u"\u2212нет"_s;
        QTest::newRow("shortage returned") << component("TILL_SHORTAGE_RETURN", 1, 1, QJsonValue(), "1500.00")
                                           << u"Возврат удержания"_s
                                           << u"недостача отменена после утверждения периода: 1"_s << u"+1\u00a0500\u00a0₸"_s;
        // A kind with no title of its own gives an empty text, while its quantity, rate and amount
        // still print.
        QTest::newRow("another kind") << component("TIPS", 1, 3, "100.00", "300.00") << QString()
                                      << u"3 × 100\u00a0₸"_s << u"300\u00a0₸"_s;
    }
    void componentTexts() {
        QFETCH(QJsonObject, component);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(QString, amount);
        const FinanceTexts& t = stringsFor(u"ru"_s).finance();
        const PayrollComponent read = PayrollComponent::fromJson(component);
        QCOMPARE(PayrollScreen::_componentTitle(read, t), title);
        QCOMPARE(PayrollScreen::_componentNote(read, t), note);
        QCOMPARE(PayrollScreen::_componentAmount(read, t), amount);
    }

    // Three entries name two deliveries. The single NOT_DELIVERED belongs to the second entry for
    // d1, so the count of 1 needs that later status to be seen although d1 was first listed as
    // delivered.
    void aDeliveryListedTwiceCountsOnce() {
        const Obj c = component("DELIVERY", 1, 2, "800.00", "1600.00",
                                Obj{{"orders", Arr{Obj{{"deliveryId", "d1"}, {"status", "DELIVERED"}},
                                                   Obj{{"deliveryId", "d2"}, {"status", "DELIVERED"}},
                                                   Obj{{"deliveryId", "d1"}, {"status", "NOT_DELIVERED"}}}}});
        QCOMPARE(PayrollScreen::_orders(PayrollComponent::fromJson(c)).size(), 2);
        QCOMPARE(PayrollScreen::_notDelivered(PayrollComponent::fromJson(c)), 1);
    }

    void breakdownRowsKeysAndTotals() {
        // The payable agrees with the parts: 80000 + 32000 + 2000 + 5000 - 1500 = 117500. Accrued
        // and withheld are absent, which the check of the accrued label relies on.
        const Obj answer{{"components", Arr{component("BASE_SHIFT", 1, 10, "8000.00", "80000.00"),
                                            component("DELIVERY", 2, 40, "800.00", "32000.00"),
                                            component("DELIVERY", 7, 4, "500.00", "2000.00"),
                                            component("BONUS", 3, 1, QJsonValue(), "5000.00",
                                                      Obj{{"evaluation", Obj{{"met", false}}}})}},
                         {"adjustments", Arr{Obj{{"kind", "DEDUCTION"}, {"typeName", QJsonValue()}, {"amount", "1500.00"},
                                                 {"reason", "Форма"}, {"createdByName", "Айгерим"}}}},
                         {"payable", "117500.00"}};
        PayrollPage p({u"payroll.view"_s}, [&](FakeServer& s) {
            onePeriodWith(s, answer);
        });
        QVERIFY(p.shows(u"p1"_s));
        QTRY_VERIFY(p.find(u"payrollPanel"_s) && p.find(u"component-BASE_SHIFT"_s));
        QWidget* panel = p.find(u"payrollPanel"_s);
        QCOMPARE(panel->width(), PayrollScreen::kPanelWidth);
        // The first component of a kind has the bare kind as its key and a later one adds its seq,
        // so the second delivery is found under 7 and nothing is found under 2.
        QVERIFY(panel->findChild<QWidget*>(u"component-DELIVERY"_s));
        QVERIFY(panel->findChild<QWidget*>(u"component-DELIVERY-7"_s));
        QVERIFY(!panel->findChild<QWidget*>(u"component-DELIVERY-2"_s));
        auto* chip = panel->findChild<TabroChip*>(u"bonusMet"_s);
        QVERIFY(chip);
        QCOMPARE(chip->text(), u"Не выполнено"_s);
        QCOMPARE(chip->tone(), TabroStatus::neutral);
        const QStringList texts = labelsOf(panel);
        // With a null typeName the adjustment is titled by the general word for its kind.
        QVERIFY(texts.contains(u"Удержание"_s));
        QVERIFY(texts.contains(u"\u22121\u00a0500\u00a0₸"_s));
        QVERIFY(texts.contains(u"Форма · Айгерим"_s));
        // The line's own figures stand in for those the answer lacks.
        QCOMPARE(panel->findChild<QLabel*>(u"payrollAccrued"_s)->text(), u"Начислено 85\u00a0000\u00a0₸ · удержано 0\u00a0₸"_s);
        QCOMPARE(panel->findChild<QLabel*>(u"payrollPayable"_s)->text(), u"117\u00a0500\u00a0₸"_s);
        // Every component opens its sources; adjusting needs "payroll.adjust".
        QVERIFY(panel->findChild<QWidget*>(u"component-BASE_SHIFT-sources"_s));
        QVERIFY(panel->findChild<QWidget*>(u"component-DELIVERY-7-sources"_s));
        QVERIFY(!p.find(u"adjust-l1"_s));
    }

    void aFailedFetchShowsQuietlyAndAReselectAsksAgain() {
        PayrollPage p({u"payroll.view"_s}, [](FakeServer& s) {
            onePeriodWith(s, lineDetail());
            // The queued error answers the first request for this line; the next request gets the
            // standing answer set for the lines.
            s.queue("GET", kPeriods + u"/p1/lines/l1"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        });
        QVERIFY(p.shows(u"p1"_s));
        QTRY_VERIFY(p.find(u"breakdownFailed"_s));
        QCOMPARE(p.find<QLabel>(u"breakdownFailed"_s)->text(), u"Не удалось загрузить разбор"_s);
        // The failure is told inside the breakdown, and the page's own message stays empty.
        QCOMPARE(p.x.message(), QString());
        auto* table = p.find<TabroTable>(u"payrollTable"_s);
        // The line is already the chosen one, so this tap shows that choosing it again after a
        // failure sends a second request.
        table->row(rowOf(table, u"line-l1"_s)).onTap();
        QTRY_VERIFY(p.find(u"component-BASE_SHIFT"_s));
        QCOMPARE(p.x.server().count("GET", kPeriods + u"/p1/lines/l1"_s), 2);
        // The failure text may be removed or just hidden; both pass.
        QVERIFY(!p.find(u"breakdownFailed"_s) || !p.visible(u"breakdownFailed"_s));
    }

private:
    // Serves one calculated period with the single line l1. The pattern for lines gives the same
    // answer whatever line is asked, and a caller may queue another answer for one path
    // afterwards.
    static void onePeriodWith(FakeServer& s, const Obj& answer) {
        const Obj p1 = period(u"p1"_s, u"CALCULATED"_s);
        s.on("GET", kPeriods, FakeResponse::json(items(Arr{p1})));
        s.on("GET", kPeriods + u"/p1"_s, FakeResponse::json(detail(p1, Arr{line(u"l1"_s, u"Аружан Бекова"_s)})));
        s.on("GET", kPeriods + u"/*/lines/*"_s, FakeResponse::json(answer));
    }
};

TABRO_TEST(PayrollLineTest)
#include "payroll_line_test.moc"
