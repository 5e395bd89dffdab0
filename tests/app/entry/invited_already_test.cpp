// An invitation refused because the person was invited already, told from the refusal's details;
// every other refusal is none, so the step shows it as a failure.
#include "api/api_exception.h"
#include "state/staff/invitation_records.h"
#include "test_main.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs each row's status and details through an ApiException into InvitedAlready::of and compares
// the optional it returns. The rows set a missing or mistyped id, flag or status, which voids the
// whole result, against a mistyped name, which costs only the name.
class InvitedAlreadyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void invited_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QString>("userId"); // "" for none
        QTest::addColumn<QString>("name");   // "-" for none
        QTest::newRow("invited, with a name")
            << 409 << QJsonObject{{"invited", true}, {"userId", "u7"}, {"name", "Дана"}} << u"u7"_s
            << u"Дана"_s;
        // The name 5 is dropped, yet the result still stands with the id u7.
        QTest::newRow("a name that is no text")
            << 409 << QJsonObject{{"invited", true}, {"userId", "u7"}, {"name", 5}} << u"u7"_s << u"-"_s;
        // The error code stays CONFLICT in this row too, so the 400 is what must rule it out.
        QTest::newRow("another status")
            << 400 << QJsonObject{{"invited", true}, {"userId", "u7"}} << QString() << u"-"_s;
        QTest::newRow("invited as a text")
            << 409 << QJsonObject{{"invited", "true"}, {"userId", "u7"}} << QString() << u"-"_s;
        QTest::newRow("an id that is a number")
            << 409 << QJsonObject{{"invited", true}, {"userId", 7}} << QString() << u"-"_s;
        QTest::newRow("no details") << 409 << QJsonObject{} << QString() << u"-"_s;
    }
    void invited() {
        QFETCH(int, status);
        QFETCH(QJsonObject, details);
        QFETCH(QString, userId);
        QFETCH(QString, name);
        const std::optional<InvitedAlready> read =
            InvitedAlready::of(ApiException(status, u"CONFLICT"_s, QString(), details));
        // An empty expected id means no result at all; a mismatch returns here, before the fields
        // are compared.
        QCOMPARE(read.has_value(), !userId.isEmpty());
        if (read) {
            QCOMPARE(read->userId, userId);
            // A missing name reads as "-", so no row can use "-" as a real name.
            QCOMPARE(read->name.value_or(u"-"_s), name);
        }
    }
};

TABRO_TEST(InvitedAlreadyTest)
#include "invited_already_test.moc"
