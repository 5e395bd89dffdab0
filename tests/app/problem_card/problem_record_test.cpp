// The problem record read from the server's object: a full object, members missing or of another
// type (read as none), numbers out of range, unknown codes kept; the options and assignees of the
// work actions; and the bodies the work actions send.
#include "state/control/problem_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes ProblemWork a type that a QTest data column can hold, so workBodies_data can fill one and
// workBodies can fetch it. The tests are independent and share no state: hand-built JSON goes
// through the fromJson readers, or a ProblemWork factory builds a body, and the result is compared
// member by member. Qt pairs a slot with the slot of the same name ending in _data and runs it
// once per row.
Q_DECLARE_METATYPE(ProblemWork)

class ProblemRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fills many members in one parse and mixes odd values in among the good ones: unknown codes,
    // numbers where text is usual, and a list entry of the wrong type. QCOMPARE and QVERIFY leave
    // the slot at the first failure, so one broken member hides the checks after it.
    void fullProblem() {
        const Problem p = Problem::fromJson(QJsonObject{
            {"id", "p1"},
            {"status", "IN_PROGRESS"},
            {"severity", "P9"},
            {"domain", "SPACE"},
            {"typeName", "Недостача"},
            {"summary", "Касса 1 500 ₸"},
            {"title", "Недостача в кассе"},
            {"restaurantId", 42},
            {"restaurantName", "Абая"},
            {"ownerUserId", "u1"},
            {"ownerName", "Аружан"},
            {"recentCount", 3},
            {"detectedAt", "2024-03-15T10:00:00Z"},
            {"dueAt", "2024-03-15T12:00:00.500+05:00"},
            {"clearedAt", "2024-03-15T11:00:00Z"},
            {"events",
             QJsonArray{QJsonObject{{"kind", "TAKEN"}, {"at", "2024-03-15T10:05:00Z"}, {"actorName", "Аружан"}},
                        QJsonObject{{"kind", "NEW_KIND"}, {"severity", "P1"}, {"comment", "Звонил"}}}},
            {"actions", QJsonArray{"TAKE", "FLY", 3}},
            {"resolveAction",
             QJsonObject{{"screen", "STAFF_EMPLOYEES"},
                         {"params", QJsonObject{{"restaurantId", "r3"}, {"objectType", "employee"}, {"objectId", 7}}}}},
            {"primary", QJsonArray{QJsonObject{{"id", 5}, {"type", "ROCKET"}, {"label", 12.5}, {"path", "/orders/5"}},
                                   QJsonObject{{"id", "e1"}, {"screen", QJsonObject{{"screen", "STAFF_TIMESHEET"}}}}}},
            {"tasks", QJsonArray{QJsonObject{{"title", "Пересчитать"}, {"status", "LATER"}, {"assigneeName", "Дана"}}}},
            {"entityId", 9},
            {"ask",
             QJsonObject{{"question", "Это ошибка?"},
                         {"text", "Проверьте чек"},
                         {"details", QJsonArray{QJsonObject{{"label", "Сумма"}, {"value", 1500}}}},
                         {"answers", QJsonArray{QJsonObject{{"code", "YES"}, {"label", "Да"}, {"tone", "DANGER"},
                                                            {"reason", "Потому что"}, {"confirm", QJsonObject{}}},
                                                QJsonObject{{"code", "NO"}, {"label", "Нет"}, {"tone", "CALM"},
                                                            {"confirm", QJsonObject{{"title", "Точно?"}, {"body", "Да"}}}}}}}},
            {"rows",
             QJsonObject{{"title", "Курьеры"},
                         {"items", QJsonArray{QJsonObject{
                                       {"targetId", 77},
                                       {"label", "Ерлан"},
                                       {"lines", QJsonArray{"12 мин", 4}},
                                       {"urgent", true},
                                       {"actions", QJsonArray{QJsonObject{{"code", "CALL"}, {"kind", "CALL"},
                                                                          {"label", "Позвонить"}, {"phone", "+7 701"}},
                                                              QJsonObject{{"code", "SWAP"}, {"kind", "PICK"},
                                                                          {"label", "Заменить"}, {"needsReason", true}}}}}}}}},
            {"recommendation", QJsonArray{"Пересчитайте", "Сверьте"}},
            {"onSite", true},
            {"resolveBy", QJsonObject{{"people", QJsonArray{QJsonObject{{"name", "Аружан"}}}}, {"roles", QJsonArray{"Управляющий"}}}}});
        QCOMPARE(p.id, u"p1"_s);
        // Codes stay as they came; the card names what it does not know.
        QCOMPARE(p.severity, u"P9"_s);
        QCOMPARE(p.domain, u"SPACE"_s);
        // The object carries a title as well, and summary still keeps its own text. Falling back
        // from one to the other is left to whoever reads the record, as the statement branch of
        // oddMembers does.
        QCOMPARE(p.summary, std::optional(u"Касса 1 500 ₸"_s));
        // An id as a whole number reads as its digits.
        QCOMPARE(p.restaurantId, std::optional(u"42"_s));
        QCOMPARE(p.ownerUserId, std::optional(u"u1"_s));
        // Three differs from the 1 that a missing count reads as, so this passes only if the
        // member was really read.
        QCOMPARE(p.recentCount, 3);
        // QDateTime equality compares the instant, so this holds in whatever time zone the tests
        // run.
        QCOMPARE(p.detectedAt, std::optional(QDateTime(QDate(2024, 3, 15), QTime(10, 0), Qt::UTC).toLocalTime()));
        // 12:00:00.500 at +05:00 is 07:00:00.500 in UTC: both the offset and the half second must
        // survive the parse.
        QCOMPARE(p.dueAt->toUTC(), QDateTime(QDate(2024, 3, 15), QTime(7, 0, 0, 500), Qt::UTC));
        QVERIFY(p.clearedAt);
        QCOMPARE(p.events.size(), 2);
        QCOMPARE(p.events[0].actorName, std::optional(u"Аружан"_s));
        QCOMPARE(p.events[1].kind, u"NEW_KIND"_s);
        // The second event came without a time. It stays in the list with an empty time instead of
        // being dropped.
        QVERIFY(!p.events[1].at);
        QCOMPARE(p.events[1].comment, std::optional(u"Звонил"_s));
        // An unknown code such as FLY is kept, but the number 3 is dropped, so three entries read
        // as two. The lines of a row, further down, turn a number into text instead.
        QCOMPARE(p.actions, (QStringList{u"TAKE"_s, u"FLY"_s}));
        QCOMPARE(p.resolveAction->screen, u"STAFF_EMPLOYEES"_s);
        QCOMPARE(p.resolveAction->restaurantId, std::optional(u"r3"_s));
        QCOMPARE(p.resolveAction->objectType, std::optional(u"employee"_s));
        // The ids arrive nested under "params" and are read into the action itself, with the
        // number 7 becoming "7".
        QCOMPARE(p.resolveAction->objectId, std::optional(u"7"_s));
        // Labels and ids shown as text: a number by its digits.
        QCOMPARE(p.primary[0].id, u"5"_s);
        // A label keeps its fraction, while a fraction given as an id reads as none (see
        // oddMembers_data).
        QCOMPARE(p.primary[0].label, u"12.5"_s);
        QCOMPARE(p.primary[0].type, u"ROCKET"_s);
        QVERIFY(!p.primary[0].screen);
        // The outer "screen" holds an object whose own "screen" is the code, hence the two steps.
        // The first entry has no such object, so its screen is empty.
        QCOMPARE(p.primary[1].screen->screen, u"STAFF_TIMESHEET"_s);
        QCOMPARE(p.tasks[0].status, u"LATER"_s);
        QCOMPARE(p.entityId, u"9"_s);
        QCOMPARE(p.ask->details[0].value, u"1500"_s);
        // A reason wins over a confirmation; only "DANGER" is red.
        QCOMPARE(p.ask->answers[0].reason, std::optional(u"Потому что"_s));
        QVERIFY(p.ask->answers[0].danger && !p.ask->answers[0].confirm);
        QVERIFY(!p.ask->answers[1].danger && !p.ask->answers[1].reason);
        QCOMPARE(p.ask->answers[1].confirm->title, u"Точно?"_s);
        const ProblemActionRow& row = p.rows->items[0];
        QCOMPARE(row.targetId, u"77"_s);
        // Here a number among the texts is kept by its digits: "12 мин" and 4 give two lines.
        QCOMPARE(row.lines, (QStringList{u"12 мин"_s, u"4"_s}));
        QVERIFY(row.urgent);
        QCOMPARE(row.actions[0].phone, u"+7 701"_s);
        QVERIFY(!row.actions[0].needsReason && row.actions[1].needsReason);
        QVERIFY(p.onSite);
        // People come as objects and are reduced to their names, while roles come as plain texts.
        // Both end as string lists.
        QCOMPARE(p.resolveBy->people, QStringList{u"Аружан"_s});
        QCOMPARE(p.resolveBy->roles, QStringList{u"Управляющий"_s});
    }

    // Each row: a problem that differs from an empty one in one member, and what that member reads.
    void oddMembers_data() {
        // "member" picks the branch of oddMembers that turns the problem into text, and "reads" is
        // the text that branch must give. Every row has to supply its cells in the order the
        // columns are added.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("reads");
        // The baseline for the place rows: "network" and "nobody" are this test's words for an
        // empty branch and owner, and 1 is the count when none is sent.
        QTest::newRow("empty: network, nobody, once") << QJsonObject{} << u"place"_s << u"network nobody 1"_s;
        // QJsonValue() is a JSON null, so a member that is present but null must read like a
        // missing one.
        QTest::newRow("null branch and owner")
            << QJsonObject{{"restaurantId", QJsonValue()}, {"ownerUserId", QJsonValue()}} << u"place"_s
            << u"network nobody 1"_s;
        QTest::newRow("a fraction as an id is none")
            << QJsonObject{{"restaurantId", 1.5}, {"ownerUserId", true}} << u"place"_s << u"network nobody 1"_s;
        // 1e12 is beyond the int maximum of 2147483647. It reads as the default 1, not as a
        // truncated or clamped number.
        QTest::newRow("recentCount out of int") << QJsonObject{{"recentCount", 1e12}} << u"place"_s
                                                << u"network nobody 1"_s;
        // 2.5 is not rounded to 2 or 3; it also falls back to 1.
        QTest::newRow("recentCount a fraction") << QJsonObject{{"recentCount", 2.5}} << u"place"_s
                                                << u"network nobody 1"_s;
        // Numbers may become text for ids and labels, but text is not parsed into a count: "4"
        // reads as 1.
        QTest::newRow("recentCount as text") << QJsonObject{{"recentCount", "4"}} << u"place"_s
                                             << u"network nobody 1"_s;
        // Unlike an id, a status given as a number does not turn into digits; it reads as empty
        // text.
        QTest::newRow("status of another type") << QJsonObject{{"status", 1}} << u"status"_s << QString();
        // A summary of 5 reads as none, not as "5", which lets the title stand in for it.
        QTest::newRow("summary of another type") << QJsonObject{{"summary", 5}, {"title", "Т"}} << u"statement"_s
                                                 << u"Т"_s;
        // Three different ways to fail: a word, a number, and a well-formed text with month 13. A
        // single one accepted would turn the result into "some".
        QTest::newRow("times that are no date-time")
            << QJsonObject{{"detectedAt", "вчера"}, {"dueAt", 5}, {"clearedAt", "2024-13-01T00:00:00Z"}}
            << u"times"_s << u"none"_s;
        // The counts are events, primary, tasks and actions, in that order. A lone "TAKE" is not
        // wrapped into a list of one.
        QTest::newRow("lists of another type")
            << QJsonObject{{"events", "x"}, {"primary", 3}, {"tasks", QJsonObject{}}, {"actions", "TAKE"}}
            << u"lists"_s << u"0 0 0 0"_s;
        // Lists of objects keep a place for a bad entry, so each still counts one. The final 0 is
        // just the empty actions array.
        QTest::newRow("an entry that is no object reads empty")
            << QJsonObject{{"events", QJsonArray{1}}, {"primary", QJsonArray{"x"}}, {"tasks", QJsonArray{true}},
                           {"actions", QJsonArray{}}}
            << u"lists"_s << u"1 1 1 0"_s;
        QTest::newRow("parts of another type")
            << QJsonObject{{"ask", "?"}, {"rows", QJsonArray{}}, {"resolveBy", 1}, {"resolveAction", "x"}}
            << u"parts"_s << u"none"_s;
        QTest::newRow("an empty resolve action is none, an empty question a question")
            << QJsonObject{{"ask", QJsonObject{}}, {"resolveAction", QJsonObject{}}} << u"parts"_s << u"ask"_s;
    }
    void oddMembers() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, member);
        QFETCH(QString, reads);
        const Problem p = Problem::fromJson(json);
        QString got;
        // A member name without a branch here leaves the result empty, so a new kind of row needs
        // its own branch. The place text always shows all three values, so a row that changes one
        // also checks that the others kept their defaults.
        if (member == u"place")
            got = u"%1 %2 %3"_s.arg(p.restaurantId ? *p.restaurantId : u"network"_s,
                                    p.ownerUserId ? *p.ownerUserId : u"nobody"_s)
                      .arg(p.recentCount);
        else if (member == u"status")
            got = p.status;
        else if (member == u"statement")
            got = p.summary.value_or(p.title);
        else if (member == u"times")
            got = p.detectedAt || p.dueAt || p.clearedAt ? u"some"_s : u"none"_s;
        else if (member == u"lists")
            got = u"%1 %2 %3 %4"_s.arg(p.events.size()).arg(p.primary.size()).arg(p.tasks.size()).arg(p.actions.size());
        else if (member == u"parts")
            got = p.ask ? u"ask"_s : p.rows || p.resolveBy || p.resolveAction ? u"some"_s : u"none"_s;
        QCOMPARE(got, reads);
    }

    // An option's id goes back as it came (a text or a number); anything else is not sent.
    void options() {
        const ProblemOption text = ProblemOption::fromJson(
            QJsonObject{{"id", "c1"}, {"label", "Ерлан"}, {"note", "свободен"}, {"enabled", true}});
        QCOMPARE(text.id, u"c1"_s);
        QCOMPARE(text.value, QJsonValue(u"c1"_s));
        QCOMPARE(text.note, std::optional(u"свободен"_s));
        QVERIFY(text.enabled);
        // Only a JSON true enables an option; the text "true" does not. The missing note stays
        // empty.
        const ProblemOption number = ProblemOption::fromJson(QJsonObject{{"id", 7}, {"label", 3}, {"enabled", "true"}});
        QCOMPARE(number.id, u"7"_s);
        // The id is held twice: as text in "id" and in its original JSON type in "value". Sending
        // "value" returns the number 7, not "7".
        QCOMPARE(number.value, QJsonValue(7));
        QCOMPARE(number.label, u"3"_s);
        QVERIFY(!number.enabled && !number.note);
        const ProblemOption none = ProblemOption::fromJson(QJsonObject{{"id", QJsonArray{}}});
        QVERIFY(none.value.isUndefined());
        // Undefined means there is nothing to send, so the key is left out of the body altogether,
        // unlike null, which a JSON object can hold.
        QVERIFY(!ProblemWork::action(u"SWAP"_s, u"t1"_s, none.value).body.contains(u"value"_s));

        const ProblemAssignee person = ProblemAssignee::fromJson(
            QJsonObject{{"userId", 12}, {"fullName", "Дана Ким"}, {"position", QJsonObject{{"name", "Кассир"}}}});
        QCOMPARE(person.userId, u"12"_s);
        QCOMPARE(person.fullName, u"Дана Ким"_s);
        QCOMPARE(person.position, std::optional(u"Кассир"_s));
        // The position is read from the "name" of an object; a bare text in its place reads as
        // none.
        QVERIFY(!ProblemAssignee::fromJson(QJsonObject{{"position", "Кассир"}}).position);
    }

    void workBodies_data() {
        // "what" is compared literally and need not match the factory's name: comment gives
        // "comments", task gives "tasks", while resolve stays "resolve".
        QTest::addColumn<ProblemWork>("work");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("take") << ProblemWork::take() << u"take"_s << QJsonObject{};
        QTest::newRow("assign") << ProblemWork::assign(u"u7"_s) << u"assign"_s << QJsonObject{{"userId", "u7"}};
        QTest::newRow("comment") << ProblemWork::comment(u"Звонил"_s) << u"comments"_s
                                 << QJsonObject{{"comment", "Звонил"}};
        QTest::newRow("task") << ProblemWork::task(u"Пересчитать"_s) << u"tasks"_s
                              << QJsonObject{{"title", "Пересчитать"}};
        // The result code comes first and the free text second. Both are strings, so swapping them
        // would still compile.
        QTest::newRow("resolve") << ProblemWork::resolve(u"FIXED"_s, u"Нашли чек"_s) << u"resolve"_s
                                 << QJsonObject{{"result", "FIXED"}, {"resolution", "Нашли чек"}};
        QTest::newRow("an answer") << ProblemWork::action(u"YES"_s) << u"actions"_s << QJsonObject{{"code", "YES"}};
        // The reason is the last argument, so nullopt and Undefined hold the places of the target
        // and the value. Neither may leave a key in the body.
        QTest::newRow("an answer with its reason")
            << ProblemWork::action(u"YES"_s, std::nullopt, QJsonValue::Undefined, u"Потому что"_s) << u"actions"_s
            << QJsonObject{{"code", "YES"}, {"reason", "Потому что"}};
        QTest::newRow("a row's action") << ProblemWork::action(u"REMIND"_s, u"77"_s) << u"actions"_s
                                        << QJsonObject{{"code", "REMIND"}, {"targetId", "77"}};
        // All four parts together: the picked id stays the number 7, while the target is sent as
        // text.
        QTest::newRow("a pick, a number id and a reason")
            << ProblemWork::action(u"SWAP"_s, u"77"_s, QJsonValue(7), u"болеет"_s) << u"actions"_s
            << QJsonObject{{"code", "SWAP"}, {"targetId", "77"}, {"value", 7}, {"reason", "болеет"}};
    }
    void workBodies() {
        QFETCH(ProblemWork, work);
        QFETCH(QString, what);
        QFETCH(QJsonObject, body);
        QCOMPARE(work.what, what);
        // Whole objects are compared, so an extra key, such as an empty "reason", fails just as a
        // missing one does.
        QCOMPARE(work.body, body);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, after the
// class is complete.
TABRO_TEST(ProblemRecordTest)
#include "problem_record_test.moc"
