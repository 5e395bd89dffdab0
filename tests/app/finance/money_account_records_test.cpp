// The money accounts as the lists, the pickers and the dashboard read them: full objects, members
// missing or of another type (read as none), codes kept as they came.
#include "state/finance/money_account_records.h"
#include "state/finance/money_dashboard_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Reads JSON objects through the fromJson functions of three record types and compares the results
// with expected records as whole values. A slot ending in _data fills a table of rows, and the
// slot of the same name without that ending runs once per row and fetches the columns by name. The
// metatype declarations let the record types travel in those columns. The list readers are tested
// directly, without a table, and the constant sample account is the one piece of data the tests
// share.
Q_DECLARE_METATYPE(MoneyAccount)
Q_DECLARE_METATYPE(MoneyDashboard)
Q_DECLARE_METATYPE(PettyCashHolder)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Name and displayName differ on purpose, so the title check can tell which of the two is used.
const Obj kPetty{{"id", "fa-petty"},
                 {"name", "Подотчёт: Иванова"},
                 {"displayName", "Подотчёт Анны"},
                 {"type", "PETTY_CASH"},
                 {"status", "ACTIVE"},
                 {"balance", "-1500.50"},
                 {"holderName", "Иванова Анна"},
                 {"restaurantId", "r1"}};
} // namespace

class MoneyAccountRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void account_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<MoneyAccount>("expected");
        QTest::addColumn<QString>("title");
        QTest::newRow("full") << kPetty
                              << MoneyAccount{.id = u"fa-petty"_s,
                                              .displayName = u"Подотчёт Анны"_s,
                                              .name = u"Подотчёт: Иванова"_s,
                                              .type = u"PETTY_CASH"_s,
                                              .balance = u"-1500.50"_s,
                                              .status = u"ACTIVE"_s,
                                              .holderName = u"Иванова Анна"_s,
                                              .restaurantId = u"r1"_s}
                              << u"Подотчёт Анны"_s;
        // Absent members stay at their defaults, and the title falls back to name because there is
        // no displayName.
        QTest::newRow("missing: a company account without a balance")
            << Obj{{"id", "fa-bank"}, {"name", "Kaspi"}, {"type", "BANK"}, {"status", "ACTIVE"}}
            << MoneyAccount{.id = u"fa-bank"_s, .name = u"Kaspi"_s, .type = u"BANK"_s, .status = u"ACTIVE"_s}
            << u"Kaspi"_s;
        QTest::newRow("nothing") << Obj{} << MoneyAccount{} << QString();
        // Values of another type are dropped, not turned into text: name 5 does not become "5".
        // The branch id 2.5 is dropped too, since it is not a whole number.
        QTest::newRow("wrong types") << Obj{{"id", true},           {"name", 5},
                                            {"displayName", Arr{}}, {"type", Obj{}},
                                            {"balance", Arr{}},     {"status", 1},
                                            {"holderName", false},  {"restaurantId", 2.5}}
                                     << MoneyAccount{} << QString();
        // Balance and restaurantId do accept numbers: 2500.5 reads as "2500.5" and 7 as "7".
        QTest::newRow("numbers: a balance by its digits, a branch id of a whole number")
            << Obj{{"balance", 2500.5}, {"restaurantId", 7}}
            << MoneyAccount{.balance = u"2500.5"_s, .restaurantId = u"7"_s} << QString();
        QTest::newRow("a balance that is no amount")
            << Obj{{"balance", "1.2.3"}} << MoneyAccount{} << QString();
        // The grouping space and the decimal comma are not accepted from JSON, so the balance
        // reads as none.
        QTest::newRow("a balance in words") << Obj{{"balance", "1 500,00"}} << MoneyAccount{} << QString();
        QTest::newRow("null members")
            << Obj{{"balance", QJsonValue()}, {"restaurantId", QJsonValue()}} << MoneyAccount{} << QString();
        // Type and status are not checked against a known set. An empty displayName counts as not
        // given, so the title is the name.
        QTest::newRow("unknown codes kept")
            << Obj{{"type", "CRYPTO_WALLET"}, {"status", "FROZEN"}, {"displayName", ""}, {"name", "Кошелёк"}}
            << MoneyAccount{.name = u"Кошелёк"_s, .type = u"CRYPTO_WALLET"_s, .status = u"FROZEN"_s}
            << u"Кошелёк"_s;
    }
    void account() {
        QFETCH(Obj, json);
        QFETCH(MoneyAccount, expected);
        QFETCH(QString, title);
        const MoneyAccount read = MoneyAccount::fromJson(json);
        // The expected records leave raw unset, so this can hold only if equality passes over raw.
        // That is why raw is compared separately below.
        QCOMPARE(read, expected);
        QCOMPARE(read.title(), title);
        // Handed on whole to the forms that take the object.
        QCOMPARE(read.raw, json);
    }

    void lists() {
        // The number 7 and the string "fa" are not objects and are skipped, so four elements give
        // two accounts in their original order.
        const QList<MoneyAccount> read = moneyAccounts(Arr{kPetty, 7, "fa", Obj{{"id", "fa-2"}}});
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[1].id, u"fa-2"_s);
        QCOMPARE(rawAccounts(read), (QList<Obj>{kPetty, Obj{{"id", "fa-2"}}}));
        // A lone object in place of the array gives an empty list, not a list of one.
        QVERIFY(moneyAccounts(Obj{{"id", "fa"}}).isEmpty());
    }

    void dashboard_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<MoneyDashboard>("expected");
        QTest::newRow("full") << Obj{{"accounts", Arr{kPetty}}, {"totalSystem", "-1500.50"}}
                              << MoneyDashboard{.accounts = QList{MoneyAccount::fromJson(kPetty)},
                                                .totalSystem = u"-1500.50"_s};
        QTest::newRow("an empty list is a list")
            << Obj{{"accounts", Arr{}}} << MoneyDashboard{.accounts = QList<MoneyAccount>{}};
        QTest::newRow("missing") << Obj{} << MoneyDashboard{};
        // An object in place of the accounts array reads like a missing one, and so does a boolean
        // total.
        QTest::newRow("wrong types") << Obj{{"accounts", Obj{{"id", "fa"}}}, {"totalSystem", true}}
                                     << MoneyDashboard{};
        // Zero is a real total and reads as "0", not as none.
        QTest::newRow("a total by its digits")
            << Obj{{"totalSystem", 0}} << MoneyDashboard{.totalSystem = u"0"_s};
        QTest::newRow("a total that is no amount") << Obj{{"totalSystem", "много"}} << MoneyDashboard{};
    }
    void dashboard() {
        QFETCH(Obj, json);
        QFETCH(MoneyDashboard, expected);
        QCOMPARE(MoneyDashboard::fromJson(json), expected);
    }

    void holder_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PettyCashHolder>("expected");
        QTest::newRow("full") << Obj{{"userId", "u1"}, {"fullName", "Иванова Анна"}, {"position", "Кассир"}}
                              << PettyCashHolder{.userId = u"u1"_s,
                                                 .fullName = u"Иванова Анна"_s,
                                                 .position = u"Кассир"_s};
        QTest::newRow("missing position")
            << Obj{{"userId", "u1"}, {"fullName", "Иванова Анна"}}
            << PettyCashHolder{.userId = u"u1"_s, .fullName = u"Иванова Анна"_s};
        // A numeric userId is dropped here, while an account's numeric restaurantId is kept as
        // text.
        QTest::newRow("wrong types") << Obj{{"userId", 1}, {"fullName", Arr{}}, {"position", QJsonValue()}}
                                     << PettyCashHolder{};
    }
    void holder() {
        QFETCH(Obj, json);
        QFETCH(PettyCashHolder, expected);
        QCOMPARE(PettyCashHolder::fromJson(json), expected);
    }
};

TABRO_TEST(MoneyAccountRecordsTest)
#include "money_account_records_test.moc"
