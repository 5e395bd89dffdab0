// The CRM label helpers: amounts, dates in branch time and segment names, in both languages.
#include "crm_fixture.h"
#include "i18n/guests/crm_texts_kk.h"
#include "state/guests/crm_customer_records.h"
#include "test_main.h"
#include "ui/crm/crm_labels.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The no-break space expected between groups of digits and before the currency sign; an ordinary
// space would look the same in a failure message but not compare equal.
const QString nb = QString(QChar(0x00A0));
}

class CrmLabelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // moneyWhole rounds to whole units: 12345.50 becomes 12 346, and -0.4 becomes 0 without a
    // minus sign. money keeps the two decimals after a comma but drops them when they are zero, so
    // 100.00 reads as 100. A missing amount gives the word for "none" in the language passed.
    void amounts() {
        const CrmTexts ru;
        const CrmTextsKk kk;
        QCOMPARE(CrmLabels::moneyWhole(u"12345.50"_s, &ru), u"12"_s + nb + u"346"_s + nb + u"₸"_s);
        QCOMPARE(CrmLabels::moneyWhole(u"-0.4"_s, &ru), u"0"_s + nb + u"₸"_s);
        QCOMPARE(CrmLabels::money(u"12345.50"_s, &ru), u"12"_s + nb + u"345,50"_s + nb + u"₸"_s);
        QCOMPARE(CrmLabels::money(u"100.00"_s, &ru), u"100"_s + nb + u"₸"_s);
        QCOMPARE(CrmLabels::moneyWhole(std::nullopt, &ru), u"нет"_s);
        QCOMPARE(CrmLabels::money(std::nullopt, &kk), u"жоқ"_s);
        // A text that is no amount is not shown as a number.
        QCOMPARE(CrmLabels::moneyWhole(u"1.x"_s, &ru), u"нет"_s);
        // Server numbers keep the digits the server wrote, as a guest of the list reads them.
        const auto revenue = [](const QJsonValue& sent) {
            return CustomerListEntry::fromJson({{"revenue", sent}}).revenue;
        };
        QCOMPARE(revenue(1234.5), std::optional<QString>(u"1234.5"_s));
        QCOMPARE(revenue(u"7.10"_s), std::optional<QString>(u"7.10"_s));
        QCOMPARE(revenue(QJsonValue()), std::optional<QString>());
    }

    void dates_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("dmy");
        QTest::addColumn<QString>("dm");
        // 21:30 UTC plus five hours is 02:30 on the 6th.
        QTest::newRow("UTC evening is the next day at UTC+5")
            << std::optional(u"2026-03-05T21:30:00Z"_s) << u"06.03.2026"_s << u"06.03"_s;
        // 23:30 at +03:00 is 20:30 UTC, hence 01:30 on the 6th in the branch.
        QTest::newRow("an offset is moved too")
            << std::optional(u"2026-03-05T23:30:00+03:00"_s) << u"06.03.2026"_s << u"06.03"_s;
        QTest::newRow("a plain date") << std::optional(u"2026-03-05"_s) << u"05.03.2026"_s << u"05.03"_s;
        // Without an offset the day is not moved; read as UTC, this time would land on 04:30 of
        // the 6th.
        QTest::newRow("no zone: as written")
            << std::optional(u"2026-03-05T23:30:00"_s) << u"05.03.2026"_s << u"05.03"_s;
        // 19:00 UTC is exactly midnight at UTC+5, the first moment of the new day and year.
        QTest::newRow("into the next year")
            << std::optional(u"2026-12-31T19:00:00Z"_s) << u"01.01.2027"_s << u"01.01"_s;
        QTest::newRow("none") << std::optional<QString>() << u"нет"_s << u"нет"_s;
        // An optional that holds an empty string, unlike the row above, which holds nothing; both
        // read as "none".
        QTest::newRow("empty") << std::optional(QString()) << u"нет"_s << u"нет"_s;
        QTest::newRow("no date") << std::optional(u"вчера"_s) << u"нет"_s << u"нет"_s;
        QTest::newRow("a number's digits") << std::optional(u"5"_s) << u"нет"_s << u"нет"_s;
    }
    void dates() {
        // Set before any label is formatted, as the expected days hold only at UTC+5.
        FixedBranchZone zone;
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, dmy);
        QFETCH(QString, dm);
        const CrmTexts ru;
        QCOMPARE(CrmLabels::dmy(value, &ru), dmy);
        QCOMPARE(CrmLabels::_dm(value, &ru), dm);
    }

    void segments() {
        const CrmTexts ru;
        const CrmTextsKk kk;
        // The segments as a guest of the list reads them from the answer.
        const auto text = [](const QJsonObject& segments, const CrmTexts& t) {
            const CustomerListEntry guest = CustomerListEntry::fromJson({{"segments", segments}});
            return CrmLabels::segmentsText(guest.lifecycle, guest.flags, &t);
        };
        const QJsonObject sleeping{{"lifecycle", "SLEEPING"}, {"flags", QJsonArray{"CHURN_RISK", "PROMO_DEPENDENT"}}};
        QCOMPARE(text(sleeping, ru), u"Спящие · Риск ухода · Со скидкой"_s);
        QVERIFY(text(sleeping, kk).startsWith(u"Ұйқыдағы · "_s));
        QCOMPARE(text(QJsonObject{{"lifecycle", "ACTIVE"}, {"flags", QJsonArray{"VIP"}}}, ru),
                 u"Активные · Особые гости"_s);
        // A lifecycle the labels do not know and one that is missing both read as "other", so a
        // new server value still gets a text.
        QCOMPARE(text(QJsonObject{{"lifecycle", "GOLD"}}, ru), u"Другой"_s);
        QCOMPARE(text(QJsonObject{}, kk), u"Басқа"_s);
    }
};

TABRO_TEST(CrmLabelsTest)
#include "crm_labels_test.moc"
