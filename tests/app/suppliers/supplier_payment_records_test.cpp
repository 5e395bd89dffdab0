// The supplier desk's records read from the server's objects (full, members missing or of another
// type, numbers out of range, unknown codes kept) and the bodies it sends.
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// The server's side of a complete order; order() builds the same record as it should be read, so a
// change to one needs the same change in the other. The beneficiary has only a name and an IBAN,
// which also checks that a party's missing members stay at their defaults.
Obj fullOrder() {
    return Obj{{"id", "po1"},
               {"number", "118"},
               {"date", "2026-05-31"},
               {"amount", "1500.50"},
               {"amountInWords", "Одна тысяча пятьсот"},
               {"purpose", "Оплата"},
               {"purposeCode", "710"},
               {"status", "SENT"},
               {"supplierName", "Алма"},
               {"sender", Obj{{"name", "ТОО Сеть"},
                              {"taxId", "1"},
                              {"iban", "KZ1"},
                              {"code", "17"},
                              {"bankName", "Kaspi"},
                              {"bankBic", "CASPKZKA"}}},
               {"beneficiary", Obj{{"name", "ТОО Алма"}, {"iban", "KZ2"}}}};
}

// Starts from the record fullOrder() should give and lets `change` state only how a row differs
// from it. An empty lambda means the full order unchanged.
PaymentOrder order(std::function<void(PaymentOrder&)> change) {
    PaymentOrder o{.id = u"po1"_s,
                   .number = u"118"_s,
                   .date = u"2026-05-31"_s,
                   .amount = u"1500.50"_s,
                   .amountInWords = u"Одна тысяча пятьсот"_s,
                   .purpose = u"Оплата"_s,
                   .purposeCode = u"710"_s,
                   .status = u"SENT"_s,
                   .supplierName = u"Алма"_s,
                   .sender = {.name = u"ТОО Сеть"_s,
                              .taxId = u"1"_s,
                              .iban = u"KZ1"_s,
                              .code = u"17"_s,
                              .bankName = u"Kaspi"_s,
                              .bankBic = u"CASPKZKA"_s},
                   .beneficiary = {.name = u"ТОО Алма"_s, .iban = u"KZ2"_s}};
    change(o);
    return o;
}

// Takes the object by value, so calls can be nested and the caller's object stays as it was. An
// undefined value removes the key, which is how a row gets a missing member; a JSON null would be
// inserted as a null.
Obj with(Obj json, const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return json;
}

// An item with just the members the lists and allocations depend on. Title and external number are
// empty and the date keeps its default; an absent `remaining` is nullopt, which is not the same as
// a zero amount.
SupplierOpenItem item(const QString& id, const QString& kind, Text remaining) {
    return {.id = id, .kind = kind, .title = {}, .externalNo = {}, .remaining = remaining};
}
} // namespace

// These let the test data columns carry the records inside a QVariant. They stand outside the
// unnamed namespace because the macro specialises a Qt template, which has to happen at global
// scope.
Q_DECLARE_METATYPE(PaymentOrder)
Q_DECLARE_METATYPE(SupplierOpenItem)
Q_DECLARE_METATYPE(SupplierOpenItems)
Q_DECLARE_METATYPE(SupplierPayAccount)

class SupplierPaymentRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paymentOrders_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PaymentOrder>("read");
        QTest::addColumn<bool>("open");
        QTest::newRow("full") << fullOrder() << order([](PaymentOrder&) {}) << true;
        // The number 118 becomes the text "118", the same as in the full order, so the lambda
        // doesn't mention it. The amount 1500.5 becomes "1500.5" with no padding to two decimals.
        // A numeric date is dropped, not turned into "20260531".
        QTest::newRow("numbers as digits, a date only as text")
            << with(with(with(fullOrder(), "number", 118), "amount", 1500.5), "date", 20260531)
            << order([](PaymentOrder& o) {
                   o.amount = u"1500.5"_s;
                   o.date = std::nullopt;
               })
            << true;
        // A boolean is neither text nor a number, so the amount is absent. A text in place of the
        // sender and a removed beneficiary both give an empty party. The order is still open,
        // since its status is untouched.
        QTest::newRow("amount of another type, parties missing or not objects")
            << with(with(with(fullOrder(), "amount", true), "sender", "ТОО"), "beneficiary",
                    QJsonValue::Undefined)
            << order([](PaymentOrder& o) {
                   o.amount = std::nullopt;
                   o.sender = {};
                   o.beneficiary = {};
               })
            << true;
        // The code is stored as it came, so it isn't lost, but open() must not count a status it
        // doesn't know as open.
        QTest::newRow("an unknown status is kept and is not open")
            << with(fullOrder(), "status", "ON_HOLD")
            << order([](PaymentOrder& o) { o.status = u"ON_HOLD"_s; }) << false;
        // Unlike the order's number, a numeric status isn't turned into digits: it reads as empty,
        // and an empty status is not open.
        QTest::newRow("a status that is no text")
            << with(fullOrder(), "status", 1) << order([](PaymentOrder& o) { o.status.clear(); }) << false;
        QTest::newRow("empty") << Obj{} << PaymentOrder{} << false;
    }
    void paymentOrders() {
        QFETCH(Obj, json);
        QFETCH(PaymentOrder, read);
        QFETCH(bool, open);
        const PaymentOrder got = PaymentOrder::fromJson(json);
        QVERIFY(got == read);
        // open() is computed from the record, not read from the object, so it has its own column.
        QCOMPARE(got.open(), open);
    }

    void openItems_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<SupplierOpenItem>("read");
        QTest::newRow("full") << Obj{{"id", "d1"},         {"kind", "OPENING"},    {"title", "Накладная"},
                                     {"externalNo", "12"}, {"date", "2026-05-03"}, {"remaining", "500.00"}}
                              << SupplierOpenItem{.id = u"d1"_s,
                                                  .kind = u"OPENING"_s,
                                                  .title = u"Накладная"_s,
                                                  .externalNo = u"12"_s,
                                                  .remaining = u"500.00"_s,
                                                  .date = u"2026-05-03"_s};
        // Id 7 and title 5 become "7" and "5", and an empty external number reads the same as
        // none. An array can't be an amount, so nothing remains to show, and the numeric date is
        // dropped. The unknown kind is kept.
        QTest::newRow("numbers, an empty number, no remaining, a date that is no text")
            << Obj{{"id", 7},          {"kind", "SOMETHING"}, {"title", 5},
                   {"externalNo", ""}, {"remaining", Arr{}},  {"date", 20260503}}
            << SupplierOpenItem{
                   .id = u"7"_s, .kind = u"SOMETHING"_s, .title = u"5"_s, .externalNo = {}, .remaining = {}};
        // The two members treat numbers differently: kind 1 reads as empty, while remaining 20.5
        // becomes the text "20.5".
        QTest::newRow("a kind that is no text")
            << Obj{{"id", "d2"}, {"kind", 1}, {"remaining", 20.5}} << item(u"d2"_s, {}, u"20.5"_s);
    }
    void openItems() {
        QFETCH(Obj, json);
        QFETCH(SupplierOpenItem, read);
        QVERIFY(SupplierOpenItem::fromJson(json) == read);
    }

    // The answer around the items: entries that are no object are left out, in server order.
    void openItemLists_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<SupplierOpenItems>("read");
        // d2 comes before d1 on purpose: sorting by id would fail this row. The second item has no
        // `remaining` and is still kept.
        QTest::newRow("full") << Obj{{"name", "ТОО Алма"},
                                     {"items", Arr{Obj{{"id", "d2"}, {"remaining", "20"}}, Obj{{"id", "d1"}}}}}
                              << SupplierOpenItems{.name = u"ТОО Алма"_s,
                                                   .items = {item(u"d2"_s, {}, u"20"_s), item(u"d1"_s, {}, {})}};
        QTest::newRow("missing") << Obj{} << SupplierOpenItems{};
        // A single object in place of the array isn't taken as a list of one item, and an array
        // for the name leaves the name empty.
        QTest::newRow("wrong types") << Obj{{"name", Arr{}}, {"items", Obj{{"id", "d1"}}}} << SupplierOpenItems{};
        // The text "d1" and the null are skipped without ending the reading, so d3 between them
        // survives.
        QTest::newRow("odd entries, a number for a name")
            << Obj{{"name", 42}, {"items", Arr{"d1", Obj{{"id", "d3"}}, QJsonValue()}}}
            << SupplierOpenItems{.name = u"42"_s, .items = {item(u"d3"_s, {}, {})}};
    }
    void openItemLists() {
        QFETCH(Obj, json);
        QFETCH(SupplierOpenItems, read);
        QVERIFY(SupplierOpenItems::fromJson(json) == read);
    }

    void allocations() {
        // Traced for 500.00: o1 takes its whole 300.5, leaving 199.50; d1 has no remaining amount
        // and gets no entry; d2 could take 400.00 but gets the last 199.50; d3 gets nothing. The
        // kind OPENING sends the id as openingLineId, an empty kind as documentId.
        const QList<SupplierOpenItem> items{item(u"o1"_s, u"OPENING"_s, u"300.5"_s),
                                            item(u"d1"_s, u"ADVANCE"_s, std::nullopt),
                                            item(u"d2"_s, {}, u"400.00"_s), item(u"d3"_s, {}, u"100.00"_s)};
        // Full shares go as the item's own text; the last share is what is left; nothing for the rest.
        QCOMPARE(supplierAllocations(items, Money::parse(u"500.00"_s)),
                 (Arr{Obj{{"openingLineId", "o1"}, {"amount", "300.5"}},
                      Obj{{"documentId", "d2"}, {"amount", "199.50"}}}));
        // The items take 300.5 + 400.00 + 100.00 = 800.50 of the 2000. The other 1199.50 appears
        // in no entry: a share never grows beyond what its item has remaining.
        QCOMPARE(supplierAllocations(items, Money::parse(u"2000"_s)),
                 (Arr{Obj{{"openingLineId", "o1"}, {"amount", "300.5"}},
                      Obj{{"documentId", "d2"}, {"amount", "400.00"}},
                      Obj{{"documentId", "d3"}, {"amount", "100.00"}}}));
    }

    void accounts_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<SupplierPayAccount>("read");
        // The holder's code is a number here and is expected as the text "19".
        const Obj details{{"holderName", "ТОО"}, {"holderTaxId", "99"}, {"iban", "KZ1"},
                          {"bankBic", "B"},      {"bankName", "Банк"},  {"holderCode", 19}};
        QTest::newRow("full, the display name wins")
            << Obj{{"id", "a1"},     {"name", "Счёт"},     {"displayName", "Kaspi"},
                   {"type", "BANK"}, {"status", "ACTIVE"}, {"bankDetails", details}}
            << SupplierPayAccount{.id = u"a1"_s,
                                  .name = u"Kaspi"_s,
                                  .type = u"BANK"_s,
                                  .status = u"ACTIVE"_s,
                                  .bankDetails = {.holderName = u"ТОО"_s,
                                                  .holderTaxId = u"99"_s,
                                                  .iban = u"KZ1"_s,
                                                  .bankBic = u"B"_s,
                                                  .bankName = u"Банк"_s,
                                                  .holderCode = u"19"_s}};
        // An empty display name counts as none, so the plain name is used. The unknown type is
        // kept as it came, and without bankDetails the details stay at their defaults.
        QTest::newRow("an empty display name, no details")
            << Obj{{"id", "a2"},
                   {"name", "Касса"},
                   {"displayName", ""},
                   {"type", "NEW_KIND"},
                   {"status", "ARCHIVED"}}
            << SupplierPayAccount{
                   .id = u"a2"_s, .name = u"Касса"_s, .type = u"NEW_KIND"_s, .status = u"ARCHIVED"_s};
        // Numbers aren't accepted for an account's names, though the name over the open items does
        // take one: both 5 and 6 are dropped and the name stays empty. A boolean status reads as
        // empty, so the account is not active.
        QTest::newRow("members of another type")
            << Obj{{"id", "a3"}, {"name", 5}, {"displayName", 6}, {"status", true}, {"bankDetails", "KZ1"}}
            << SupplierPayAccount{.id = u"a3"_s};
    }
    void accounts() {
        QFETCH(Obj, json);
        QFETCH(SupplierPayAccount, read);
        const SupplierPayAccount got = SupplierPayAccount::fromJson(json);
        QVERIFY(got == read);
        // Only the exact code ACTIVE makes an account active; ARCHIVED and an empty status do not.
        QCOMPARE(got.active(), read.status == u"ACTIVE");
    }

    // The supplier's version and bank details beside what the catalogue reads of it.
    void supplierRecords_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<std::optional<qint64>>("version");
        QTest::addColumn<QList<Text>>("details");
        const Obj full{
            {"id", "s1"},     {"name", "Алма"},        {"version", 4},        {"taxId", "990140000123"},
            {"iban", "KZ86"}, {"bankBic", "CASPKZKA"}, {"bankName", "Kaspi"}, {"beneficiaryCode", 17}};
        // Listed as tax id, IBAN, BIC, bank name, beneficiary code. supplierRecords() builds its
        // list in the same order, and the two must change together.
        const QList<Text> details{u"990140000123"_s, u"KZ86"_s, u"CASPKZKA"_s, u"Kaspi"_s, u"17"_s};
        QTest::newRow("full") << full << std::optional<qint64>(4) << details;
        // A JSON number here is a double, which holds every whole number up to 2^53 exactly. This
        // is the edge of that range and must still be read.
        QTest::newRow("version of 2^53") << with(full, "version", 9007199254740992.0)
                                         << std::optional<qint64>(9007199254740992) << details;
        // A fraction makes the version absent; it is not rounded to 4 or 5, which would name a
        // version the server didn't give.
        QTest::newRow("version with a fraction")
            << with(full, "version", 4.5) << std::optional<qint64>() << details;
        // Text is not converted to a number, even when it holds only digits.
        QTest::newRow("version as text") << with(full, "version", "4") << std::optional<qint64>() << details;
        // 1e20 is beyond the largest qint64, about 9.2e18, and converting such a double is
        // undefined in C++, so the expected version is none.
        QTest::newRow("version out of range")
            << with(full, "version", 1e20) << std::optional<qint64>() << details;
        // Null, a boolean, an object and missing members all read as absent. QList<Text>(5) is
        // five empty optionals, one for each detail; the version is missing too.
        QTest::newRow("details missing or of another type")
            << Obj{{"id", "s2"}, {"taxId", QJsonValue()}, {"iban", true}, {"bankName", Obj{}}}
            << std::optional<qint64>() << QList<Text>(5);
    }
    void supplierRecords() {
        QFETCH(Obj, json);
        QFETCH(std::optional<qint64>, version);
        QFETCH(QList<Text>, details);
        const SupplierRecord r = SupplierRecord::fromJson(json);
        QCOMPARE(r.version, version);
        QCOMPARE((QList<Text>{r.taxId, r.iban, r.bankBic, r.bankName, r.beneficiaryCode}), details);
    }

    void bankFile() {
        const PaymentOrderBankFile file = PaymentOrderBankFile::fromJson(
            Obj{{"fileName", "orders.txt"}, {"content", "1CClientBankExchange"}});
        QCOMPARE(file.fileName, u"orders.txt"_s);
        QCOMPARE(file.content, u"1CClientBankExchange"_s);
        // An array for the file name and missing content give a record equal to a default one, so
        // a malformed answer yields an empty file record.
        QVERIFY(PaymentOrderBankFile::fromJson(Obj{{"fileName", Arr{}}}) == PaymentOrderBankFile{});
    }

    void bodies_data() {
        QTest::addColumn<Obj>("body");
        QTest::addColumn<Obj>("expected");
        // The two items add up to exactly 500.00, the amount used by most rows, so both are
        // covered in full. The second has an empty kind and goes out as a documentId.
        const QList<SupplierOpenItem> items{item(u"o1"_s, u"OPENING"_s, u"300.00"_s),
                                            item(u"d1"_s, {}, u"200.00"_s)};
        const Arr both{Obj{{"openingLineId", "o1"}, {"amount", "300.00"}},
                       Obj{{"documentId", "d1"}, {"amount", "200.00"}}};
        const Money amount = Money::parse(u"500"_s);
        // The comment is trimmed to two letters and then left out of the body altogether, not sent
        // as an empty text. The amount parsed from "500" goes out with two decimals, and the unset
        // employee and time add no keys.
        QTest::newRow("payment from an account, a short comment")
            << SupplierPayment{.supplierId = u"s1"_s,
                               .amount = amount,
                               .accountId = u"a1"_s,
                               .items = items,
                               .comment = u"  ок  "_s}
                   .toJson()
            << Obj{{"supplierId", "s1"}, {"amount", "500.00"}, {"accountId", "a1"}, {"allocations", both}};
        // Both an employee and an account are set, but only employeeId is sent: the employee takes
        // precedence. The comment is long enough to go, without its outer spaces.
        QTest::newRow("payment by an employee on another day")
            << SupplierPayment{.supplierId = u"s1"_s,
                               .amount = amount,
                               .employeeId = u"e1"_s,
                               .accountId = u"a1"_s,
                               .occurredAt = u"2026-05-30T07:00:00Z"_s,
                               .items = items,
                               .comment = u" Хозтовары "_s}
                   .toJson()
            << Obj{{"supplierId", "s1"},  {"amount", "500.00"},
                   {"employeeId", "e1"},  {"occurredAt", "2026-05-30T07:00:00Z"},
                   {"allocations", both}, {"comment", "Хозтовары"}};
        // This body has no allocations. The amount 12.5 is padded to "12.50", the date is written
        // as year-month-day and the reason is trimmed.
        QTest::newRow("advance closing") << AdvanceClosing{.supplierId = u"s1"_s,
                                                           .amount = Money::parse(u"12.5"_s),
                                                           .categoryId = u"c1"_s,
                                                           .date = QDate(2026, 5, 29),
                                                           .reason = u" Чек 5 "_s}
                                                .toJson()
                                         << Obj{{"supplierId", "s1"},
                                                {"amount", "12.50"},
                                                {"categoryId", "c1"},
                                                {"date", "2026-05-29"},
                                                {"reason", "Чек 5"}};
        // 350 is less than the items' total: o1 takes its 300.00 and d1 gets the remaining 50.00
        // of its 200.00.
        QTest::newRow("payment order with a purpose")
            << NewPaymentOrder{.accountId = u"a1"_s,
                               .supplierId = u"s1"_s,
                               .amount = Money::parse(u"350"_s),
                               .date = QDate(2026, 5, 31),
                               .purpose = u" Оплата "_s,
                               .items = items}
                   .toJson()
            << Obj{{"accountId", "a1"},
                   {"supplierId", "s1"},
                   {"amount", "350.00"},
                   {"date", "2026-05-31"},
                   {"purpose", "Оплата"},
                   {"allocations", Arr{Obj{{"openingLineId", "o1"}, {"amount", "300.00"}},
                                       Obj{{"documentId", "d1"}, {"amount", "50.00"}}}}};
        // After trimming, two letters are left, so the purpose key is omitted just as a short
        // payment comment is. The rest of the order is still sent.
        QTest::newRow("payment order, a purpose of two letters")
            << NewPaymentOrder{.accountId = u"a1"_s,
                               .supplierId = u"s1"_s,
                               .amount = amount,
                               .date = QDate(2026, 5, 31),
                               .purpose = u" аб "_s,
                               .items = items}
                   .toJson()
            << Obj{{"accountId", "a1"},
                   {"supplierId", "s1"},
                   {"amount", "500.00"},
                   {"date", "2026-05-31"},
                   {"allocations", both}};
    }
    void bodies() {
        QFETCH(Obj, body);
        QFETCH(Obj, expected);
        // Objects compare by keys and values, whatever the order they were inserted in. A key that
        // should have been left out therefore fails the row just as a missing one does.
        QCOMPARE(body, expected);
    }
};

TABRO_TEST(SupplierPaymentRecordsTest)
#include "supplier_payment_records_test.moc"
