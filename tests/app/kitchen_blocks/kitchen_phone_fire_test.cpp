// The kitchen phone block (the employees, who switched when, one switch at a time) and the
// fire-together block (every station, a reload after each switch), and the card closed with
// the blocks' requests still under way.
#include "app_language.h"
#include "kit_test_theme.h"
#include "kitchen_fixture.h"
#include "test_main.h"
#include "ui/common/page_loading.h"

#include <QTest>

#include <ctime>

namespace {

// The extra fields go in last, and insert() replaces a value under the same key, so they win over
// the four basic ones.
QJsonObject employee(const QString& id, const QString& name, bool enabled, bool onShift,
                     const QJsonObject& extra = {}) {
    QJsonObject e{{"userId", id}, {"name", name}, {"enabled", enabled}, {"onShift", onShift}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// u1 is switched on but off shift, u2 was never switched and so has no "changedAt", and u3 has a
// moment with milliseconds. One is on and two are on shift, which keeps the two counts apart.
QJsonArray staff() {
    return QJsonArray{employee("u1", "Айгерим", true, false,
                               {{"changedAt", "2026-12-29T09:15:00Z"}, {"changedByName", "Марат"}}),
                      employee("u2", "Ерлан", false, true),
                      employee("u3", "Светлана", false, true, {{"changedAt", "2026-12-28T18:40:05.120Z"}})};
}

// The three stations differ in "fireWithOrder": true, false and absent. The one without it is also
// inactive.
QJsonArray fireStations() {
    return QJsonArray{
        QJsonObject{{"id", "hot"}, {"name", "Горячий цех"}, {"fireWithOrder", true}},
        QJsonObject{{"id", "fries"}, {"name", "Фритюр"}, {"fireWithOrder", false}},
        QJsonObject{{"id", "old"}, {"name", "Старый"}, {"active", false}, {"receives", "PRINT"}}};
}

} // namespace

// The two blocks save differently. The phone block updates the pressed row from the answer to its
// PUT, while the fire-together block reads the whole station list again; the GET counts in the
// tests hold them to that.
class KitchenPhoneFireTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the zone is set before any moment is turned
    // into text.
    void initTestCase() {
        // The computer's local time for the switch moments: five hours ahead of UTC.
        qputenv("TZ", "<+05>-5");
        // Makes the C library read TZ again, since it may already have taken the old value.
        tzset();
    }

    void theEmployees() {
        KitchenPage p({.rights = {u"kitchen.phone.manage"_s}});
        p.server().on("GET", kPhonePath, FakeResponse::json(items(staff())));
        auto* block = p.place(new KitchenPhoneBlock(p.c()));
        QTRY_VERIFY(p.shows(u"phoneKitchen-u1"_s));
        QVERIFY(block->maximumWidth() <= 720);
        // Those switched on, not those on shift.
        QCOMPARE(p.text(u"phoneKitchenCount"_s), u"Включено: 1"_s);
        // 09:15 UTC plus five hours is 14:15.
        QCOMPARE(p.note(u"phoneKitchen-u1"_s), u"Не на смене · Включил: Марат, 29.12 14:15"_s);
        QCOMPARE(p.note(u"phoneKitchen-u2"_s), u"На смене"_s);
        QCOMPARE(p.note(u"phoneKitchen-u3"_s), u"На смене · Выключил: , 28.12 23:40"_s);
        // 19:07 UTC plus five hours passes midnight, so the date moves with the time: the 5th
        // becomes 06.01 and 00:07.
        QCOMPARE(KitchenPhoneBlock::_when(QDateTime::fromString(u"2026-01-05T19:07:00Z"_s, Qt::ISODate)),
                 u"06.01 00:07"_s);

        KitchenPage nobody({.rights = {u"kitchen.phone.manage"_s}});
        nobody.place(new KitchenPhoneBlock(nobody.c()));
        QTRY_COMPARE(nobody.text(u"phoneKitchenCount"_s), u"В филиале нет сотрудников кухни"_s);
        // The empty text stands alone, without a single switch row.
        QVERIFY(!nobody.any<TabroSwitchRow>());
    }

    void oneSwitchAtATime() {
        KitchenPage p({.rights = {u"kitchen.phone.manage"_s}});
        p.server().on("GET", kPhonePath, FakeResponse::json(items(staff())));
        // Holding the answer to the PUT keeps the save open, so the state in the middle of it can
        // be looked at.
        FakeHold held;
        const QString path = kPhonePath + u"/u2"_s;
        p.server().on(
            "PUT", path,
            FakeResponse::json(employee("u2", "Ерлан Ж.", true, true,
                                        {{"changedAt", "2026-12-30T06:00:00Z"}, {"changedByName", "Вы"}}))
                .held(held));
        p.place(new KitchenPhoneBlock(p.c()));
        QTRY_VERIFY(p.shows(u"phoneKitchen-u2"_s));
        // The pressed row is the same widget through its save: its focus stays with it.
        const QPointer<const TabroSwitchRow> pressed = p.switchRow(u"phoneKitchen-u2"_s);
        pressControl(p.need(u"phoneKitchen-u2"_s));
        QVERIFY(held.waitForRequest());
        QTRY_VERIFY(!p.switchRow(u"phoneKitchen-u2"_s)->switchWidget()->isEnabled());
        // A save locks its own row; the other employees can still be switched.
        QVERIFY(p.switchRow(u"phoneKitchen-u1"_s)->switchWidget()->isEnabled());
        // A second press while the first is under way must send nothing: the count below stays at
        // 1.
        pressControl(p.need(u"phoneKitchen-u2"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.server().count("PUT", path), 1);
        // The switch sends its new state at once, with no reason asked or sent.
        QCOMPARE(p.puts(path).first(), (QJsonObject{{"enabled", true}}));
        held.release();
        QTRY_COMPARE(p.message(), u"Кухня на телефоне включена: Ерлан Ж."_s);
        QTRY_VERIFY(p.switchRow(u"phoneKitchen-u2"_s)->switchWidget()->isEnabled());
        QCOMPARE(p.switchRow(u"phoneKitchen-u2"_s)->titleLabel()->text(), u"Ерлан Ж."_s);
        // The moment and the name come from the answer as well: 06:00 UTC is 11:00 here.
        QCOMPARE(p.note(u"phoneKitchen-u2"_s), u"На смене · Включил: Вы, 30.12 11:00"_s);
        QCOMPARE(p.text(u"phoneKitchenCount"_s), u"Включено: 2"_s);
        // The list was read once, at the start: the row and the count were updated without a
        // reload.
        QCOMPARE(p.server().count("GET", kPhonePath), 1);
        QVERIFY(pressed && pressed == p.switchRow(u"phoneKitchen-u2"_s));
    }

    void phoneFailures() {
        KitchenPage p({.rights = {u"kitchen.phone.manage"_s}});
        // The list stands under "employees" where the block reads "items". That counts as a failed
        // load with a message, not as a branch without kitchen staff.
        p.server().on("GET", kPhonePath, FakeResponse::json(QJsonObject{{"employees", staff()}}));
        p.place(new KitchenPhoneBlock(p.c()));
        QTRY_VERIFY(!p.message().isEmpty());
        QVERIFY(!p.shows(u"phoneKitchenCount"_s));

        KitchenPage refused({.rights = {u"kitchen.phone.manage"_s}});
        refused.server().on("GET", kPhonePath, FakeResponse::json(items(staff())));
        refused.server().on("PUT", kPhonePath + u"/u1"_s,
                            FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет права"_s));
        refused.place(new KitchenPhoneBlock(refused.c()));
        QTRY_VERIFY(refused.shows(u"phoneKitchen-u1"_s));
        pressControl(refused.need(u"phoneKitchen-u1"_s));
        QTRY_COMPARE(refused.message(), u"Нет права"_s);
        // A refusal has to unlock the row, or the employee could not be switched again without a
        // reload.
        QTRY_VERIFY(refused.switchRow(u"phoneKitchen-u1"_s)->switchWidget()->isEnabled());
        // u1 was on and the press would have switched it off; 1 and not 0 shows that the refused
        // change was not kept.
        QCOMPARE(refused.text(u"phoneKitchenCount"_s), u"Включено: 1"_s);
    }

    void theCardShowsThePhoneOnlyWithTheRight() {
        for (const bool right : {false, true}) {
            QStringList rights = kBothRights;
            if (right)
                rights << u"kitchen.phone.manage"_s;
            KitchenPage p({.rights = rights});
            p.open();
            // The request counts below are final once everything the card sent has been answered.
            QTRY_VERIFY(p.settled());
            QCOMPARE(bool(p.any<KitchenPhoneBlock>()), right);
            // Without the right the block is not created, so its list is never asked for; hiding a
            // built block would still have sent the request.
            QCOMPARE(p.server().count("GET", kPhonePath), right ? 1 : 0);
            QVERIFY(p.shows(u"fireTogether"_s));
            QVERIFY(p.shows(u"kitchenVoiceBlock"_s));
        }
    }

    void firingTogether() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(fireStations())));
        p.server().on("PUT", stationPath(u"fries"_s), FakeResponse::json(QJsonObject{}));
        auto* block = p.place(new FireTogetherBlock(p.c()));
        QTRY_VERIFY(p.shows(u"fire-hot"_s));
        QVERIFY(block->maximumWidth() <= 720);
        // Every station of the answer, the inactive one too.
        QVERIFY(p.shows(u"fire-old"_s));
        QCOMPARE(p.note(u"fire-hot"_s), u"Выходит вместе с самым долгим блюдом"_s);
        QCOMPARE(p.note(u"fire-fries"_s), u"Начинает сразу"_s);
        // Replaced after the first load, so the next read returns "fries" alone and switched on.
        // The row of "hot" going away then proves that the list was read again after the save.
        p.server().on("GET", kStationsPath,
                      FakeResponse::json(items(
                          {QJsonObject{{"id", "fries"}, {"name", "Фритюр"}, {"fireWithOrder", true}}})));
        pressControl(p.need(u"fire-fries"_s));
        QTRY_COMPARE(p.puts(stationPath(u"fries"_s)).size(), 1);
        // Like the phone switch this one asks no reason, unlike a change of the station's way,
        // which goes to the same path.
        QCOMPARE(p.puts(stationPath(u"fries"_s)).first(), (QJsonObject{{"fireWithOrder", true}}));
        QTRY_VERIFY(!p.find(u"fire-hot"_s));
        QCOMPARE(p.note(u"fire-fries"_s), u"Выходит вместе с самым долгим блюдом"_s);
        QVERIFY(p.settled());
        QCOMPARE(p.message(), QString());

        KitchenPage empty;
        empty.place(new FireTogetherBlock(empty.c()));
        QTRY_COMPARE(empty.text(u"noStations"_s), u"В филиале нет станций кухни"_s);
    }

    // A change of theme, then of language, keeps the rows: the same switches (a focused one
    // keeps its focus), their notes in the new language.
    void fireRowsStayThroughThemeAndLanguage() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(fireStations())));
        p.place(new FireTogetherBlock(p.c()));
        QTRY_VERIFY(p.shows(u"fire-hot"_s));
        // The guarded pointer turns null if the row is destroyed, so the checks below tell a kept
        // row from a rebuilt one.
        const QPointer<const TabroSwitchRow> hot = p.switchRow(u"fire-hot"_s);
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(hot && hot == p.switchRow(u"fire-hot"_s));
        // The result is held in a named variable up to the end of the test, past the comparisons
        // in the new language.
        const auto back = switchAppLanguage(u"kk"_s);
        QVERIFY(hot && hot == p.switchRow(u"fire-hot"_s));
        // The expected note is taken from the Kazakh strings themselves, so a change of wording
        // does not break the test.
        QCOMPARE(p.note(u"fire-hot"_s), stringsFor(u"kk"_s).delivery().fireOn());
        QCOMPARE(p.note(u"fire-fries"_s), stringsFor(u"kk"_s).delivery().fireOff());
    }

    void fireRightsAndFailures() {
        KitchenPage p({.rights = {u"order.view"_s}});
        p.server().on("GET", kStationsPath, FakeResponse::json(items(fireStations())));
        p.place(new FireTogetherBlock(p.c()));
        QTRY_VERIFY(p.shows(u"fire-hot"_s));
        // Without the right the stations are still read and shown; it is the switches that are
        // disabled.
        QVERIFY(!p.switchRow(u"fire-hot"_s)->switchWidget()->isEnabled());
        pressControl(p.need(u"fire-hot"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(p.settled());
        QCOMPARE(p.server().count("PUT", stationPath(u"hot"_s)), 0);

        // A failed first load waits in the block's place for the retry.
        KitchenPage failing;
        failing.server().queue("GET", kStationsPath,
                               FakeResponse::error(500, u"INTERNAL"_s, u"Сервер недоступен"_s));
        failing.server().on("GET", kStationsPath, FakeResponse::json(items(fireStations())));
        failing.place(new FireTogetherBlock(failing.c()));
        // One failed load is waiting for its retry.
        QTRY_COMPARE(failing.any<PageLoading>()->waiting(), 1);
        failing.any<PageLoading>()->retry();
        QTRY_VERIFY(failing.shows(u"fire-hot"_s));
        // A failed switch is the red message and reloads nothing.
        failing.server().on("PUT", stationPath(u"hot"_s),
                            FakeResponse::error(409, u"CONFLICT"_s, u"Не вышло"_s));
        pressControl(failing.need(u"fire-hot"_s));
        QTRY_COMPARE(failing.message(), u"Не вышло"_s);
        QVERIFY(failing.settled());
        // The failed first load and its retry make 2; a reload after the refused switch would have
        // made it 3.
        QCOMPARE(failing.server().count("GET", kStationsPath), 2);
    }

    void theCardClosesWithRequestsUnderWay() {
        // All three rights are given so that the phone block is built too and has a request of its
        // own under way.
        KitchenPage p({.rights = {u"device.manage"_s, u"ert.manage"_s, u"kitchen.phone.manage"_s}});
        // One hold is shared by the four answers below, so a single release lets them all go.
        FakeHold held;
        QJsonObject mixed = fullSettings();
        mixed.insert("kitchenMode", "MIXED");
        p.server().on("GET", kSettingsPath, FakeResponse::json(mixed));
        p.server().on("GET", kStationsPath, FakeResponse::json(items(fireStations())).held(held));
        p.server().on("GET", kPrintersPath, FakeResponse::json(items({})).held(held));
        p.server().on("GET", kVoicePath, FakeResponse::json(voiceOn()).held(held));
        p.server().on("GET", kPhonePath, FakeResponse::json(items(staff())).held(held));
        p.open();
        // Four paths are held but five requests are awaited, because the mode block and the
        // fire-together block both read the stations.
        QTRY_VERIFY(held.waiting() >= 5);
        // Destroys the card and its blocks while their requests still wait. The controller is not
        // part of the window, so the answers released next do arrive, with the widgets that asked
        // for them gone.
        p.window.reset();
        held.release();
        // Passing here means the late answers were handed on without reaching into a destroyed
        // block.
        QVERIFY(p.settled());
    }

private:
    static QJsonObject voiceOn() { return QJsonObject{{"enabled", true}, {"events", QJsonArray{}}}; }
};

TABRO_TEST(KitchenPhoneFireTest)

#include "kitchen_phone_fire_test.moc"
