// A cash operation type read from the server's object: full, with members missing, of another
// type or empty (read as none), and codes kept as they came.
#include "state/finance/cash_operation_type_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Starts from a default record and lets the caller change some fields, so a row's expected value
// names only what differs from the defaults and everything else is still compared.
CashOperationType made(const std::function<void(CashOperationType&)>& fill) {
    CashOperationType type;
    fill(type);
    return type;
}
} // namespace

class CashOperationTypeRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<CashOperationType>("want");
        using T = CashOperationType;
        // Nearly every member has a value other than its default, so a member that is not read
        // shows up as a difference. The exception is branchSafe: it is sent as false and left out
        // of the expected record, where the default stands for it. active is sent as false because
        // its default is true.
        QTest::newRow("full") << Obj{{"id", "t1"},
                                     {"name", "Хозрасходы"},
                                     {"description", "мелочи"},
                                     {"direction", "OUT"},
                                     {"effect", "EXPENSE"},
                                     {"counterpartyKind", "SUPPLIER"},
                                     {"branchSafe", false},
                                     {"categoryId", "c1"},
                                     {"categoryName", "Аренда"},
                                     {"accountId", "a1"},
                                     {"accountName", "Банк"},
                                     {"amountLimit", "15000.00"},
                                     {"commentRequired", true},
                                     {"photoRequired", true},
                                     {"approvalRequired", true},
                                     {"smallPurchase", true},
                                     {"sourceChoice", true},
                                     {"restaurantIds", Arr{"r1", "r2"}},
                                     {"active", false}}
                              << T{.id = u"t1"_s,
                                   .name = u"Хозрасходы"_s,
                                   .description = u"мелочи"_s,
                                   .direction = u"OUT"_s,
                                   .effect = u"EXPENSE"_s,
                                   .counterpartyKind = u"SUPPLIER"_s,
                                   .categoryId = u"c1"_s,
                                   .categoryName = u"Аренда"_s,
                                   .accountId = u"a1"_s,
                                   .accountName = u"Банк"_s,
                                   .amountLimit = u"15000.00"_s,
                                   .commentRequired = true,
                                   .photoRequired = true,
                                   .approvalRequired = true,
                                   .smallPurchase = true,
                                   .sourceChoice = true,
                                   .restaurantIds = {u"r1"_s, u"r2"_s},
                                   .active = false};
        // Absent, the type is on and goes to every branch without a limit.
        QTest::newRow("members missing") << Obj{} << T{};
        // An empty text must give the very same record as an absent member, so code that asks
        // whether a category or account is set need not tell the two apart.
        QTest::newRow("empty texts are none")
            << Obj{{"description", ""}, {"categoryId", ""}, {"accountId", ""}, {"categoryName", ""}} << T{};
        // Nothing is converted from one type to another. The text "true" does not set branchSafe,
        // the number 1 does not set photoRequired, and the text "false" leaves active at its
        // default of true. A single text in place of the branch array gives no branches, and a
        // null limit is no limit, so the whole record equals the default one.
        QTest::newRow("members of other types") << Obj{{"id", 5},
                                                       {"name", true},
                                                       {"description", 3},
                                                       {"direction", 1},
                                                       {"branchSafe", "true"},
                                                       {"categoryId", 7},
                                                       {"accountId", Obj{}},
                                                       {"amountLimit", QJsonValue::Null},
                                                       {"photoRequired", 1},
                                                       {"restaurantIds", "r1"},
                                                       {"active", "false"}}
                                                << T{};
        // The limit is the one member here that is accepted as a number as well as a text: 2500.5
        // becomes "2500.5", with no digits added or rounded. In the branch array the bad entries
        // are skipped one by one, so "r1", 2, an object and "r3" leave r1 and r3 in their order.
        QTest::newRow("a number limit keeps its digits; odd branch ids are left out")
            << Obj{{"amountLimit", 2500.5}, {"restaurantIds", Arr{"r1", 2, Obj{}, "r3"}}} << made([](T& t) {
                   t.amountLimit = u"2500.5"_s;
                   t.restaurantIds = {u"r1"_s, u"r3"_s};
               });
        // Codes are not checked against a known list, so one that the app does not know is neither
        // dropped nor replaced by a default.
        QTest::newRow("unknown codes stay")
            << Obj{{"direction", "SIDEWAYS"}, {"effect", "GIFT"}, {"counterpartyKind", "GUEST"}}
            << made([](T& t) {
                   t.direction = u"SIDEWAYS"_s;
                   t.effect = u"GIFT"_s;
                   t.counterpartyKind = u"GUEST"_s;
               });
    }
    // Compares whole records with the type's own operator==, so a row also fails when a field it
    // does not mention has moved from its default. QVERIFY prints no values; the row's name is the
    // guide to what went wrong.
    void read() {
        QFETCH(Obj, json);
        QFETCH(CashOperationType, want);
        QVERIFY(CashOperationType::fromJson(json) == want);
    }
};

TABRO_TEST(CashOperationTypeRecordTest)
#include "cash_operation_type_record_test.moc"
