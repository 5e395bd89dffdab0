// The branch record, and the reader every typed record is read with: a required key that is
// missing or of the wrong type fails the whole answer, and the error says which key it was.
#include "state/common/branch_records.h"
#include "state/common/loose_fields.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Parses a fixture whose top level must be an object; with any other valid JSON, object() would
// give an empty one.
QJsonObject json(const char* text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    // A broken fixture stops the run here. Read as an empty object it would pass for an answer
    // with missing keys.
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture is not JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// Changes the value at a key path such as "cards[0].expectedAt"; an undefined value removes it.
QJsonValue changed(const QJsonValue& value, QStringView path, const QJsonValue& replacement) {
    // Takes one step of the path per call and rebuilds the value on the way back.
    // "cards[0].expectedAt" gives the key "cards" and the rest "[0].expectedAt"; the next call
    // takes index 0 and leaves "expectedAt".
    const qsizetype dot = path.indexOf(u'.');
    const qsizetype bracket = path.indexOf(u'[');
    if (path.startsWith(u'[')) {
        const qsizetype close = path.indexOf(u']');
        const int index = path.mid(1, close - 1).toInt();
        QStringView rest = path.mid(close + 1);
        if (rest.startsWith(u'.'))
            rest = rest.mid(1);
        // toArray() gives a copy, so the caller's value stays as it was and the changed copy is
        // returned.
        QJsonArray array = value.toArray();
        // The index must exist already. An element is replaced here, never removed, so a path
        // meant for removal has to end in a key.
        array[index] = rest.isEmpty() ? replacement : changed(array.at(index), rest, replacement);
        return array;
    }
    qsizetype end = path.size();
    if (dot >= 0)
        end = dot;
    // The key ends at whichever comes first: the bracket in "cards[0].total", the dot in
    // "settings.autoAssign".
    if (bracket >= 0 && bracket < end)
        end = bracket;
    const QString key = path.left(end).toString();
    QStringView rest = path.mid(end);
    // Only a dot is dropped. A leading bracket stays, as it sends the next call into the array
    // branch.
    if (rest.startsWith(u'.'))
        rest = rest.mid(1);
    QJsonObject object = value.toObject();
    if (rest.isEmpty()) {
        if (replacement.isUndefined())
            object.remove(key);
        else
            object.insert(key, replacement);
    } else {
        // A key missing midway reads as an empty object and is then inserted, so a misspelt path
        // adds a new branch to the answer instead of failing.
        object.insert(key, changed(object.value(key), rest, replacement));
    }
    return object;
}

QJsonObject without(const QJsonObject& object, const QString& path) {
    // The undefined value is what makes changed() remove the key. The path must start with a key,
    // or the result is an array and toObject() gives an empty object.
    return changed(object, path, QJsonValue::Undefined).toObject();
}

QJsonObject with(const QJsonObject& object, const QString& path, const QJsonValue& value) {
    // Also adds a key that the object lacks, which is how the optional "readyAt" and "comment" get
    // their bad values.
    return changed(object, path, value).toObject();
}

// An answer read the way the records read theirs: a list of records with required and
// optional keys of each kind, a nested record, an optional object and a list kept whole.
void readSample(const QJsonObject& json) {
    // The values read are dropped; what counts is whether a read throws and which path the error
    // names.
    const JsonFields f(json);
    f.records(u"cards"_s, [](const QJsonObject& o) {
        // These fields know only their own object, while the tests expect paths such as
        // "cards[0].total". The part before "total" therefore has to come from the reads around
        // this one.
        const JsonFields card(o);
        card.integer(u"orderNumber"_s);
        card.integer(u"itemCount"_s);
        card.text(u"address"_s);
        card.decimal(u"total"_s);
        card.dateTime(u"expectedAt"_s);
        card.optDateTime(u"readyAt"_s);
        card.optText(u"comment"_s);
        card.optInteger(u"slackMinutes"_s);
        // The position may be absent, but one that is present is read in full, so a missing "lng"
        // fails the answer.
        if (card.has(u"courierPosition"_s))
            card.record(u"courierPosition"_s, GeoPoint::fromJson);
        card.optRecord(u"transfer"_s, [](const QJsonObject& transfer) { return JsonFields(transfer).text(u"reason"_s); });
        return 0;
    });
    f.records(u"couriers"_s, [](const QJsonObject& o) { return JsonFields(o).integer(u"activeDeliveries"_s); });
    // The key must be present and hold a list; nothing here looks at its elements.
    f.list(u"batches"_s);
    // Absent settings are fine; settings of another type than an object are an error, not an
    // absence.
    if (const auto settings = f.optFields(u"settings"_s))
        settings->optTruth(u"autoAssign"_s);
}

// The valid answer that the failing cases damage in one place each. A key that a test removes must
// be in here, or the removal changes nothing and the read succeeds.
QJsonObject sampleJson() {
    return json(R"({
        "cards": [{"orderNumber": 1042, "itemCount": 3, "address": "ул. Абая, 10", "total": "5400.00",
                   "expectedAt": "2024-03-07T10:30:00Z", "slackMinutes": 4,
                   "courierPosition": {"lat": 43.25, "lng": 76.95},
                   "transfer": {"reason": "ROUTE"}}],
        "couriers": [{"userId": "u7", "activeDeliveries": 2}],
        "batches": [],
        "settings": {"autoAssign": true}
    })");
}

using Reader = std::function<void(const QJsonObject&)>;

} // namespace

// Reads a valid answer first, then the same answer with one key missing or of the wrong type. Each
// failure must be a ModelReadError whose path is the very key that was damaged.
class RecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A count as shown: a number's whole part, exact past 2^53, a text as it came; a number past
    // the 64-bit range or anything else is none (no undefined cast of a huge double).
    void looseCounts_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("some");
        QTest::newRow("whole") << QJsonValue(3) << u"3"_s << true;
        QTest::newRow("fraction") << QJsonValue(2.9) << u"2"_s << true;
        // The fraction is cut towards zero: -1.5 shows -1, where rounding down would give -2.
        QTest::newRow("negative fraction") << QJsonValue(-1.5) << u"-1"_s << true;
        // This is 2^53 + 1, which a double cannot hold; a detour through one would show a
        // neighbouring number.
        QTest::newRow("past 2^53") << QJsonValue(qint64(9007199254740993)) << u"9007199254740993"_s << true;
        QTest::newRow("huge") << QJsonValue(1e300) << QString() << false;
        QTest::newRow("huge negative") << QJsonValue(-1e300) << QString() << false;
        QTest::newRow("text") << QJsonValue(u"12"_s) << u"12"_s << true;
        QTest::newRow("bool") << QJsonValue(true) << QString() << false;
        QTest::newRow("null") << QJsonValue() << QString() << false;
    }
    void looseCounts() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        // Tells "no count" from a shown text; when it is false the `shown` column is not looked
        // at.
        QFETCH(bool, some);
        const std::optional<QString> count = looseCount(value);
        QCOMPARE(count.has_value(), some);
        if (some)
            QCOMPARE(*count, shown);
    }

    void branch() {
        const Branch b = Branch::fromJson(
            json(R"({"id": "r1", "name": "Абай", "timezone": "Asia/Almaty", "cityId": null})"));
        QCOMPARE(b.id, u"r1"_s);
        QCOMPARE(b.name, u"Абай"_s);
        QCOMPARE(b.timezone, std::optional<QString>(u"Asia/Almaty"_s));
        // A null in an optional key reads as no value, unlike a null in a required one.
        QCOMPARE(b.cityId, std::nullopt);
    }

    void aWholeAnswerReads() {
        readSample(sampleJson());
        // Drops one optional object at the top and one inside a card; neither absence may fail the
        // read.
        readSample(without(without(sampleJson(), u"settings"_s), u"cards[0].transfer"_s));
    }

    // Every required key, stored or only validated, fails the whole answer when it is missing.
    void missingRequiredKeyFails_data() {
        // The reader is a column too, so a real record and the sample go through the same checks.
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("path");
        const Reader sample = readSample;
        const Reader branch = [](const QJsonObject& o) { Branch::fromJson(o); };

        QTest::newRow("branch name") << branch << json(R"({"id": "r1"})") << u"name"_s;
        // Each path serves twice: it says what to remove, and it is the path the error must
        // report, list index included.
        for (const QString& path :
             {u"cards"_s, u"couriers"_s, u"batches"_s, u"cards[0].orderNumber"_s, u"cards[0].address"_s,
              u"cards[0].total"_s, u"cards[0].expectedAt"_s, u"cards[0].courierPosition.lng"_s,
              u"cards[0].transfer.reason"_s, u"couriers[0].activeDeliveries"_s})
            QTest::addRow("%s", qPrintable(path)) << sample << without(sampleJson(), path) << path;
    }
    void missingRequiredKeyFails() {
        QFETCH(Reader, read);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, path);
        try {
            read(answer);
            QFAIL("the answer was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            // The message has to hold the whole path in quotes, so that a log line alone names the
            // key.
            QVERIFY2(QString::fromUtf8(error.what()).contains(u'"' + path + u'"'), error.what());
        }
    }

    // A present key of the wrong type fails as surely as a missing one.
    void wrongTypeFails_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("path");
        const QJsonObject sample = sampleJson();
        // The text looks like a number but is not converted.
        QTest::newRow("number as text")
            << with(sample, u"cards[0].orderNumber"_s, u"1042"_s) << u"cards[0].orderNumber"_s;
        // Refused rather than cut to 2, unlike looseCount, which shows 2 for 2.9.
        QTest::newRow("integer with a fraction")
            << with(sample, u"cards[0].itemCount"_s, 2.5) << u"cards[0].itemCount"_s;
        // 1e19 is whole, but it lies above the largest 64-bit value, about 9.22e18.
        QTest::newRow("integer beyond 64 bits")
            << with(sample, u"cards[0].itemCount"_s, 1e19) << u"cards[0].itemCount"_s;
        QTest::newRow("text as number") << with(sample, u"cards[0].address"_s, 10) << u"cards[0].address"_s;
        // "readyAt" may be absent, yet once present it has to be a real date-time.
        QTest::newRow("bad date-time")
            << with(sample, u"cards[0].readyAt"_s, u"завтра"_s) << u"cards[0].readyAt"_s;
        QTest::newRow("date-time as number")
            << with(sample, u"cards[0].expectedAt"_s, 1709807400) << u"cards[0].expectedAt"_s;
        QTest::newRow("optional text as object")
            << with(sample, u"cards[0].comment"_s, QJsonObject()) << u"cards[0].comment"_s;
        QTest::newRow("truth as text")
            << with(sample, u"settings.autoAssign"_s, u"true"_s) << u"settings.autoAssign"_s;
        QTest::newRow("settings not an object") << with(sample, u"settings"_s, QJsonArray()) << u"settings"_s;
        // The error stops at the element itself, since there is no object to look for keys in.
        QTest::newRow("list element not an object")
            << with(sample, u"couriers[0]"_s, u"u7"_s) << u"couriers[0]"_s;
        // An optional key whose value nobody keeps is still checked for its type.
        QTest::newRow("validated key")
            << with(sample, u"cards[0].slackMinutes"_s, u"4"_s) << u"cards[0].slackMinutes"_s;
        QTest::newRow("list as object") << with(sample, u"batches"_s, QJsonObject()) << u"batches"_s;
        // A null does not count as a value for a required key.
        QTest::newRow("null required")
            << with(sample, u"cards[0].total"_s, QJsonValue::Null) << u"cards[0].total"_s;
    }
    void wrongTypeFails() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, path);
        try {
            readSample(answer);
            QFAIL("the answer was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
        }
    }
};

TABRO_TEST(RecordsTest)
#include "records_test.moc"
