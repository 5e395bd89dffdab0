// The details of a validation refusal read into entries, fields and messages as the refusal is
// read from the server's envelope: the full shape, a field named twice, and the shapes a server
// may send by mistake (fields, a field name, reasons or a reason of another type).
#include "api/api_exception.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Fields = QList<ValidationField>;
using Entries = QList<ValidationEntry>;

Obj field(const QJsonValue& name, const QJsonValue& reasons) {
    return Obj{{"field", name}, {"reasons", reasons}};
}

// What a refusal with these details says of its fields.
ValidationFailure refusedWith(const Obj& details) {
    const Obj envelope{{"code", "VALIDATION_FAILED"}, {"message", "Проверьте поля"}, {"details", details}};
    return ApiException::fromEnvelope(422, Obj{{"error", envelope}}, std::nullopt).validation;
}
} // namespace

Q_DECLARE_METATYPE(ValidationField)
Q_DECLARE_METATYPE(ValidationEntry)

class ValidationFailureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<Obj>("details");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("full") << Obj{{"fields",
                                      QJsonArray{field("amount", QJsonArray{Obj{{"message", "мало"}},
                                                                            Obj{{"message", "целое"}}}),
                                                 field("date", QJsonArray{Obj{{"message", "поздно"}}})}}}
                              << Entries{{.field = u"amount"_s, .messages = {u"мало"_s, u"целое"_s}},
                                         {.field = u"date"_s, .messages = {u"поздно"_s}}}
                              << Fields{{.field = u"amount"_s, .message = u"мало"_s},
                                        {.field = u"date"_s, .message = u"поздно"_s}};
        // Every entry stays for who walks them in order; the fields keep the first message.
        QTest::newRow("a field named twice")
            << Obj{{"fields", QJsonArray{field("name", QJsonArray{Obj{{"message", "Первое"}}}),
                                         field("name", QJsonArray{Obj{{"message", "Второе"}}})}}}
            << Entries{{.field = u"name"_s, .messages = {u"Первое"_s}},
                       {.field = u"name"_s, .messages = {u"Второе"_s}}}
            << Fields{{.field = u"name"_s, .message = u"Первое"_s}};
        QTest::newRow("missing") << Obj{} << Entries{} << Fields{};
        QTest::newRow("fields of another type")
            << Obj{{"fields", Obj{{"amount", "мало"}}}} << Entries{} << Fields{};
        // A reason that is no map, a message that is no text, or reasons that are no list give no
        // message; an entry that is no map is left out; a field that is no text is none.
        QTest::newRow("reasons of another type")
            << Obj{{"fields",
                    QJsonArray{
                        field("amount", QJsonArray{"мало", Obj{{"message", 5}}, Obj{{"message", "ок"}}}),
                        field("date", Obj{{"message", "поздно"}}), "junk", field("name", QJsonValue::Null)}}}
            << Entries{{.field = u"amount"_s, .messages = {u"ок"_s}},
                       {.field = u"date"_s},
                       {.field = u"name"_s}}
            << Fields{{.field = u"amount"_s, .message = u"ок"_s}};
        QTest::newRow("field of another type")
            << Obj{{"fields", QJsonArray{field(7, QJsonArray{Obj{{"message", "нет"}}}),
                                         Obj{{"reasons", QJsonArray{Obj{{"message", "без поля"}}}}}}}}
            << Entries{{.field = std::nullopt, .messages = {u"нет"_s}},
                       {.field = std::nullopt, .messages = {u"без поля"_s}}}
            << Fields{};
    }
    void reads() {
        QFETCH(Obj, details);
        QFETCH(Entries, entries);
        QFETCH(Fields, fields);
        const ValidationFailure failure = refusedWith(details);
        QCOMPARE(failure.entries, entries);
        QCOMPARE(failure.fields, fields);
    }

    // A field counts as named with or without a message, and never by a field of another type.
    void names() {
        const ValidationFailure failure =
            refusedWith(Obj{{"fields", QJsonArray{Obj{{"field", "kitchenMode"}},
                                                  field(7, QJsonArray{Obj{{"message", "x"}}})}}});
        QVERIFY(failure.names(u"kitchenMode"_s));
        QVERIFY(!failure.names(u"7"_s));
        QVERIFY(!failure.names(QString()));
    }
};

TABRO_TEST(ValidationFailureTest)
#include "validation_failure_test.moc"
