// The work calendar's day dialog driven as a user drives it: entries and input against the lines,
// the problem, the save and the result; a reader's dialog; hidden times kept; the removal; and
// the calendar page's month steps over the year, its city read and a failed country change.
#include "hours_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/shared_task.h"

#include <QComboBox>

using namespace hrs;

namespace {

using Result = std::optional<DayResult>;
using Typed = QList<QPair<QString, QString>>;

// The dialog over a window, open until the test closes it.
struct OpenDialog : Hosted {
    // Starting the dialog is part of member initialisation: Hosted, the base, has its window by
    // then, and the comma expression shows that window at 900 by 1000 before DayDialog::open puts
    // the dialog over it.
    TabroSharedTask<Result> task;
    OpenDialog(std::optional<Obj> day, bool canManage, QString levelLabel = u"Достык"_s)
        : Hosted(hoursFixture()),
          task((showAt(900, 1000),
                DayDialog::open(
                    window.get(),
                    DayDialogRequest{.date = u"2026-12-31"_s,
                                     .day = day ? std::optional(CalendarDay::fromJson(*day)) : std::nullopt,
                                     .levelLabel = levelLabel,
                                     .canManage = canManage}))) {
        // The dialog comes up through the event loop, so the constructor waits for it and the
        // tests can look up its widgets straight away.
        QTRY_VERIFY(visibleNamed(u"dayDialog"_s));
    }
    // Reads dayLine-0, dayLine-1 and so on until an index has no visible label. The list therefore
    // ends at the first gap, and a dialog showing no lines gives an empty list.
    static QStringList lines() {
        QStringList shown;
        for (int i = 0;; ++i) {
            auto* label = qobject_cast<QLabel*>(visibleNamed(u"dayLine-"_s + QString::number(i)));
            if (!label)
                return shown;
            shown << label->text();
        }
    }
    // Gives null when no kind choice is on screen, as in a reader's dialog, so call it only on a
    // dialog opened with canManage.
    static QComboBox* kindChoice() {
        auto* select = qobject_cast<TabroSelect*>(visibleNamed(u"dayKind"_s));
        return select ? select->combo() : nullptr;
    }
    static void chooseKind(const QString& label) {
        chooseIn(qobject_cast<TabroSelect*>(visibleNamed(u"dayKind"_s)), label);
    }
    // Waits up to 30 seconds for the dialog to finish. A timeout gives an engaged DayResult, not
    // an empty one, so a dialog that stays open after Cancel or Close fails the tests' check for
    // an empty result.
    Result ended() {
        if (!tabroWaitFor([this] { return task.isDone(); }, 30000))
            return DayResult{};
        return task.result();
    }
};

// The restaurant's own mark as the server would send it: times and note are null until `more`
// replaces them. Inserting an existing key overwrites it, so own("SHORT", {{"opensAt", "10:00"}})
// keeps four nulls and sets one time.
Obj own(const char* kind, Obj more = {}) {
    Obj m{{"dayId", "d1"},
          {"kind", kind},
          {"opensAt", QJsonValue()},
          {"closesAt", QJsonValue()},
          {"lastPickupAt", QJsonValue()},
          {"lastDeliveryAt", QJsonValue()},
          {"note", QJsonValue()}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// The JSON expected from a saved mark. The four times are present even when null, while "note" is
// left out; the comparison is exact, so a row that expects a note has to insert it.
Obj body(const char* kind, QJsonValue opens = QJsonValue(), QJsonValue closes = QJsonValue(),
         QJsonValue pickup = QJsonValue(), QJsonValue delivery = QJsonValue()) {
    return {{"kind", kind},
            {"opensAt", opens},
            {"closesAt", closes},
            {"lastPickupAt", pickup},
            {"lastDeliveryAt", delivery}};
}

} // namespace

// QTest runs the slots one by one, and a slot with a partner ending in _data once per row of that
// partner. Each test opens its own dialog or page, so no typed text passes from one to the next.
class DayDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // An empty body: the save stays disabled.
    void input_data() {
        // The column types have to match the types named in QFETCH below, which is why the absent
        // day is a typed optional and not a bare nullopt.
        QTest::addColumn<std::optional<Obj>>("day");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("startKind");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<Obj>("body");
        const std::optional<Obj> none;
        // The mark in force and the restaurant's own mark are both SHORT, with the hours and note
        // on the own one. The dialog takes its starting kind and texts from here, and offers to
        // take the day off.
        const Obj shortDay =
            day(u"2026-12-31"_s, mark("SHORT", "RESTAURANT"),
                own("SHORT", {{"opensAt", "10:00"}, {"closesAt", "18:00"}, {"note", "Ремонт"}}));
        // With no entry for the day the dialog starts at closed and can be saved untouched:
        // CLOSED, four null times and no note.
        QTest::newRow("no own mark") << none << QString() << Typed{} << u"Закрыто"_s << QString()
                                     << body("CLOSED");
        QTest::newRow("SHORT empty") << none << u"Короткий день"_s << Typed{} << u"Закрыто"_s
                                     << u"У короткого дня укажите открытие и закрытие"_s << Obj();
        // Opening and closing go as a pair on a working holiday. Both empty means the week's
        // hours, as a later row shows, but 10:00 alone is refused.
        QTest::newRow("HOLIDAY only 10:00")
            << none << u"Праздник, работаем"_s << Typed{{u"day-opensAt"_s, u"10:00"_s}} << u"Закрыто"_s
            << u"Укажите и открытие, и закрытие, или оставьте оба пустыми"_s << Obj();
        // A last delivery needs the day's own hours beside it: 21:00 with no opening and closing
        // gets a problem of its own, different from the one for half a pair.
        QTest::newRow("HOLIDAY only a last delivery")
            << none << u"Праздник, работаем"_s << Typed{{u"day-lastDeliveryAt"_s, u"21:00"_s}} << u"Закрыто"_s
            << u"Без открытия и закрытия день идёт по неделе"_s << Obj();
        QTest::newRow("HOLIDAY by the week")
            << none << u"Праздник, работаем"_s << Typed{} << u"Закрыто"_s << QString() << body("HOLIDAY");
        // Digits without a colon are accepted: 1000 becomes 10:00 and 930 becomes 09:30. The
        // closing is earlier than the opening and the save still goes through.
        QTest::newRow("HOLIDAY 1000 and 930")
            << none << u"Праздник, работаем"_s
            << Typed{{u"day-opensAt"_s, u"1000"_s}, {u"day-closesAt"_s, u"930"_s}} << u"Закрыто"_s
            << QString() << body("HOLIDAY", "10:00", "09:30");
        // Both times are filled in, so the pair is complete and the form of the time is what
        // fails. The problem names the opening, since 25:00 is no time of day.
        QTest::newRow("SHORT at 25:00")
            << none << u"Короткий день"_s
            << Typed{{u"day-opensAt"_s, u"25:00"_s}, {u"day-closesAt"_s, u"2:00"_s}} << u"Закрыто"_s
            << u"Открытие: время в виде 12:00"_s << Obj();
        // Three blanks count as no note: the saved mark has no "note" member at all, not an empty
        // one.
        QTest::newRow("a note of blanks") << none << QString() << Typed{{u"dayNote"_s, u"   "_s}}
                                          << u"Закрыто"_s << QString() << body("CLOSED");
        // One field is edited, 17.30 becoming 17:30. The opening, closing and note that the test
        // does not touch must come back from the own mark unchanged.
        Obj kept = body("SHORT", "10:00", "18:00", QJsonValue(), "17:30");
        kept.insert("note", "Ремонт");
        QTest::newRow("own short day")
            << std::optional<Obj>(shortDay) << QString() << Typed{{u"day-lastDeliveryAt"_s, u"17.30"_s}}
            << u"Короткий день"_s << QString() << kept;
        // A regular day goes by the week: its hidden times are not sent.
        Obj regular = body("REGULAR");
        // The note is not tied to a kind: it survives the change to regular, while 10:00 and 18:00
        // are sent as null.
        regular.insert("note", "Ремонт");
        QTest::newRow("own day made regular") << std::optional<Obj>(shortDay) << u"Обычный"_s << Typed{}
                                              << u"Короткий день"_s << QString() << regular;
    }
    void input() {
        QFETCH(std::optional<Obj>, day);
        QFETCH(QString, kind);
        QFETCH(Typed, typed);
        QFETCH(QString, startKind);
        QFETCH(QString, problem);
        QFETCH(Obj, body);
        OpenDialog d(day, true);
        // Checked before any input, so these lines describe the dialog as it opens: the starting
        // kind, four kinds to choose from and the regular day at the top.
        QCOMPARE(d.kindChoice()->currentText(), startKind);
        QCOMPARE(d.kindChoice()->count(), 4);
        QCOMPARE(d.kindChoice()->itemText(0), u"Обычный"_s);
        // In these rows a day is given just when it has an own mark, so the row's day also tells
        // whether there is something to take off.
        QCOMPARE(bool(visibleNamed(u"dayTakeOff"_s)), day.has_value());
        QVERIFY(!visibleNamed(u"dayClose"_s));
        // The kind is chosen before typing because a kind without hours hides the time fields, and
        // the loop below needs them visible. An empty kind leaves the starting one.
        if (!kind.isEmpty())
            OpenDialog::chooseKind(kind);
        for (const auto& [field, text] : typed)
            Hosted::typeAnywhere(field, text);
        QCOMPARE(Hosted::textAnywhere(u"dayProblem"_s), problem);
        // The text comparison alone could pass with an empty label left on screen; this one
        // demands that the label is gone when there is no problem.
        QCOMPARE(bool(visibleNamed(u"dayProblem"_s)), !problem.isEmpty());
        QCOMPARE(Hosted::enabledAnywhere(u"daySave"_s), !body.isEmpty());
        if (body.isEmpty()) {
            // A dialog that cannot save is left through Cancel, which ends the task with an empty
            // result.
            Hosted::pressAnywhere(u"dayCancel"_s);
            QVERIFY(!d.ended());
            return;
        }
        Hosted::pressAnywhere(u"daySave"_s);
        const Result result = d.ended();
        QVERIFY(result);
        // A saved day is a mark without the remove flag; takeTheDayOff below checks the reverse
        // pairing.
        QVERIFY(!result->remove);
        QVERIFY(result->mark);
        QCOMPARE(result->mark->toJson(), body);
    }

    // The rows run from no entry to an own mark that replaces two others. The first line tells
    // what holds now, and later lines what it replaces, in the order the marks were given.
    void lines_data() {
        QTest::addColumn<std::optional<Obj>>("day");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no entry") << std::optional<Obj>() << QStringList{u"Сейчас: обычный день по неделе"_s};
        // The note follows the kind and the level closes the line in brackets. Without a note, as
        // in the next row, the comma goes too.
        QTest::newRow("country holiday")
            << std::optional<Obj>(
                   day(u"2026-12-16"_s, mark("CLOSED", "COUNTRY", {{"note", "День Независимости"}})))
            << QStringList{u"Сейчас: Закрыто, День Независимости (праздник страны)"_s};
        QTest::newRow("network day") << std::optional<Obj>(day(u"2026-12-31"_s, mark("SHORT", "NETWORK")))
                                     << QStringList{u"Сейчас: Короткий день (сеть)"_s};
        // An own mark is shown without a level. The replaced marks start in lower case with the
        // level before the note, and movedDayOff changes the wording from closed to a moved day
        // off.
        QTest::newRow("own mark over others")
            << std::optional<Obj>(day(u"2026-12-16"_s, mark("HOLIDAY", "RESTAURANT"), own("HOLIDAY"),
                                      QJsonArray{mark("CLOSED", "COUNTRY", {{"note", "День Независимости"}}),
                                                 mark("CLOSED", "NETWORK", {{"movedDayOff", true}})}))
            << QStringList{u"Сейчас: Праздник, работаем"_s,
                           u"Заменяет: закрыто (праздник страны), День Независимости"_s,
                           u"Заменяет: выходной по переносу (сеть)"_s};
    }
    void lines() {
        QFETCH(std::optional<Obj>, day);
        QFETCH(QStringList, lines);
        // Opened without the right to manage, so the lines are checked in the dialog a reader
        // gets.
        OpenDialog d(day, false);
        QCOMPARE(OpenDialog::lines(), lines);
    }

    // A reader sees the lines under the date and only "Закрыть".
    void readerClosesOnly() {
        // The day has an own mark on purpose: the take-off button would be offered to a manager,
        // so its absence below comes from canManage being false.
        OpenDialog d(day(u"2026-12-31"_s, mark("SHORT", "NETWORK"), own("SHORT")), false);
        auto* frame =
            qobject_cast<TabroDialogFrame*>(visibleNamed(u"dayDialog"_s)->findChild<TabroDialogFrame*>());
        QVERIFY(frame);
        // The title is worded from the request's date: 2026-12-31 falls on a Thursday, hence "чт".
        QCOMPARE(frame->titleLabel()->text(), u"31 декабря, чт"_s);
        for (const QString& name :
             {u"dayKind"_s, u"daySave"_s, u"dayCancel"_s, u"dayTakeOff"_s, u"dayNote"_s})
            QVERIFY2(!visibleNamed(name), qPrintable(name));
        Hosted::pressAnywhere(u"dayClose"_s);
        QVERIFY(!d.ended());
    }

    // Times hidden by a kind without hours keep their text for the next kind with hours.
    void hiddenTimesKeepTheirText() {
        OpenDialog d(std::nullopt, true, u"Вся сеть"_s);
        OpenDialog::chooseKind(u"Праздник, работаем"_s);
        // The holiday explains what empty hours mean; this text changes with the kind and is gone
        // for a short day, as the checks further down show.
        QCOMPARE(Hosted::textAnywhere(u"dayKindText"_s), u"Пустые часы: работаем по неделе."_s);
        Hosted::typeAnywhere(u"day-opensAt"_s, u"10:00"_s);
        auto* opens = qobject_cast<QLineEdit*>(visibleNamed(u"day-opensAt"_s));
        QCOMPARE(opens->placeholderText(), u"12:00"_s);
        // An empty last pickup shows "закрытие" as its placeholder, where the opening shows a
        // sample time.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"day-lastPickupAt"_s))->placeholderText(),
                 u"закрытие"_s);
        OpenDialog::chooseKind(u"Обычный"_s);
        QVERIFY(!visibleNamed(u"day-opensAt"_s));
        QCOMPARE(Hosted::textAnywhere(u"dayKindText"_s), u"По неделе, даже если выше задано другое."_s);
        // The opening of 10:00 is still in the form without a closing, yet saving is allowed:
        // times hidden by the regular kind are not checked.
        QVERIFY(Hosted::enabledAnywhere(u"daySave"_s));
        OpenDialog::chooseKind(u"Короткий день"_s);
        // The same half pair counts again once a short day brings the fields back, so 10:00
        // returns together with the problem about the missing closing.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"day-opensAt"_s))->text(), u"10:00"_s);
        QVERIFY(!visibleNamed(u"dayKindText"_s));
        QCOMPARE(Hosted::textAnywhere(u"dayProblem"_s), u"У короткого дня укажите открытие и закрытие"_s);
        // The note field stops at 200 characters: of the 250 typed, the last 50 are dropped while
        // typing.
        Hosted::typeAnywhere(u"dayNote"_s, QString(250, u'я'));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"dayNote"_s))->text().size(), 200);
        Hosted::pressAnywhere(u"dayCancel"_s);
        QVERIFY(!d.ended());
    }

    // Taking the day off ends the dialog by itself, with no press on Save. The result has the
    // remove flag and no mark, so a caller can tell it from a saved day and from an empty,
    // cancelled one.
    void takeTheDayOff() {
        OpenDialog d(day(u"2026-12-31"_s, mark("CLOSED", "RESTAURANT"), own("CLOSED")), true);
        Hosted::pressAnywhere(u"dayTakeOff"_s);
        const Result result = d.ended();
        QVERIFY(result);
        QVERIFY(result->remove);
        QVERIFY(!result->mark);
    }

    // The calendar opens the dialog for its day with the level's label; closing the page with
    // the dialog open ends the dialog with it.
    void calendarOpensTheDialog() {
        // December is answered with today's date and no days, so pressing the 31st opens the
        // dialog for a day without an entry.
        CalendarPage p(QString(), QDate(2026, 12, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2026-12"_s, monthAnswer(u"2026-12"_s, {{"today", "2026-12-05"}}));
        });
        QVERIFY(p.showsMonth(u"2026-12"_s));
        p.press(u"calendarDay-2026-12-31"_s);
        QTRY_VERIFY(visibleNamed(u"daySave"_s));
        QCOMPARE(Hosted::textAnywhere(u"dayLine-0"_s), u"Сейчас: обычный день по неделе"_s);
        // Leaves an unsaved change in the dialog, so that the count at the end would show it if
        // closing the page saved it.
        Hosted::typeAnywhere(u"dayNote"_s, u"Переучёт"_s);
        delete p.screen.data();
        QTRY_VERIFY(!visibleNamed(u"dayDialog"_s));
        // Work still in the queue could send a request later, so the count of zero means something
        // only after the queue has run out.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.server().count("PUT", kCalendar + "/days"), 0);
    }

    void monthsOverTheYear() {
        // Both months are stocked under keys ending in /r2. Stepping forward from 2026-12 has to
        // give 2027-01, not a thirteenth month, and stepping back has to lower the year again.
        CalendarPage p(QString(), QDate(2026, 12, 20), 1100, true, [](CalendarPage& page) {
            for (const char* month : {"2026-12", "2027-01"})
                page.months->insert(QString::fromLatin1(month) + u"/r2"_s,
                                    monthAnswer(QString::fromLatin1(month), {{"today", "2026-12-20"}}));
        });
        QVERIFY(p.showsMonth(u"2026-12"_s));
        p.press(u"calendarNext"_s);
        QVERIFY(p.showsMonth(u"2027-01"_s));
        QCOMPARE(p.text(u"calendarMonthTitle"_s), u"Январь 2027"_s);
        p.press(u"calendarPrev"_s);
        QVERIFY(p.showsMonth(u"2026-12"_s));
        QCOMPARE(p.text(u"calendarMonthTitle"_s), u"Декабрь 2026"_s);
    }

    void noCityReadWithoutACity() {
        CalendarPage p(u"NETWORK"_s, QDate(2026, 12, 5), 1100, false);
        // Taken once the page is built, so the comparison below covers just what showing the month
        // adds.
        const int before = p.server().count("GET", b + "/cities");
        QVERIFY(p.showsMonth(u"2026-12"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.server().count("GET", b + "/cities"), before);
        // With no city to name, the level falls back to the general word for a city.
        QCOMPARE(p.screen->_levelLabel(u"CITY"_s), u"Город"_s);
    }

    // A refused country change shows its failure and reads nothing again.
    void failedCountryChange() {
        // The refusal is set up through the callback with a 500 for the settings; the month itself
        // is read as usual.
        CalendarPage p(u"NETWORK"_s, QDate(2026, 12, 5), 1100, true, [](CalendarPage& page) {
            page.server().on("PUT", kCalendar + "/settings", FakeResponse::error(500, "INTERNAL", u"Сбой"_s));
        });
        QVERIFY(p.showsMonth(u"2026-12"_s));
        Hosted::chooseIn(qobject_cast<TabroSelect*>(visibleNamed(u"calendarCountry"_s)), u"Казахстан"_s);
        QTRY_COMPARE(p.server().count("PUT", kCalendar + "/settings"), 1);
        // The choice shows a country's name but sends its code, and the body has no other member.
        QCOMPARE(p.bodiesTo(u"/calendar/settings"_s).first(), (Obj{{"country", "KZ"}}));
        QTRY_VERIFY(p.message());
        QVERIFY(queuedWorkDone());
        // One month was asked for when the page opened. A second one would mean the page read
        // again after the refused change.
        QCOMPARE(p.monthsAsked().size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below it,
// where the class is already complete.
TABRO_TEST(DayDialogTest)
#include "day_dialog_test.moc"
