// Team mood and the shift QR page as "make run" shows them, over the stand-in server's sample
// network: the mood answer and a setting saved and read back; the branch's check-in points, a
// point connected with its pairing code and listed after, one disconnected, a new QR issue.
#include "../staff/staff_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/staff/shift_qr_tab.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/team_mood_tab.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
struct Stand : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    Stand() {
        // The routes are in place before sign-in, so a staff request sent from then on already
        // finds its answer.
        routeToStandIn(f->server, {.methods = {"GET", "POST", "PUT", "PATCH", "DELETE"}, .base = kStaffBase});
        awaitTask(f->signIn());
        setRoot(window.get());
        new PageScope(window.get(), PageScopeData{.title = u"Филиал"_s, .wide = true});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(1280, 900);
    }
    ~Stand() {
        (void)allAnswered(*f->controller->api().client());
        // The window goes before the fixture, because its pages were built on the controller that
        // the fixture owns.
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    void show(QWidget* page) {
        // Adding the page to the layout makes the window its parent, so the window deletes it.
        window->layout()->addWidget(page);
        window->show();
    }
    QString text(const QString& name) const {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
};

void answerReason(const QString& text) {
    QTRY_VERIFY(visibleNamed(u"reason"_s));
    static_cast<QLineEdit*>(visibleNamed(u"reason"_s))->setText(text);
    auto* confirm = static_cast<TabroButton*>(visibleNamed(u"confirmReason"_s));
    QVERIFY(confirm && confirm->params().action);
    confirm->params().action();
}
} // namespace

// The slots run one long path each, and the expected counts and versions build on the sample's
// starting state: three branches in the mood answer, two check-in points and QR version 7.
class StandInTeamMoodTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moodAndASavedSetting() {
        Stand x;
        auto* tab = new TeamMoodTab(x.c());
        x.show(tab);
        QTRY_VERIFY(tab->data());
        QCOMPARE(tab->data()->restaurants.size(), 3);
        QTRY_VERIFY(x.find(u"moodNames"_s));
        x.press(u"moodNames"_s);
        // Saving must be over and the mood data present before the settings are read, or the old
        // values could be compared.
        QTRY_VERIFY(!tab->saving() && tab->data());
        QCOMPARE(tab->settings()->showNames, true);
        // The press changes the names setting only; the other one must survive the save.
        QCOMPARE(tab->settings()->enabled, true);
    }

    void pointsConnectedAndDisconnected() {
        Stand x;
        QVERIFY(x.c().currentBranch());
        // The point ids below belong to this branch of the sample, so another current branch would
        // make each later lookup fail.
        QCOMPARE(x.c().currentBranch()->id, u"r-abay"_s);
        auto* page = new ShiftQrTab(x.c());
        x.show(page);
        QTRY_VERIFY(page->points());
        QCOMPARE(page->points()->size(), 2);
        QTRY_VERIFY(x.find(u"point-dev-abay-door"_s));
        QVERIFY(x.text(u"pointStatus-dev-abay-door"_s).startsWith(u"подключена · на связи "_s));
        QCOMPARE(x.text(u"pointStatus-dev-abay-kitchen"_s), u"ждёт подключения"_s);
        QCOMPARE(x.text(u"qrVersion"_s), u"Выпуск кода: 7"_s);

        x.press(u"addCheckinPoint"_s);
        // The spaces must be gone from the stored name, which is checked further down in the list
        // read back from the server.
        answerReason(u" Бар "_s);
        QTRY_VERIFY(visibleNamed(u"pairingCode"_s));
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"pairingCode"_s))->text(), u"K7P2-M9QX"_s);
        pressControl(visibleNamed(u"pairingDone"_s));
        // The new point joins the list after the pairing dialog is closed: two points become
        // three, with the new one last.
        QTRY_COMPARE(page->points()->size(), 3);
        QCOMPARE(page->points()->last().name, u"Бар"_s);

        QTRY_VERIFY(x.find(u"pointOff-dev-abay-kitchen"_s));
        // A closed dialog lingers until it is deleted.
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        x.press(u"pointOff-dev-abay-kitchen"_s);
        answerReason(u"Планшет сломан"_s);
        // Back to two points: the kitchen has left and the bar just added has stayed.
        QTRY_COMPARE(page->points()->size(), 2);
        QVERIFY(!x.find(u"point-dev-abay-kitchen"_s));

        // answerReason takes the visible field named "reason", so with the previous dialog still
        // there it would type into the wrong one.
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        x.press(u"rotateQr"_s);
        answerReason(u"Код сфотографировали"_s);
        // The sample starts at version 7, so one new issue gives 8.
        QTRY_COMPARE(x.text(u"qrVersion"_s), u"Выпуск кода: 8"_s);
    }

    // A switch of language, then of theme, keeps the page: the points, the mode choice and the
    // focused button stay; the words follow the language, the notes the theme's muted colour.
    void aSwitchKeepsTheShiftQrPage() {
        Stand x;
        auto* page = new ShiftQrTab(x.c());
        x.show(page);
        QTRY_VERIFY(page->points());
        QTRY_VERIFY(x.find(u"point-dev-abay-door"_s));
        // Weak pointers to a point, the mode choice and a button: any of them rebuilt during a
        // switch turns null and fails the check, even if a new widget has the same name.
        const QPointer<QWidget> point = x.find(u"point-dev-abay-door"_s);
        const QPointer<QWidget> mode = x.find(u"qrMode"_s);
        const QPointer<TabroButton> rotate = x.find<TabroButton>(u"rotateQr"_s);
        QVERIFY(point && mode && rotate);
        // Focus belongs to the button's inner face rather than to the TabroButton itself, so the
        // later comparisons use face() as well.
        rotate->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(rotate->face()->hasFocus());
        const qsizetype sent = x.f->server.requests().size();
        {
            // The returned object lives until the end of this block, so the theme part below runs
            // after it is gone.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            QVERIFY(point && mode && rotate);
            QCOMPARE(x.find(u"point-dev-abay-door"_s), point.data());
            // The expected words are taken from the Kazakh strings themselves, with the version 7
            // the page already holds, so rewording them does not break this check.
            QCOMPARE(x.text(u"qrVersion"_s), stringsFor(u"kk"_s).staff().qrVersion(7));
            QCOMPARE(rotate->params().label, stringsFor(u"kk"_s).staff().rotateQr());
            QCOMPARE(QApplication::focusWidget(), rotate->face());
        }
        // The dark theme holds until the end of the slot, so the remaining checks all run under
        // it.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(point && mode && rotate);
        QCOMPARE(x.find(u"point-dev-abay-door"_s), point.data());
        QCOMPARE(x.find(u"qrMode"_s), mode.data());
        QCOMPARE(QApplication::focusWidget(), rotate->face());
        auto* status = x.find<QLabel>(u"pointStatus-dev-abay-door"_s);
        // The palette colour is what the label paints its text with. It has to match the muted
        // colour of the theme that applies to the label now.
        QCOMPARE(status->palette().color(QPalette::WindowText), TabroTheme::of(status).neutrals.muted);
        // One count covers both switches: neither may send a request.
        QCOMPARE(x.f->server.requests().size(), sent);
    }
};

TABRO_TEST(StandInTeamMoodTest)
#include "stand_in_team_mood_test.moc"
