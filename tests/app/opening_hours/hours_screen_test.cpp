// The opening hours page over the fake server: typed times, the week body with its checks in
// both languages, the Monday copy, a save that holds the week and one that is refused, the two
// layouts keeping typed text, the copy to other branches with its messages, the special days,
// the failed read, and the page closed mid-save.
#include "hours_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/common/area_registry.h"
#include "ui/common/load_failed.h"

#include "widgets/kit_control.h"

#include <QCheckBox>

using namespace hrs;

namespace {

// One edit of the week: the weekday and the field's name together give the widget's name, so {3,
// "closesAt"} is typed into hours-3-closesAt.
struct Typed {
    int weekday;
    const char* field;
    QString text;
};

} // namespace

// The tests share the global app strings and theme but no page: each builds its own and waits for
// loaded() before using it, except where the read itself is held, fails or does not take place.
class HoursScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Covers two steps apart: typedTime brings what was typed to one form, and validTime then
    // judges that form. A text can come out of the first changed and still fail the second.
    void typedTimes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("valid");
        // With three digits the first is the hour, so 930 becomes 09:30 and, further down, 123
        // becomes 01:23 and not 12:30.
        QTest::newRow("930") << u"930"_s << u"09:30"_s << true;
        QTest::newRow("0930") << u"0930"_s << u"09:30"_s << true;
        QTest::newRow("9:30") << u"9:30"_s << u"09:30"_s << true;
        QTest::newRow("9.30") << u"9.30"_s << u"09:30"_s << true;
        QTest::newRow("spaced 09.30") << u" 09.30 "_s << u"09:30"_s << true;
        QTest::newRow("123") << u"123"_s << u"01:23"_s << true;
        // The colon is put in regardless of range, giving 24:00, which is then rejected: the day
        // ends at 23:59.
        QTest::newRow("2400") << u"2400"_s << u"24:00"_s << false;
        // The dot becomes a colon but the minutes are not padded. 21:5 stays short and invalid, as
        // it could mean 21:05 or 21:50.
        QTest::newRow("21.5") << u"21.5"_s << u"21:5"_s << false;
        QTest::newRow("21:45") << u"21:45"_s << u"21:45"_s << true;
        QTest::newRow("empty") << QString() << QString() << false;
        // A newline at the end, as pasted text may have, is trimmed before the check.
        QTest::newRow("final newline") << u"21:45\n"_s << u"21:45"_s << true;
    }
    void typedTimes() {
        QFETCH(QString, typed);
        QFETCH(QString, time);
        QFETCH(bool, valid);
        QCOMPARE(typedTime(typed), time);
        QCOMPARE(validTime(time), valid);
        // A pattern that ends in a dollar sign can match before a final newline; this line demands
        // that the check covers the whole string.
        QVERIFY(!validTime(time + u'\n'));
    }

    // What the save sends, or the first problem it shows with nothing sent.
    void weekBody_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QList<Typed>>("typed");
        QTest::addColumn<QList<int>>("switched");
        QTest::addColumn<QString>("problem");
        // A row expects either a problem or a week. An empty problem means that the save goes out
        // with this body.
        QTest::addColumn<QJsonArray>("week");
        QJsonArray standard;
        for (int d = 1; d <= 7; ++d)
            standard.append(weekDay(d, "10:00", "22:00"));
        // Monday opens at 18:00 and closes at 02:00, so a closing earlier than the opening is
        // accepted as past midnight. The three typed forms 1800, 2.00 and 930 leave as full times.
        QJsonArray night = standard;
        night[0] = weekDay(1, "18:00", "02:00", "09:30");
        QTest::newRow("past midnight, typed forms") << u"ru"_s << true
                                                    << QList<Typed>{{1, "opensAt", u"1800"_s},
                                                                    {1, "closesAt", u"2.00"_s},
                                                                    {1, "lastPickupAt", u"930"_s}}
                                                    << QList<int>{} << QString() << night;
        // Tuesday's fields still hold 10:00 and 22:00 when it is switched off, yet the body has
        // null for its times: the switch decides, not the text.
        QJsonArray off = standard;
        off[1] = weekDay(2);
        QTest::newRow("a day off with its times")
            << u"ru"_s << true << QList<Typed>{} << QList<int>{2} << QString() << off;
        // Unconfigured days start open with empty fields, so the first thing missing is Monday's
        // opening.
        QTest::newRow("never configured") << u"ru"_s << false << QList<Typed>{} << QList<int>{}
                                          << u"Понедельник: укажите открытие"_s << QJsonArray();
        // Three days are wrong at once, and the message is about Wednesday, the earliest. Its
        // opening is still 10:00, so the closing of 25:00 is what gets named.
        const QList<Typed> badWednesday{
            {3, "closesAt", u"25:00"_s}, {4, "opensAt", QString()}, {5, "closesAt", u"99"_s}};
        QTest::newRow("Wednesday closing 25:00") << u"ru"_s << true << badWednesday << QList<int>{}
                                                 << u"Среда, закрытие: время в виде 12:00"_s << QJsonArray();
        QTest::newRow("kk never configured") << u"kk"_s << false << QList<Typed>{} << QList<int>{}
                                             << u"Дүйсенбі: ашылу уақытын көрсетіңіз"_s << QJsonArray();
        QTest::newRow("kk Wednesday closing")
            << u"kk"_s << true << badWednesday << QList<int>{}
            << u"Сәрсенбі, жабылуы: уақытты 12:00 түрінде жазыңыз"_s << QJsonArray();
    }
    void weekBody() {
        QFETCH(QString, language);
        QFETCH(bool, configured);
        QFETCH(QList<Typed>, typed);
        QFETCH(QList<int>, switched);
        QFETCH(QString, problem);
        QFETCH(QJsonArray, week);
        HoursPage p(hoursRecord(configured), 1100, language);
        QVERIFY(p.loaded());
        p.server().on("PUT", kHoursPath, FakeResponse::json(hoursRecord(true)));
        for (int d = 1; d <= 7; ++d) {
            // The days are open whether or not the hours were ever set; only the texts differ, and
            // the notice checked below tells the two cases apart.
            QVERIFY(p.screen->open(d));
            QCOMPARE(p.field(d, "opensAt")->text(), configured ? u"10:00"_s : QString());
        }
        QTRY_COMPARE(p.shows(u"hoursNotSet"_s), !configured);
        // Typing comes before the switches because switching a day off disables its fields.
        for (const Typed& t : typed)
            p.typeAt(t.weekday, t.field, t.text);
        for (int d : switched)
            p.toggle(d);
        p.press(u"saveWeek"_s);
        if (!problem.isEmpty()) {
            QTRY_VERIFY(p.message());
            QCOMPARE(p.message()->text, problem);
            QCOMPARE(p.message()->tone, PageMessage::Tone::error);
            // The message alone does not prove that nothing was sent, so queued work is run out
            // before the requests are counted.
            QVERIFY(queuedWorkDone());
            QVERIFY(p.weeksSent().isEmpty());
            QVERIFY(!p.screen->busy());
            return;
        }
        QTRY_COMPARE(p.weeksSent().size(), 1);
        // The whole week goes out, untouched days included, as the sole member of the body.
        QCOMPARE(p.weeksSent().first(), (Obj{{"week", week}}));
        QTRY_COMPARE(p.message()->text, u"Часы работы сохранены"_s);
    }

    // The Monday copy takes the texts as typed and the flag; nothing is sent.
    void likeMondayCopiesAsTyped() {
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // 9.3 is no valid time and 2130 is not in its final form. A copy that tidied or checked
        // the texts would change or refuse them.
        p.typeAt(1, "opensAt", u"9.3"_s);
        p.typeAt(1, "lastDeliveryAt", u"2130"_s);
        // Sunday is switched off first, so the copy has a flag to change: Monday is open, and
        // Sunday must be open again afterwards.
        p.toggle(7);
        QVERIFY(!p.screen->open(7));
        QVERIFY(!p.field(7, "opensAt")->isEnabled());
        // A day off shows no hints in its empty fields; the hints are back once the copy opens the
        // day.
        QCOMPARE(p.field(7, "opensAt")->placeholderText(), QString());
        p.press(u"likeMonday"_s);
        for (int d = 2; d <= 7; ++d) {
            QVERIFY(p.screen->open(d));
            QCOMPARE(p.field(d, "opensAt")->text(), u"9.3"_s);
            QCOMPARE(p.field(d, "lastDeliveryAt")->text(), u"2130"_s);
            QCOMPARE(p.field(d, "opensAt")->placeholderText(), u"12:00"_s);
            QCOMPARE(p.field(d, "lastPickupAt")->placeholderText(), u"закрытие"_s);
        }
        QVERIFY(queuedWorkDone());
        QVERIFY(p.weeksSent().isEmpty());
    }

    // While the save runs nothing of the week can change; a refusal keeps what was typed, an
    // answer fills the week.
    void saveHoldsTheWeek() {
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // The gate keeps the answer back until released, which gives the test time to look at the
        // page in the middle of a save.
        FakeHold gate;
        // A queued answer serves one request, so the second save further down can be given an
        // answer of its own.
        p.server().queue("PUT", kHoursPath,
                         FakeResponse::error(422, "BAD_HOURS", u"Часы не подходят"_s).held(gate));
        p.typeAt(2, "opensAt", u"930"_s);
        p.press(u"saveWeek"_s);
        // From here the request has reached the server and its answer waits, so the checks below
        // see a save under way.
        QVERIFY(gate.waitForRequest());
        QVERIFY(p.screen->busy());
        QVERIFY(!p.field(2, "opensAt")->isEnabled());
        for (const QString& name : {u"saveWeek"_s, u"likeMonday"_s, u"toOtherBranches"_s})
            QVERIFY2(!p.enabled(name), qPrintable(name));
        // The press must have no effect while the save runs: Wednesday was open and stays so.
        p.toggle(3);
        QVERIFY(p.screen->open(3));
        gate.release();
        QTRY_VERIFY(!p.screen->busy());
        // The refusal's own text is shown, not a general message.
        QTRY_COMPARE(p.message()->text, u"Часы не подходят"_s);
        QVERIFY(p.field(2, "opensAt")->isEnabled());
        // Sending turned 930 into 09:30 in the body alone. The field keeps the typed text, so the
        // user can go on from it.
        QCOMPARE(p.field(2, "opensAt")->text(), u"930"_s);
        p.typeAt(2, "opensAt", u"0945"_s);
        Obj saved = hoursRecord(true);
        QJsonArray week = saved.value("week").toArray();
        // Weekdays count from 1 and the array from 0, so index 1 is Tuesday.
        week[1] = weekDay(2, "09:45", "22:00");
        saved.insert("week", week);
        p.server().queue("PUT", kHoursPath, FakeResponse::json(saved));
        p.press(u"saveWeek"_s);
        QTRY_COMPARE(p.message()->text, u"Часы работы сохранены"_s);
        // 0945 was typed; 09:45 comes from the answer, which shows that the fields are filled from
        // what the server saved.
        QCOMPARE(p.field(2, "opensAt")->text(), u"09:45"_s);
        QCOMPARE(p.weeksSent().size(), 2);
    }

    // A new language relabels the page; nothing is read again and nothing typed is lost.
    void languageChangeKeepsTheWeek() {
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // An unfinished time, so a page that filled its fields again from the record would show
        // 10:00 and fail.
        p.typeAt(3, "opensAt", u"8.1"_s);
        setAppStrings(stringsFor(u"kk"_s));
        // Setting the strings only changes what is looked up; the announcement makes the open page
        // word itself again.
        tabroAnnounceLanguage();
        QTRY_COMPARE(p.text(u"hoursDay-3"_s), u"Сәрсенбі"_s);
        QCOMPARE(p.field(3, "opensAt")->text(), u"8.1"_s);
        QVERIFY(queuedWorkDone());
        // The one read is from the opening of the page.
        QCOMPARE(p.server().count("GET", kHoursPath), 1);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(p.text(u"hoursDay-3"_s), u"Среда"_s);
    }

    // A new theme colours the page where it stands: the special days' rows, the week's fields
    // with what was typed and the focus stay, the day names take the new ink.
    void aThemeSwitchKeepsTheWeek() {
        KitScope kit({.theme = kitTheme()});
        const QJsonArray days{Obj{{"date", "2024-03-08"}, {"kind", "CLOSED"}, {"level", "COUNTRY"}, {"opensAt", QJsonValue()}}};
        HoursPage p(hoursRecord(true, days));
        QVERIFY(p.loaded());
        p.typeAt(3, "opensAt", u"8.1"_s);
        // A guarded pointer turns null when its widget is destroyed. Checking it together with the
        // address rules out a new field that happens to sit where the old one was.
        const QPointer<QLineEdit> field = p.field(3, "opensAt");
        // A widget has focus only in an active window, so the window is activated first.
        p.window->activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        const QPointer<CalendarRows> rows = p.find<CalendarRows>(u"specialDayRows"_s);
        // At 1100 the page is wide, so the week's rows are under the name hoursWide. The inner
        // widget is watched, since the outer one could stay while its contents are rebuilt.
        const QPointer<QWidget> week = p.find(u"hoursWeekRows"_s)->findChild<QWidget*>(u"hoursWide"_s);
        QVERIFY(rows && week);

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // The theme is looked up through the page itself, which proves that the dark theme reached
        // it before the colours are compared.
        const TabroTheme& dark = TabroTheme::of(p.screen);
        QVERIFY(dark.isDark());
        QVERIFY(rows && p.find<CalendarRows>(u"specialDayRows"_s) == rows.data());
        QVERIFY(week && field && p.field(3, "opensAt") == field.data());
        QCOMPARE(field->text(), u"8.1"_s);
        QVERIFY(field->hasFocus());
        QCOMPARE(p.find<QLabel>(u"hoursDay-3"_s)->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        QCOMPARE(p.server().count("GET", kHoursPath), 1);
    }

    // One field per day and time in both layouts: a width change keeps what was typed.
    void layoutsKeepTypedText() {
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // The page fills the window: its width class decides the rows.
        p.window->resize(700, 2400);
        QTRY_VERIFY(!p.screen->wide());
        // The limit belongs to the wide side: exactly kWideWidthFrom is wide, and one pixel less,
        // tried below, is narrow.
        p.window->resize(kWideWidthFrom, 2400);
        QTRY_COMPARE(p.screen->width(), kWideWidthFrom);
        QVERIFY(p.screen->wide());
        QLineEdit* field = p.field(4, "closesAt");
        p.typeAt(4, "closesAt", u"23.1"_s);
        // Friday off gives the layouts something to show differently, while Thursday's typed
        // closing has to survive the move between them.
        p.toggle(5);
        p.window->resize(kWideWidthFrom - 1, 2400);
        QTRY_VERIFY(!p.screen->wide());
        QCOMPARE(p.screen->width(), kWideWidthFrom - 1);
        // The same widget is moved from one layout to the other, not a second one given the same
        // text.
        QCOMPARE(p.field(4, "closesAt"), field);
        QCOMPARE(field->text(), u"23.1"_s);
        QTRY_VERIFY(field->isVisibleTo(p.window.get()));
        // In the narrow layout a day off hides its fields and its switch carries the word for it;
        // back in the wide one the fields are in view again.
        QVERIFY(!p.field(5, "opensAt")->isVisibleTo(p.window.get()));
        QVERIFY(p.find(u"hoursOpen-5"_s)->findChild<QLabel*>()->text().contains(u"Выходной"_s));
        p.window->resize(kWideWidthFrom, 2400);
        QTRY_VERIFY(p.screen->wide());
        QCOMPARE(field->text(), u"23.1"_s);
        QTRY_VERIFY(p.field(5, "opensAt")->isVisibleTo(p.window.get()));
    }

    // Beside the navigation the page's own width decides: a 1024x640 window leaves it some 760
    // pixels, a block per day; a resize within the class keeps the same rows.
    void theWeekFollowsThePagesWidthClass_data() {
        // Both sizes of a row lose 264 pixels to the margin. The narrow rows give pages of 760,
        // 860 and 886, the wide one 1336 and 986, so each resize stays on one side of the limit.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("within");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1024x640") << QSize(1024, 640) << QSize(1150, 700) << false;
        // Room enough for the rows, yet a medium page.
        QTest::newRow("860 page") << QSize(1124, 700) << QSize(1150, 700) << false;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << QSize(1250, 900) << true;
    }
    void theWeekFollowsThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(QSize, within);
        QFETCH(bool, wide);
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // The left margin takes the place of the navigation: the window keeps its size while the
        // page gets 264 pixels less.
        p.layout->setContentsMargins(264, 0, 0, 0);
        p.window->resize(window);
        QTRY_COMPARE(p.screen->width(), window.width() - 264);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.screen->wide(), wide);
        const QString form = wide ? u"hoursWide"_s : u"hoursNarrow"_s;
        // Guarded pointers to the rows and one field, so the checks after the resize can tell kept
        // widgets from rebuilt ones.
        const QPointer<QWidget> rows = p.find(u"hoursWeekRows"_s)->findChild<QWidget*>(form);
        const QPointer<QLineEdit> field = p.field(2, "opensAt");
        QVERIFY(rows && field);
        p.window->resize(within);
        QTRY_COMPARE(p.screen->width(), within.width() - 264);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.screen->wide(), wide);
        QVERIFY(rows && p.find(u"hoursWeekRows"_s)->findChild<QWidget*>(form) == rows.data());
        QVERIFY(field && p.field(2, "opensAt") == field.data());
    }

    // Two reasons against copying show differently: with a single branch the button does not
    // exist, and with hours that were not set it is there but disabled.
    void copyButtonByBranchesAndRecord() {
        {
            HoursPage p(hoursRecord(true), 1100, u"ru"_s, false, true);
            QVERIFY(p.loaded());
            QVERIFY(!p.find(u"toOtherBranches"_s));
        }
        HoursPage p(hoursRecord(false));
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.shows(u"toOtherBranches"_s));
        QVERIFY(!p.enabled(u"toOtherBranches"_s));
    }

    // The ids go in the order they were ticked, with the special-days flag as left.
    void copyToOtherBranches_data() {
        QTest::addColumn<bool>("withSpecialDays");
        QTest::newRow("with special days") << true;
        QTest::newRow("week only") << false;
    }
    void copyToOtherBranches() {
        QFETCH(bool, withSpecialDays);
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        // The answer lists two branches, and the message at the end counts these.
        p.server().on("POST", kHoursPath + "/copy",
                      FakeResponse::json(Obj{{"restaurantIds", QJsonArray{"r3", "r1"}}}));
        p.press(u"toOtherBranches"_s);
        QTRY_VERIFY(visibleNamed(u"copyConfirm"_s));
        QCOMPARE(Hosted::textAnywhere(u"copyText"_s),
                 u"Неделя филиала «Достык» заменит неделю выбранных филиалов."_s);
        // The branch whose week is copied is not among the targets.
        QVERIFY(!visibleNamed(u"copyTo-r2"_s));
        // With nothing ticked there is nowhere to copy to, so the button waits for a first branch.
        QVERIFY(!Hosted::enabledAnywhere(u"copyConfirm"_s));
        auto* special = qobject_cast<QCheckBox*>(visibleNamed(u"copySpecialDays"_s));
        QVERIFY(special && special->isChecked());
        auto* r1 = qobject_cast<QCheckBox*>(visibleNamed(u"copyTo-r1"_s));
        auto* r3 = qobject_cast<QCheckBox*>(visibleNamed(u"copyTo-r3"_s));
        QVERIFY(r1 && r3);
        r1->setChecked(true);
        r3->setChecked(true);
        // Unticking takes r1 out of the order and ticking puts it at the end, so the ids go as r3,
        // r1 although r1 was ticked first.
        r1->setChecked(false);
        r1->setChecked(true);
        QVERIFY(Hosted::enabledAnywhere(u"copyConfirm"_s));
        special->setChecked(withSpecialDays);
        Hosted::pressAnywhere(u"copyConfirm"_s);
        QTRY_COMPARE(p.server().count("POST", kHoursPath + "/copy"), 1);
        QCOMPARE(p.bodiesTo(u"/hours/copy"_s).first(),
                 (Obj{{"restaurantIds", QJsonArray{"r3", "r1"}}, {"specialDays", withSpecialDays}}));
        QTRY_COMPARE(p.message()->text, u"График скопирован в 2 филиала"_s);
        // The copy changes other branches, so this page's record is not read again.
        QCOMPARE(p.server().count("GET", kHoursPath), 1);
    }

    void copiedMessages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // Russian picks the noun by the number's ending: 1 and 21 take one form, 2 and 22 another,
        // 5 a third. 11 goes with 5 despite its last digit. The Kazakh row keeps a single form.
        QTest::newRow("1") << u"ru"_s << 1 << u"График скопирован в 1 филиал"_s;
        QTest::newRow("2") << u"ru"_s << 2 << u"График скопирован в 2 филиала"_s;
        QTest::newRow("5") << u"ru"_s << 5 << u"График скопирован в 5 филиалов"_s;
        QTest::newRow("11") << u"ru"_s << 11 << u"График скопирован в 11 филиалов"_s;
        QTest::newRow("21") << u"ru"_s << 21 << u"График скопирован в 21 филиал"_s;
        QTest::newRow("22") << u"ru"_s << 22 << u"График скопирован в 22 филиала"_s;
        QTest::newRow("kk 5") << u"kk"_s << 5 << u"Кесте 5 филиалға көшірілді"_s;
    }
    void copiedMessages() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, message);
        HoursPage p(hoursRecord(true), 1100, language);
        QVERIFY(p.loaded());
        // The answer has as many ids as the row asks for, while just r3 gets ticked below: the
        // number in the message comes from the server.
        QJsonArray reached;
        for (int i = 0; i < count; ++i)
            reached.append(QString(u"r"_s + QString::number(i + 10)));
        p.server().on("POST", kHoursPath + "/copy", FakeResponse::json(Obj{{"restaurantIds", reached}}));
        p.press(u"toOtherBranches"_s);
        QTRY_VERIFY(visibleNamed(u"copyTo-r3"_s));
        qobject_cast<QCheckBox*>(visibleNamed(u"copyTo-r3"_s))->setChecked(true);
        Hosted::pressAnywhere(u"copyConfirm"_s);
        QTRY_VERIFY(p.message());
        QCOMPARE(p.message()->text, message);
    }

    void specialDays() {
        // The four days differ in what they leave out: one has no hours, one has everything but a
        // note, one has no level, and one has a kind the page does not know.
        const QJsonArray days{
            Obj{{"date", "2024-03-08"},
                {"kind", "CLOSED"},
                {"note", "Международный женский день"},
                {"level", "COUNTRY"},
                {"opensAt", QJsonValue()}},
            Obj{{"date", "2024-03-12"},
                {"kind", "SHORT"},
                {"level", "RESTAURANT"},
                {"opensAt", "10:00"},
                {"closesAt", "18:00"},
                {"lastPickupAt", "17:30"},
                {"lastDeliveryAt", "18:00"}},
            Obj{{"date", "2024-03-21"}, {"kind", "HOLIDAY"}, {"opensAt", "12:00"}, {"closesAt", "20:00"}},
            Obj{{"date", "2024-03-22"},
                {"kind", "ODD"},
                {"level", "CITY"},
                {"opensAt", "12:00"},
                {"closesAt", "20:00"}}};
        HoursPage p(hoursRecord(true, days), 1100, u"ru"_s, true);
        QVERIFY(p.loaded());
        auto* rows = p.find<CalendarRows>(u"specialDayRows"_s);
        QVERIFY(rows);
        struct Row {
            QString title, chip;
            TabroStatus tone;
            QString line;
        };
        // A last time is worded only where it differs from the closing: pickup at 17:30 appears,
        // delivery at 18:00 does not. Without a level the line ends after the hours, and the
        // unknown kind shows its raw code with the plain info tone.
        const QList<Row> expected{
            {u"8 марта, пт"_s, u"Закрыто"_s, TabroStatus::problem,
             u"Не работает. Международный женский день. Государственный праздник"_s},
            {u"12 марта, вт"_s, u"Короткий день"_s, TabroStatus::attention,
             u"с 10:00 до 18:00, самовывоз до 17:30. Задан для филиала"_s},
            {u"21 марта, чт"_s, u"Праздник, работаем"_s, TabroStatus::info, u"с 12:00 до 20:00"_s},
            {u"22 марта, пт"_s, u"ODD"_s, TabroStatus::info, u"с 12:00 до 20:00. Задан на город"_s}};
        QCOMPARE(int(rows->rows().size()), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const CalendarRow& row = rows->rows()[size_t(i)];
            QCOMPARE(row.title, expected[i].title);
            QCOMPARE(row.chip.value_or(QString()), expected[i].chip);
            QVERIFY(row.chipTone == expected[i].tone);
            QCOMPARE(row.subtitle, expected[i].line);
            // The rows are for reading; changes go through the calendar button checked further
            // down.
            QVERIFY(!rows->tappable(int(i)));
        }
        // A new language words the same rows again.
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        // The rows widget is the same one with new words, so the pointer taken at the start stays
        // good for the checks that follow.
        QCOMPARE(p.find<CalendarRows>(u"specialDayRows"_s), rows);
        QVERIFY(rows->rows().front().chip != expected.front().chip);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QCOMPARE(rows->rows().front().chip.value_or(QString()), expected.front().chip);
        // The button depends on the page scope, which this page was given; its callback writes the
        // place's name into `opened`.
        QTRY_VERIFY(p.shows(u"openCalendar"_s));
        p.press(u"openCalendar"_s);
        QCOMPARE(*p.opened, QStringList{u"calendar"_s});

        // Outside the shell there is nothing to open with.
        HoursPage bare(hoursRecord(true));
        QVERIFY(bare.loaded());
        QVERIFY(!bare.shows(u"openCalendar"_s));
        QCOMPARE(bare.text(u"noSpecialDays"_s), u"Особых дней впереди нет."_s);
    }

    // A record missing a weekday keeps that day as it stood; a listed day without an opening is
    // a day off once the hours are set.
    void applyKeepsMissingDays() {
        // Monday has hours, Tuesday is listed with null times and the other days are missing.
        // Tuesday becomes a day off, and Wednesday keeps the blank, closed state it had before any
        // record.
        QJsonArray week{weekDay(1, "08:00", "20:00"), weekDay(2)};
        HoursPage p(Obj{{"configured", true}, {"week", week}});
        QVERIFY(p.loaded());
        QVERIFY(p.screen->open(1));
        QVERIFY(!p.screen->open(2));
        QVERIFY(!p.screen->open(3));
        QCOMPARE(p.field(3, "opensAt")->text(), QString());
        // A second record with Wednesday alone, handed over directly and not through the server.
        // Monday must keep its 08:00, while Wednesday opens with 09:00.
        p.screen->_apply(
            BranchHours::fromJson(Obj{{"configured", true}, {"week", QJsonArray{weekDay(3, "09:00", "21:00")}}}));
        QVERIFY(p.screen->open(1));
        QCOMPARE(p.field(1, "opensAt")->text(), u"08:00"_s);
        QVERIFY(p.screen->open(3));
        QCOMPARE(p.field(3, "opensAt")->text(), u"09:00"_s);
    }

    void failedReadRetries() {
        Hosted h(hoursFixture());
        // The queued failure is used up by the first read; the standing answer below then serves
        // the retry.
        h.server().queue("GET", kHoursPath, FakeResponse::error(500, "INTERNAL"));
        h.server().on("GET", kHoursPath, FakeResponse::json(hoursRecord(true)));
        auto* screen = new HoursScreen(h.c(), h.window.get());
        h.layout->addWidget(screen);
        h.showAt(1100);
        QTRY_VERIFY(h.find<LoadFailed>(u"loadError"_s) && h.find<LoadFailed>(u"loadError"_s)->isVisible());
        h.press(u"loadRetry"_s);
        QTRY_VERIFY(screen->record());
        QTRY_VERIFY(h.shows(u"hoursWeek"_s));
        // The failed read and the retry, and no further one.
        QCOMPARE(h.server().count("GET", kHoursPath), 2);
    }

    // Closed while the read or the save waits: the late answers reach nothing.
    void closedUnderItsRequests() {
        {
            Hosted h(hoursFixture());
            FakeHold gate;
            h.server().on("GET", kHoursPath, FakeResponse::json(hoursRecord(true)).held(gate));
            auto* screen = new HoursScreen(h.c(), h.window.get());
            h.layout->addWidget(screen);
            // The window is not shown in this part: the read starts without it, and the test goes
            // on once the request has arrived.
            QVERIFY(gate.waitForRequest());
            delete screen;
            gate.release();
            // Waits until the client has dealt with the late answer, so a use of the deleted
            // screen would happen inside this test.
            QVERIFY(allAnswered(*h.c().api().client()));
        }
        HoursPage p(hoursRecord(true));
        QVERIFY(p.loaded());
        FakeHold gate;
        p.server().on("PUT", kHoursPath, FakeResponse::json(hoursRecord(true)).held(gate));
        p.press(u"saveWeek"_s);
        QVERIFY(gate.waitForRequest());
        // The window and the controller stay, so the answer still has somewhere to arrive after
        // the screen is gone.
        delete p.screen.data();
        gate.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        // The late answer reports success, so a save that carried on without its page would have
        // left a message here.
        QVERIFY(!p.message());
    }

    void withoutABranch() {
        // Built without hoursFixture, so there is no sign-in and no chosen branch. The page asks
        // for a branch and leaves the hours unread.
        Hosted h(std::make_unique<ControllerFixture>());
        auto* screen = new HoursScreen(h.c(), h.window.get());
        h.layout->addWidget(screen);
        h.showAt(900);
        QCOMPARE(h.text(u"chooseBranch"_s), u"Выберите филиал вверху страницы"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(h.server().count("GET", kHoursPath), 0);
    }

    void registeredAsTheSectionsPage() {
        const auto page = AreaRegistry::section(u"hours"_s);
        QVERIFY(page);
        HoursPage p(hoursRecord(true));
        // The page is made from the registry's factory with no parent, so the test owns it.
        // Declared after `p`, it is destroyed before the controller it uses.
        std::unique_ptr<QWidget> made((*page)(p.c()));
        QVERIFY(qobject_cast<HoursScreen*>(made.get()));
    }
};

TABRO_TEST(HoursScreenTest)
#include "hours_screen_test.moc"
