// The refund plan over orders as the server sends them: every scope's parts and problems in one
// table, and the value semantics of a part.
#include "format/display_forms.h"
#include "i18n/delivery/delivery_texts.h"
#include "state/orders/refund_plan.h"
#include "test_main.h"
#include "ui/orders/refund_dialog.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The defaults describe a succeeded payment with nothing refunded, so a row names only what it
// varies. Money goes in as decimal strings, as the server sends it, while the plan counts in tiyn:
// "1200.00" with "200" refunded leaves 100000.
QJsonObject payment(const QString& id, const QString& amount, const QString& refunded = u"0.00"_s,
                    const QString& status = u"SUCCEEDED"_s) {
    return {{"id", id}, {"status", status}, {"amount", amount}, {"refunded", refunded}};
}

QJsonObject item(const QString& id, const QString& name, const QString& refundable) {
    return {{"id", id}, {"name", name}, {"refundable", refundable}};
}

QJsonObject order(const QJsonArray& payments, const QJsonArray& items = {}) {
    return {{"id", "o1"}, {"number", 41}, {"payments", payments}, {"items", items}};
}

// A (rest 1 000 ₸ after 200 ₸ refunded) and B (rest 500 ₸); X, Y and Z to choose from.
QJsonObject twoPayments() {
    // The amounts are picked against each other: X (1200) is more than A's rest of 1000 and must
    // be split, while Z (1600) is more than both rests together (1500). D and E write a zero rest
    // in two forms, and both must count as nothing left.
    return order({payment(u"A"_s, u"1200.00"_s, u"200"_s), payment(u"B"_s, u"500.00"_s)},
                 {item(u"X"_s, u"Плов"_s, u"1200.00"_s), item(u"Y"_s, u"Чай"_s, u"200.00"_s),
                  item(u"Z"_s, u"Лагман большой"_s, u"1600.00"_s), item(u"D"_s, u"Хлеб"_s, u"0.00"_s),
                  item(u"E"_s, u"Соус"_s, u"0"_s)});
}

// "A:100000" or "B:20000:X", in plan order.
QStringList shown(const QList<RefundPart>& parts) {
    // Amounts are in tiyn, so "B:20000:X" is 200 ₸ from B for item X. The third field appears only
    // when the part has an item id, which keeps a money-only part distinct from an item part in
    // the expected lists.
    QStringList out;
    for (const RefundPart& p : parts)
        out << p.paymentId() + u':' + QString::number(p.amount()) + (p.orderItemId() ? u':' + *p.orderItemId() : QString());
    return out;
}

} // namespace

// These tests need no server or controller: orders are built as JSON, read by Order::fromJson and
// planned by a direct call.
class RefundPlanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plan_data() {
        // A row expects either parts or a problem. An empty problem means the plan must succeed;
        // when a problem is given, the parts column is not compared.
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<int>("scope");
        // -1: no amount typed.
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QStringList>("chosen");
        // Empty: no preference.
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("problem");
        // The scope travels through the table as an int and plan() casts it back, so a row must
        // hold one of these three values.
        const int whole = int(RefundScope::whole), part = int(RefundScope::part), items = int(RefundScope::items);
        const QString nothing = u"Возвращать нечего: всё уже возвращено"_s;

        // A is fully refunded, and P and F hold 900 each but did not succeed, so no payment has a
        // rest. X still shows 500 refundable, so the refusal has to come from the payments and not
        // from the items.
        const QJsonObject done = order({payment(u"A"_s, u"500.00"_s, u"500.00"_s),
                                        payment(u"P"_s, u"900.00"_s, u"0.00"_s, u"PENDING"_s),
                                        payment(u"F"_s, u"900.00"_s, u"0.00"_s, u"FAILED"_s)},
                                       {item(u"X"_s, u"Плов"_s, u"500.00"_s)});
        // The missing amount and the empty choice have problems of their own further down; with
        // nothing left to refund, this one must win over both.
        for (const int scope : {whole, part, items})
            QTest::addRow("nothing left, scope %d, nothing typed or chosen", scope)
                << done << scope << qint64(-1) << QStringList() << QString() << QStringList() << nothing;
        QTest::newRow("nothing left even with an amount and an item")
            << done << part << qint64(10000) << QStringList{u"X"_s} << u"P"_s << QStringList() << nothing;

        const QJsonObject ab = twoPayments();
        QTest::newRow("whole, no preference") << ab << whole << qint64(-1) << QStringList() << QString()
                                              << QStringList{u"A:100000"_s, u"B:50000"_s} << QString();
        // A preference reorders a whole refund but does not narrow it: B comes first, A still
        // follows, and the total stays 150000.
        QTest::newRow("whole, B preferred") << ab << whole << qint64(-1) << QStringList() << u"B"_s
                                            << QStringList{u"B:50000"_s, u"A:100000"_s} << QString();
        QTest::newRow("a preferred id that matches nothing changes nothing")
            << ab << whole << qint64(-1) << QStringList() << u"Q"_s << QStringList{u"A:100000"_s, u"B:50000"_s}
            << QString();

        const QJsonObject onlyA = order({payment(u"A"_s, u"500.00"_s)});
        // 50050 also exceeds the rest of 50000, so this row fixes the order of the checks too:
        // whole tenge is demanded before the limit is compared.
        QTest::newRow("part, 500.50 is not whole tenge")
            << onlyA << part << qint64(50050) << QStringList() << QString() << QStringList()
            << u"Возврат только целыми тенге, без тиынов"_s;
        QTest::newRow("part, over the rest") << onlyA << part << qint64(60000) << QStringList() << QString()
                                             << QStringList() << u"С этой оплаты можно вернуть не больше 500\u00A0₸"_s;
        // The limit is inclusive: 50000 out of 50000 is planned, not refused.
        QTest::newRow("part, the whole rest") << onlyA << part << qint64(50000) << QStringList() << QString()
                                              << QStringList{u"A:50000"_s} << QString();
        QTest::newRow("part, absent amount") << onlyA << part << qint64(-1) << QStringList() << QString()
                                             << QStringList() << u"Укажите сумму возврата"_s;
        // Zero reaches planRefund as a typed amount, unlike the -1 above, which plan() turns into
        // no value; both must give the same problem.
        QTest::newRow("part, 0") << onlyA << part << qint64(0) << QStringList() << QString() << QStringList()
                                 << u"Укажите сумму возврата"_s;
        // A has 1000 left and could cover the 600, but a partial refund stays within one payment
        // and does not spill over, so B's 500 is the limit.
        QTest::newRow("part comes from the preferred payment only")
            << ab << part << qint64(60000) << QStringList() << u"B"_s << QStringList()
            << u"С этой оплаты можно вернуть не больше 500\u00A0₸"_s;
        QTest::newRow("part from B") << ab << part << qint64(20000) << QStringList() << u"B"_s
                                     << QStringList{u"B:20000"_s} << QString();

        // X needs 120000: it takes all 100000 of A, then 20000 of B. Y's 20000 then comes out of
        // the 30000 still left on B. Y is named first in the choice, yet X is served first because
        // the order lists it first.
        QTest::newRow("items share the rests in item order, whatever the choice's order")
            << ab << items << qint64(-1) << QStringList{u"Y"_s, u"X"_s} << QString()
            << QStringList{u"A:100000:X"_s, u"B:20000:X"_s, u"B:20000:Y"_s} << QString();
        // Z needs 160000 against 150000 in all. The plan is refused as a whole, with no parts for
        // the amount that could have been covered.
        QTest::newRow("one item beyond both payments")
            << ab << items << qint64(-1) << QStringList{u"Z"_s} << QString() << QStringList()
            << u"По позиции «Лагман большой» оплат не хватает"_s;
        // Something was chosen here, so the problem differs from that of an empty choice, even
        // though no chosen item has anything to refund.
        QTest::newRow("all chosen items done, unknown ids ignored")
            << ab << items << qint64(-1) << QStringList{u"D"_s, u"E"_s, u"nope"_s} << QString() << QStringList()
            << u"По отмеченным позициям всё уже возвращено"_s;
        QTest::newRow("empty choice") << ab << items << qint64(-1) << QStringList() << QString() << QStringList()
                                      << u"Отметьте позиции"_s;
        // The item's rest is 5 tiyn, which the whole-tenge rule of a partial refund would reject;
        // item amounts are taken exactly as they stand.
        QTest::newRow("items do not demand whole tenge")
            << order({payment(u"A"_s, u"100.05"_s)}, {item(u"X"_s, u"Плов"_s, u"0.05"_s)}) << items << qint64(-1)
            << QStringList{u"X"_s} << QString() << QStringList{u"A:5:X"_s} << QString();

        // Preferring P does not bring it in: the status is decisive, and only A's 10000 is
        // planned.
        QTest::newRow("a payment not succeeded is never a candidate")
            << order({payment(u"P"_s, u"900.00"_s, u"0.00"_s, u"PENDING"_s), payment(u"A"_s, u"100.00"_s)}) << whole
            << qint64(-1) << QStringList() << u"P"_s << QStringList{u"A:10000"_s} << QString();
    }
    void plan() {
        // This local hides the order() helper for the rest of the function.
        QFETCH(QJsonObject, order);
        QFETCH(int, scope);
        QFETCH(qint64, amount);
        QFETCH(QStringList, chosen);
        QFETCH(QString, preferred);
        QFETCH(QStringList, parts);
        QFETCH(QString, problem);
        // Only a negative amount means "not typed"; 0 has to pass through as a value for the zero
        // row to test anything.
        const std::optional<qint64> typed = amount < 0 ? std::nullopt : std::optional<qint64>(amount);
        const std::optional<QString> prefer = preferred.isEmpty() ? std::nullopt : std::optional<QString>(preferred);
        const QSet<QString> set(chosen.begin(), chosen.end());
        // Only a plan refusal is caught. Another exception, such as a DecimalFormatError from a
        // mistyped amount in a row, leaves the function and fails the test instead of being
        // compared as a problem.
        try {
            const QList<RefundPart> planned =
                planRefund(Order::fromJson(order), typed, set, prefer, RefundScope(scope));
            // Reached only when planning succeeded, so a row that expects a problem fails here and
            // prints the plan it got.
            QVERIFY2(problem.isEmpty(), qPrintable(u"planned "_s + shown(planned).join(u' ')));
            QCOMPARE(shown(planned), parts);
        } catch (const RefundPlanException& refused) {
            // Comparing the finished text covers both the refusal and its wording, including the
            // no-break space before ₸ in the limit.
            QCOMPARE(refundPlanProblem(refused, DeliveryTexts()), problem);
        }
    }

    void problemsCarryTheirFields() {
        try {
            planRefund(Order::fromJson(order({payment(u"A"_s, u"500.00"_s)})), 60000, {}, std::nullopt,
                       RefundScope::part);
            QFAIL("planned over the rest");
        } catch (const RefundPlanException& refused) {
            QCOMPARE(refused.code, u"OVER_PAYMENT"_s);
            // The limit is carried as formatted text, not as a number: 50000 tiyn arrives as 500 ₸
            // with a no-break space.
            QCOMPARE(refused.maximum, std::optional<QString>(u"500\u00A0₸"_s));
            QCOMPARE(refused.item, std::nullopt);
        }
        try {
            planRefund(Order::fromJson(twoPayments()), std::nullopt, {u"Z"_s}, std::nullopt,
                       RefundScope::items);
            QFAIL("planned beyond the payments");
        } catch (const RefundPlanException& refused) {
            QCOMPARE(refused.code, u"ITEM_SHORT"_s);
            // The exception carries the item's name, not its id Z, so a message can show it
            // directly.
            QCOMPARE(refused.item, std::optional<QString>(u"Лагман большой"_s));
        }
    }

    void malformedMoneyIsNoPlanProblem() {
        // A decimal comma is not accepted. The error must surface as a DecimalFormatError, so that
        // broken data is not shown to the user as a refusal of the plan. Reading and planning are
        // wrapped together, so the check holds whichever of them parses the string.
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError,
                                 planRefund(Order::fromJson(order({payment(u"A"_s, u"12,5"_s)})),
                                            std::nullopt, {}, std::nullopt, RefundScope::whole));
        // The payment is well formed here, so the error can come only from the item's refundable
        // string.
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError,
                                 planRefund(Order::fromJson(order({payment(u"A"_s, u"100.00"_s)},
                                                                  {item(u"X"_s, u"Плов"_s, u"x"_s)})),
                                            std::nullopt, {u"X"_s}, std::nullopt, RefundScope::items));
    }

    void refundableAndText() {
        // 120000 less 20050 is 99950: the tiyn of a partly refunded payment are kept.
        QCOMPARE(paymentRefundable(OrderPayment::fromJson(payment(u"A"_s, u"1200.00"_s, u"200.50"_s))),
                 qint64(99950));
        // A payment without the refunded field counts as having nothing refunded.
        QCOMPARE(paymentRefundable(OrderPayment::fromJson({{"status", "SUCCEEDED"}, {"amount", "10.00"}})),
                 qint64(1000));
        // The amounts alone would leave 1200, but the status is not SUCCEEDED, so the rest is 0.
        QCOMPARE(paymentRefundable(
                     OrderPayment::fromJson(payment(u"A"_s, u"1200.00"_s, u"0.00"_s, u"REFUNDED"_s))),
                 qint64(0));
        QCOMPARE(tiynTenge(150000), u"1\u00A0500\u00A0₸"_s);
        // The fraction appears only when there are tiyn, and is padded to two digits: 5 becomes
        // ",05".
        QCOMPARE(tiynTenge(150005), u"1\u00A0500,05\u00A0₸"_s);
    }

    void partsAreValues() {
        const QList<RefundPart> first = planRefund(Order::fromJson(twoPayments()), std::nullopt,
                                                   {u"X"_s, u"Y"_s}, std::nullopt, RefundScope::items);
        // The order is built and parsed afresh, so the two plans can be equal only by value.
        const QList<RefundPart> again = planRefund(Order::fromJson(twoPayments()), std::nullopt,
                                                   {u"X"_s, u"Y"_s}, std::nullopt, RefundScope::items);
        QCOMPARE(first, again);
        // Equal parts must hash equally, or a QHash keyed by part would miss them.
        for (qsizetype i = 0; i < first.size(); ++i)
            QCOMPARE(qHash(first.at(i)), qHash(again.at(i)));
        const RefundPart forX(u"B"_s, 20000, u"X"_s);
        const RefundPart forY(u"B"_s, 20000, u"Y"_s);
        const RefundPart money(u"B"_s, 20000);
        // Index 1 is the B:20000:X part, the piece of X that A could not cover.
        QVERIFY(forX == first.at(1));
        QVERIFY(!(forX == forY));
        QVERIFY(!(forX == money));
        // An empty item id is not the same as no item id, so the two parts differ.
        QVERIFY(!(RefundPart(u"B"_s, 20000, u""_s) == money));
        QHash<RefundPart, QString> ids{{forX, u"id-x"_s}};
        // The key was built by hand and the lookup uses a planned part: an id stored under a part
        // is found again after planning anew.
        QCOMPARE(ids.value(first.at(1)), u"id-x"_s);
        QVERIFY(!ids.contains(forY));
    }
};

TABRO_TEST(RefundPlanTest)
#include "refund_plan_test.moc"
