// A till shift, its operations and the accounts offered to its payment types read from the
// server's objects: a full object, members missing or of another type (read as none), counts out
// of range, unknown codes kept as they came, times with and without a zone.
#include "state/finance/till_shift_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<qint64>;

// Parses an ISO text, with or without milliseconds, and turns it to UTC, so expected times can be
// written as the server writes them. An unreadable text would give an invalid QDateTime and not an
// empty optional, so callers wrap the result in std::optional only for times meant to be there.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// The base object for two tests: one reads it as it stands, the other replaces one member per row
// and checks that the rest still reads the same. Changing the status or the count of types here
// therefore also breaks the checks at the end of oddShiftMembers.
Obj fullShift() {
    // The refund ids mix a text with the number 7 on purpose: the reader has to turn both into
    // texts, giving "r1" and "7".
    const Obj type{{"paymentTypeId", "pt-card"},
                   {"displayName", "Карта"},
                   {"name", "CARD"},
                   {"kind", "CARD"},
                   {"net", "10000.00"},
                   {"payments", 12},
                   {"refunds", "-500.00"},
                   {"atDoor", "300.00"},
                   {"refundIds", Arr{"r1", 7}},
                   {"accounts", Arr{Obj{{"accountId", "fa-acq"},
                                        {"accountName", "Эквайринг"},
                                        {"accountType", "ACQUIRING_CLEARING"}}}}};
    // Amounts are written as texts, as in "200.00", while counts, order numbers and correction
    // numbers are JSON numbers. The test expects counts back as integers and the numbers of orders
    // and corrections as texts.
    const Obj report{
        {"kind", "Z"},
        {"salesNet", "12000.00"},
        {"byType", Arr{type}},
        {"kaspiTransfers", Obj{{"amount", "200.00"}}},
        {"noRevenue", Obj{{"orders", 2}, {"cost", "800.00"}}},
        {"byCategory",
         Arr{Obj{{"categoryId", "c1"}, {"name", "Супы"}, {"quantity", "3.5"}, {"amount", "900.00"}}}},
        {"cashLines", Arr{Obj{{"code", "OPENING"}, {"name", "Остаток"}, {"amount", "1000.00"}}}},
        {"cashExpected", "2000.00"},
        {"paymentCorrections", Arr{Obj{{"number", 4},
                                       {"orderNo", 1001},
                                       {"cash", "-150.00"},
                                       {"before", Arr{Obj{{"name", "Наличные"}, {"amount", "150.00"}}}},
                                       {"after", Arr{Obj{{"name", "Карта"}, {"amount", "150.00"}}}},
                                       {"reason", "Ошибся"}}}},
        {"cashOperations", Arr{Obj{{"typeId", "ct1"},
                                   {"name", "Инкассация"},
                                   {"operations", 2},
                                   {"direction", "OUT"},
                                   {"amount", "5000.00"}}}}};
    // The times come in three forms: plain UTC, an offset of +05:00 and a fraction of a second.
    // toCounted is a number among text amounts, so one object covers both ways an amount may be
    // written.
    return Obj{
        {"id", "ts-1"},
        {"number", 17},
        {"status", "NEEDS_REVIEW"},
        {"restaurantId", "r-abay"},
        {"businessDate", "2026-12-19"},
        {"openedAt", "2026-12-19T03:00:00Z"},
        {"closedAt", "2026-12-19T20:00:00+05:00"},
        {"cashierName", "Ким Дмитрий"},
        {"report", report},
        {"acceptedByName", "Ахметова Алия"},
        {"acceptedAt", "2026-12-19T17:00:00.500Z"},
        {"acceptComment", "Сверили"},
        {"blind", true},
        {"undistributed", "1500.00"},
        {"cashRequired", true},
        {"cashAcceptedAt", "2026-12-19T16:00:00Z"},
        {"cashAcceptedByName", "Ким Д."},
        {"cashCounted", "1000.00"},
        {"cashDifference", "-200.00"},
        {"cashComment", "Пересчитали"},
        {"openingExpected", "1000.00"},
        {"openingCounted", "1000.00"},
        {"openingDifference", "0.00"},
        {"openingReason", "—"},
        {"closingExpected", "1200.00"},
        {"closingCounted", "1000.00"},
        {"closingDifference", "-200.00"},
        {"closingReason", "Не хватило"},
        {"closedByOther", true},
        {"threshold", "100.00"},
        {"mixupHints", Arr{Obj{{"surplus", "150.00"},
                               {"paymentTypeName", "Карта"},
                               {"amount", "150.00"},
                               {"orderNo", 1002},
                               {"at", "2026-12-19T10:00:00Z"},
                               {"byName", "Ким"}}}},
        {"deductionId", "d1"},
        {"deductionStatus", "CANCELLED"},
        {"deductionCancelReason", "Нашлись"},
        {"openedByHandover", Obj{{"id", "h1"},
                                 {"createdAt", "2026-12-19T03:00:00Z"},
                                 {"fromName", "Ли"},
                                 {"toName", "Ким"},
                                 {"fromCounted", "1000.00"},
                                 {"toCounted", 1000},
                                 {"difference", "0.00"},
                                 {"reason", "Смена"},
                                 {"fromComment", "Ок"}}},
        {"checks",
         Arr{Obj{{"paymentTypeId", "pt-card"},
                 {"amount", "10000.00"},
                 {"confirmedByName", "Ахметова Алия"},
                 {"confirmedAt", "2026-12-19T05:00:00Z"},
                 {"allocations",
                  Arr{Obj{{"transactionId", "tx1"}, {"accountName", "Банк"}, {"amount", "10000.00"}}}}}}}};
}
} // namespace

// QTest runs each private slot as a test. A slot with a partner of the same name ending in _data
// runs once for each row that partner adds, with fresh locals every time.
class TillShiftRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Goes from the shift's own members to its report and then to its checks. A failed QVERIFY or
    // QCOMPARE leaves the function at once, so the presence checks also guard the dereferences
    // that follow them.
    void fullShiftReadsEveryMember() {
        const TillShift s = TillShift::fromJson(fullShift());
        QCOMPARE(s.id, u"ts-1"_s);
        // The JSON number 17 is read as the text "17", which is why the field is compared with a
        // text and not with a count.
        QCOMPARE(s.number, Text(u"17"_s));
        QCOMPARE(s.status, u"NEEDS_REVIEW"_s);
        QCOMPARE(s.restaurantId, Text(u"r-abay"_s));
        QCOMPARE(s.businessDate, u"2026-12-19"_s);
        QCOMPARE(s.openedAt, std::optional(utc("2026-12-19T03:00:00Z")));
        // An offset names the same instant, kept in UTC so each screen turns it to its branch.
        QCOMPARE(s.closedAt, std::optional(utc("2026-12-19T15:00:00Z")));
        // QDateTime compares instants, so the check above would also pass for 20:00 at +05:00.
        // Only the time spec shows that the value was really turned to UTC.
        QCOMPARE(s.closedAt->timeSpec(), Qt::UTC);
        // The half second has to survive the read: a parser that stops at whole seconds would give
        // 17:00:00.000 and fail here.
        QCOMPARE(s.acceptedAt, std::optional(utc("2026-12-19T17:00:00.500Z")));
        QCOMPARE(s.cashierName, Text(u"Ким Дмитрий"_s));
        QCOMPARE(s.acceptComment, Text(u"Сверили"_s));
        // The object has no cashAccepted member. The flag follows from cashAcceptedAt being
        // present, as the odd rows below show with an unreadable time and with null.
        QVERIFY(s.blind && s.cashRequired && s.cashAccepted && s.closedByOther);
        QCOMPARE(s.cashAcceptedAt, std::optional(utc("2026-12-19T16:00:00Z")));
        QCOMPARE(s.cashCounted, Text(u"1000.00"_s));
        QCOMPARE(s.cashDifference, Text(u"-200.00"_s));
        QCOMPARE(s.closingDifference, Text(u"-200.00"_s));
        QCOMPARE(s.threshold, Text(u"100.00"_s));
        QCOMPARE(s.undistributed, Text(u"1500.00"_s));
        QCOMPARE(s.deductionId, Text(u"d1"_s));
        QCOMPARE(s.deductionStatus, u"CANCELLED"_s);
        QCOMPARE(s.mixupHints.size(), 1);
        QCOMPARE(s.mixupHints[0].orderNo, Text(u"1002"_s));
        QCOMPARE(s.mixupHints[0].at, std::optional(utc("2026-12-19T10:00:00Z")));
        // The object holds an opening handover and no closing one, so the second optional has to
        // stay empty instead of taking over the first.
        QVERIFY(s.openedByHandover && !s.closedByHandover);
        // toCounted came as the number 1000, so its text has no decimals, while the amounts sent
        // as texts keep their ".00".
        QCOMPARE(s.openedByHandover->toCounted, Text(u"1000"_s));
        // Not confirmed: the time it was made.
        QCOMPARE(s.openedByHandover->at(), std::optional(utc("2026-12-19T03:00:00Z")));

        // The report is optional and is dereferenced on the next line, so this check has to come
        // first.
        QVERIFY(s.report);
        const TillShiftReport& r = *s.report;
        QCOMPARE(r.kind, u"Z"_s);
        QCOMPARE(r.salesNet, Text(u"12000.00"_s));
        QCOMPARE(s.types().size(), 1);
        const TillTypeLine& type = s.types()[0];
        QCOMPARE(type.paymentTypeId, u"pt-card"_s);
        // Both displayName and name are set, to "Карта" and "CARD", so this shows that the display
        // name wins.
        QCOMPARE(type.title(), u"Карта"_s);
        QCOMPARE(type.payments, Count(12));
        QCOMPARE(type.refunds, Text(u"-500.00"_s));
        QCOMPARE(type.atDoor, Text(u"300.00"_s));
        // The extra parentheses keep the braced list one macro argument; without them the
        // preprocessor would split it at the comma. The lists of payment ways below need them for
        // the same reason.
        QCOMPARE(type.refundIds, (QStringList{u"r1"_s, u"7"_s}));
        QCOMPARE(type.accounts.size(), 1);
        QCOMPARE(type.accounts[0].accountId, Text(u"fa-acq"_s));
        QCOMPARE(type.accounts[0].accountType, u"ACQUIRING_CLEARING"_s);
        // The flags tell that the part was there as a map, apart from whether its amounts could be
        // read. reportParts covers a part that is present with an unreadable count.
        QVERIFY(r.hasKaspiTransfers && r.hasNoRevenue);
        QCOMPARE(r.kaspiTransfers, Text(u"200.00"_s));
        QCOMPARE(r.noRevenueOrders, Count(2));
        QCOMPARE(r.noRevenueCost, Text(u"800.00"_s));
        QCOMPARE(r.byCategory[0].quantity, Text(u"3.5"_s));
        QCOMPARE(r.cashLines[0].code, u"OPENING"_s);
        QCOMPARE(r.cashExpected, Text(u"2000.00"_s));
        const TillPaymentCorrection& c = r.paymentCorrections[0];
        QCOMPARE(c.number, Text(u"4"_s));
        QCOMPARE(c.orderNo, Text(u"1001"_s));
        QCOMPARE(c.cash, Text(u"-150.00"_s));
        QCOMPARE(c.before, (QList<TillPaymentWay>{{u"Наличные"_s, u"150.00"_s}}));
        QCOMPARE(c.after, (QList<TillPaymentWay>{{u"Карта"_s, u"150.00"_s}}));
        QCOMPARE(r.cashOperations[0].operations, Count(2));
        QCOMPARE(r.cashOperations[0].direction, u"OUT"_s);

        // checkOf looks a check up by payment type id and gives an empty optional when there is
        // none, as for "pt-cash" below. A type without a check is thus an ordinary result.
        const std::optional<TillTypeCheck> check = s.checkOf(u"pt-card"_s);
        QVERIFY(check);
        QCOMPARE(check->amount, Text(u"10000.00"_s));
        QCOMPARE(check->confirmedAt, std::optional(utc("2026-12-19T05:00:00Z")));
        QCOMPARE(check->allocations[0].transactionId, Text(u"tx1"_s));
        QVERIFY(!s.checkOf(u"pt-cash"_s));
    }

    // One member changed at a time; the rest reads as in the full object.
    void oddShiftMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read"); // the member as read, "none" for none
        // Stands for a member that is not in the object at all. QJsonValue() is JSON null, a
        // different input, so closedAt has a row for each.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("unknown status kept") << u"status"_s << QJsonValue("ON_HOLD") << u"ON_HOLD"_s;
        // The status is a plain text with no "none" state, so a value of another type reads as
        // empty. Optional members in the same position read as "none".
        QTest::newRow("status a number") << u"status"_s << QJsonValue(3) << QString();
        QTest::newRow("number a text") << u"number"_s << QJsonValue("17a") << u"17a"_s;
        QTest::newRow("number an object") << u"number"_s << QJsonValue(Obj{}) << u"none"_s;
        // The branch id takes texts only: 5 reads as none, although the shift's number and
        // business date accept a JSON number.
        QTest::newRow("branch a number names none") << u"restaurantId"_s << QJsonValue(5) << u"none"_s;
        // The number has to come out with all its digits, "20261219", and not in exponent form
        // such as 2.02612e+07.
        QTest::newRow("business date a number") << u"businessDate"_s << QJsonValue(20261219) << u"20261219"_s;
        QTest::newRow("closed missing: still open") << u"closedAt"_s << missing << u"none"_s;
        QTest::newRow("closed null") << u"closedAt"_s << QJsonValue() << u"none"_s;
        // A number is not taken as seconds or milliseconds since the epoch; a time has to be a
        // text.
        QTest::newRow("closed a number") << u"closedAt"_s << QJsonValue(5) << u"none"_s;
        QTest::newRow("closed no time") << u"closedAt"_s << QJsonValue("вчера") << u"none"_s;
        // With neither Z nor an offset there is nothing to convert from, so the clock time stays
        // 20:00 and the value is marked as local. Treating it as UTC would drop the " local" that
        // is expected here.
        QTest::newRow("closed without a zone stays local")
            << u"closedAt"_s << QJsonValue("2026-12-19T20:00:00") << u"2026-12-19T20:00:00 local"_s;
        // Acceptance and its time are read separately: "soon" is no time, yet a member that is
        // there and not null still means the cash was accepted. Deriving the flag from the parsed
        // time would fail this row.
        QTest::newRow("cash accepted, its time unreadable")
            << u"cashAcceptedAt"_s << QJsonValue("soon") << u"accepted, no time"_s;
        QTest::newRow("cash accepted null") << u"cashAcceptedAt"_s << QJsonValue() << u"not accepted"_s;
        // Flags need a real JSON true. The text "true" here and the number 1 in the next row both
        // read as false.
        QTest::newRow("cash required as text") << u"cashRequired"_s << QJsonValue("true") << u"false"_s;
        QTest::newRow("blind as a number") << u"blind"_s << QJsonValue(1) << u"false"_s;
        // A number becomes its shortest text, "1200.5", with no second decimal added.
        QTest::newRow("counted a number") << u"closingCounted"_s << QJsonValue(1200.5) << u"1200.5"_s;
        // There are 24 digits before the point. A 64-bit integer holds at most 19 and a double
        // keeps about 17 significant ones, so the row passes only if the text is never turned into
        // a number.
        QTest::newRow("counted beyond 64 bits kept exact")
            << u"closingCounted"_s << QJsonValue("123456789012345678901234.50")
            << u"123456789012345678901234.50"_s;
        QTest::newRow("counted a truth value") << u"closingCounted"_s << QJsonValue(true) << u"none"_s;
        QTest::newRow("report null") << u"report"_s << QJsonValue() << u"none"_s;
        // An empty list is no map, so it gives no report at all, not an empty one.
        QTest::newRow("report a list") << u"report"_s << QJsonValue(Arr{}) << u"none"_s;
        QTest::newRow("checks not a list") << u"checks"_s << QJsonValue("x") << u"0"_s;
        // The number 3 is dropped, while the map stays even though its id is the number 9, so one
        // of the two entries is left.
        QTest::newRow("checks with other entries")
            << u"checks"_s << QJsonValue(Arr{3, Obj{{"paymentTypeId", 9}}}) << u"1"_s;
        QTest::newRow("handover not a map") << u"openedByHandover"_s << QJsonValue("h1") << u"none"_s;
    }
    // Puts one odd value into a copy of the full object, reads it, and compares that member as
    // text. It then checks two other parts, to show that one bad member does not spoil the rest of
    // the shift.
    void oddShiftMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullShift();
        // An undefined value takes the member out, so the reader meets a shift without it. Null
        // goes through insert and stays in the object as null.
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const TillShift s = TillShift::fromJson(json);
        const auto text = [](const Text& v) { return v ? *v : u"none"_s; };
        // Writes a time so that rows can compare it as text. The ISO form of a local time carries
        // no zone, so " local" is added to tell it from a UTC time, which ends in Z.
        const auto time = [](const std::optional<QDateTime>& at) -> QString {
            if (!at)
                return u"none"_s;
            return at->toString(Qt::ISODate) + (at->timeSpec() == Qt::LocalTime ? u" local"_s : QString());
        };
        // Holds each member that the rows change, as text. A row for a new member needs an entry
        // here too: value() gives an empty text for an unknown key, which would equal an expected
        // QString() without checking anything.
        const QHash<QString, QString> got{{u"status"_s, s.status},
                                          {u"number"_s, text(s.number)},
                                          {u"restaurantId"_s, text(s.restaurantId)},
                                          {u"businessDate"_s, s.businessDate},
                                          {u"closedAt"_s, time(s.closedAt)},
                                          {u"cashAcceptedAt"_s, !s.cashAccepted    ? u"not accepted"_s
                                                                : s.cashAcceptedAt ? time(s.cashAcceptedAt)
                                                                                   : u"accepted, no time"_s},
                                          {u"cashRequired"_s, s.cashRequired ? u"true"_s : u"false"_s},
                                          {u"blind"_s, s.blind ? u"true"_s : u"false"_s},
                                          {u"closingCounted"_s, text(s.closingCounted)},
                                          {u"report"_s, s.report ? u"map"_s : u"none"_s},
                                          {u"checks"_s, QString::number(s.checks.size())},
                                          {u"openedByHandover"_s, s.openedByHandover ? u"map"_s : u"none"_s}};
        QCOMPARE(got.value(member), read);
        // Rows that change the status are left out, since for them it is meant to differ from the
        // full object.
        if (member != u"status")
            QCOMPARE(s.status, u"NEEDS_REVIEW"_s);
        // The types come from the report, so rows that replace the report have none left to count.
        // In the other rows the single type of the full object has to remain.
        if (member != u"report")
            QCOMPARE(s.types().size(), 1);
    }

    void oddTypeLines_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Count>("payments");
        QTest::addColumn<Text>("net");
        QTest::addColumn<int>("accounts");
        // With no display name the title falls back to the name. The members that are not sent
        // show their empty forms: no count, no amount and no accounts.
        QTest::newRow("no display name: the name") << Obj{{"paymentTypeId", "p1"}, {"name", "Kaspi"}}
                                                   << u"p1"_s << u"Kaspi"_s << Count() << Text() << 0;
        // The id 7 becomes the text "7" and the net 99.5 the text "99.5". JSON does not tell 3.0
        // from 3, so a count without a fraction is accepted.
        QTest::newRow("whole-number id, number net")
            << Obj{{"paymentTypeId", 7}, {"net", 99.5}, {"payments", 3.0}} << u"7"_s << QString() << Count(3)
            << Text(u"99.5"_s) << 0;
        // A fraction gives no count, rather than being cut to 2 or rounded to 3.
        QTest::newRow("payments a fraction")
            << Obj{{"payments", 2.5}} << QString() << QString() << Count() << Text() << 0;
        // 1e30 is far above the largest qint64, about 9.2e18, so it has to be refused before any
        // conversion, which would be undefined for such a double.
        QTest::newRow("payments beyond 64 bits")
            << Obj{{"payments", 1e30}} << QString() << QString() << Count() << Text() << 0;
        // Counts are stricter than amounts: "3" is no count, while an amount may come as a text or
        // as a number.
        QTest::newRow("payments as text")
            << Obj{{"payments", "3"}} << QString() << QString() << Count() << Text() << 0;
        QTest::newRow("names of other types, accounts not a list")
            << Obj{{"paymentTypeId", true}, {"displayName", 5}, {"name", Arr{}}, {"accounts", "fa"}}
            << QString() << QString() << Count() << Text() << 0;
        // The text "fa" is dropped, and the map is kept although its accountId is a number, so one
        // account is left.
        QTest::newRow("accounts with other entries") << Obj{{"accounts", Arr{"fa", Obj{{"accountId", 4}}}}}
                                                     << QString() << QString() << Count() << Text() << 1;
    }
    // QTEST compares a value with the column of the given name and needs the same type on both
    // sides. The list size is cast for that, because the column was declared as int.
    void oddTypeLines() {
        QFETCH(QJsonObject, json);
        const TillTypeLine line = TillTypeLine::fromJson(json);
        QTEST(line.paymentTypeId, "id");
        QTEST(line.title(), "title");
        QTEST(line.payments, "payments");
        QTEST(line.net, "net");
        QTEST(int(line.accounts.size()), "accounts");
    }

    // Reads one report whose parts are each wrong in their own way, then a shift with no report. A
    // part can fail as a whole or only in some of its members, and the two cases give different
    // results.
    void reportParts() {
        // Parts that are no maps are absent; lists with other entries keep their maps.
        const TillShiftReport odd =
            TillShiftReport::fromJson(Obj{{"kaspiTransfers", "200.00"},
                                          {"noRevenue", Obj{{"orders", "2"}, {"cost", 5}}},
                                          {"byType", Obj{}},
                                          {"cashLines", Arr{1, Obj{{"code", 3}}}},
                                          {"kind", "X2"}});
        QVERIFY(!odd.hasKaspiTransfers);
        QCOMPARE(odd.kaspiTransfers, std::nullopt);
        // The part is a map, so it counts as present, though the text "2" is no count and leaves
        // the orders empty. The number 5 is a valid cost and reads as "5".
        QVERIFY(odd.hasNoRevenue);
        QCOMPARE(odd.noRevenueOrders, std::nullopt);
        QCOMPARE(odd.noRevenueCost, Text(u"5"_s));
        QVERIFY(odd.byType.isEmpty());
        // The entry 1 is dropped. The map stays as a line even though its code, a number, reads as
        // empty.
        QCOMPARE(odd.cashLines.size(), 1);
        QCOMPARE(odd.cashLines[0].code, QString());
        QCOMPARE(odd.kind, u"X2"_s);
        // An empty object has no report, and types() still has to give an empty list, so callers
        // need not check for the report first.
        QCOMPARE(TillShift::fromJson(Obj{}).types().size(), 0);
    }

    // Reads one complete operation and one with members of the wrong type. Plain texts fall back
    // to empty and optional members to none, so the two are compared differently.
    void operations() {
        const TillOperation full = TillOperation::fromJson(Obj{{"id", "op-1"},
                                                               {"kind", "REFUND"},
                                                               {"at", "2026-12-19T05:12:00Z"},
                                                               {"title", "Возврат"},
                                                               {"payer", "Гость"},
                                                               {"byName", "Ким Дмитрий"},
                                                               {"detail", "Кухня"},
                                                               {"comment", "Остыл"},
                                                               {"amount", "-1200.00"},
                                                               {"orderId", 501}});
        QCOMPARE(full.id, u"op-1"_s);
        QCOMPARE(full.kind, u"REFUND"_s);
        QCOMPARE(full.at, std::optional(utc("2026-12-19T05:12:00Z")));
        // The server's own text is kept beside the parsed time. In the odd operation below, the
        // number 5 leaves both empty.
        QCOMPARE(full.atText, u"2026-12-19T05:12:00Z"_s);
        QCOMPARE(full.payer, Text(u"Гость"_s));
        QCOMPARE(full.amount, Text(u"-1200.00"_s));
        QCOMPARE(full.orderId, Text(u"501"_s));

        const TillOperation odd = TillOperation::fromJson(Obj{
            {"id", 7}, {"kind", 2}, {"at", 5}, {"title", Obj{}}, {"payer", QJsonValue()}, {"amount", true}});
        // An operation's id may be a number, here 7 read as "7", but its kind may not: 2 reads as
        // empty.
        QCOMPARE(odd.id, u"7"_s);
        QCOMPARE(odd.kind, QString());
        QCOMPARE(odd.at, std::nullopt);
        QCOMPARE(odd.atText, QString());
        QCOMPARE(odd.title, QString());
        QCOMPARE(odd.payer, std::nullopt);
        QCOMPARE(odd.amount, std::nullopt);
        QCOMPARE(odd.orderId, std::nullopt);
    }

    // Checks which name an account shows, and that an unknown type such as NEW_KIND is kept as it
    // came.
    void accounts() {
        const TillAccount named = TillAccount::fromJson(Obj{{"id", "fa-acq"},
                                                            {"displayName", "Эквайринг"},
                                                            {"name", "ACQ"},
                                                            {"type", "NEW_KIND"},
                                                            {"status", "ACTIVE"}});
        QCOMPARE(named.title(), u"Эквайринг"_s);
        QCOMPARE(named.type, u"NEW_KIND"_s);
        // An empty display name counts as missing, so the title falls back to the name. The id 3
        // reads as empty here, unlike the id of an operation, which accepts a number.
        const TillAccount plain =
            TillAccount::fromJson(Obj{{"id", 3}, {"displayName", ""}, {"name", "Банк"}, {"status", 1}});
        QCOMPARE(plain.title(), u"Банк"_s);
        QCOMPARE(plain.id, QString());
        QCOMPARE(plain.status, QString());
    }
};

TABRO_TEST(TillShiftRecordTest)
#include "till_shift_record_test.moc"
