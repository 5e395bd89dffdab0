// The phone sign-in code read from the server's answer: in full, members missing or of another
// type, a time that is no date-time.
#include "state/common/phone_login_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Text = std::optional<QString>;
} // namespace

// Lets the record travel through the test table as a QVariant. It has to stand at global scope,
// outside the unnamed namespace, and before the first use of the column type.
Q_DECLARE_METATYPE(PhoneLoginCode)

class PhoneLoginCodeRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codes_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PhoneLoginCode>("read");
        // The time with milliseconds and a Z must come back as the same instant in UTC.
        QTest::newRow("full") << Obj{{"qr", "tabro://login/abc"},
                                     {"expiresAt", "2026-05-30T10:00:00.000Z"},
                                     {"storeLinks",
                                      Obj{{"android", "https://play"}, {"ios", "https://apps"}}}}
                              << PhoneLoginCode{.qr = u"tabro://login/abc"_s,
                                                .expiresAt =
                                                    QDateTime(QDate(2026, 5, 30), QTime(10, 0), Qt::UTC),
                                                .androidLink = u"https://play"_s,
                                                .iosLink = u"https://apps"_s};
        QTest::newRow("nothing") << Obj{} << PhoneLoginCode{};
        // Each member falls back on its own: the numeric qr and the unreadable time stay at their
        // defaults, while the ios link is read although its android neighbour is a number.
        QTest::newRow("members of another type, a time that is none")
            << Obj{{"qr", 5},
                   {"expiresAt", "soon"},
                   {"storeLinks", Obj{{"android", 1}, {"ios", "https://apps"}}}}
            << PhoneLoginCode{.iosLink = u"https://apps"_s};
        // A numeric time is not converted, and a text in place of the links object yields neither
        // link; qr is still read.
        QTest::newRow("links that are no object")
            << Obj{{"qr", "x"}, {"expiresAt", 1780000000}, {"storeLinks", "https://play"}}
            << PhoneLoginCode{.qr = u"x"_s};
    }
    // Compares whole records, so a member that should have kept its default is checked as strictly
    // as one that was read.
    void codes() {
        QFETCH(Obj, json);
        QFETCH(PhoneLoginCode, read);
        QVERIFY(PhoneLoginCode::fromJson(json) == read);
    }
};

TABRO_TEST(PhoneLoginCodeRecordTest)
#include "phone_login_code_record_test.moc"
