// The details of a validation refusal read into fields and messages: the full shape, and the
// shapes a server may send by mistake (fields, reasons or a reason of another type).
#include "state/validation_failure_record.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Fields = QList<ValidationField>;

Obj field(const QJsonValue& name, const QJsonValue& reasons) {
    return Obj{{"field", name}, {"reasons", reasons}};
}
} // namespace

Q_DECLARE_METATYPE(ValidationField)

class ValidationFailureRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<Obj>("details");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("full") << Obj{{"fields", QJsonArray{field("amount", QJsonArray{Obj{{"message", "мало"}}}),
                                                           field("date", QJsonArray{Obj{{"message", "поздно"}}})}}}
                              << Fields{{.field = u"amount"_s, .message = u"мало"_s},
                                        {.field = u"date"_s, .message = u"поздно"_s}};
        QTest::newRow("missing") << Obj{} << Fields{};
        QTest::newRow("fields of another type") << Obj{{"fields", Obj{{"amount", "мало"}}}} << Fields{};
        // A reason that is no map, or reasons that are no list, give no message.
        QTest::newRow("reasons of another type")
            << Obj{{"fields", QJsonArray{field("amount", QJsonArray{"мало", Obj{{"message", "ок"}}}),
                                         field("date", Obj{{"message", "поздно"}}), field("name", QJsonValue::Null)}}}
            << Fields{{.field = u"amount"_s, .message = u"ок"_s}};
    }
    void reads() {
        QFETCH(Obj, details);
        QFETCH(Fields, fields);
        QCOMPARE(ValidationFailure::fromJson(details).fields, fields);
    }
};

TABRO_TEST(ValidationFailureRecordTest)
#include "validation_failure_record_test.moc"
