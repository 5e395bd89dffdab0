// Payment types, and the network accounts they may be bound to, read from the server's objects:
// every member of a full type, and how missing members, members of another type and unknown
// kinds read; which accounts take a kind's money, and what a draft of a type may save.
#include "state/finance/payment_type_records.h"
#include "state/finance/till_shift_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Text = std::optional<QString>;
} // namespace

// Lets QTest store these types in its columns as QVariant values. The declarations have to stand
// outside any namespace and before the first addColumn or QFETCH that uses the types.
Q_DECLARE_METATYPE(PaymentType)
Q_DECLARE_METATYPE(PaymentTypeDraft)

class PaymentTypeRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs an object with the whole type expected from it. Members not named in the
    // initializer keep their defaults, so a value read where none belongs fails the row as well.
    // Named initializers have to follow the order in which the struct declares its members.
    void reads_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PaymentType>("type");
        QTest::newRow("full") << Obj{{"id", "t-1"},
                                     {"name", "Обед"},
                                     {"receiptName", "Обед персонала"},
                                     {"kind", "NO_REVENUE"},
                                     {"system", true},
                                     {"categoryId", "c1"},
                                     {"categoryName", "Питание"},
                                     {"accountId", "a1"},
                                     {"accountName", "Расчётный"},
                                     {"orderLimit", "1234.50"},
                                     {"combinable", false},
                                     {"active", true},
                                     {"restaurantIds", QJsonArray{"r1", "r2"}},
                                     {"tillManual", true},
                                     {"approvalRequired", true},
                                     {"arrivalDays", 3},
                                     {"arrivalWeekday", 5}}
                              << PaymentType{.id = u"t-1"_s,
                                             .name = u"Обед"_s,
                                             .receiptName = u"Обед персонала"_s,
                                             .kind = u"NO_REVENUE"_s,
                                             .system = true,
                                             .categoryId = u"c1"_s,
                                             .categoryName = u"Питание"_s,
                                             .accountId = u"a1"_s,
                                             .accountName = u"Расчётный"_s,
                                             .orderLimit = u"1234.50"_s,
                                             .combinable = false,
                                             .active = true,
                                             .restaurantIds = {u"r1"_s, u"r2"_s},
                                             .tillManual = true,
                                             .approvalRequired = true,
                                             .arrivalDays = 3,
                                             .arrivalWeekday = 5};
        // Flags stay unknown when absent: the card and the dialog each take their own default.
        QTest::newRow("missing") << Obj{} << PaymentType{};
        // Null and empty text read just like missing members, so the result equals a default type.
        // An empty categoryId in particular must not become an id that is set but blank.
        QTest::newRow("null and empty")
            << Obj{{"kind", ""},
                   {"categoryId", ""},
                   {"accountName", ""},
                   {"orderLimit", QJsonValue::Null},
                   {"active", QJsonValue::Null},
                   {"restaurantIds", QJsonValue::Null},
                   {"arrivalDays", QJsonValue::Null},
                   {"arrivalWeekday", QJsonValue::Null}}
            << PaymentType{};
        // Nothing is converted: "true" and 1 are no flags, "3" is no count of days and 4 is no
        // category id. Each of them leaves the member at its default, so the whole type equals an
        // empty one.
        QTest::newRow("another type")
            << Obj{{"name", 5},
                   {"receiptName", true},
                   {"kind", 2},
                   {"system", "true"},
                   {"categoryId", 4},
                   {"accountName", Obj{}},
                   {"orderLimit", true},
                   {"combinable", "false"},
                   {"active", 1},
                   {"restaurantIds", "r1"},
                   {"tillManual", "true"},
                   {"approvalRequired", 1},
                   {"arrivalDays", "3"},
                   {"arrivalWeekday", true}}
            << PaymentType{};
        // An id the server wrote as a number is still its id; a limit as a number keeps its digits.
        QTest::newRow("numbers") << Obj{{"id", 42}, {"orderLimit", 1500.5}}
                                 << PaymentType{.id = u"42"_s, .orderLimit = u"1500.5"_s};
        // Days outside 0 to 60 stay for the card to mark; a weekday outside 1 to 7, a fraction or
        // a number past int is none. Branch entries that are no text are left out.
        QTest::newRow("ranges") << Obj{{"arrivalDays", 61}, {"arrivalWeekday", 8},
                                       {"restaurantIds", QJsonArray{"r1", 7, QJsonValue::Null, "r2"}}}
                                << PaymentType{.restaurantIds = {u"r1"_s, u"r2"_s}, .arrivalDays = 61};
        // 1e12 is past the largest 32-bit int, 2147483647, and 0 lies below the first weekday, so
        // both members are none.
        QTest::newRow("out of range") << Obj{{"arrivalDays", 1e12}, {"arrivalWeekday", 0}} << PaymentType{};
        // Fractions are not rounded: 2.5 days does not become 2 or 3, and weekday 3.5 is none
        // although it lies between 1 and 7.
        QTest::newRow("fractions") << Obj{{"arrivalDays", 2.5}, {"arrivalWeekday", 3.5}} << PaymentType{};
        // An unknown kind is kept as it came, so it stays different from a type with no kind at
        // all.
        QTest::newRow("unknown kind") << Obj{{"kind", "VOUCHER"}} << PaymentType{.kind = u"VOUCHER"_s};
        // No limit, not a limit of 0 that a save would refuse.
        QTest::newRow("empty limit") << Obj{{"orderLimit", ""}} << PaymentType{};
    }
    // Compares whole types with one equality check, so a member added to PaymentType is covered
    // here once its operator== takes it in.
    void reads() {
        QFETCH(Obj, json);
        QFETCH(PaymentType, type);
        QCOMPARE(PaymentType::fromJson(json), type);
    }

    // An account without a branch belongs to the network, and both a missing member and null mean
    // that. A branch id written as a number is still an id, so 7 reads as "7"; reading it as none
    // would turn a branch's account into a network one.
    void accountBranch_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<Text>("restaurantId");
        QTest::newRow("network") << Obj{{"id", "a1"}} << Text();
        QTest::newRow("null") << Obj{{"restaurantId", QJsonValue::Null}} << Text();
        QTest::newRow("branch") << Obj{{"restaurantId", "r1"}} << Text(u"r1"_s);
        QTest::newRow("branch by number") << Obj{{"restaurantId", 7}} << Text(u"7"_s);
    }
    void accountBranch() {
        QFETCH(Obj, json);
        QFETCH(Text, restaurantId);
        QCOMPARE(TillAccount::fromJson(json).restaurantId, restaurantId);
    }

    // Which accounts both editors offer for a kind's money.
    void accountFits_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Obj>("account");
        QTest::addColumn<bool>("fits");
        // The starting point is an active bank account with no branch, which a card type accepts.
        // Most rows change one thing about it, so a refusal points to that change.
        const Obj bank{{"id", "a1"}, {"type", "BANK"}, {"status", "ACTIVE"}};
        // Takes the account by value, so every row changes its own copy and the base stays as it
        // is for the rows after it.
        const auto with = [](Obj account, const char* key, const QJsonValue& value) {
            account.insert(key, value);
            return account;
        };
        QTest::newRow("card, bank") << u"CARD"_s << bank << true;
        QTest::newRow("online, bank") << u"ONLINE"_s << bank << true;
        QTest::newRow("cash, bank") << u"CASH"_s << bank << false;
        QTest::newRow("no revenue, bank") << u"NO_REVENUE"_s << bank << false;
        // A kind the program does not know gets no account offered, even one that is active and
        // belongs to the network.
        QTest::newRow("unknown kind, bank") << u"VOUCHER"_s << bank << false;
        QTest::newRow("card, closed bank") << u"CARD"_s << with(bank, "status", "CLOSED") << false;
        // The type and the status both fit, so the branch alone rules the account out.
        QTest::newRow("card, a branch's bank") << u"CARD"_s << with(bank, "restaurantId", "r1") << false;
        // An empty branch id counts as no branch, so the account is still a network one and fits.
        QTest::newRow("card, empty branch") << u"CARD"_s << with(bank, "restaurantId", "") << true;
        // An aggregator's money goes to a clearing account of its own type; the next row shows
        // that a plain bank account does not fit.
        QTest::newRow("aggregator, clearing")
            << u"AGGREGATOR"_s << with(bank, "type", "AGGREGATOR_CLEARING") << true;
        QTest::newRow("aggregator, bank") << u"AGGREGATOR"_s << bank << false;
        QTest::newRow("payroll, receivable")
            << u"PAYROLL"_s << with(bank, "type", "EMPLOYEE_RECEIVABLE") << true;
    }
    void accountFits() {
        QFETCH(QString, kind);
        QFETCH(Obj, account);
        QFETCH(bool, fits);
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it inside the class.
        QCOMPARE(::accountFits(kind, MoneyAccount::fromJson(account)), fits);
    }

    // What an editor may save: a field the kind hides never holds the save back.
    void draftValid_data() {
        QTest::addColumn<PaymentTypeDraft>("draft");
        QTest::addColumn<bool>("valid");
        // The smallest valid draft without revenue: a kind, a name and a category. The rows below
        // break or extend it one field at a time.
        const PaymentTypeDraft lunch{.kind = u"NO_REVENUE"_s, .name = u"Обед"_s, .categoryId = u"c1"_s};
        // The reach has to be set here, because later rows write through d.reach->, which needs a
        // value in the optional.
        const PaymentTypeDraft card{.kind = u"CARD"_s, .name = u"Kaspi"_s, .reach = PaymentTypeReach{}};
        // Works on a copy, so each row starts again from the same valid draft and the changes do
        // not add up.
        const auto changed = [](PaymentTypeDraft draft,
                                const std::function<void(PaymentTypeDraft&)>& change) {
            change(draft);
            return draft;
        };
        QTest::newRow("no revenue") << lunch << true;
        // A name made of spaces counts as blank, so checking for an empty text would not be
        // enough.
        QTest::newRow("blank name") << changed(lunch, [](auto& d) { d.name = u"  "_s; }) << false;
        QTest::newRow("no category") << changed(lunch, [](auto& d) { d.categoryId.reset(); }) << false;
        // A limit that is typed in has to be above zero. Leaving it out is allowed, as the first
        // row shows, so no limit and a limit of 0 are different things.
        QTest::newRow("limit 0") << changed(lunch, [](auto& d) { d.limit = u"0"_s; }) << false;
        QTest::newRow("limit no amount") << changed(lunch, [](auto& d) { d.limit = u"12a"_s; }) << false;
        // Typed amounts may have spaces around and between the digits and a comma for the
        // decimals, so " 1 500,5 " is taken as 1500.5.
        QTest::newRow("limit") << changed(lunch, [](auto& d) { d.limit = u" 1 500,5 "_s; }) << true;
        // The limit belongs to types without revenue. A card hides it, so the same 0 that made the
        // lunch draft invalid is passed over here.
        QTest::newRow("card keeps a limit of 0 typed before the kind changed")
            << changed(card, [](auto& d) { d.limit = u"0"_s; }) << true;
        // Turning off the whole network leaves a reach with no branches, which a card may not
        // save. The default reach does pass, as the row above shows.
        QTest::newRow("card, no branch chosen")
            << changed(card, [](auto& d) { d.reach->wholeNetwork = false; }) << false;
        // 61 is one past the 60 days allowed. Reading a type keeps such a value so it can be
        // marked, but saving it is refused.
        QTest::newRow("card, days out of range") << changed(card, [](auto& d) {
            d.reach = PaymentTypeReach{.arrivalMode = u"DAYS"_s, .days = u"61"_s};
        }) << false;
        // The same reach with 61 days no longer matters once the kind is CASH, so a value left
        // from before the change of kind does not block the save.
        QTest::newRow("cash, days are not asked") << changed(card, [](auto& d) {
            d.kind = u"CASH"_s;
            d.reach = PaymentTypeReach{.arrivalMode = u"DAYS"_s, .days = u"61"_s};
        }) << true;
    }
    void draftValid() {
        QFETCH(PaymentTypeDraft, draft);
        QFETCH(bool, valid);
        QCOMPARE(draft.valid(), valid);
    }
};

TABRO_TEST(PaymentTypeRecordTest)
#include "payment_type_record_test.moc"
