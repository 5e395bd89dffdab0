// The guest card: what it shows of one answer by the user's rights, the window of its figures,
// a merged guest's actions going to the surviving guest, the consents and the birth date.
#include "app_language.h"
#include "guest_card_fixture.h"
#include "i18n/guests/crm_texts.h"
#include "test_main.h"
#include "widgets/components.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The widest set of rights used here; a test that needs a right to be missing passes its own
// shorter list.
const QStringList kManager{"crm.view", "crm.manage", "crm.task.manage", "customer.note.manage"};

// Builds an archive block with the given number of identical orders and no summaries, so whether
// the block has content depends on the orders alone. inArchive goes in untouched, which lets a row
// send a number or null: archiveOf(3, 120) lists three orders and claims 120.
QJsonObject archiveOf(int listed, const QJsonValue& inArchive) {
    QJsonArray orders;
    for (int i = 0; i < listed; ++i)
        orders.append(
            QJsonObject{{"orderedAt", "2023-12-20T19:00:00Z"}, {"externalNo", "FP-1"}, {"total", "9800"}});
    return QJsonObject{{"summaries", QJsonArray{}}, {"orders", orders}, {"ordersInArchive", inArchive}};
}
} // namespace

// The card tests follow one pattern: a CardWindow gets rights and an answer, waitLoaded() lets the
// card settle, then widgets are looked up by object name and requests in the fake server's log.
// Replies for later requests are registered after the load and before the press that causes them.
// The parsing, initials and date helpers are called directly, without a window.
class GuestCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The figures of the answer read once: numbers whole, texts as they came, anything else none.
    void figuresRead_data() {
        // One value is put under three keys that are read by different rules, so each row holds
        // three expectations: as a count, as an amount and as a name. S() means that nothing was
        // read.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<QString>>("count");
        QTest::addColumn<std::optional<QString>>("amount");
        QTest::addColumn<std::optional<QString>>("name");
        using S = std::optional<QString>;
        QTest::newRow("whole number") << QJsonValue(12) << S(u"12"_s) << S(u"12"_s) << S();
        // The same 12.5 loses its fraction as a count and keeps it as an amount.
        QTest::newRow("fraction") << QJsonValue(12.5) << S(u"12"_s) << S(u"12.5"_s) << S();
        // A string is passed on unchanged even where a count is expected, so ordersCount becomes
        // 4500.50 and is not cut to 4500.
        QTest::newRow("text") << QJsonValue(u"4500.50"_s) << S(u"4500.50"_s) << S(u"4500.50"_s) << S();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << S() << S() << S();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << S() << S() << S();
        QTest::newRow("wrong kind") << QJsonValue(true) << S() << S() << S();
        QTest::newRow("named") << QJsonValue(QJsonObject{{"name", "Алматы"}}) << S() << S() << S(u"Алматы"_s);
        // An empty name counts as no name, so the card does not get an empty text to show.
        QTest::newRow("named without a name") << QJsonValue(QJsonObject{{"name", ""}}) << S() << S() << S();
    }
    void figuresRead() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<QString>, count);
        QFETCH(std::optional<QString>, amount);
        QFETCH(std::optional<QString>, name);
        QJsonObject metrics;
        // For the undefined row the keys are left out altogether, which makes it the case of a
        // missing key as opposed to the null row.
        for (const char* key : {"ordersCount", "revenue", "mainCity"})
            if (!value.isUndefined())
                metrics.insert(QLatin1String(key), value);
        // archive is null and consents is not sent at all; the last two checks expect no archive
        // and an empty list from that.
        const Customer360 card = Customer360::fromJson(
            QJsonObject{{"id", "c1"}, {"metrics", metrics}, {"archive", QJsonValue::Null}});
        QCOMPARE(card.metrics.ordersCount, count);
        QCOMPARE(card.metrics.revenue, amount);
        QCOMPARE(card.metrics.mainCity, name);
        QVERIFY(!card.archive);
        QVERIFY(card.consents.isEmpty());
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        // With no letter to take, the result is a question mark, for an empty name as well as for
        // one of spaces only.
        QTest::newRow("none") << QString() << u"?"_s;
        QTest::newRow("spaces only") << u"   "_s << u"?"_s;
        // Runs of spaces and tabs separate words just as one space does, and the first letters of
        // the first two words are put in upper case. The third word adds nothing, so the result is
        // АС and not АСК.
        QTest::newRow("three words, extra spaces") << u"  айгерим \t  сарсенова   кызы "_s << u"АС"_s;
        QTest::newRow("one word") << u"ерлан"_s << u"Е"_s;
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QCOMPARE(Customer360View::_initials(name), letters);
    }

    // A null name gives a fixed placeholder as the title. The phone label also holds the date
    // since which the guest is known, and only its beginning is compared.
    void aNamelessGuestReadsWithoutAName() {
        CardWindow w(kManager, fullGuest(u"g1"_s, {{"name", QJsonValue()}}));
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.text(u"customerTitle"_s), u"Без имени"_s);
        // The phone keeps together: its spaces do not break.
        QVERIFY(w.text(u"customerPhone"_s)
                    .startsWith(u"+7\u00a0701\u00a0555\u00a001\u00a001 · гость с\u00a012.03.2024"_s));
    }

    // What shows of one answer: personal data only when the server says so, empty blocks as
    // "нет", the archive only with content, the merged cards only when listed.
    void blocks_data() {
        // more holds the changes to the full guest's answer. Names in shown are checked with
        // shows(), names in absent must not be found by find().
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("personal data shown")
            << QJsonObject{} << QStringList{"birthDateSection", "addressesSection", "editBirthDate"}
            << QStringList{"customerArchive", "mergedSection", "mergedNotice"};
        QTest::newRow("piiVisible false")
            << QJsonObject{{"piiVisible", false}} << QStringList{"consentsSection"}
            << QStringList{"birthDateSection", "addressesSection"};
        // The text "missing" is a marker for blocks(), which removes the key before the card is
        // served; the server never sends this text. A missing flag has to hide personal data just
        // as false does.
        QTest::newRow("piiVisible missing")
            << QJsonObject{{"piiVisible", "missing"}} << QStringList{"tasksSection"}
            << QStringList{"birthDateSection", "addressesSection"};
        // Three orders are listed out of 120, so the total tells something new and its line
        // appears. In the next two rows it is left out: 3 of 3 adds nothing, and null gives no
        // number.
        QTest::newRow("archive of 3 with 120")
            << QJsonObject{{"archive", archiveOf(3, 120)}} << QStringList{"customerArchive", "archiveCount"}
            << QStringList{};
        QTest::newRow("archive of 3 with 3") << QJsonObject{{"archive", archiveOf(3, 3)}}
                                             << QStringList{"customerArchive"} << QStringList{"archiveCount"};
        QTest::newRow("archive of 3 with null")
            << QJsonObject{{"archive", archiveOf(3, QJsonValue())}} << QStringList{"customerArchive"}
            << QStringList{"archiveCount"};
        // A count alone is not content: with summaries null and orders empty the block stays away,
        // although ordersInArchive is 4.
        QTest::newRow("empty archive with 4 in it")
            << QJsonObject{{"archive", QJsonObject{{"summaries", QJsonValue()},
                                                   {"orders", QJsonArray{}},
                                                   {"ordersInArchive", 4}}}}
            << QStringList{} << QStringList{"customerArchive"};
        // The list of merged cards and the notice are separate things. Here the guest has absorbed
        // a card but was not opened through it, so the list shows and the notice does not.
        QTest::newRow("merged cards listed")
            << QJsonObject{{"merged", QJsonArray{QJsonObject{{"phone", "+77015550199"},
                                                             {"name", QJsonValue()},
                                                             {"mergedAt", "2025-11-20T08:00:00Z"},
                                                             {"reason", "Один номер"}}}}}
            << QStringList{"mergedSection"} << QStringList{"mergedNotice"};
    }
    void blocks() {
        QFETCH(QJsonObject, more);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QJsonObject card = fullGuest(u"g1"_s, more);
        if (more.value("piiVisible") == QJsonValue("missing"))
            card.remove("piiVisible");
        CardWindow w(kManager, card);
        QVERIFY(w.waitLoaded());
        for (const QString& name : shown)
            QVERIFY2(w.shows(name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!w.find(name), qPrintable(name));
        // The expected number is written out, so a further row that lists archiveCount must also
        // have 120 in its archive.
        if (shown.contains("archiveCount"))
            QCOMPARE(w.text(u"archiveCount"_s), u"Всего заказов в архиве: 120"_s);
    }

    // An empty list must not take its section off the card: need() fetches each of the three, and
    // one of its labels has to read "нет". All label texts are gathered because that label is not
    // looked up by a name, and they go into the failure message.
    void emptyListsShowNone() {
        CardWindow w(kManager, fullGuest(u"g1"_s, {{"recentOrders", QJsonArray{}},
                                                   {"tasks", QJsonArray{}},
                                                   {"addresses", QJsonArray{}}}));
        QVERIFY(w.waitLoaded());
        for (const QString& block : {u"recentOrdersSection"_s, u"tasksSection"_s, u"addressesSection"_s}) {
            QStringList texts;
            for (const QLabel* l : w.need(block)->findChildren<QLabel*>())
                texts << l->text();
            QVERIFY2(texts.contains(u"нет"_s), qPrintable(block + u": "_s + texts.join(u'|')));
        }
    }

    void chipsAndTheTaskButton() {
        {
            // MYSTERY stands for a lifecycle value the card does not know. The raw value stays in
            // the chip's object name, while the user sees a general word in the neutral tone.
            // CHURN_RISK is known and has a tone of its own.
            CardWindow w(kManager, fullGuest(u"g1"_s, {{"segments",
                                                        QJsonObject{{"lifecycle", "MYSTERY"},
                                                                    {"flags", QJsonArray{"CHURN_RISK"}}}}}));
            QVERIFY(w.waitLoaded());
            auto* unknown = w.need<TabroChip>(u"segment-MYSTERY"_s);
            QVERIFY(unknown);
            QCOMPARE(unknown->text(), u"Другой"_s);
            QCOMPARE(unknown->tone(), TabroStatus::neutral);
            QCOMPARE(w.need<TabroChip>(u"segment-CHURN_RISK"_s)->tone(), TabroStatus::attention);
            QVERIFY(w.shows(u"newCrmTask"_s));
        }
        {
            // This user lacks two rights at once, the one for tasks and the one for notes, so both
            // blocks are checked on one card.
            CardWindow w({"crm.view", "crm.manage"}, fullGuest(u"g1"_s));
            QVERIFY(w.waitLoaded());
            QVERIFY(!w.find(u"newCrmTask"_s));
            // Without the notes right the card asks for no notes.
            QVERIFY(!w.find(u"guestNotes"_s));
            // The log is read only after the open requests are answered; read earlier, it could
            // miss a notes request that was still on its way.
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            for (const FakeRequest& r : w.f->server.requests())
                QVERIFY2(!r.path.endsWith(u"/notes"_s), qPrintable(r.path));
        }
    }

    // Checks both layouts by position. The button and the title may have different parents, so
    // both corners are mapped to the window first. At 900 the button must start more than 300
    // pixels to the right of the title and no more than 10 below its top; at 380 it must start
    // more than 40 below it.
    void theTaskButtonGoesUnderTheHeaderWhenNarrow() {
        for (const int width : {900, 380}) {
            CardWindow w(kManager, fullGuest(u"g1"_s), width);
            QVERIFY(w.waitLoaded());
            QWidget* button = w.need(u"newCrmTask"_s);
            QWidget* title = w.need(u"customerTitle"_s);
            QTRY_VERIFY(button->isVisible());
            const QPoint b = button->mapTo(&w.window, QPoint(0, 0));
            const QPoint t = title->mapTo(&w.window, QPoint(0, 0));
            if (width == 900)
                QVERIFY2(b.x() > t.x() + 300 && b.y() <= t.y() + 10, qPrintable(QString::number(b.x())));
            else
                QVERIFY2(b.y() > t.y() + 40, qPrintable(QString::number(b.y())));
        }
    }

    // Choosing another window sends a request at once, while the old figures stay until the reply
    // comes. The hold keeps that reply back so the time between can be looked at: windowDays() is
    // already 30, but the label still shows the old recency of 1 day. After the release it reads
    // 30.
    void aNewWindowIsAskedAtOnceAndTheCardStaysMeanwhile() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        FakeHold gate;
        // Registered only after waitLoaded(), so that the first load gets the original answer and
        // this one goes to the reload.
        w.f->server.on(
            "GET", CardWindow::cardPath(u"g1"_s),
            FakeResponse::json(
                fullGuest(u"g1"_s,
                          {{"rfm", QJsonObject{{"recency", 30}, {"frequency", 2}, {"monetary", "5000"}}}}))
                .held(gate));
        // Entry 0 is the 30-day window. The wait is for request number 2 because the first load
        // used the same path.
        w.choose(u"rfmWindow"_s, 0);
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g1"_s), 2));
        QCOMPARE(requestlog::to(w.f->server, CardWindow::cardPath(u"g1"_s))
                     .last()
                     .query.queryItemValue(u"window"_s),
                 u"30"_s);
        QCOMPARE(w.view->windowDays(), 30);
        QVERIFY(w.text(u"rfm"_s).startsWith(u"Давность 1 дн."_s));
        gate.release();
        QTRY_VERIFY(w.text(u"rfm"_s).startsWith(u"Давность 30 дн."_s));
        // Filling the card again must leave the selector on the user's choice.
        QCOMPARE(w.need<TabroSelect>(u"rfmWindow"_s)->combo()->currentIndex(), 0);
    }

    // Two reloads overlap and the older one is answered last. The card must show the reply to the
    // latest request, not the reply that happened to arrive last.
    void ofTwoReloadsTheNewestShows() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        FakeHold first;
        // Queued replies are handed out in order: the held one goes to the first choice below and
        // the immediate one to the second.
        w.f->server.queue("GET", CardWindow::cardPath(u"g1"_s),
                          FakeResponse::json(fullGuest(u"g1"_s, {{"name", "Старый ответ"}})).held(first));
        w.f->server.queue("GET", CardWindow::cardPath(u"g1"_s),
                          FakeResponse::json(fullGuest(u"g1"_s, {{"name", "Новый ответ"}})));
        w.choose(u"rfmWindow"_s, 0);
        // The first reload must have reached the server before the second choice is made, or it
        // would not be settled which request gets which reply.
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g1"_s), 2));
        w.choose(u"rfmWindow"_s, 4);
        QTRY_COMPARE(w.text(u"customerTitle"_s), u"Новый ответ"_s);
        first.release();
        // Three requests are the first load and two reloads. The title is compared again only
        // after everything is answered, so the late reply has had its chance to overwrite it.
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g1"_s), 3));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.text(u"customerTitle"_s), u"Новый ответ"_s);
    }

    // Opened by the merged card's id, the answer names the surviving guest: every action goes there.
    void aMergedGuestIsAddressedByTheAnswersId() {
        CardWindow w(kManager, fullGuest(u"g-kept"_s, {{"requestedId", "g-old"}}), 1200, u"g-old"_s);
        QVERIFY(w.waitLoaded());
        // The notice has to be the first item of the column, above the guest's own data.
        auto* column = w.need(u"customer360"_s)->layout();
        QCOMPARE(column->itemAt(0)->widget()->objectName(), u"mergedNotice"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kCrmBase + u"/customers/g-kept/notes"_s));

        w.f->server.on("POST", kCrmBase + u"/crm/customers/g-kept/consents"_s,
                       FakeResponse::json(QJsonObject{}));
        pressControl(w.need<TabroSwitchRow>(u"consent-WHATSAPP"_s));
        QVERIFY(w.f->server.waitForRequest("POST", kCrmBase + u"/crm/customers/g-kept/consents"_s));
        // Reading the card is the exception: the reload after the saved consent still uses g-old,
        // the id the card was opened with, while the writes use g-kept.
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g-old"_s), 2));

        w.f->server.on("PATCH", CardWindow::cardPath(u"g-kept"_s),
                       FakeResponse::json(QJsonObject{{"id", "g-kept"}}));
        // The consent has set off a reload that may replace the widgets, so each further step
        // waits for its button and looks it up again by name.
        QTRY_VERIFY(w.find(u"editBirthDate"_s));
        w.press(u"editBirthDate"_s);
        QTRY_VERIFY(w.find(u"birthDateField"_s));
        w.type(u"birthDateField"_s, u"05.06.1990"_s);
        QTRY_VERIFY(w.enabled(u"saveBirthDate"_s));
        w.press(u"saveBirthDate"_s);
        QVERIFY(w.f->server.waitForRequest("PATCH", CardWindow::cardPath(u"g-kept"_s)));
        const FakeRequest patch = requestlog::writes(w.f->server, u"/g-kept"_s).last();
        // The date is typed day first and sent as ISO, 05.06.1990 becoming 1990-06-05, and it is
        // the only field in the body.
        QCOMPARE(patch.json().toObject(), (QJsonObject{{"birthDate", "1990-06-05"}}));
        // The quotes are part of the header value, since HTTP writes entity tags in quotes. The
        // condition lets the server refuse a change made from a stale card.
        QCOMPARE(patch.header("If-Match"), QByteArray("\"7\""));

        w.f->server.on("GET", kCrmBase + u"/crm/assignees"_s,
                       FakeResponse::json(QJsonObject{
                           {"items", QJsonArray{QJsonObject{{"userId", "u2"}, {"name", "Данияр"}}}}}));
        w.f->server.on("POST", kCrmBase + u"/crm/tasks"_s,
                       FakeResponse::json(QJsonObject{{"id", "t9"}}, 201));
        QTRY_VERIFY(w.find(u"newCrmTask"_s));
        w.press(u"newCrmTask"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kCrmBase + u"/crm/assignees"_s));
        // The dialog may be open before the assignees have come. Choosing entry 0 makes sense only
        // once the list holds its one person.
        QTRY_COMPARE(w.need<TabroSelect>(u"taskAssignee"_s)->combo()->count(), 1);
        w.choose(u"taskAssignee"_s, 0);
        w.type(u"taskDescription"_s, u"Позвонить"_s);
        QTRY_VERIFY(w.enabled(u"saveTask"_s));
        w.press(u"saveTask"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kCrmBase + u"/crm/tasks"_s));
        // The path of a task does not name the guest, so the id in the body is what ties the task
        // to the surviving card.
        QCOMPARE(
            requestlog::writes(w.f->server, u"/crm/tasks"_s).last().json().toObject().value("customerId"),
            QJsonValue("g-kept"));
    }

    void birthDateIso_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("iso"); // empty: refused
        QTest::newRow("leap day") << u"29.02.2024"_s << u"2024-02-29"_s;
        // 2023 is not a leap year, so 29 February is refused; the row above accepts the same day
        // in 2024.
        QTest::newRow("no such day") << u"29.02.2023"_s << QString();
        QTest::newRow("before 1900") << u"31.12.1899"_s << QString();
        // The day and the month need two digits each, although 5.6.1990 could be read as a date.
        QTest::newRow("one-digit day and month") << u"5.6.1990"_s << QString();
        QTest::newRow("13th month") << u"01.13.1990"_s << QString();
        // The rows "tomorrow" and "today" depend on the day CardClock sets by default, 5 March
        // 2026: that day is still accepted, the next one is not.
        QTest::newRow("tomorrow") << u"06.03.2026"_s << QString();
        QTest::newRow("today") << u"05.03.2026"_s << u"2026-03-05"_s;
        // White space around the date is dropped, a newline included, but any other text after it
        // makes the input invalid.
        QTest::newRow("spaces around") << u" 05.06.1990 "_s << u"1990-06-05"_s;
        QTest::newRow("a final newline") << u"05.06.1990\n"_s << u"1990-06-05"_s;
        QTest::newRow("text after") << u"05.06.1990x"_s << QString();
    }
    void birthDateIso() {
        QFETCH(QString, input);
        QFETCH(QString, iso);
        CardClock clock;
        // The leading :: is needed because this test has the same name as the function under test
        // and would hide it. A refusal comes back as an empty optional, which value_or turns into
        // the empty string used in the rows.
        QCOMPARE(::birthDateIso(input).value_or(QString()), iso);
    }

    // The latest date allowed is the current day in UTC, not in the branch's zone. The clock's
    // 02:00 on 5 March is 21:00 on 4 March in UTC, so 05.03.2026 still counts as the future and
    // 04.03.2026 passes.
    void todayIsRefusedWhileUtcIsStillTheDayBefore() {
        // 02:00 on the 5th at UTC+5 is still the 4th in UTC.
        CardClock clock(QDateTime(QDate(2026, 3, 5), QTime(2, 0), kCardZone));
        QVERIFY(!::birthDateIso(u"05.03.2026"_s));
        QVERIFY(::birthDateIso(u"04.03.2026"_s));
        QCOMPARE(birthDateText(u"1991-06-05T00:00:00Z"_s), u"05.06.1991"_s);
    }

    // Takes the field through its states. Empty text may be saved, 5.6.1990 only turns the button
    // off, and 29.02.2023 turns it off and shows the error as well. So an unfinished entry is not
    // called wrong, while a complete but impossible date is.
    void theBirthDateDialog() {
        CardWindow w(kManager, fullGuest(u"g1"_s, {{"birthDate", QJsonValue()}}));
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.text(u"birthDate"_s), u"Не указана"_s);
        QCOMPARE(w.text(u"editBirthDate"_s), u"Указать"_s);
        w.press(u"editBirthDate"_s);
        QTRY_VERIFY(w.find(u"birthDateField"_s));
        QLineEdit* field = w.need<QLineEdit>(u"birthDateField"_s);
        // Empty: the date is removed.
        QVERIFY(w.enabled(u"saveBirthDate"_s));
        w.type(u"birthDateField"_s, u"5.6.1990"_s);
        QVERIFY(!w.enabled(u"saveBirthDate"_s));
        QVERIFY(!w.shows(u"birthDateError"_s));
        w.type(u"birthDateField"_s, u"29.02.2023"_s);
        QVERIFY(!w.enabled(u"saveBirthDate"_s));
        QVERIFY(w.shows(u"birthDateError"_s));
        QCOMPARE(w.need<QLineEdit>(u"birthDateField"_s), field); // the same field throughout
        w.type(u"birthDateField"_s, QString());
        QVERIFY(w.enabled(u"saveBirthDate"_s));
        // A stale version: the server's conflict is shown and nothing reloads.
        w.f->server.on("PATCH", CardWindow::cardPath(u"g1"_s),
                       FakeResponse::error(409, u"CONFLICT"_s, u"Карточку уже изменили"_s));
        // Counted before the press, so that an equal count after the error shows that the card was
        // not read again.
        const int reads = w.cardReads();
        w.press(u"saveBirthDate"_s);
        QVERIFY(w.f->server.waitForRequest("PATCH", CardWindow::cardPath(u"g1"_s)));
        // The empty field is sent as an explicit null. With the key left out, the body would not
        // say that the date is to be removed.
        QCOMPARE(requestlog::writes(w.f->server).last().json().toObject(),
                 (QJsonObject{{"birthDate", QJsonValue()}}));
        QTRY_VERIFY(w.error().has_value());
        QCOMPARE(w.cardReads(), reads);
    }

    // Without crm.manage the consent rows and the history stay in view, but the controls that
    // change data are gone.
    void withoutTheManageRightTheConsentsOnlyShow() {
        CardWindow w({"crm.view", "crm.task.manage"}, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        QVERIFY(!w.find(u"unsubscribeAll"_s));
        QVERIFY(!w.find(u"editBirthDate"_s));
        QVERIFY(w.shows(u"consentHistoryOpen"_s));
        auto* sms = w.need<TabroSwitchRow>(u"consent-SMS"_s);
        pressControl(sms);
        // A write set off by the press would be in the log once the client has no open requests,
        // so the empty log is checked only after this.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
        QCOMPARE(sms->titleLabel()->text(), u"СМС"_s);
    }

    // The press alone must not change the row, because its state comes from the card's answer. The
    // POST is held so that the time between the press and the reload can be looked at.
    void theSwitchMovesOnlyWithTheReload() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        FakeHold gate;
        w.f->server.on("POST", kCrmBase + u"/crm/customers/g1/consents"_s,
                       FakeResponse::json(QJsonObject{}).held(gate));
        // The answer for the reload is put in place before the press, since the reload follows as
        // soon as the POST is answered. It has WHATSAPP granted as its second consent.
        w.f->server.on("GET", CardWindow::cardPath(u"g1"_s),
                       FakeResponse::json(fullGuest(
                           u"g1"_s, {{"consents", QJsonArray{QJsonObject{{"channel", "SMS"},
                                                                         {"at", "2024-03-12T09:00:00Z"},
                                                                         {"granted", true}},
                                                             QJsonObject{{"channel", "WHATSAPP"},
                                                                         {"at", "2026-03-05T15:30:00Z"},
                                                                         {"granted", true}}}}})));
        // The row's address tells whether the card has reloaded: the same pointer means not yet, a
        // different one means the rows were built anew. After the release it is only compared and
        // not used, as the old row may be gone.
        QWidget* before = w.need<TabroSwitchRow>(u"consent-WHATSAPP"_s);
        pressControl(w.need<TabroSwitchRow>(u"consent-WHATSAPP"_s));
        QVERIFY(w.f->server.waitForRequest("POST", kCrmBase + u"/crm/customers/g1/consents"_s));
        QCOMPARE(requestlog::writes(w.f->server).last().json().toObject(),
                 (QJsonObject{{"channel", "WHATSAPP"}, {"granted", true}, {"source", "CRM"}}));
        // Until the card reloads, the row still reads as the answer had it.
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.need<TabroSwitchRow>(u"consent-WHATSAPP"_s), before);
        gate.release();
        QTRY_VERIFY(w.need<TabroSwitchRow>(u"consent-WHATSAPP"_s) != before);
        // Index 1 is WHATSAPP in the list registered above.
        QVERIFY(w.view->answer()->consents.at(1).granted);
    }

    // The first press only opens a question, and the log must still hold no write at that point.
    // The second press sends the change, with the channel ALL standing for every channel in one
    // body, and the card is then read again.
    void unsubscribingFromEverythingAsksFirst() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        w.f->server.on("POST", kCrmBase + u"/crm/customers/g1/consents"_s, FakeResponse::json(QJsonObject{}));
        w.press(u"unsubscribeAll"_s);
        QTRY_VERIFY(w.find(u"confirmUnsubscribe"_s));
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
        w.press(u"confirmUnsubscribe"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kCrmBase + u"/crm/customers/g1/consents"_s));
        QCOMPARE(requestlog::writes(w.f->server).last().json().toObject(),
                 (QJsonObject{{"channel", "ALL"}, {"granted", false}, {"source", "CRM"}}));
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g1"_s), 2));
    }

    void theConsentHistoryRows() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        // The three rows differ in what they need: a policy accepted on the site, a consent
        // carried over by a merge with a policy date, and a withdrawn consent with an unknown
        // source, no policy date and a comment.
        w.f->server.on("GET", kCrmBase + u"/crm/customers/g1/consent-history"_s,
                       FakeResponse::json(QJsonObject{
                           {"items", QJsonArray{QJsonObject{{"kind", "POLICY"},
                                                            {"granted", true},
                                                            {"at", "2024-03-12T09:00:00Z"},
                                                            {"source", "WEB"},
                                                            {"policyPublishedAt", "2024-01-10T00:00:00Z"},
                                                            {"comment", QJsonValue()}},
                                                QJsonObject{{"kind", "CONSENT"},
                                                            {"granted", true},
                                                            {"channel", "SMS"},
                                                            {"at", "2024-03-12T09:00:00Z"},
                                                            {"source", "MERGE"},
                                                            {"policyPublishedAt", "2024-01-10T00:00:00Z"},
                                                            {"comment", QJsonValue()}},
                                                QJsonObject{{"kind", "CONSENT"},
                                                            {"granted", false},
                                                            {"channel", "PUSH"},
                                                            {"at", "2025-02-14T16:20:00Z"},
                                                            {"source", "ROBOT"},
                                                            {"policyPublishedAt", QJsonValue()},
                                                            {"comment", "<b>не писать</b>"}}}}}));
        w.press(u"consentHistoryOpen"_s);
        QTRY_VERIFY(visibleNamed(u"consentHistory"_s));
        QStringList texts;
        // Only labels set to plain text are collected. The check for the comment with <b> in it
        // therefore also shows that the tags are displayed as typed and not taken as markup.
        for (const QLabel* l : visibleNamed(u"consentHistory"_s)->findChildren<QLabel*>())
            if (l->textFormat() == Qt::PlainText)
                texts << l->text();
        QVERIFY2(texts.contains(u"Принята политика от 10.01.2024"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"12.03.2024, на сайте"_s));
        QVERIFY(texts.contains(u"СМС: согласие дано"_s));
        // For a consent the policy date closes the details line, while for an accepted policy it
        // stands in the heading and the details hold only the date and the source.
        QVERIFY(texts.contains(u"12.03.2024, при объединении карточек, политика от 10.01.2024"_s));
        QVERIFY(texts.contains(u"Уведомление в приложении: согласие снято"_s));
        // ROBOT is not a known source and reads as "другой источник". With policyPublishedAt null
        // the policy part is left out and the comment follows directly.
        QVERIFY(texts.contains(u"14.02.2025, другой источник, <b>не писать</b>"_s));
    }

    // A failed request reports an error and opens no dialog, and the button can then be used
    // again. An empty list does open the dialog, with a line saying that there are no records yet.
    void anEmptyHistoryAndAFailedOne() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        QVERIFY(w.waitLoaded());
        // queue() serves only the next request; the press after on() gets the empty list instead.
        w.f->server.queue("GET", kCrmBase + u"/crm/customers/g1/consent-history"_s,
                          FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        w.press(u"consentHistoryOpen"_s);
        QTRY_VERIFY(w.error().has_value());
        QVERIFY(!visibleNamed(u"consentHistory"_s));
        w.f->server.on("GET", kCrmBase + u"/crm/customers/g1/consent-history"_s,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.press(u"consentHistoryOpen"_s);
        QTRY_VERIFY(visibleNamed(u"consentHistory"_s));
        QStringList texts;
        for (const QLabel* l : visibleNamed(u"consentHistory"_s)->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains(u"Записей пока нет"_s));
    }

    // A new language and a new theme keep the card as it is, focus included: only the texts and
    // the inks change, and nothing is read again.
    void aNewLanguageOrThemeKeepsTheCard() {
        CardWindow w(kManager, fullGuest(u"c1"_s));
        QVERIFY(w.waitLoaded());
        // A widget gets the keyboard focus only in an active window, so the focus checks need this
        // wait first.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // A QPointer becomes null when its widget is deleted. That tells a kept widget from a
        // rebuilt one even if the new one were to land at the same address.
        const QPointer<QWidget> content = w.need(u"customer360"_s);
        const QPointer<QLabel> title = w.need<QLabel>(u"customerTitle"_s);
        const QPointer<QLabel> phone = w.need<QLabel>(u"customerPhone"_s);
        const QPointer<QWidget> sms = w.need(u"consent-SMS"_s);
        const QPointer<TabroChip> active = w.need<TabroChip>(u"segment-ACTIVE"_s);
        const QPointer<QComboBox> window = w.need<TabroSelect>(u"rfmWindow"_s)->combo();
        window->setFocus();
        QTRY_VERIFY(window->hasFocus());
        const QString ruPhone = phone->text();
        const CrmTexts& ru = stringsFor(u"ru"_s).crm();
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        // If both languages had the same texts, the comparisons below would pass without any
        // switch, so the difference is checked first.
        QVERIFY(kk.segment(u"ACTIVE"_s) != ru.segment(u"ACTIVE"_s));
        QVERIFY(kk.windowDays(30) != ru.windowDays(30));
        // True only if each remembered widget is still alive and, for those looked up again by
        // name, the card still has that very widget.
        const auto kept = [&] {
            return content && w.find(u"customer360"_s) == content && title && phone && sms && active && window &&
                   w.find(u"consent-SMS"_s) == sms && w.find<TabroChip>(u"segment-ACTIVE"_s) == active;
        };
        {
            // Kazakh lasts as long as this object does. The end of the block brings Russian back,
            // and the lines after it check that the texts return in the same widgets.
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QVERIFY(kept());
            QCOMPARE(active->text(), kk.segment(u"ACTIVE"_s));
            QCOMPARE(window->itemText(0), kk.windowDays(30));
            QVERIFY(phone->text() != ruPhone);
            QVERIFY(window->hasFocus());
        }
        QVERIFY(kept());
        QCOMPARE(active->text(), ru.segment(u"ACTIVE"_s));
        QCOMPARE(phone->text(), ruPhone);
        QCOMPARE(window->itemText(0), ru.windowDays(30));

        const TabroTheme before = TabroTheme::of();
        // Takes the opposite of the current theme, so the test works whichever one it starts with.
        // The next line makes sure that the two inks really differ.
        const TabroTheme other = before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        QVERIFY(other.neutrals.text != before.neutrals.text && other.neutrals.muted != before.neutrals.muted);
        TabroTheme::setCurrent(other);
        // The results are kept in variables and the old theme is set back before they are checked.
        // A failing QVERIFY returns at once and would otherwise leave the other theme on for the
        // tests that follow.
        const bool keptThroughTheTheme = kept();
        const QColor titleInk = title ? title->palette().color(QPalette::WindowText) : QColor();
        const QColor phoneInk = phone ? phone->palette().color(QPalette::WindowText) : QColor();
        const bool focused = window && window->hasFocus();
        TabroTheme::setCurrent(before);
        QVERIFY(keptThroughTheTheme);
        QCOMPARE(titleInk, other.neutrals.text);
        QCOMPARE(phoneInk, other.neutrals.muted);
        QVERIFY(focused);
        QCOMPARE(title->palette().color(QPalette::WindowText), before.neutrals.text);
        // The one read is the first load; neither the language nor the theme caused another.
        QCOMPARE(w.cardReads(), 1);
    }

    // The card closed while its answer is on the way: nothing touches it afterwards.
    void closedMidRequest() {
        CardWindow w(kManager, fullGuest(u"g1"_s));
        FakeHold gate;
        w.f->server.on("GET", CardWindow::cardPath(u"g2"_s),
                       FakeResponse::json(fullGuest(u"g2"_s)).held(gate));
        // A second card in the same window, for a guest of its own, so that holding its reply does
        // not hold up the card of w.
        auto* other = new Customer360View(*w.f->controller, u"g2"_s, &w.window);
        other->show();
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g2"_s)));
        // Deleted while its reply is still held, so the release below delivers an answer to a view
        // that no longer exists.
        delete other;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Lets the work queued by the late reply run inside this test, where a use of the deleted
        // view would come to light.
        QVERIFY(queuedWorkDone());
        // And the history and birth-date calls of a card that goes away.
        QVERIFY(w.waitLoaded());
        FakeHold history;
        w.f->server.on("GET", kCrmBase + u"/crm/customers/g1/consent-history"_s,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(history));
        w.press(u"consentHistoryOpen"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kCrmBase + u"/crm/customers/g1/consent-history"_s));
        // The same again for a request started by a button. From here on only the server, the
        // client and the open windows are looked at, not the card.
        delete w.view;
        history.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        // The reply did arrive, but with its card gone it must not open a history dialog.
        QVERIFY(!visibleNamed(u"consentHistory"_s));
    }
};

TABRO_TEST(GuestCardTest)
#include "guest_card_test.moc"
