// An inventory count, its lines, attempts and later changes read from the server's objects: a
// full object, members missing or of another type (read as none), numbers out of range, unknown
// codes kept as they came; the chosen attempt; the positions a review refusal names.
#include "state/stock/inventory_session_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

QDateTime utc(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), QTimeZone::utc());
}

// Pairs with attemptRead(): a member changed here has to be changed there too. The quantity keeps
// its trailing zero, which would be lost if the text went through a number.
Obj fullAttempt() {
    return Obj{{"id", "a1"},
               {"attemptNo", 2},
               {"actualQty", "1500.250"},
               {"countedAt", "2025-03-10T04:00:00Z"},
               {"provisionalSystemQty", "1510"}};
}

// The second time is written with an offset: 09:30 at +05:00 is 04:30 UTC, the value changeRead()
// expects. This checks that the offset is applied and not dropped.
Obj fullChange() {
    return Obj{{"quantity", "-20"},
               {"documentType", "WRITE_OFF"},
               {"externalNo", "РН-7"},
               {"occurredAt", "2025-03-10T03:00:00Z"},
               {"postedAt", "2025-03-10T09:30:00+05:00"}};
}

// The figures fit together: 1500.250 against 1510 is -9.750, or -0.65 %. The line's provisional
// quantity is 1600 while its attempt has 1510, so reading one in place of the other would fail the
// comparison.
Obj fullLine() {
    return Obj{{"id", "l1"},
               {"itemId", "i1"},
               {"itemName", "Мука"},
               {"baseUnit", "g"},
               {"countedQty", "1500.250"},
               {"attempts", Arr{fullAttempt()}},
               {"finalAttemptId", "a1"},
               {"finalSystemQty", "1510"},
               {"provisionalSystemQty", "1600"},
               {"varianceQty", "-9.750"},
               {"variancePct", "-0.65"},
               {"varianceValue", "-1234.50"},
               {"notCounted", true},
               {"recountRequired", true},
               {"reasonCode", "COUNT_ERROR"},
               {"finalReason", "Пересчитали"},
               {"changes", Arr{fullChange()}}};
}

// The four times fall on different days, the 9th to the 12th, so a reader that mixed up two of
// them would be caught.
Obj fullCount() {
    return Obj{{"id", "s1"},
               {"version", 7},
               {"status", "REVIEW"},
               {"kind", "CYCLE"},
               {"blind", true},
               {"comment", "Квартал"},
               {"counterIds", Arr{"u1", "u2"}},
               {"startedAt", "2025-03-10T02:00:00Z"},
               {"approvedAt", "2025-03-11T02:00:00Z"},
               {"createdAt", "2025-03-09T02:00:00Z"},
               {"createdByName", "Айгерим"},
               {"postedAt", "2025-03-12T02:00:00Z"},
               {"cancelReason", "Ошибка"},
               {"notCountedReason", "Нет доступа"},
               {"adjustmentDocumentId", "d9"},
               {"lines", Arr{fullLine()}}};
}

// The expected records are written out by hand and not made with fromJson(), so an error in
// reading cannot hide on both sides of the comparison.
InventoryAttempt attemptRead() {
    return {.id = u"a1"_s,
            .attemptNo = 2,
            .actualQty = u"1500.250"_s,
            .countedAt = utc(10, 4),
            .provisionalSystemQty = u"1510"_s};
}

InventoryLineChange changeRead() {
    return {.quantity = u"-20"_s,
            .documentType = u"WRITE_OFF"_s,
            .externalNo = u"РН-7"_s,
            .occurredAt = utc(10, 3),
            .postedAt = utc(10, 4, 30)};
}

// Designated initialisers have to follow the order in which the struct declares its members, so
// reordering the struct means reordering these too. A member left out takes its default value.
InventorySessionLine lineRead() {
    return {.id = u"l1"_s,
            .itemId = u"i1"_s,
            .itemName = u"Мука"_s,
            .baseUnit = u"g"_s,
            .countedQty = u"1500.250"_s,
            .attempts = {attemptRead()},
            .finalAttemptId = u"a1"_s,
            .finalSystemQty = u"1510"_s,
            .provisionalSystemQty = u"1600"_s,
            .varianceQty = u"-9.750"_s,
            .variancePct = u"-0.65"_s,
            .varianceValue = u"-1234.50"_s,
            .notCounted = true,
            .recountRequired = true,
            .reasonCode = u"COUNT_ERROR"_s,
            .finalReason = u"Пересчитали"_s,
            .changes = {changeRead()}};
}

InventorySession countRead() {
    return {.id = u"s1"_s,
            .version = 7,
            .status = u"REVIEW"_s,
            .kind = u"CYCLE"_s,
            .blind = true,
            .comment = u"Квартал"_s,
            .counterIds = {u"u1"_s, u"u2"_s},
            .startedAt = utc(10, 2),
            .approvedAt = utc(11, 2),
            .createdAt = utc(9, 2),
            .createdByName = u"Айгерим"_s,
            .postedAt = utc(12, 2),
            .cancelReason = u"Ошибка"_s,
            .notCountedReason = u"Нет доступа"_s,
            .adjustmentDocumentId = u"d9"_s,
            .lines = {lineRead()}};
}

// Works on its own copy of json and replaces whole top-level members: passing "lines" swaps the
// entire list. It cannot remove a key, so the rows pass a null value where a member should have
// none.
Obj with(Obj json, const Obj& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}
} // namespace

// Needed so that the records can travel through the test table as QVariant values in addColumn()
// and QFETCH. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(InventorySession)
Q_DECLARE_METATYPE(InventorySessionLine)
Q_DECLARE_METATYPE(InventoryAttempt)
Q_DECLARE_METATYPE(InventoryLineChange)

class InventorySessionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the changes made to fullCount() and the record they should lead to; the
    // values after newRow() follow the order of the columns.
    void counts_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<InventorySession>("read");
        QTest::newRow("full") << Obj{} << countRead();

        // Starts from the full record and alters just what the JSON below alters, so the
        // comparison also shows that one bad member leaves its neighbours as they were.
        InventorySession odd = countRead();
        // A number is not taken as the count's id: 5 reads as an empty text. adjustmentDocumentId
        // below does take one, and 9 becomes "9", so the two are read by different rules.
        odd.id.clear();
        // The text "7" is not turned into a number; the version is then absent, not zero.
        odd.version.reset();
        odd.status = u"ARCHIVED"_s;
        odd.kind = u"SPOT"_s;
        // Only a JSON boolean counts here: the text "true" reads as false.
        odd.blind = false;
        odd.comment.reset();
        // Of 1, "u2" and null just the text stays; bad entries are dropped without emptying the
        // list.
        odd.counterIds = {u"u2"_s};
        odd.startedAt.reset();
        // A word that is no date and plain numbers such as 20250309 both read as no time at all.
        odd.approvedAt.reset();
        odd.createdAt.reset();
        odd.createdByName.reset();
        odd.postedAt.reset();
        odd.cancelReason.reset();
        odd.adjustmentDocumentId = u"9"_s;
        // The entries "x" and 3 are dropped because they are not objects. An object with nothing
        // but an id is kept, with its other members at what fromJson() gives for missing ones.
        odd.lines = {InventorySessionLine::fromJson(Obj{{"id", "l2"}})};
        QTest::newRow("missing, null, other types, unknown codes")
            << Obj{{"id", 5},
                   {"version", "7"},
                   {"status", "ARCHIVED"},
                   {"kind", "SPOT"},
                   {"blind", "true"},
                   {"comment", QJsonValue()},
                   {"counterIds", Arr{1, "u2", QJsonValue()}},
                   {"startedAt", QJsonValue()},
                   {"approvedAt", "вчера"},
                   {"createdAt", 20250309},
                   {"createdByName", 4},
                   {"postedAt", 20250312},
                   {"cancelReason", Arr{}},
                   {"adjustmentDocumentId", 9},
                   {"lines", Arr{"x", Obj{{"id", "l2"}}, 3}}}
            << odd;

        // Shared by two rows: 1e300 does not fit an integer and 7.5 is not whole. Both leave the
        // version absent, so it is neither clamped nor rounded to 7 or 8.
        InventorySession bare = countRead();
        bare.version.reset();
        QTest::newRow("a version out of range or not whole") << Obj{{"version", 1e300}} << bare;
        QTest::newRow("a fractional version") << Obj{{"version", 7.5}} << bare;

        // A single text or object is not wrapped into a list of one: "u1" for counterIds gives an
        // empty list, and so does an object for lines.
        InventorySession empty = countRead();
        empty.counterIds.clear();
        empty.lines.clear();
        QTest::newRow("lists of another type")
            << Obj{{"counterIds", "u1"}, {"lines", Obj{{"id", "l1"}}}} << empty;
    }
    void counts() {
        QFETCH(QJsonObject, changes);
        QFETCH(InventorySession, read);
        // Compares whole records, so a member that is missing from the record's equality operator
        // would go unchecked here.
        QCOMPARE(InventorySession::fromJson(with(fullCount(), changes)), read);
    }

    void lines_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<InventorySessionLine>("read");
        QTest::newRow("full") << Obj{} << lineRead();

        // These members take a JSON number as well as a text and hold it as text: 2.5 becomes
        // "2.5" and -120 becomes "-120", with no decimals added. A numeric reason code is read the
        // same way.
        InventorySessionLine numbers = lineRead();
        numbers.countedQty = u"2.5"_s;
        // Quantities past what a double holds exactly keep their digits.
        numbers.varianceQty = u"-9007199254740993"_s;
        numbers.varianceValue = u"-120"_s;
        numbers.reasonCode = u"404"_s;
        // The qint64 matters: 9007199254740993 is 2^53 + 1, and as a double it would turn into
        // 9007199254740992 before fromJson() ever saw it.
        QTest::newRow("numbers where texts are usual") << Obj{{"countedQty", 2.5},
                                                              {"varianceQty", qint64(-9007199254740993)},
                                                              {"varianceValue", -120},
                                                              {"reasonCode", 404}}
                                                       << numbers;

        // Ids and the unit fall back to an empty text, while the optional quantities and reasons
        // become absent; the expected record keeps the two apart with clear() and reset().
        InventorySessionLine odd = lineRead();
        odd.id.clear();
        odd.itemId.clear();
        odd.baseUnit.clear();
        // Entries are filtered by type and not by content: the empty object becomes an attempt
        // with default values, while the text "a3" is dropped.
        odd.attempts = {attemptRead(), InventoryAttempt()};
        odd.finalAttemptId.clear();
        odd.finalSystemQty.reset();
        odd.variancePct.reset();
        // The number 1 is no more a boolean than the text "true" is, so both flags read as false.
        odd.notCounted = false;
        odd.recountRequired = false;
        // A code that is not known is passed on unchanged, so it is not lost when the server adds
        // one.
        odd.reasonCode = u"BAD_WEATHER"_s;
        odd.finalReason.reset();
        odd.changes.clear();
        QTest::newRow("missing, null, other types, unknown codes")
            << Obj{{"id", 12},
                   {"itemId", QJsonValue()},
                   {"baseUnit", true},
                   {"attempts", Arr{fullAttempt(), Obj{}, "a3"}},
                   {"finalAttemptId", 1},
                   {"finalSystemQty", QJsonValue()},
                   {"variancePct", Arr{}},
                   {"notCounted", 1},
                   {"recountRequired", "true"},
                   {"reasonCode", "BAD_WEATHER"},
                   {"finalReason", false},
                   {"changes", "none"}}
            << odd;
    }
    void lines() {
        QFETCH(QJsonObject, changes);
        QFETCH(InventorySessionLine, read);
        QCOMPARE(InventorySessionLine::fromJson(with(fullLine(), changes)), read);
    }

    // A row tests two records at once, an attempt and a change, each with its own changes and
    // expected result.
    void attemptsAndChanges_data() {
        QTest::addColumn<QJsonObject>("attemptChanges");
        QTest::addColumn<InventoryAttempt>("attempt");
        QTest::addColumn<QJsonObject>("changeChanges");
        QTest::addColumn<InventoryLineChange>("change");
        QTest::newRow("full") << Obj{} << attemptRead() << Obj{} << changeRead();

        InventoryAttempt attempt = attemptRead();
        attempt.id = QString();
        // 1e19 is whole but larger than a signed 64-bit integer can hold, about 9.22e18, so the
        // number is absent.
        attempt.attemptNo.reset();
        attempt.actualQty = u"7"_s;
        // 1741579200 is the very moment of the full attempt in seconds since 1970, yet it reads as
        // no time: a time has to come as text.
        attempt.countedAt.reset();
        attempt.provisionalSystemQty.reset();
        InventoryLineChange change = changeRead();
        // 0.125 is exact in binary, so its text form has no rounding digits.
        change.quantity = u"0.125"_s;
        change.documentType = u"REGRADE"_s;
        change.externalNo = u"7001"_s;
        // A day-first date is not the ISO form used in the full change and is read as no time.
        change.occurredAt.reset();
        change.postedAt.reset();
        QTest::newRow("numbers, out of range, unknown types") << Obj{{"id", 3},
                                                                     {"attemptNo", 1e19},
                                                                     {"actualQty", 7},
                                                                     {"countedAt", 1741579200},
                                                                     {"provisionalSystemQty", QJsonValue()}}
                                                              << attempt
                                                              << Obj{{"quantity", 0.125},
                                                                     {"documentType", "REGRADE"},
                                                                     {"externalNo", 7001},
                                                                     {"occurredAt", "10.03.2025"},
                                                                     {"postedAt", QJsonValue()}}
                                                              << change;
    }
    void attemptsAndChanges() {
        QFETCH(QJsonObject, attemptChanges);
        QFETCH(InventoryAttempt, attempt);
        QFETCH(QJsonObject, changeChanges);
        QFETCH(InventoryLineChange, change);
        QCOMPARE(InventoryAttempt::fromJson(with(fullAttempt(), attemptChanges)), attempt);
        QCOMPARE(InventoryLineChange::fromJson(with(fullChange(), changeChanges)), change);
    }

    // The final attempt when it is named and there, else the last one; none before the first.
    void chosenAttempt_data() {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QString>("chosen");
        const Arr three{Obj{{"id", "a1"}}, Obj{{"id", "a2"}}, Obj{{"id", "a3"}}};
        // The named attempt is the middle one, so a reader that simply took the first or the last
        // would fail.
        QTest::newRow("named") << Obj{{"attempts", three}, {"finalAttemptId", "a2"}} << u"a2"_s;
        QTest::newRow("none named") << Obj{{"attempts", three}} << u"a3"_s;
        // An id that matches no attempt falls back to the last one, a3, just as if none had been
        // named.
        QTest::newRow("named but gone") << Obj{{"attempts", three}, {"finalAttemptId", "a9"}} << u"a3"_s;
        QTest::newRow("no attempts") << Obj{{"finalAttemptId", "a1"}} << QString();
    }
    void chosenAttempt() {
        QFETCH(QJsonObject, line);
        QFETCH(QString, chosen);
        // Kept in a local variable so that the line is still alive while the pointer obtained from
        // it is used.
        const InventorySessionLine read = InventorySessionLine::fromJson(line);
        const InventoryAttempt* attempt = read.chosenAttempt();
        QCOMPARE(attempt ? attempt->id : QString(), chosen);
        // The comparison above turns a null pointer into an empty text; this one makes sure that
        // the empty case really is null and not an attempt with an empty id.
        QCOMPARE(attempt == nullptr, chosen.isEmpty());
    }

    void uncountedLinesOfARefusal() {
        // The text "x" in the list is skipped, so one line is left from two entries.
        const auto lines = InventorySession::uncountedOf(
            Obj{{"lines", Arr{Obj{{"id", "l2"}, {"itemId", "i2"}, {"itemName", "Соль"}}, "x"}}});
        // Stops the test when there is no result, before the lines below reach into it.
        QVERIFY(lines);
        QCOMPARE(lines->size(), 1);
        QCOMPARE(lines->first().itemName, u"Соль"_s);
        QCOMPARE(lines->first().itemId, u"i2"_s);
        // An empty list is still a result, one with no lines. A text in place of the list, or no
        // "lines" member at all, gives no result, so a caller can tell a refusal of this kind from
        // another.
        QVERIFY(InventorySession::uncountedOf(Obj{{"lines", Arr{}}}));
        QVERIFY(!InventorySession::uncountedOf(Obj{{"lines", "l2"}}));
        QVERIFY(!InventorySession::uncountedOf(Obj{}));
    }
};

TABRO_TEST(InventorySessionRecordsTest)
#include "inventory_session_records_test.moc"
