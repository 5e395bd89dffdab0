// The till requests and the branch's PIN state read from the server's objects: every member of a
// full request, and how missing members, members of another type and numbers out of range read.
#include "state/finance/till_approval_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Each slot passes an object written in place to fromJson and compares the members of the result;
// no server or window is involved. The rule behind the three slots is that odd input never fails
// the read: it gives an empty value, no value or a limit of the range.
class TillApprovalRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFullRequestReadsEveryMember() {
        // Amounts come as text in some members and as numbers in others on purpose, since both
        // forms must be readable. Two of the lists hold an entry of the wrong type.
        const TillApprovalRequest r = TillApprovalRequest::fromJson(
            Obj{{"id", "ar-1"},
                {"kind", "REFUND"},
                {"status", "APPROVED"},
                {"restaurantName", "Абая 52"},
                {"orderNumber", 3130},
                {"orderTotal", "14600.00"},
                {"cancelReason", "Гость ушёл"},
                {"reason", "Не тот соус"},
                {"requestedByName", "Тимур"},
                {"createdAt", "2026-03-01T07:00:00Z"},
                {"decidedByName", "Аружан"},
                {"decisionComment", "Ок"},
                {"payload", Obj{{"confirm", QJsonValue::Null},
                                {"percent", 10.5},
                                {"employeeId", "e1"},
                                {"restaurantId", "r1"}}},
                {"refund", Obj{{"total", 4200},
                               {"channel", "SAME_METHOD"},
                               {"payments", Arr{Obj{{"amount", "2000.00"}, {"method", "CASH"}}, "card"}},
                               {"items", Arr{"Плов", 2, "Чай"}}}},
                {"cashOperation", Obj{{"direction", "OUT"}, {"amount", "500"}, {"typeName", "Инкассация"}}}});
        QCOMPARE(r.id, u"ar-1"_s);
        // A number becomes text without decimals, 3130 giving "3130"; a text amount keeps its
        // form, zeros included.
        QCOMPARE(r.orderNumber, std::optional(u"3130"_s));
        QCOMPARE(r.orderTotal, std::optional(u"14600.00"_s));
        // The Z at the end makes it a UTC time, so the result does not depend on the machine's
        // time zone.
        QCOMPARE(r.createdAt, std::optional(QDateTime(QDate(2026, 3, 1), QTime(7, 0), Qt::UTC)));
        QCOMPARE(r.decisionComment, u"Ок"_s);
        // A confirm member sent at all, even as null, makes the request a confirmation.
        QVERIFY(r.payload.confirm);
        QCOMPARE(r.payload.percent, std::optional(u"10.5"_s));
        // Not in the payload, so there is no value, which differs from an amount of zero.
        QVERIFY(!r.payload.amount);
        QCOMPARE(r.payload.restaurantId, u"r1"_s);
        QCOMPARE(r.refund.total, std::optional(u"4200"_s));
        // Two entries were sent, but "card" is not an object and is skipped, so one is left.
        QCOMPARE(r.refund.payments.size(), 1);
        QCOMPARE(r.refund.payments.first().method, u"CASH"_s);
        // The number 2 between the names is skipped and the order of the others is kept.
        QCOMPARE(r.refund.items, (QStringList{u"Плов"_s, u"Чай"_s}));
        // Optional parts: only the one that was sent has a value.
        QVERIFY(r.cashOperation && !r.noRevenue);
        QCOMPARE(r.cashOperation->typeName, u"Инкассация"_s);
    }

    void membersMissingOrOfAnotherType() {
        const TillApprovalRequest r = TillApprovalRequest::fromJson(Obj{{"id", 7},
                                                                        {"kind", 3},
                                                                        {"orderNumber", QJsonValue::Null},
                                                                        {"createdAt", "вчера"},
                                                                        {"payload", "none"},
                                                                        {"refund", "none"},
                                                                        {"cashOperation", "IN"},
                                                                        {"noRevenue", Obj{}}});
        // The calls need a text id: a number reads as none.
        QVERIFY(r.id.isEmpty() && r.kind.isEmpty());
        // Three ways to have no value: null, a missing member, and a text that is not a date.
        QVERIFY(!r.orderNumber && !r.orderTotal && !r.createdAt);
        // A text where an object is expected reads like an empty object, so its members are empty
        // and nothing fails.
        QVERIFY(!r.payload.confirm && !r.payload.percent);
        QVERIFY(!r.refund.total && r.refund.payments.isEmpty() && r.refund.items.isEmpty());
        // Here the type of the member decides. A text gives no cash operation, while the empty
        // object below does give a noRevenue part, with nothing in it.
        QVERIFY(!r.cashOperation);
        QVERIFY(r.noRevenue && !r.noRevenue->amount && r.noRevenue->typeName.isEmpty());
    }

    void pins() {
        const ApprovalPins p =
            ApprovalPins::fromJson(Obj{{"withoutPin", Arr{Obj{{"name", "Тимур"}}, "Дана", Obj{{"name", 5}}}},
                                       {"branchPauseSeconds", 1e30},
                                       {"pausedCashiers", Arr{Obj{{"name", "Ерлан"}, {"seconds", 90.9}},
                                                              Obj{{"name", "Асет"}, {"seconds", "60"}}}}});
        // An entry that is no object is left out; a name of another type reads as "".
        QCOMPARE(p.withoutPin, (QStringList{u"Тимур"_s, QString()}));
        // 1e30 is far above what qint64 can hold, and converting such a double directly is
        // undefined in C++, so the value has to stop at the maximum.
        QCOMPARE(p.branchPauseSeconds, std::numeric_limits<qint64>::max());
        QCOMPARE(p.pausedCashiers.size(), 2);
        // The fraction is cut off, not rounded: 90.9 gives 90.
        QCOMPARE(p.pausedCashiers.at(0).seconds, 90);
        // "60" is text and not a number, so it reads as 0, but the cashier stays in the list.
        QCOMPARE(p.pausedCashiers.at(1).seconds, 0);
        // An empty reply means that no one lacks a PIN and nothing is paused.
        const ApprovalPins none = ApprovalPins::fromJson(Obj{});
        QVERIFY(none.withoutPin.isEmpty() && none.branchPauseSeconds == 0 && none.pausedCashiers.isEmpty());
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it.
TABRO_TEST(TillApprovalRecordsTest)
#include "till_approval_records_test.moc"
