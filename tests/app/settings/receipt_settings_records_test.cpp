// The receipt settings' records: cancel and delivery reasons and the company settings read from
// the server's objects (a full object, members missing or of another type read as none, only a
// JSON true switching on), and the changes a save of the settings sends.
#include "state/orders/order_reason_records.h"
#include "state/settings/company_settings_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot with a _data twin runs once for each row the twin adds. Records are compared whole, so
// a member not named in an expected value must come out at the record's own default.
class ReceiptSettingsRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasons_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<OrderReason>("read");
        QTest::newRow("full") << QJsonObject{{"id", "r1"},
                                             {"name", "Гость ушёл"},
                                             {"nameKk", "Қонақ кетті"},
                                             {"active", true},
                                             {"writeOff", true}}
                              << OrderReason{.id = u"r1"_s,
                                             .name = u"Гость ушёл"_s,
                                             .nameKk = u"Қонақ кетті"_s,
                                             .active = true,
                                             .writeOff = true};
        // "nameKk", "active" and "writeOff" are absent, and the record read must equal one in
        // which they were never set.
        QTest::newRow("missing") << QJsonObject{{"id", "r2"}, {"name", "Ошибка"}}
                                 << OrderReason{.id = u"r2"_s, .name = u"Ошибка"_s};
        // Values that merely resemble the right type are not converted: the number 7 does not
        // become the id "7", and neither the text "true" nor the number 1 switches a flag on.
        QTest::newRow("other types") << QJsonObject{{"id", 7},
                                                    {"name", QJsonValue()},
                                                    {"nameKk", 5},
                                                    {"active", "true"},
                                                    {"writeOff", 1}}
                                     << OrderReason();
    }
    void reasons() {
        QFETCH(QJsonObject, json);
        QFETCH(OrderReason, read);
        QCOMPARE(OrderReason::fromJson(json), read);
    }

    void companySettings_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<CompanySettings>("read");
        // Values the program may not know, such as "SOMETHING_NEW" and "CARRIER_PIGEON", are kept
        // as text and not dropped. "tillBlindCount" has no counterpart in the expected record, so
        // its presence must not disturb the reading.
        QTest::newRow("full") << QJsonObject{{"networkName", "Овелка"},
                                             {"networkNameKk", "Овелка КZ"},
                                             {"discountOverPromotion", "SOMETHING_NEW"},
                                             {"shiftCloseCheck", true},
                                             {"guestCodeChannels", QJsonArray{"SMS", "CARRIER_PIGEON"}},
                                             {"tillBlindCount", true}}
                              << CompanySettings{.networkName = u"Овелка"_s,
                                                 .networkNameKk = u"Овелка КZ"_s,
                                                 .discountOverPromotion = u"SOMETHING_NEW"_s,
                                                 .shiftCloseCheck = true,
                                                 .guestCodeChannels = {u"SMS"_s, u"CARRIER_PIGEON"_s}};
        QTest::newRow("missing") << QJsonObject{} << CompanySettings();
        // A lone text in place of the channel list gives no channels. It is not taken for a list
        // of one.
        QTest::newRow("other types") << QJsonObject{{"networkName", 5},
                                                    {"networkNameKk", QJsonValue()},
                                                    {"discountOverPromotion", 1},
                                                    {"shiftCloseCheck", "true"},
                                                    {"guestCodeChannels", "SMS"}}
                                     << CompanySettings();
        // A channel that is no text keeps its place, so a switch sends the others back in order.
        QTest::newRow("a channel of another type")
            << QJsonObject{{"guestCodeChannels", QJsonArray{"SMS", QJsonValue(), "TELEGRAM"}}}
            << CompanySettings{.guestCodeChannels = {u"SMS"_s, u"null"_s, u"TELEGRAM"_s}};
    }
    void companySettings() {
        QFETCH(QJsonObject, json);
        QFETCH(CompanySettings, read);
        QCOMPARE(CompanySettings::fromJson(json), read);
    }

    // The arguments are the Kazakh network name, the discount rule and the shift check, and one
    // that is not given leaves no member in the object. An empty name and a false are real values
    // and must be sent, or a name could not be cleared nor the check switched off. The extra
    // parentheses keep the commas inside the braces from splitting the QCOMPARE macro's arguments.
    void settingsChanges() {
        QCOMPARE(CompanySettings::changes(u"Овелка"_s), (QJsonObject{{"networkNameKk", "Овелка"}}));
        QCOMPARE(CompanySettings::changes(u""_s), (QJsonObject{{"networkNameKk", ""}}));
        QCOMPARE(CompanySettings::changes(std::nullopt, u"DENY"_s),
                 (QJsonObject{{"discountOverPromotion", "DENY"}}));
        QCOMPARE(CompanySettings::changes(std::nullopt, std::nullopt, false),
                 (QJsonObject{{"shiftCloseCheck", false}}));
    }
};

// One run covers the reading of both records and the building of the changes, with no server or
// page involved.
TABRO_TEST(ReceiptSettingsRecordsTest)
#include "receipt_settings_records_test.moc"
