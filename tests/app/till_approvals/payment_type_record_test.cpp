// Payment types, and the network accounts they may be bound to, read from the server's objects:
// every member of a full type, and how missing members, members of another type and unknown
// kinds read.
#include "state/finance/payment_type_records.h"
#include "state/finance/till_shift_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Text = std::optional<QString>;
} // namespace

Q_DECLARE_METATYPE(PaymentType)

class PaymentTypeRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QTest::newRow("out of range") << Obj{{"arrivalDays", 1e12}, {"arrivalWeekday", 0}} << PaymentType{};
        QTest::newRow("fractions") << Obj{{"arrivalDays", 2.5}, {"arrivalWeekday", 3.5}} << PaymentType{};
        QTest::newRow("unknown kind") << Obj{{"kind", "VOUCHER"}} << PaymentType{.kind = u"VOUCHER"_s};
    }
    void reads() {
        QFETCH(Obj, json);
        QFETCH(PaymentType, type);
        QCOMPARE(PaymentType::fromJson(json), type);
    }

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
};

TABRO_TEST(PaymentTypeRecordTest)
#include "payment_type_record_test.moc"
