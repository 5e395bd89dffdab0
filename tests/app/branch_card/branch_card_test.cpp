// The branch card over the fake server, driven as the user drives it: the three reads in order,
// what each field shows, who may change what, the new-branch page, a failed first load with its
// retry, a failed reload, overlapping loads, every setting's check and what it sends, the
// ready-time parameters, the norm editor, the kitchen mode, the switches, typed text kept over
// a reload, and the card closed under its requests.
#include "branch_fixture.h"
#include "test_main.h"
#include "ui/branch/new_branch_page.h"
#include "ui/common/page_loading.h"
#include "ui/shell/workplace.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

namespace {

// What the user types, field by field.
using Typed = QList<QPair<QString, QString>>;

} // namespace

// Each test that shows the card builds its own CardPage, so queued answers, request counts and
// typed text start afresh. A load of the card ends with the norms read, which is why many tests
// count GETs of kNormsPath to tell that a reload took place. Checks that nothing was sent first
// let the pending work and answers drain, since a request still on its way would otherwise be
// missed.
class BranchCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsInOrderAndFillsTheFields() {
        CardPage p;
        FakeHold gate;
        // A queued answer serves one request and goes ahead of the standing one from the fixture.
        // It must be in place before open(), which sets off the reads.
        p.server().queue("GET", kSettingsPath, FakeResponse::json(fullSettings()).held(gate));
        // Told not to wait for the fill: the settings answer is held, so a waiting open() would
        // run into its timeout.
        p.open(1100, false);
        QVERIFY(gate.waitForRequest());
        // Only the loading frame until the first load has filled the card.
        QVERIFY(!p.find(u"branchPage"_s)->isVisibleTo(p.root()));
        gate.release();
        QTRY_VERIFY(p.card()->settings().has_value());
        QVERIFY(p.shows(u"branchPage"_s));
        QStringList reads;
        // The kitchen blocks read stations, printers, voice and phone through the same server, in
        // no order this test cares about. The filter leaves the card's own three; "ert-settings"
        // passes by the first condition, as it contains "settings".
        for (const QString& line : requestlog::paths(p.server(), u"/api/v1"_s))
            if ((line.contains(u"settings"_s) && line.contains(u"/restaurants/r2"_s)) ||
                line.contains(u"/ert/"_s))
                reads << line;
        QCOMPARE(reads, (QStringList{u"GET /restaurants/r2/settings"_s, u"GET /restaurants/r2/ert-settings"_s,
                                     u"GET /ert/norms"_s}));
        // The norms path names no branch, so the branch has to travel in the query.
        QCOMPARE(p.server().requests("GET", kNormsPath).first().query.queryItemValue(u"restaurantId"_s),
                 u"r2"_s);
        // The values as the fixture sends them against the text shown: the string "150000.00"
        // becomes 150 000 with its empty fraction dropped, "20000.50" becomes 20 000,5, while the
        // number 1500.5 is shown as 1500,5 without grouping.
        const QList<QPair<QString, QString>> shown{{u"dayCloseTime"_s, u"04:00"_s},
                                                   {u"courierCashCutoffTime"_s, u"22:30"_s},
                                                   {u"redeliveryWindowMinutes"_s, u"40"_s},
                                                   {u"tillVarianceThreshold"_s, u"1500,5"_s},
                                                   {u"cashLimit"_s, u"150 000"_s},
                                                   {u"cashLimitMinutes"_s, u"45"_s},
                                                   {u"tillFloat"_s, u"20 000,5"_s},
                                                   {u"onlineOrdersCutoffMinutes"_s, u"30"_s},
                                                   {u"setting-problemDelayMinutes"_s, u"7,5"_s},
                                                   {u"setting-deliveryMinutes"_s, u"35"_s}};
        for (const auto& [key, text] : shown)
            QCOMPARE(p.text(key), text);
        QCOMPARE(p.text(u"cashLimitHelp"_s),
                 u"Больше этой суммы касса просит сделать изъятие. Пусто: без предупреждения"_s);
        // The default user holds both rights, so the save button is there and the note on who may
        // change the parameters is not.
        QVERIFY(p.shows(u"saveSettings"_s));
        QVERIFY(!p.shows(u"ertWhoChanges"_s));
        QVERIFY(p.shows(u"kitchenScreenBlock"_s));
        QCOMPARE(p.text(u"normsLine"_s),
                 u"Минут на единицу. Нажмите строку, чтобы задать норматив филиала."_s);
        QVERIFY(p.shows(u"openReceipts"_s));
    }

    // A missing key and an explicit null are different inputs. Minutes fall back to 30 and the
    // threshold to 0, while a null limit and a missing cut-off leave their fields empty.
    void absentKeysAndPrintOnly() {
        QJsonObject settings = fullSettings();
        settings.remove("cashLimitMinutes");
        settings.remove("tillVarianceThreshold");
        settings.remove("courierCashCutoffTime");
        settings.insert("cashLimit", QJsonValue::Null);
        settings.insert("kitchenMode", "PRINT_ONLY");
        CardPage p({}, settings);
        p.open();
        QCOMPARE(p.text(u"cashLimitMinutes"_s), u"30"_s);
        QCOMPARE(p.text(u"tillVarianceThreshold"_s), u"0"_s);
        QCOMPARE(p.text(u"cashLimit"_s), QString());
        QCOMPARE(p.text(u"courierCashCutoffTime"_s), QString());
        QVERIFY(!p.shows(u"kitchenScreenBlock"_s));
        // The assembly switch says why it is off and takes no press.
        auto* assembly = p.need<TabroSwitchRow>(u"noSeparateAssembly"_s);
        QVERIFY(!assembly->switchWidget()->isEnabled());
        // The note is recognised by its text among all labels of the row, so one match anywhere is
        // enough.
        bool printNote = false;
        for (QLabel* label : assembly->findChildren<QLabel*>())
            printNote |=
                label->text() == u"В режиме «Только печать» заказ готов по кнопке «Готов» на кассе"_s;
        QVERIFY(printNote);
        // The press goes to the row itself, since a disabled switch is only half the rule: the row
        // must not pass the press on either.
        pressControl(assembly);
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(p.patches().isEmpty());
    }

    // This user can manage devices but lacks ert.manage. The ready-time part must stay readable
    // with every way to change it closed: no save button, read-only fields, norm rows without a
    // tap handler.
    void devicesWithoutReadyTimeRights() {
        CardPage p({.rights = {u"device.manage"_s}});
        p.open();
        QVERIFY(p.shows(u"ertWhoChanges"_s));
        QCOMPARE(p.text(u"ertWhoChanges"_s),
                 u"Меняют собственник и администратор с правом настраивать время готовности"_s);
        QVERIFY(!p.shows(u"saveSettings"_s));
        // The keys come from the screen itself, so a parameter added to that list is checked here
        // too.
        for (const QString& key : BranchScreen::ertKeys())
            QVERIFY(p.need<QLineEdit>(u"setting-"_s + key)->isReadOnly());
        // The line loses its second sentence, the invitation to press a row, because the rows take
        // no press.
        QCOMPARE(p.text(u"normsLine"_s), u"Минут на единицу."_s);
        for (const TabroRowValues& row : p.norms()->rows())
            QVERIFY(!row.onTap);
    }

    // The rows keep the order of normsJson(). Each of the three stands for one case: a branch
    // norm, a norm from history, and one with neither a station name nor a known source.
    void normRowsTellStationSourceAndMinutes() {
        CardPage p;
        p.open();
        const std::vector<TabroRowValues>& rows = p.norms()->rows();
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].title, u"Борщ 300 г"_s);
        QCOMPARE(rows[0].subtitle, u"Горячий цех · норматив филиала"_s);
        // Minutes take a decimal comma and no padding: 6.5 reads as 6,5 and 1 as plain 1.
        QCOMPARE(rows[0].value, u"6,5 мин"_s);
        QCOMPARE(rows[1].subtitle, u"Бар · по истории"_s);
        // No station name and a source of no known kind: no subtitle at all.
        QCOMPARE(rows[2].subtitle, QString());
        QCOMPARE(rows[2].value, u"1 мин"_s);
        // A row without a subtitle can still be opened for editing.
        QVERIFY(rows[2].onTap);
    }

    // The admin column ends up as the network permission in the user's answer, and the onboarding
    // column as "due" in the onboarding answer; both are set by the CardPage constructor.
    void newBranchButtonForTheAdministratorOutsideOnboarding_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("onboarding");
        QTest::addColumn<bool>("shown");
        QTest::newRow("administrator") << true << false << true;
        QTest::newRow("administrator in onboarding") << true << true << false;
        QTest::newRow("not an administrator") << false << false << false;
    }
    void newBranchButtonForTheAdministratorOutsideOnboarding() {
        QFETCH(bool, admin);
        QFETCH(bool, onboarding);
        QFETCH(bool, shown);
        CardPage p({.admin = admin, .onboarding = onboarding});
        p.open();
        QCOMPARE(p.shows(u"newBranch"_s), shown);
        // Without the button there is nothing to press, so the row ends here.
        if (!shown)
            return;
        QCOMPARE(p.need<TabroButton>(u"newBranch"_s)->params().label, u"Новый филиал"_s);
        p.press(u"newBranch"_s);
        QTRY_VERIFY(p.shows(u"newBranchPage"_s));
        QVERIFY(p.section->showsNewBranch());
        p.press(u"newBranchCancel"_s);
        // The page has to be gone, not just hidden: find() must come back empty. The card
        // underneath is then on show again.
        QTRY_VERIFY(!p.find(u"newBranchPage"_s));
        QVERIFY(!p.section->showsNewBranch());
        QVERIFY(p.shows(u"branchPage"_s));
    }

    void aRequestLeftByTheBranchListOpensTheNewBranchPageOnce() {
        CardPage p({.admin = true});
        // Asked before the section exists, as when the request is left on another screen. The
        // section has to pick it up from the controller when it is built.
        p.c().askNewBranch();
        p.open();
        QVERIFY(p.shows(u"newBranchPage"_s));
        // Opening the page uses the request up. If it stayed set, the next section built would
        // open the new-branch page unasked.
        QVERIFY(!p.c().newBranchRequest);
        QVERIFY(!p.c().takeNewBranchRequest());
    }

    // The shell keys the section by the branch: another branch builds a fresh card of its own.
    void anotherBranchGetsAFreshCard() {
        CardPage p;
        // The fixture answers for r2 only, so r1 needs settings and ready-time answers of its own.
        // The norms answer serves both, as its path is the same for every branch.
        p.server().on("GET", u"/api/v1/restaurants/r1/settings"_s,
                      FakeResponse::json(QJsonObject{{"kitchenMode", "KDS"}, {"dayCloseTime", "02:30"}}));
        p.server().on("GET", u"/api/v1/restaurants/r1/ert-settings"_s, FakeResponse::json(ertJson()));
        // Builds the section list anew on each call and makes the page of the "branch" entry, the
        // way the shell does. This test never calls open(), so p.section stays null and the cards
        // are reached through the pages.
        const auto branchPage = [&]() -> QWidget* {
            for (const BusinessSection& section : businessSections(p.c()))
                if (section.id == u"branch"_s) {
                    QWidget* page = section.page();
                    p.window->layout()->addWidget(page);
                    return page;
                }
            return nullptr;
        };
        // Wide enough for the section to show its page rather than its list of tabs.
        p.window->resize(1100, 800);
        p.window->show();
        // The layout makes the window the page's parent, yet this pointer deletes it. That holds
        // because it is declared after p and so goes first: a widget destroyed before its parent
        // takes itself off the parent's list.
        std::unique_ptr<QWidget> first(branchPage());
        QVERIFY(first);
        // The section's pages are made when first shown.
        BranchSection* card = nullptr;
        // The object name carries the branch id, so finding branch-r2 also proves which branch the
        // card was built for.
        QTRY_VERIFY((card = first->findChild<BranchSection*>(u"branch-r2"_s)));
        QTRY_VERIFY(card->card()->settings().has_value());
        QCOMPARE(card->card()->settings()->dayCloseTime, u"04:00"_s);
        // The switch is awaited to its end, so the second page is built with r1 already current.
        for (const Branch& branch : p.c().branches())
            if (branch.id == u"r1"_s)
                awaitTask(p.c().selectBranch(branch));
        QCOMPARE(p.c().currentBranch()->id, u"r1"_s);
        // The first page stays, out of sight as the shell keeps it, and leaves the room to the
        // second: a section makes its page when it is shown with room for it.
        first->hide();
        std::unique_ptr<QWidget> second(branchPage());
        BranchSection* fresh = nullptr;
        QTRY_VERIFY((fresh = second->findChild<BranchSection*>(u"branch-r1"_s)));
        QTRY_VERIFY(fresh->card()->settings().has_value());
        // 02:30 is r1's own time. The first card showed 04:00, so a card reused from r2 would be
        // caught here.
        QCOMPARE(fresh->card()->findChild<QLineEdit*>(u"dayCloseTime"_s)->text(), u"02:30"_s);
        QCOMPARE(p.server().requests("GET", kNormsPath).last().query.queryItemValue(u"restaurantId"_s),
                 u"r1"_s);
    }

    void aFirstFailureOffersItsRetry() {
        CardPage p;
        // The failure is put on the second read: the settings have already arrived by then, yet
        // the card must not count as filled from a part of its load.
        p.server().queue("GET", kErtPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер занят"));
        p.open(1100, false);
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        QVERIFY(!p.card()->settings().has_value());
        pressControl(visibleNamed(u"loadRetry"_s));
        QTRY_VERIFY(p.card()->settings().has_value());
        QVERIFY(p.shows(u"branchPage"_s));
        // One failed read and one from the retry, with no further attempts by itself.
        QCOMPARE(p.server().count("GET", kErtPath), 2);
    }

    void aFailedReloadIsShownAndTheValuesStay() {
        CardPage p;
        p.open();
        QJsonObject changed = fullSettings();
        changed.insert("dayCloseTime", "06:00");
        // Only the next settings read fails. The card is filled by now, so the error goes into a
        // message and the page stays, unlike a failed first load.
        p.server().queue("GET", kSettingsPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер занят"));
        p.press(u"refresh"_s);
        QTRY_COMPARE(p.message(), u"Сервер занят"_s);
        QVERIFY(p.shows(u"branchPage"_s));
        QCOMPARE(p.text(u"dayCloseTime"_s), u"04:00"_s);
        // The stored settings are checked beside the field, so a load that clears them while
        // leaving the text alone would show.
        QCOMPARE(p.card()->settings()->dayCloseTime, u"04:00"_s);
    }

    // Of two loads under way, the one begun last fills the card, whichever answers first.
    void theNewestLoadWins() {
        CardPage p;
        p.open();
        QJsonObject older = fullSettings();
        older.insert("dayCloseTime", "01:00");
        QJsonObject newer = fullSettings();
        newer.insert("dayCloseTime", "02:00");
        FakeHold first;
        // Queued answers are handed out in order: the first press gets 01:00 and is held, the
        // second gets 02:00 at once.
        p.server().queue("GET", kSettingsPath, FakeResponse::json(older).held(first));
        p.server().queue("GET", kSettingsPath, FakeResponse::json(newer));
        const int before = p.server().count("GET", kNormsPath);
        p.press(u"refresh"_s);
        // The first request must have reached the server before the second press, or the two could
        // take each other's answers.
        QVERIFY(first.waitForRequest());
        p.press(u"refresh"_s);
        // The first answer is still held, so nothing may wait for every answer before it goes.
        QTRY_VERIFY(p.server().count("GET", kNormsPath) > before);
        QTRY_COMPARE(p.text(u"dayCloseTime"_s), u"02:00"_s);
        first.release();
        // The released answer lets the older load go on. All of it has to be over before the next
        // checks, or they would pass without the late 01:00 ever having had its chance to
        // overwrite 02:00.
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.text(u"dayCloseTime"_s), u"02:00"_s);
        QCOMPARE(p.card()->settings()->dayCloseTime, u"02:00"_s);
    }

    // What each group sends for what was typed, or the words that refuse it.
    void savesCheckWhatWasTyped_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("reason");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("refusal");
        const QString threshold = u"Допустимое расхождение: сумма в тенге, 0 или больше"_s;
        const QString limit = u"Порог наличных: сумма в тенге больше нуля или пусто"_s;
        const QString minutes = u"Минуты до проблемы: целое число от 0 до 1440"_s;
        const QString online = u"Приём заказов на сайте: целое число минут от 1 до 720 или пусто"_s;
        const QString cutoff = u"Отсечка наличных: ЧЧ:ММ"_s;
        const QString dayClose = u"Закрытие бизнес-дня: ЧЧ:ММ"_s;
        const auto t = [](const char* key, const QString& text) {
            return QPair<QString, QString>(QString::fromUtf8(key), text);
        };
        // Zero is a valid threshold. It is sent as a string just as typed, while the cash limit
        // and the till float are sent with two decimals.
        QTest::newRow("threshold 0") << Typed{t("tillVarianceThreshold", u"0"_s)} << u"saveTillThreshold"_s
                                     << true << QJsonObject{{"tillVarianceThreshold", "0"}} << QString();
        // Outer spaces and the grouping space go, and the comma becomes a point: " 1 500,5 " is
        // sent as "1500.5".
        QTest::newRow("threshold 1 500,5")
            << Typed{t("tillVarianceThreshold", u" 1 500,5 "_s)} << u"saveTillThreshold"_s << true
            << QJsonObject{{"tillVarianceThreshold", "1500.5"}} << QString();
        QTest::newRow("threshold -5") << Typed{t("tillVarianceThreshold", u"-5"_s)} << u"saveTillThreshold"_s
                                      << true << QJsonObject() << threshold;
        // Unlike the cash limit, the threshold has no empty state: to allow no variance one types
        // 0.
        QTest::newRow("threshold empty") << Typed{t("tillVarianceThreshold", QString())}
                                         << u"saveTillThreshold"_s << true << QJsonObject() << threshold;
        // An empty limit is sent as null, which switches the warning off. The minutes of the same
        // group go along in the one request.
        QTest::newRow("cash limit empty, 45")
            << Typed{t("cashLimit", QString()), t("cashLimitMinutes", u"45"_s)} << u"saveCashLimit"_s << false
            << QJsonObject{{"cashLimit", QJsonValue::Null}, {"cashLimitMinutes", 45}} << QString();
        // Zero is refused because "no limit" is written as an empty field.
        QTest::newRow("cash limit 0") << Typed{t("cashLimit", u"0"_s), t("cashLimitMinutes", u"45"_s)}
                                      << u"saveCashLimit"_s << false << QJsonObject() << limit;
        // One past the upper bound; 1440 itself is accepted below.
        QTest::newRow("cash limit, 1441 minutes")
            << Typed{t("cashLimit", u"1000"_s), t("cashLimitMinutes", u"1441"_s)} << u"saveCashLimit"_s
            << false << QJsonObject() << minutes;
        // The minutes are required even when the limit is empty, so this row is refused although
        // its limit is fine.
        QTest::newRow("cash limit, no minutes")
            << Typed{t("cashLimit", QString()), t("cashLimitMinutes", QString())} << u"saveCashLimit"_s
            << false << QJsonObject() << minutes;
        // Zero is the lowest minutes accepted, and the limit is filled up to two decimals: 50000,5
        // becomes "50000.50".
        QTest::newRow("cash limit, 0 minutes")
            << Typed{t("cashLimit", u"50000,5"_s), t("cashLimitMinutes", u"0"_s)} << u"saveCashLimit"_s
            << false << QJsonObject{{"cashLimit", "50000.50"}, {"cashLimitMinutes", 0}} << QString();
        QTest::newRow("cash limit, 1440 minutes")
            << Typed{t("cashLimit", u"1000"_s), t("cashLimitMinutes", u"1440"_s)} << u"saveCashLimit"_s
            << false << QJsonObject{{"cashLimit", "1000.00"}, {"cashLimitMinutes", 1440}} << QString();
        // A float of zero is a real amount, sent as "0.00", and differs from an empty one, which
        // is sent as null.
        QTest::newRow("till float 0") << Typed{t("tillFloat", u"0"_s)} << u"saveTillFloat"_s << false
                                      << QJsonObject{{"tillFloat", "0.00"}} << QString();
        QTest::newRow("till float empty") << Typed{t("tillFloat", QString())} << u"saveTillFloat"_s << false
                                          << QJsonObject{{"tillFloat", QJsonValue::Null}} << QString();
        // The range is 1 to 720, checked on both sides of each end: 0 and 721 are refused, 1 and
        // 720 are sent as numbers.
        QTest::newRow("online 0") << Typed{t("onlineOrdersCutoffMinutes", u"0"_s)} << u"saveOnlineCutoff"_s
                                  << false << QJsonObject() << online;
        QTest::newRow("online 721") << Typed{t("onlineOrdersCutoffMinutes", u"721"_s)}
                                    << u"saveOnlineCutoff"_s << false << QJsonObject() << online;
        QTest::newRow("online 1") << Typed{t("onlineOrdersCutoffMinutes", u"1"_s)} << u"saveOnlineCutoff"_s
                                  << false << QJsonObject{{"onlineOrdersCutoffMinutes", 1}} << QString();
        QTest::newRow("online 720") << Typed{t("onlineOrdersCutoffMinutes", u"720"_s)}
                                    << u"saveOnlineCutoff"_s << false
                                    << QJsonObject{{"onlineOrdersCutoffMinutes", 720}} << QString();
        // Empty clears the cut-off and is sent as null, so it must not be taken for 0, which is
        // refused.
        QTest::newRow("online empty")
            << Typed{t("onlineOrdersCutoffMinutes", QString())} << u"saveOnlineCutoff"_s << false
            << QJsonObject{{"onlineOrdersCutoffMinutes", QJsonValue::Null}} << QString();
        // The hour needs two digits, so 9:30 is refused even though it can be read as a time.
        QTest::newRow("cut-off 9:30") << Typed{t("courierCashCutoffTime", u"9:30"_s)} << u"saveCourierRules"_s
                                      << true << QJsonObject() << cutoff;
        // The shape is right but there is no such hour or minute, so a check of the pattern alone
        // would not do.
        QTest::newRow("cut-off 25:99") << Typed{t("courierCashCutoffTime", u"25:99"_s)}
                                       << u"saveCourierRules"_s << true << QJsonObject() << cutoff;
        // Both fields belong to one button and go in one request. The time is trimmed, 23:59 is
        // the last minute of the day, and a window of 0 is allowed.
        QTest::newRow("cut-off 23:59, window 0")
            << Typed{t("courierCashCutoffTime", u" 23:59 "_s), t("redeliveryWindowMinutes", u"0"_s)}
            << u"saveCourierRules"_s << true
            << QJsonObject{{"courierCashCutoffTime", "23:59"}, {"redeliveryWindowMinutes", 0}} << QString();
        // The cut-off keeps its loaded 22:30, which is valid, so the refusal can come only from
        // the window.
        QTest::newRow("window -1") << Typed{t("redeliveryWindowMinutes", u"-1"_s)} << u"saveCourierRules"_s
                                   << true << QJsonObject()
                                   << u"Окно повторной доставки: целое число минут"_s;
        QTest::newRow("day close 05:30") << Typed{t("dayCloseTime", u" 05:30"_s)} << u"saveDayClose"_s
                                         << false << QJsonObject{{"dayCloseTime", "05:30"}} << QString();
        QTest::newRow("day close 25:99") << Typed{t("dayCloseTime", u"25:99"_s)} << u"saveDayClose"_s << false
                                         << QJsonObject() << dayClose;
        // The day close cannot be cleared: an empty field is refused with the same words as a
        // wrong time.
        QTest::newRow("day close empty")
            << Typed{t("dayCloseTime", QString())} << u"saveDayClose"_s << false << QJsonObject() << dayClose;
    }
    void savesCheckWhatWasTyped() {
        QFETCH(Typed, typed);
        QFETCH(QString, button);
        QFETCH(bool, reason);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, refusal);
        CardPage p;
        p.open();
        // Fields a row does not name keep their loaded values, so each row tests its own input
        // against an otherwise valid card.
        for (const auto& [key, text] : typed)
            p.type(key, text);
        // Taken before the press, so that the reload after the save is counted from here.
        const int before = p.server().count("GET", kNormsPath);
        p.press(button);
        if (!refusal.isEmpty()) {
            QTRY_COMPARE(p.message(), refusal);
            // The check comes first: the user is not asked for a reason for something that will be
            // refused.
            QVERIFY(!visibleNamed(u"reason"_s));
            QVERIFY(allAnswered(*p.c().api().client()));
            QVERIFY(p.patches().isEmpty());
            return;
        }
        QJsonObject expected = sent;
        if (reason) {
            QTRY_VERIFY(!p.reasonTitle().isEmpty());
            p.giveReason(u"  смена правил  "_s);
            // The reason is typed with spaces around it and must arrive trimmed, beside the keys
            // of the group.
            expected.insert("reason", "смена правил");
        }
        QTRY_COMPARE(p.patches().size(), 1);
        // The whole body is compared, so a key of another group slipping into the request fails
        // the test.
        QCOMPARE(p.patches().first(), expected);
        QTRY_COMPARE(p.message(), u"Настройки филиала сохранены"_s);
        p.reloaded(before);
    }

    // Going back from the dialog drops the save, for either group that asks a reason.
    void reasonTitlesAndADismissedReason() {
        CardPage p;
        p.open();
        p.type(u"tillVarianceThreshold"_s, u"100"_s);
        p.press(u"saveTillThreshold"_s);
        QTRY_COMPARE(p.reasonTitle(), u"Допустимое расхождение кассы"_s);
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        // Nothing was typed in this group, and its reason is asked all the same.
        p.press(u"saveCourierRules"_s);
        QTRY_COMPARE(p.reasonTitle(), u"Наличные курьеров и повторная доставка"_s);
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(p.patches().isEmpty());
    }

    void aRefusedSaveKeepsTheCard() {
        CardPage p;
        p.open();
        // The refusal is the server's own, for a time the card's check lets through, so the
        // message shown is the server's text.
        p.server().queue("PATCH", kSettingsPath, FakeResponse::error(422, "VALIDATION_FAILED", "Нельзя"));
        const int before = p.server().count("GET", kNormsPath);
        p.type(u"dayCloseTime"_s, u"06:15"_s);
        p.press(u"saveDayClose"_s);
        QTRY_COMPARE(p.message(), u"Нельзя"_s);
        QVERIFY(allAnswered(*p.c().api().client()));
        // A refused save does not reload the card. That and the next line keep the user's 06:15 in
        // place to be corrected.
        QCOMPARE(p.server().count("GET", kNormsPath), before);
        QCOMPARE(p.text(u"dayCloseTime"_s), u"06:15"_s);
    }

    void theKitchenModeAsksAReasonOnlyForAnotherMode() {
        CardPage p;
        p.open();
        // KDS is the sample's current mode, so choosing it again must neither ask nor send. The
        // handler is called directly, without going through the control.
        p.card()->_mode(u"KDS"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"reason"_s));
        p.card()->_mode(u"MIXED"_s);
        QTRY_COMPARE(p.reasonTitle(), u"Режим кухни: Смешанный"_s);
        p.giveReason(u"новая кухня"_s);
        QTRY_COMPARE(p.patches().size(), 1);
        // The mode goes alone with its reason; the other settings on the card are not sent along.
        QCOMPARE(p.patches().first(), (QJsonObject{{"kitchenMode", "MIXED"}, {"reason", "новая кухня"}}));
    }

    void switchesSendTheirOneKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("sent");
        // Both are on in the sample: the slip printed, no separate assembly off (assembly kept).
        QTest::newRow("cash slip") << u"cashSlipPrint"_s << QJsonObject{{"cashSlipPrint", false}};
        // This switch is the reverse of its key: separateAssembly is true in the sample, and
        // pressing "no separate assembly" sends false.
        QTest::newRow("no separate assembly")
            << u"noSeparateAssembly"_s << QJsonObject{{"separateAssembly", false}};
    }
    void switchesSendTheirOneKey() {
        QFETCH(QString, key);
        QFETCH(QJsonObject, sent);
        CardPage p;
        p.open();
        const int before = p.server().count("GET", kNormsPath);
        // The key column is the object name of the row, not always the key sent.
        p.press(key);
        QTRY_COMPARE(p.patches().size(), 1);
        QCOMPARE(p.patches().first(), sent);
        // The switches save at once, without the reason some other groups ask for.
        QVERIFY(!visibleNamed(u"reason"_s));
        p.reloaded(before);
    }

    // An empty key means that nothing is typed before the press. An empty body without a refusal
    // means that the save has nothing to send and says nothing.
    void readyTimeParameters_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("unchanged") << QString() << QString() << QJsonObject() << QString();
        // The sample holds 10. Values are compared as numbers, so 10.0 is no change and no request
        // goes out.
        QTest::newRow("10 against 10.0")
            << u"lateToleranceMinutes"_s << u"10.0"_s << QJsonObject() << QString();
        // Trimmed, read with a decimal comma and sent as a number. The five parameters left alone
        // are not in the body.
        QTest::newRow("12,5") << u"deliveryMinutes"_s << u" 12,5 "_s << QJsonObject{{"deliveryMinutes", 12.5}}
                              << QString();
        QTest::newRow("whole") << u"problemDelayMinutes"_s << u"8"_s
                               << QJsonObject{{"problemDelayMinutes", 8}} << QString();
        // The refusal names the field by its label, since one button saves all the parameters.
        QTest::newRow("letters") << u"pickupBufferMinutes"_s << u"пять"_s << QJsonObject()
                                 << u"«Самовывоз: готов заранее, мин»: введите число"_s;
    }
    void readyTimeParameters() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, refusal);
        CardPage p;
        p.open();
        if (!key.isEmpty())
            p.type(u"setting-"_s + key, typed);
        p.press(u"saveSettings"_s);
        // Two cases meet here, a refusal and nothing changed. Neither may send a PUT, and the
        // second must also leave no message.
        if (sent.isEmpty()) {
            if (!refusal.isEmpty())
                QTRY_COMPARE(p.message(), refusal);
            QVERIFY(queuedWorkDone());
            QVERIFY(allAnswered(*p.c().api().client()));
            QCOMPARE(p.server().count("PUT", kErtPath), 0);
            if (refusal.isEmpty())
                QCOMPARE(p.message(), QString());
            return;
        }
        QTRY_COMPARE(p.server().count("PUT", kErtPath), 1);
        // The exact body shows that only the changed parameter is sent, not the whole set.
        QCOMPARE(requestlog::bodies(p.server().requests("PUT", kErtPath)).first(), sent);
        QTRY_COMPARE(p.message(), u"Расчёт времени готовности сохранён"_s);
    }

    void theNormEditor() {
        CardPage p;
        p.open();
        const auto openNorm = [&](int row) {
            // The previous dialog has to be gone first, or the lookup could find its field instead
            // of the new one.
            QTRY_VERIFY(!visibleNamed(u"normDialog"_s));
            // The row's handler is called directly; the rows are values held by the list, not
            // widgets that could be pressed.
            p.norms()->rows()[size_t(row)].onTap();
            QTRY_VERIFY(visibleNamed(u"normMinutes"_s));
        };
        openNorm(0);
        auto* dialog = qobject_cast<TabroDialogFrame*>(visibleNamed(u"normDialog"_s));
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), u"Борщ 300 г · Горячий цех"_s);
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"normMinutes"_s));
        QCOMPARE(field->text(), u"6,5"_s);
        QTRY_VERIFY(field->hasFocus());
        // The first row has a network norm of 7, so emptying the field would fall back to that,
        // and the help says so.
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"normMinutesHelp"_s))->text(),
                 u"Пусто: норматив сети, 7 мин"_s);
        // Zero, below zero and words keep the dialog open without a word.
        for (const QString& typed : {u"0"_s, u"-1"_s, u"пять"_s}) {
            field->setText(typed);
            pressControl(visibleNamed(u"saveNorm"_s));
            QVERIFY(queuedWorkDone());
            QVERIFY(visibleNamed(u"normMinutes"_s));
        }
        // Counted once after all three attempts, each of which has let its queued work run out.
        QCOMPARE(p.server().count("PUT", kNormsPath), 0);
        // A number is the branch's own norm; the card loads again, with no message.
        int before = p.server().count("GET", kNormsPath);
        field->setText(u"4,25"_s);
        pressControl(visibleNamed(u"saveNorm"_s));
        QTRY_COMPARE(p.server().count("PUT", kNormsPath), 1);
        // A norm belongs to a variant at a station in a branch, so all three ids go with the
        // minutes. The comma typed in 4,25 arrives as the number 4.25.
        QCOMPARE(requestlog::bodies(p.server().requests("PUT", kNormsPath)).last(),
                 (QJsonObject{{"productVariantId", "v1"},
                              {"stationId", "st-hot"},
                              {"restaurantId", "r2"},
                              {"minutesPerUnit", 4.25}}));
        p.reloaded(before);
        QCOMPARE(p.message(), QString());

        // Empty drops it; a refused save still reloads the norms.
        openNorm(1);
        // The second row has no network norm in its answer, so the help names history or the
        // station's default instead.
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"normMinutesHelp"_s))->text(),
                 u"Пусто: по истории или по умолчанию станции"_s);
        p.server().queue("PUT", kNormsPath,
                         FakeResponse::error(422, "VALIDATION_FAILED", "Норматив не принят"));
        before = p.server().count("GET", kNormsPath);
        // Spaces alone count as empty.
        qobject_cast<QLineEdit*>(visibleNamed(u"normMinutes"_s))->setText(u"  "_s);
        pressControl(visibleNamed(u"saveNorm"_s));
        QTRY_COMPARE(p.server().count("PUT", kNormsPath), 2);
        // The key must be there with an explicit null. A missing key would read as undefined,
        // which is not equal to null, so leaving it out fails here.
        QCOMPARE(requestlog::bodies(p.server().requests("PUT", kNormsPath)).last().value("minutesPerUnit"),
                 QJsonValue(QJsonValue::Null));
        QTRY_COMPARE(p.message(), u"Норматив не принят"_s);
        // Unlike a refused settings save, a refused norm is followed by a reload, so the count of
        // reads must grow.
        p.reloaded(before);

        // Cancel sends nothing.
        openNorm(2);
        pressControl(visibleNamed(u"cancelNorm"_s));
        QTRY_VERIFY(!visibleNamed(u"normMinutes"_s));
        QVERIFY(allAnswered(*p.c().api().client()));
        // Still the two PUTs from above, 4,25 and the emptied one.
        QCOMPARE(p.server().count("PUT", kNormsPath), 2);
    }

    // A save reloads the card: what was typed elsewhere and not saved stays, the rest is the server's.
    void aSaveKeepsWhatWasTypedElsewhere() {
        CardPage p;
        p.open();
        p.type(u"onlineOrdersCutoffMinutes"_s, u"55"_s);
        p.type(u"dayCloseTime"_s, u"05:00"_s);
        // The server's answer after the save covers three kinds of field: the saved one comes back
        // as typed, the one typed but not saved comes back as 30, and an untouched one has changed
        // to 90.
        QJsonObject after = fullSettings();
        after.insert("dayCloseTime", "05:00");
        after.insert("onlineOrdersCutoffMinutes", 30);
        after.insert("redeliveryWindowMinutes", 90);
        // A standing answer set again takes the place of the fixture's, for this reload and any
        // later one.
        p.server().on("GET", kSettingsPath, FakeResponse::json(after));
        const int before = p.server().count("GET", kNormsPath);
        p.press(u"saveDayClose"_s);
        p.reloaded(before);
        QCOMPARE(p.text(u"onlineOrdersCutoffMinutes"_s), u"55"_s);
        QCOMPARE(p.text(u"dayCloseTime"_s), u"05:00"_s);
        QCOMPARE(p.text(u"redeliveryWindowMinutes"_s), u"90"_s);
        // The saved field follows the server again.
        after.insert("dayCloseTime", "05:45");
        // The saved field no longer counts as typed, so a new value from the server must replace
        // 05:00, while the unsaved 55 outlives a second reload as well.
        p.server().on("GET", kSettingsPath, FakeResponse::json(after));
        const int again = p.server().count("GET", kNormsPath);
        p.press(u"refresh"_s);
        p.reloaded(again);
        QCOMPARE(p.text(u"dayCloseTime"_s), u"05:45"_s);
        QCOMPARE(p.text(u"onlineOrdersCutoffMinutes"_s), u"55"_s);
    }

    void closedWhileLoading() {
        auto p = std::make_unique<CardPage>();
        FakeHold gate;
        // The second read is held, so the card is closed in the middle of its load, with the first
        // answer in and the norms still to be asked for.
        p->server().queue("GET", kErtPath, FakeResponse::json(ertJson()).held(gate));
        p->open(1100, false);
        QVERIFY(gate.waitForRequest());
        // Deleting the section takes the card with it, as closing the screen does. The pointer
        // held by the fixture clears itself, so nothing is deleted twice.
        delete p->section.data();
        gate.release();
        // The late answer now arrives with no card to fill. The test passes if whatever was
        // waiting for it ends without touching the deleted widgets.
        QVERIFY(allAnswered(*p->c().api().client()));
    }

    void closedWhileSaving() {
        CardPage p;
        p.open();
        FakeHold gate;
        // The save is held at the server, so the section goes away between the request and its
        // answer.
        p.server().queue("PATCH", kSettingsPath, FakeResponse::json(QJsonObject{}).held(gate));
        p.type(u"dayCloseTime"_s, u"06:00"_s);
        p.press(u"saveDayClose"_s);
        QVERIFY(gate.waitForRequest());
        delete p.section.data();
        gate.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        // The save had already left before the close, and it was sent once.
        QCOMPARE(p.patches().size(), 1);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output is included after it; without
// that include the meta-object code would be missing at link time.
TABRO_TEST(BranchCardTest)

#include "branch_card_test.moc"
