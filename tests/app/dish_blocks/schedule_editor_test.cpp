// Selling schedules through their real widgets: the editor dialog opened from a block (what it
// starts with, when Save may be pressed, what it sends), removal, and the category section's
// network-wide out-of-schedule setting.
#include "block_host.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/menu/menu_schedule.h"
#include "widgets/components.h"

#include <QAbstractButton>
#include <QPushButton>

#include <memory>

namespace {

// The schedule address the dish tests stub and check for writes. It matches OpenEditor's default
// kind and id, so a test that passes another kind or id has to build its own path.
const QString dishSchedule = QStringLiteral("/products/p1/schedule");

// One interval in the JSON form the server uses. Days are numbers from 1 (Monday) to 7 (Sunday)
// and stay in the order given, so a caller comparing a request body has to list them in the order
// the editor sends.
QJsonObject interval(QJsonArray days, const char* from, const char* to) {
    return QJsonObject{{"days", days}, {"from", from}, {"to", to}};
}

// Weekday lunch at the till only. Once loaded, the block words it as "Пн-Пт 12:00-15:00", which
// several tests use as the sign that this schedule is on screen.
const QJsonObject lunch{{"channels", QJsonArray{"POS"}},
                        {"intervals", QJsonArray{interval({1, 2, 3, 4, 5}, "12:00", "15:00")}}};

// A category's schedule for a dish to inherit. The targetName is what the block puts between the
// quotes in "Действует расписание категории «Ночное меню»". The first interval lists day 6 before
// 5 and ends on the following morning, the second covers the whole week.
QJsonObject nights() {
    return QJsonObject{{"targetName", "Ночное меню"},
                       {"channels", QJsonArray{"WEB"}},
                       {"intervals", QJsonArray{interval({6, 5}, "22:00", "04:00"), interval({1, 2, 3, 4, 5, 6, 7}, "08:00", "11:00")}}};
}

// The body with which the schedule address answers a GET, a PUT or a DELETE here. A null own
// schedule means none is set, and inherited is what applies instead, if anything. The preview
// starts empty, and a test that needs one overwrites that key with insert().
QJsonObject answer(QJsonValue own, QJsonValue inherited = QJsonValue::Null) {
    return QJsonObject{{"schedule", own}, {"inherited", inherited}, {"preview", QJsonArray{}}};
}

// A button that does not exist counts as unchecked. A bare !checked(...) therefore passes on an
// absent button too, so wait for the button, or check its sibling, before relying on it.
bool checked(const CardHost& h, const QString& name) {
    auto* b = h.find<QAbstractButton>(name);
    return b && b->isChecked();
}

// A kit button on its face, a plain one as it is.
void click(const CardHost& h, const QString& name) {
    // The kit button is looked up first because the click has to land on its inner face. A failed
    // QVERIFY2 returns from this helper only: the calling test is marked as failed but carries on
    // with its next line.
    auto* kit = h.find<TabroButton>(name);
    auto* b = kit ? kit->face() : h.find<QAbstractButton>(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

// The codes of the checked channels, in this fixed order whatever the layout, so the result can be
// compared directly with a list.
QStringList channelsShown(const CardHost& h) {
    QStringList on;
    for (const char* code : {"POS", "WEB", "APP", "AGGREGATOR"})
        if (checked(h, QStringLiteral("scheduleChannel-") + code))
            on << code;
    return on;
}

// "56 22:00-04:00" per row of the open editor: its selected days, start and end.
QStringList rowsShown(const CardHost& h) {
    // Rows are read from index 0 until one is missing, so the editor has to number them without
    // gaps. Days are probed from 1 to 7, which gives "56" for an interval that was loaded as 6, 5.
    // A row whose times are still empty reads as "1234567 -".
    QStringList rows;
    for (int i = 0; h.find(QStringLiteral("scheduleRow-%1").arg(i)); ++i) {
        QString days;
        for (int d = 1; d <= 7; ++d)
            if (checked(h, QStringLiteral("scheduleDay-%1-%2").arg(i).arg(d)))
                days += QString::number(d);
        rows << days + u' ' + h.find<QLineEdit>(QStringLiteral("scheduleFrom-%1").arg(i))->text() + u'-' +
                    h.find<QLineEdit>(QStringLiteral("scheduleTo-%1").arg(i))->text();
    }
    return rows;
}

// A block on a fake server, ready for its editor to be opened. The fixture is declared before the
// host, so the host is destroyed first, while the context handed to the block still exists.
struct OpenEditor {
    MenuFixture m;
    CardHost h;

    explicit OpenEditor(const QJsonObject& loaded, const QString& kind = QStringLiteral("products"),
                        const QString& id = QStringLiteral("p1")) {
        // The answer is registered before the block is shown, so the block's first load already
        // finds it.
        m.server().on("GET", m.path("/" + kind + "/" + id + "/schedule"), FakeResponse::json(loaded));
        h.show(new MenuScheduleBlock(m.c(), kind, id));
    }
    // Opens the editor from the block's edit button.
    void open() {
        // The edit button is waited for because the loaded answer arrives through the event loop.
        // The Save button then serves as the sign that the dialog is up.
        QTRY_VERIFY(h.find("editSchedule"));
        h.press("editSchedule");
        QTRY_VERIFY(h.find("saveSchedule"));
    }
    bool canSave() const { return h.enabled("saveSchedule"); }
};

} // namespace

// Qt Test runs each private slot as a test. A slot with a _data twin runs once for every row of
// that twin, and its QFETCH names must match the columns there.
class ScheduleEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorStartState_data() {
        QTest::addColumn<QJsonObject>("loaded");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("rows");
        const QStringList all{"POS", "WEB", "APP", "AGGREGATOR"};
        // With neither an own nor an inherited schedule the editor proposes every channel and one
        // weekday row, 12:00-15:00.
        QTest::newRow("nothing to start from") << answer(QJsonValue::Null) << all << QStringList{"12345 12:00-15:00"};
        // Without an own schedule the inherited one is the starting point: its channels and both
        // of its intervals, in their loaded order.
        QTest::newRow("the category's schedule")
            << answer(QJsonValue::Null, nights()) << QStringList{"WEB"}
            << QStringList{"56 22:00-04:00", "1234567 08:00-11:00"};
        // A schedule without a "channels" key opens with every channel on. Its end of 24:00 is
        // kept as it is and not turned into 00:00.
        QJsonObject noChannels{{"intervals", QJsonArray{interval({1}, "10:00", "24:00")}}};
        // When both are present only the own schedule is used: nothing of the inherited channels
        // or rows is mixed in.
        QTest::newRow("own over the category's, without channels")
            << answer(noChannels, nights()) << all << QStringList{"1 10:00-24:00"};
    }
    void editorStartState() {
        QFETCH(QJsonObject, loaded);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, rows);
        OpenEditor e(loaded);
        e.open();
        QCOMPARE(channelsShown(e.h), channels);
        QCOMPARE(rowsShown(e.h), rows);
        // A delete button on every row only while there are at least two.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(e.h.find(QStringLiteral("scheduleRemoveRow-%1").arg(i)) != nullptr, rows.size() >= 2);
        // Each start state can be saved without a single edit.
        QVERIFY(e.canSave());
        // The one request is the block's own load, so opening the editor asks the server for
        // nothing more.
        QVERIFY(e.m.server().requests().size() == 1);
    }

    // Walks a single editor through a chain of edits. Each step starts from what the previous one
    // left, so moving or dropping a step changes what the later checks mean.
    void saveRule() {
        OpenEditor e(answer(QJsonValue::Null));
        e.open();
        // Every channel off, then one back.
        for (const char* code : {"POS", "WEB", "APP", "AGGREGATOR"})
            click(e.h, QStringLiteral("scheduleChannel-") + code);
        // A schedule has to name at least one channel, and one is enough.
        QVERIFY(!e.canSave());
        click(e.h, "scheduleChannel-APP");
        QVERIFY(e.canSave());
        // A row without a day.
        for (int d = 1; d <= 5; ++d)
            click(e.h, QStringLiteral("scheduleDay-0-%1").arg(d));
        // The default row had days 1 to 5, all now switched off. Its times are still valid, so the
        // missing day alone blocks Save.
        QVERIFY(!e.canSave());
        // A single day is enough, and it need not be one of the defaults.
        click(e.h, "scheduleDay-0-7");
        QVERIFY(e.canSave());
        // Times, as typed.
        const struct {
            // Each entry changes one field and leaves the other as the entries before it set it,
            // so their order matters. From 12:00-15:00: an end equal to the start is refused,
            // 24:00 is a valid end, and a start of 24:00 is refused. "9:00" fails for want of its
            // leading zero, while " 09:00 " passes with its spaces. An empty end is refused, and
            // 09:00-04:00 is accepted because an end before the start means the next morning.
            const char* field;
            const char* typed;
            bool ok;
        } times[] = {{"scheduleTo-0", "12:00", false},  {"scheduleTo-0", "24:00", true},  {"scheduleFrom-0", "24:00", false},
                     {"scheduleFrom-0", "9:00", false}, {"scheduleFrom-0", " 09:00 ", true}, {"scheduleTo-0", "", false},
                     {"scheduleTo-0", "04:00", true}};
        for (const auto& t : times) {
            e.h.type(t.field, t.typed);
            QVERIFY2(e.canSave() == t.ok, t.typed);
        }
        // A new row has every day and no times: Save waits for them; both rows can go.
        e.h.press("scheduleAddRow");
        QTRY_VERIFY(e.h.find("scheduleRow-1"));
        QCOMPARE(rowsShown(e.h).last(), QStringLiteral("1234567 -"));
        QVERIFY(!e.canSave());
        QVERIFY(e.h.find("scheduleRemoveRow-0") && e.h.find("scheduleRemoveRow-1"));
        e.h.type("scheduleFrom-1", "18:00");
        e.h.type("scheduleTo-1", "23:00");
        QVERIFY(e.canSave());
        // The remaining row moves up to index 0. That is why the test waits for scheduleRow-1 to
        // go and then reads the former second row as the first.
        e.h.press("scheduleRemoveRow-0");
        QTRY_VERIFY(!e.h.find("scheduleRow-1"));
        QCOMPARE(rowsShown(e.h), QStringList{"1234567 18:00-23:00"});
        // The last row cannot be deleted, so the editor never ends up without an interval this
        // way.
        QVERIFY(!e.h.find("scheduleRemoveRow-0"));
        QVERIFY(e.canSave());
    }

    void saveSendsTheSchedule_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused: the block stays") << true;
    }
    // Follows one save from the taps in the editor to the request body and then to what the block
    // shows, with the server either accepting or refusing it.
    void saveSendsTheSchedule() {
        QFETCH(bool, refused);
        OpenEditor e(answer(QJsonValue::Null));
        if (refused)
            e.m.server().on("PUT", e.m.path(dishSchedule), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        else
            e.m.server().on("PUT", e.m.path(dishSchedule), [](const FakeRequest& r) {
                // Echoes the sent schedule back as the own one, so the lines checked after an
                // accepted save reflect what the editor really sent.
                return FakeResponse::json(answer(r.json().toObject()));
            });
        e.open();
        // Channels go in their fixed order, whatever the order of the taps.
        for (const char* code : {"POS", "APP", "AGGREGATOR", "POS"})
            click(e.h, QStringLiteral("scheduleChannel-") + code);
        e.h.press("scheduleAddRow");
        QTRY_VERIFY(e.h.find("scheduleRow-1"));
        click(e.h, "scheduleDay-1-7");
        click(e.h, "scheduleDay-1-1");
        // The stray spaces here and in the next field must be gone from the request body.
        e.h.type("scheduleFrom-1", " 22:00");
        e.h.type("scheduleTo-1", "04:00 ");
        // Drops the initial load from the log, leaving only what pressing Save causes.
        e.m.server().clearLog();
        e.h.press("saveSchedule");
        QTRY_COMPARE(requestlog::writes(e.m.server()).size(), 1);
        const FakeRequest put = requestlog::writes(e.m.server()).first();
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(put.path, e.m.path(dishSchedule));
        // The write carries no version condition, so it is not tied to the state that was loaded.
        // It does carry an idempotency key, by which a repeated request can be recognised.
        QVERIFY(put.header("If-Match").isEmpty());
        QVERIFY(!put.header("Idempotency-Key").isEmpty());
        // All four channels start on. The taps turn POS, APP and AGGREGATOR off and POS on again,
        // leaving POS and WEB. The added row starts with all seven days and loses 7 and 1, leaving
        // 2 to 6. The untouched default row goes along as the first interval.
        QCOMPARE(put.json().toObject(),
                 (QJsonObject{{"channels", QJsonArray{"POS", "WEB"}},
                              {"intervals", QJsonArray{interval({1, 2, 3, 4, 5}, "12:00", "15:00"),
                                                       interval({2, 3, 4, 5, 6}, "22:00", "04:00")}}}));
        // The dialog closes whether the save is accepted or refused, so a refusal has to be
        // reported outside it.
        QTRY_VERIFY(!e.h.find("saveSchedule"));
        if (refused) {
            QTRY_COMPARE(errorShown(e.h), QStringLiteral("boom"));
            // After a refusal the block still says that nothing is set, and its button still
            // offers to set a schedule, not to change one.
            QVERIFY(e.h.shows("scheduleNone"));
            QCOMPARE(e.h.find<TabroButton>("editSchedule")->params().label, QStringLiteral("Задать расписание"));
        } else {
            QTRY_VERIFY(e.h.shows("scheduleOwn"));
            // Consecutive days are joined into a range, and an end before the start is marked as
            // running past midnight.
            QVERIFY(says(e.h, QStringLiteral("Вт-Сб 22:00-04:00 (через полночь)")));
            QVERIFY(says(e.h, QStringLiteral("Где: Касса · Сайт. В остальных каналах без расписания")));
            QCOMPARE(e.h.find<TabroButton>("editSchedule")->params().label, QStringLiteral("Изменить"));
        }
    }

    void cancelSendsNothing_data() {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("cancel") << false;
        QTest::newRow("the dialog's close button") << true;
    }
    // Both ways of leaving the dialog have to discard the edits without a request.
    void cancelSendsNothing() {
        QFETCH(bool, closeButton);
        OpenEditor e(answer(lunch));
        e.open();
        // A channel and a time are changed first, so there is something to lose. A cancel that
        // kept the edits would show up as 16:00 in the block.
        click(e.h, "scheduleChannel-WEB");
        e.h.type("scheduleTo-0", "16:00");
        // The initial load is removed from the log so that the check below can demand an empty
        // one.
        e.m.server().clearLog();
        if (closeButton)
            e.h.window.findChild<TabroCloseButton*>()->click();
        else
            click(e.h, "formCancel");
        QTRY_VERIFY(!e.h.find("saveSchedule"));
        QVERIFY(e.m.answered());
        QVERIFY(e.m.server().requests().isEmpty());
        // The block still shows the loaded end of 15:00.
        QVERIFY(says(e.h, QStringLiteral("Пн-Пт 12:00-15:00")));
    }

    // Each row gives the loaded state, the wording of the confirmation, the server's answer to the
    // removal, and the line and button label which that answer should produce.
    void removalConfirmsAndTakesTheAnswer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("loaded");
        QTest::addColumn<QString>("removeLabel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("after");
        QTest::addColumn<QString>("afterLine");
        QTest::addColumn<QString>("afterEdit");
        // The closing sentence shared by both confirmations. It begins with a space because it is
        // appended to another sentence, and + binds tighter than <<, so the joined text fills one
        // column.
        const QString seen = QStringLiteral(" Касса, сайт, приложение и агрегаторы увидят это сразу.");
        // Removing a dish's own schedule uncovers the inherited one, so the block names the
        // category and the button offers an own schedule.
        QTest::newRow("a dish back to its category's")
            << "products" << answer(lunch, nights()) << "Убрать"
            << "Блюдо будет продаваться всегда, пока открыт филиал, или по расписанию своей категории, если оно задано." + seen
            << answer(QJsonValue::Null, nights()) << "Действует расписание категории «Ночное меню»" << "Своё расписание";
        // This category has nothing to fall back on, so after the removal its dishes sell whenever
        // the branch is open.
        QTest::newRow("a category")
            << "menu-categories" << answer(lunch) << "Убрать"
            << "Блюда категории будут продаваться всегда, пока открыт филиал. Блюда со своим расписанием продаются по нему." + seen
            << answer(QJsonValue::Null) << "Без расписания: блюда категории продаются всё время работы филиала"
            << "Задать расписание";
    }
    void removalConfirmsAndTakesTheAnswer() {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, loaded);
        QFETCH(QString, removeLabel);
        QFETCH(QString, text);
        QFETCH(QJsonObject, after);
        QFETCH(QString, afterLine);
        QFETCH(QString, afterEdit);
        OpenEditor e(loaded, kind, "x1");
        // Only the DELETE answers with the new state. The GET stub still returns the schedule with
        // its own part, so a block that reloaded after the removal would show the old lines and
        // fail the checks below.
        e.m.server().on("DELETE", e.m.path("/" + kind + "/x1/schedule"), FakeResponse::json(after));
        // The remove button is there only while an own schedule exists, which the end of the test
        // confirms by its absence.
        QTRY_VERIFY(e.h.find("removeSchedule"));
        // A category's own schedule has no "own" line.
        QCOMPARE(e.h.find("scheduleOwn") != nullptr, kind == u"products");
        QCOMPARE(e.h.find<TabroButton>("removeSchedule")->params().label, removeLabel);
        e.h.press("removeSchedule");
        QTRY_VERIFY(e.h.find("confirmRemoveSchedule"));
        QCOMPARE(e.h.find<QLabel>("removeScheduleText")->text(), text);
        // Cleared with the confirmation already open, so the log shows what confirming does and
        // nothing earlier.
        e.m.server().clearLog();
        e.h.press("confirmRemoveSchedule");
        QTRY_VERIFY(!e.h.find("confirmRemoveSchedule"));
        QCOMPARE(requestlog::writes(e.m.server()).size(), 1);
        QCOMPARE(requestlog::writes(e.m.server()).first().method, QByteArray("DELETE"));
        QTRY_VERIFY(says(e.h, afterLine));
        QVERIFY(!e.h.find("removeSchedule"));
        QCOMPARE(e.h.find<TabroButton>("editSchedule")->params().label, afterEdit);
    }

    // The preview gives one chip per branch, saying whether the dish can be bought there now.
    void previewPerBranch() {
        QJsonObject loaded = answer(lunch);
        // Replaces the empty preview that answer() put in.
        loaded.insert("preview",
                      QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"restaurantName", "Абая"}, {"open", true}},
                                 QJsonObject{{"restaurantId", "r2"}, {"restaurantName", "Достык"}, {"open", false},
                                             {"text", "откроется в 12:00"}}});
        OpenEditor e(loaded);
        QTRY_VERIFY(e.h.find("schedulePreview-r2"));
        QVERIFY(says(e.h, QStringLiteral("Где: Касса. В остальных каналах без расписания")));
        // Finds a branch's chip through its row, which is named after the restaurant id, so the
        // two branches cannot be mixed up.
        const auto chipOf = [&](const char* id) { return e.h.find(QString("schedulePreview-") + id)->findChild<TabroChip*>(); };
        QCOMPARE(chipOf("r1")->text(), QStringLiteral("Сейчас доступно"));
        QCOMPARE(chipOf("r1")->tone(), TabroStatus::success);
        // For a closed branch the server's text is appended after a dot. An open one has no text
        // and shows only the fixed wording.
        QCOMPARE(chipOf("r2")->text(), QStringLiteral("Недоступно · откроется в 12:00"));
        QCOMPARE(chipOf("r2")->tone(), TabroStatus::neutral);
    }

    // ---- the category section ----

    void outOfScheduleShown_data() {
        // The sentence matters only in the read-only rows. With editing rights the setting appears
        // as two choices, and the test never looks at that column.
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("hidden, editable") << true << "HIDE" << "";
        QTest::newRow("greyed, editable") << true << "SHOW" << "";
        QTest::newRow("hidden, read only") << false << "HIDE" << "Вне расписания блюдо скрыто на кассе, сайте и в приложении";
        QTest::newRow("anything else reads as hidden")
            << false << "SOMETHING" << "Вне расписания блюдо скрыто на кассе, сайте и в приложении";
    }
    // The same setting is drawn as buttons or as a plain sentence, depending on the user's rights.
    void outOfScheduleShown() {
        QFETCH(bool, canEdit);
        QFETCH(QString, value);
        QFETCH(QString, sentence);
        // Without editing rights the user gets "recipe.view" alone, which still lets the section
        // load and show the setting.
        MenuFixture m(canEdit ? menuRights() : QStringList{"recipe.view"});
        m.server().on("GET", m.path("/menu-schedules"),
                      FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", value}}}}));
        m.server().on("GET", m.path("/menu-categories/cat1/schedule"), FakeResponse::json(answer(QJsonValue::Null)));
        CardHost h;
        h.show(new CategoryScheduleSection(m.c(), "cat1"));
        // Either form ends the wait, so one line covers both kinds of user. Which form it was is
        // checked below.
        QTRY_VERIFY(h.find("outOfSchedule") || h.find("outOfScheduleText"));
        QVERIFY(says(h, QStringLiteral("Например: бизнес-ланч с 12:00 до 15:00 по будням, завтраки, ночное меню. "
                                       "Блюда появляются и исчезают сами")));
        if (!canEdit) {
            QCOMPARE(h.find<QLabel>("outOfScheduleText")->text(), sentence);
            // A read-only user gets no choice buttons at all, not even disabled ones.
            QVERIFY(!h.find("choice-HIDE"));
            return;
        }
        QVERIFY(says(h, QStringLiteral("Блюдо вне расписания на кассе, сайте и в приложении, для всей сети")));
        // Exactly one of the two choices is on, the one that matches the loaded value.
        QCOMPARE(checked(h, "choice-HIDE"), value == u"HIDE");
        QCOMPARE(checked(h, "choice-SHOW"), value == u"SHOW");
        QCOMPARE(h.find<QAbstractButton>("choice-SHOW")->text(), QStringLiteral("Показывать серым: «Доступно с 12:00»"));
        QCOMPARE(h.find<QAbstractButton>("choice-HIDE")->text(), QStringLiteral("Скрывать"));
        // The section's own block shows the category's state.
        QTRY_VERIFY(h.shows("scheduleNone"));
    }

    void outOfScheduleChange_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused: the shown value stays") << true;
    }
    // The choice is sent as soon as it is tapped, with no Save button in between. The two rows
    // differ in whether the server takes it.
    void outOfScheduleChange() {
        QFETCH(bool, refused);
        MenuFixture m;
        m.server().on("GET", m.path("/menu-schedules"),
                      FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", "HIDE"}}}}));
        m.server().on("GET", m.path("/menu-categories/cat1/schedule"), FakeResponse::json(answer(QJsonValue::Null)));
        if (refused)
            m.server().on("PUT", m.path("/menu-schedule-settings"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        else
            m.server().on("PUT", m.path("/menu-schedule-settings"),
                          FakeResponse::json(QJsonObject{{"outOfSchedule", "SHOW"}, {"updatedAt", "2026-12-28T00:00:00Z"}}));
        CardHost h;
        h.show(new CategoryScheduleSection(m.c(), "cat1"));
        QTRY_VERIFY(h.find("choice-SHOW"));
        // The section loads the setting and the category's schedule separately. Both have to
        // finish before the log is cleared, otherwise a late GET would be counted together with
        // the PUT.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        m.server().clearLog();
        click(h, "choice-SHOW");
        QTRY_COMPARE(m.server().requests().size(), 1);
        const FakeRequest put = m.server().requests().first();
        QCOMPARE(put.method, QByteArray("PUT"));
        // The body holds the changed setting and nothing else.
        QCOMPARE(put.json().toObject(), (QJsonObject{{"outOfSchedule", "SHOW"}}));
        if (refused) {
            QTRY_COMPARE(errorShown(h), QStringLiteral("boom"));
            // The tap alone must not leave the new choice on: after a refusal the buttons show the
            // value the server still has.
            QVERIFY(checked(h, "choice-HIDE"));
            QVERIFY(!checked(h, "choice-SHOW"));
        } else {
            // The GET stub still says HIDE, so SHOW can stay on only if the section keeps the
            // accepted value and does not load the old one again.
            QTRY_VERIFY(checked(h, "choice-SHOW"));
            QVERIFY(!checked(h, "choice-HIDE"));
        }
        QVERIFY(m.answered());
        // Counted again at the end to catch a reload or a second write that follows the answer.
        QCOMPARE(m.server().requests().size(), 1);
    }

    void outOfScheduleFirstLoadFailsThenRetry() {
        MenuFixture m;
        m.server().on("GET", m.path("/menu-schedules"),
                      FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", "SHOW"}}}}));
        // A queued answer is used once, ahead of the standing one for the same address. The first
        // load therefore fails, and the retry gets SHOW.
        m.server().queue("GET", m.path("/menu-schedules"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        m.server().on("GET", m.path("/menu-categories/cat1/schedule"), FakeResponse::json(answer(lunch)));
        CardHost h;
        h.show(new CategoryScheduleSection(m.c(), "cat1"));
        QTRY_VERIFY(h.find("loadRetry"));
        // Until the setting is known no choice is offered, so an unknown value cannot be
        // overwritten by a tap.
        QVERIFY(!h.find("choice-SHOW"));
        // The category's own schedule is not held up by it.
        QTRY_VERIFY(says(h, QStringLiteral("Пн-Пт 12:00-15:00")));
        h.press("loadRetry");
        QTRY_VERIFY(checked(h, "choice-SHOW"));
    }

    // The section's own lines and what its block drew follow a new language and a new theme.
    void sectionFollowsLanguageAndTheme() {
        MenuFixture m;
        m.server().on("GET", m.path("/menu-schedules"),
                      FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", "HIDE"}}}}));
        m.server().on("GET", m.path("/menu-categories/cat1/schedule"), FakeResponse::json(answer(lunch)));
        // Fixes the theme for the length of the test. The later apply() flips only the first
        // argument of kitTheme and keeps the colour, so the change in ink comes from that flag.
        const KitScope scope({.theme = kitTheme(false, QColor(0x1f, 0x6f, 0xeb))});
        CardHost h;
        h.show(new CategoryScheduleSection(m.c(), "cat1"));
        QTRY_VERIFY(h.find("choice-HIDE") && h.find("scheduleInterval"));
        const Strings& kk = stringsFor(QStringLiteral("kk"));
        // Russian again when the test ends, however it ends.
        const std::unique_ptr<void, void (*)(void*)> russianAgain(
            &h, [](void*) { setAppStrings(stringsFor(QStringLiteral("ru"))); });
        setAppStrings(kk);
        // The event is sent to the window by hand after the strings are switched, so any text
        // rebuilt in response already reads the new ones.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&h.window, &change);
        QTRY_VERIFY(says(h, kk.menu().categoryScheduleIntro()));
        QVERIFY(says(h, kk.menu().outOfScheduleTitle()));
        QVERIFY(says(h, kk.menu().schedule()));
        // The text colour of the first visible label with exactly this text. Hidden labels are
        // passed over, and without a match the result is an invalid colour, which equals no theme
        // colour.
        const auto inkOf = [&](const QString& text) {
            for (QLabel* l : h.window.findChildren<QLabel*>())
                if (l->text() == text && l->isVisible())
                    return l->palette().color(QPalette::WindowText);
            return QColor();
        };
        const QString intro = kk.menu().categoryScheduleIntro();
        // Built with the app's own formatter, because inkOf needs the exact Kazakh text of the
        // block's line. The local name hides the JSON helper interval() from here on.
        const QString interval = scheduleInterval(
            ScheduleInterval::fromJson(lunch["intervals"][0].toObject()), kk.common(), kk.menu());
        // The state before the theme switch, which shows that inkOf finds the label and that it
        // follows the current theme.
        QCOMPARE(inkOf(intro), TabroTheme::of().neutrals.muted);
        scope.apply({.theme = kitTheme(true, QColor(0x1f, 0x6f, 0xeb))});
        // The section's introduction uses the muted ink and the block's interval line the normal
        // text ink, so both the section and the block inside it have to repaint.
        QTRY_COMPARE(inkOf(intro), TabroTheme::of().neutrals.muted);
        QTRY_COMPARE(inkOf(interval), TabroTheme::of().neutrals.text);
    }

    // ---- screenshots ----

    void gallery_data() { Gallery::rows(); }
    // Takes one picture of the editor and one of the category section for each gallery row. The
    // inner braces destroy the first window and its server before the second are built.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        {
            // The inherited night schedule gives the picture two rows, so the delete buttons are
            // in it as well.
            OpenEditor e(answer(QJsonValue::Null, nights()));
            e.h.window.resize(640, 720);
            e.open();
            QVERIFY(g.shoot(&e.h.window, "schedule_editor"));
        }
        {
            MenuFixture m;
            m.server().on("GET", m.path("/menu-schedules"),
                          FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", "SHOW"}}}}));
            QJsonObject loaded = answer(lunch);
            loaded.insert("preview", QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"restaurantName", "Абая"}, {"open", true}}});
            m.server().on("GET", m.path("/menu-categories/cat1/schedule"), FakeResponse::json(loaded));
            CardHost h;
            h.window.resize(640, 420);
            h.show(new CategoryScheduleSection(m.c(), "cat1"));
            QTRY_VERIFY(h.find("choice-SHOW"));
            // The setting and the schedule arrive separately. Waiting for a piece of each means
            // that the height is measured, and the picture taken, with all the content in place.
            QTRY_VERIFY(h.find("schedulePreview-r1"));
            // As tall as it needs, as in the card's scrolling column.
            h.window.resize(640, h.window.layout()->totalHeightForWidth(640));
            QVERIFY(g.shoot(&h.window, "category_schedule_section"));
        }
    }
};

// The test class is declared in this .cpp and uses Q_OBJECT, so its moc output has to be included
// here, after the full class definition.
TABRO_TEST(ScheduleEditorTest)
#include "schedule_editor_test.moc"
