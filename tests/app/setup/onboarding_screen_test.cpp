// The first-run wizard against the fake server: where it opens, what a move sends, the side
// list and the footer, the narrow layout, and closing it during a move.
#include "setup_fixture.h"
#include "i18n/common/strings.h"
#include "state/common/onboarding_api.h"
#include "test_main.h"
#include "ui/common/section_tabs.h"
#include "ui/entry/onboarding_screen.h"
#include "widgets/components.h"

#include <QComboBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Runs the first-run wizard against a fake server, with the onboarding record placed in the
// controller before the screen is built, because the screen picks its opening step from it. Moves
// are then made with the footer buttons or the side list, and the tests compare the step shown
// with the PUT requests sent. Two builders feed this: one gives a parsed record for the
// controller, the other the raw JSON of a server reply. The fixture has a branch unless it is made
// with false, and that decides which steps are open.
Onboarding recordAt(const QString& step, const QString& name = {}) {
    return Onboarding::fromJson(
        QJsonObject{{"due", true},
                    {"step", step},
                    {"network", QJsonObject{{"name", name}, {"timezone", "Asia/Almaty"}}}});
}

// The name is fixed and the time zone left out, so tests that care about either set them through
// the record instead.
QJsonObject answerAt(const QString& step) {
    return QJsonObject{{"due", true}, {"step", step}, {"network", QJsonObject{{"name", "Дом"}}}};
}
} // namespace

// Steps are counted from 0: network is 0, branches 1, template 2, import 4, zones 5 and summary 7.
// The texts on screen count from 1.
class OnboardingScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWhereTheRecordStopped_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("hasBranch");
        QTest::addColumn<int>("index");
        // The record says zones, step 5, but without a branch the wizard goes no further than
        // branches, so it opens at 1.
        QTest::newRow("zones without a branch") << "zones" << false << 1;
        QTest::newRow("zones with a branch") << "zones" << true << 5;
        // A step name the wizard does not know falls back to the start instead of failing.
        QTest::newRow("unknown step") << "elsewhere" << true << 0;
        QTest::newRow("branches without a branch") << "branches" << false << 1;
        QTest::newRow("summary") << "summary" << true << 7;
    }
    void opensWhereTheRecordStopped() {
        QFETCH(QString, step);
        QFETCH(bool, hasBranch);
        // openingIndex needs only the record and the branch flag, so no screen is built here.
        QTEST(OnboardingScreen::openingIndex(recordAt(step), hasBranch), "index");
    }

    // A step of two tabs makes its second when first shown; the tabs' names follow a switch of
    // language, the chosen tab and the typed name staying.
    void aStepsSecondTabComesWhenShown_data() {
        // The second column is the object name of the widget on the second tab, which must not
        // exist before that tab is shown.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("second");
        QTest::newRow("network") << "network" << "brandStyleTab";
        QTest::newRow("import") << "import" << "guestImportTab";
    }
    void aStepsSecondTabComesWhenShown() {
        QFETCH(QString, step);
        QFETCH(QString, second);
        SetupFixture f;
        // The record comes first: the screen made on the next line opens at the step it names.
        f.c().setOnboarding(recordAt(step, "Дом"));
        f.show(new OnboardingScreen(f.c()));
        QTRY_VERIFY(f.window->findChild<SectionTabs*>());
        auto* tabs = f.window->findChild<SectionTabs*>();
        QTRY_VERIFY(tabs->pageAt(0)->isVisible());
        QVERIFY(!f.window->findChild<QWidget*>(second));
        const QStringList ru = tabs->labels();
        awaitTask(f.c().language().choose(u"kk"_s));
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        const QStringList kk = tabs->labels();
        // Kept in a variable and checked only after Russian is back, as are the labels. A failed
        // check returns at once and would leave the Kazakh words to the tests that follow.
        const bool same = tabs == f.window->findChild<SectionTabs*>();
        awaitTask(f.c().language().choose(u"ru"_s));
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QVERIFY(same);
        QCOMPARE(kk.size(), 2);
        // Both names must differ, which rules out a switch that renames only the tab in front.
        QVERIFY(kk.at(0) != ru.at(0) && kk.at(1) != ru.at(1));
        QCOMPARE(tabs->labels(), ru);
        // The call takes a page and not the tabs, and asks for the tab at index 1; this first
        // showing is what creates the second page.
        SectionTabs::show(tabs->pageAt(0), 1);
        QTRY_VERIFY(f.window->findChild<QWidget*>(second));
    }

    // The blanks do not count: three characters are typed, one is left after trimming, and that is
    // too short. The check comes before any request, so neither the network nor the step is sent.
    void aOneLetterNameSendsNothing() {
        SetupFixture f;
        f.c().setOnboarding(recordAt("network"));
        auto* screen = f.show(new OnboardingScreen(f.c()));
        f.type("networkName", " я ");
        f.click("onboardingNext");
        QTRY_COMPARE(f.error(), QStringLiteral("Напишите название сети"));
        QCOMPARE(screen->currentIndex(), 0);
        QVERIFY(f.bodies("PUT", "/onboarding/network").isEmpty());
        QVERIFY(f.bodies("PUT", "/onboarding/step").isEmpty());
        // The refusal must give the button back, or the user could not go on after correcting the
        // name.
        QVERIFY(f.enabled("onboardingNext"));
    }

    void unchangedFieldsSendOnlyTheStep() {
        SetupFixture f;
        // The reply names branches for both moves in this test. The move back still ends at 0, so
        // the screen follows the step it asked for and not the one in the reply.
        f.server.on("PUT", kApi + "/onboarding/step", FakeResponse::json(answerAt("branches")));
        f.c().setOnboarding(recordAt("network", "Дом"));
        auto* screen = f.show(new OnboardingScreen(f.c()));
        QCOMPARE(f.find<QLineEdit>("networkName")->text(), QStringLiteral("Дом"));
        f.click("onboardingNext");
        QTRY_COMPARE(screen->currentIndex(), 1);
        QVERIFY(f.find("onboarding-branches"));
        QVERIFY(f.bodies("PUT", "/onboarding/network").isEmpty());
        QCOMPARE(f.bodies("PUT", "/onboarding/step"), (QList<QJsonValue>{QJsonObject{{"step", "branches"}}}));

        // Back from here sends its step too, and never the network.
        f.click("onboardingBack");
        QTRY_COMPARE(screen->currentIndex(), 0);
        QCOMPARE(f.bodies("PUT", "/onboarding/step").last(), QJsonValue(QJsonObject{{"step", "network"}}));
        QVERIFY(f.bodies("PUT", "/onboarding/network").isEmpty());
    }

    // A jump in the side list saves the changed network first, then the step, and opens it.
    void aSideListJumpSavesTheNetworkThenTheStep() {
        SetupFixture f;
        // Each path has its own reply, and the order is read from the server's list of requests
        // further down.
        f.server.on("PUT", kApi + "/onboarding/network", FakeResponse::json(answerAt("network")));
        f.server.on("PUT", kApi + "/onboarding/step", FakeResponse::json(answerAt("import")));
        f.c().setOnboarding(recordAt("network", "Дом"));
        auto* screen = f.show(new OnboardingScreen(f.c()));
        // The blanks at both ends are there to be trimmed; the body below holds the bare name.
        f.type("networkName", "  Дом кебаба ");
        auto* zone = f.find<QComboBox>("networkZone");
        zone->setCurrentIndex(zone->findData("Asia/Oral"));
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand.
        Q_EMIT zone->activated(zone->currentIndex());
        QTest::mouseClick(f.find("onboardingStep-import"), Qt::LeftButton);
        QTRY_COMPARE(screen->currentIndex(), 4);
        QStringList order;
        // Reads are skipped and the common prefix cut off, leaving just the saves in the order
        // they arrived.
        for (const FakeRequest& r : f.server.requests())
            if (r.method == "PUT")
                order.append(r.path.mid(kApi.size()));
        QCOMPARE(order, (QStringList{"/onboarding/network", "/onboarding/step"}));
        // The network goes as a whole: the untouched nameKk is sent too, as an empty string.
        QCOMPARE(f.bodies("PUT", "/onboarding/network").first(),
                 QJsonValue(QJsonObject{{"name", "Дом кебаба"}, {"timezone", "Asia/Oral"}, {"nameKk", ""}}));
        QCOMPARE(f.bodies("PUT", "/onboarding/step").first(), QJsonValue(QJsonObject{{"step", "import"}}));
        QVERIFY(f.find("onboarding-import"));
    }

    // Twelve zones are listed; one that is not among them becomes a thirteenth at index 12 and is
    // selected, so a stored zone is not silently replaced by another. It shows its bare id, while
    // listed ones show a city as well.
    void aZoneOutsideTheListIsAddedByItsId() {
        SetupFixture f;
        Onboarding record = recordAt("network", "Дом");
        record.timezone = "Asia/Dubai";
        f.c().setOnboarding(record);
        f.show(new OnboardingScreen(f.c()));
        auto* zone = f.find<QComboBox>("networkZone");
        QCOMPARE(zone->count(), 13);
        QCOMPARE(zone->itemText(0), QStringLiteral("Алматы (Asia/Almaty)"));
        QCOMPARE(zone->itemText(12), QStringLiteral("Asia/Dubai"));
        QCOMPARE(zone->currentIndex(), 12);
    }

    // Without a branch the later steps are locked, and leaving signs out.
    void withoutABranchLeavingSignsOut() {
        // The false makes the fixture without a branch, which closes the steps after branches.
        SetupFixture f(false);
        f.c().setOnboarding(recordAt("zones", "Дом"));
        auto* screen = f.show(new OnboardingScreen(f.c()));
        // The record says zones, but the screen opens at branches, the last step still open.
        QCOMPARE(screen->currentIndex(), 1);
        QVERIFY(f.find("onboardingLocked")->isVisible());
        QVERIFY(!f.find("onboardingStep-template")->isEnabled());
        QVERIFY(f.find("onboardingStep-network")->isEnabled());
        QCOMPARE(f.find<TabroButton>("onboardingLater")->params().label, QStringLiteral("Выйти"));
        // The main button is checked too.
        f.click("onboardingNext");
        QTRY_COMPARE(f.error(),
                     QStringLiteral("Сначала добавьте филиал: без него не работают касса, кухня и склад"));
        // The refusal is made on the client, so the stored step does not move either.
        QVERIFY(f.bodies("PUT", "/onboarding/step").isEmpty());

        f.click("onboardingLater");
        QTRY_COMPARE(f.server.count("POST", kApi + "/auth/logout"), 1);
        // The session ends after the request, so it is waited for on its own.
        QTRY_VERIFY(!f.c().api().session());
    }

    // With a branch the same button reads continue later and only closes the wizard: the session
    // stays and no sign-out is sent. On the last step the main button is worded as the start of
    // work.
    void withABranchLaterClosesTheWizard() {
        SetupFixture f;
        f.c().setOnboarding(recordAt("summary", "Дом"));
        f.show(new OnboardingScreen(f.c()));
        QCOMPARE(f.find<TabroButton>("onboardingLater")->params().label, QStringLiteral("Продолжить позже"));
        QCOMPARE(f.find<TabroButton>("onboardingNext")->params().label, QStringLiteral("Начать работу"));
        f.click("onboardingLater");
        // Checked without waiting, because closing needs no answer from the server.
        QVERIFY(!f.c().onboardingOpen());
        QCOMPARE(f.server.count("POST", kApi + "/auth/logout"), 0);
    }

    // The limit is tried from both sides: 899 is narrow and shows the step line in place of the
    // side list, 900 is wide and does the reverse.
    void narrowBelowNineHundred() {
        SetupFixture f;
        f.c().setOnboarding(recordAt("template", "Дом"));
        f.server.on("GET", kApi + "/onboarding/templates",
                    FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        // The screen's own width decides: it fills the window here.
        f.window->layout()->setContentsMargins(0, 0, 0, 0);
        auto* screen = f.show(new OnboardingScreen(f.c()));
        f.window->resize(899, 700);
        QTRY_VERIFY(!screen->wide());
        QVERIFY(!f.find("onboardingStep-network")->isVisible());
        // The template step has index 2, so it is shown as step 3 of 8.
        QCOMPARE(f.find<QLabel>("onboardingStepLine")->text(), QStringLiteral("Шаг 3 из 8"));
        QVERIFY(f.find<QLabel>("onboardingStepLine")->isVisible());
        QCOMPARE(f.find<QLabel>("onboardingStepTitle")->text(), QStringLiteral("Тип заведения"));
        QVERIFY(f.find("onboarding-template"));
        f.window->resize(900, 700);
        QTRY_VERIFY(screen->wide());
        QVERIFY(f.find("onboardingStep-network")->isVisible());
        QVERIFY(!f.find<QLabel>("onboardingStepLine")->isVisible());
    }

    // Zones has index 5 and so is the sixth step. With own delivery switched off in the record, a
    // notice stands where the zone editor would be, and the editor is not built at all.
    void stepSixWithoutOwnDeliveryIsANotice() {
        SetupFixture f;
        Onboarding record = recordAt("zones", "Дом");
        record.ownDelivery = false;
        f.c().setOnboarding(record);
        f.show(new OnboardingScreen(f.c()));
        QVERIFY(f.find("zonesOff"));
        QVERIFY(!f.find("zoneEditorScreen"));
    }

    // A finish that fails keeps the wizard; a move in flight when the wizard goes changes nothing.
    void closedDuringAMove() {
        SetupFixture f;
        FakeResponse slow = FakeResponse::json(answerAt("branches"));
        // The delay of 300 ms holds the reply back long enough for the screen to be seen busy and
        // then deleted with the request still open.
        f.server.on("PUT", kApi + "/onboarding/step", slow.delayHead(300));
        f.c().setOnboarding(recordAt("network", "Дом"));
        // A QPointer, because the screen is deleted by hand and must not be reached through a
        // stale address.
        QPointer<OnboardingScreen> screen = f.show(new OnboardingScreen(f.c()));
        f.click("onboardingNext");
        QVERIFY(screen->busy());
        QVERIFY(!f.enabled("onboardingNext"));
        // The request has to have reached the server before the screen goes, or there would be no
        // answer left to come back.
        QTRY_COMPARE(f.server.count("PUT", kApi + "/onboarding/step"), 1);
        delete screen.data();
        QTRY_COMPARE(f.c().api().client()->inFlight(), 0);
        // The late reply names branches, yet the record still says network: an answer that arrives
        // after the screen has gone is dropped.
        QVERIFY(f.c().onboarding()->step == u"network");
    }

    // On the summary step the main button sends the finish. A refusal leaves the screen in place,
    // no longer busy and with its button enabled, so the user can try again.
    void aFailedFinishKeepsTheWizard() {
        SetupFixture f;
        f.server.on("POST", kApi + "/onboarding/finish", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        f.c().setOnboarding(recordAt("summary", "Дом"));
        auto* screen = f.show(new OnboardingScreen(f.c()));
        f.click("onboardingNext");
        QTRY_VERIFY(!f.error().isEmpty());
        QVERIFY(!screen->busy());
        QVERIFY(f.enabled("onboardingNext"));
    }
};

TABRO_TEST(OnboardingScreenTest)
#include "onboarding_screen_test.moc"
