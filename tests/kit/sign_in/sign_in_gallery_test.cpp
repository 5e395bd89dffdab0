// Screenshots of the sign-in steps and the connection settings in both themes, for looking
// over by eye (build/<preset>/screenshots/sign_in_*.png).
#include "kit_test_theme.h"
#include "test_main.h"

#include "connect/connection_settings.h"
#include "i18n/tabro_language.h"
#include "store/settings_store.h"
#include "theme/brand_palette.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/controls.h"
#include "widgets/sign_in.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Takes the sign-in screen to each step in turn, saves a picture of it, and then does the same for
// the connection settings. This function supplies the reply that a scripted sign-in returns, so no
// server is involved. The callbacks inside the replies end at once with an empty result, since the
// pictures need the looks of a step and not what follows it. The test fills in the login, submits,
// waits until the screen is idle and checks the step before shooting.
TabroSignInReply stepReply(TabroSignInScreen::Step step) {
    const std::optional<QString> network = QStringLiteral("Донер Бро");
    switch (step) {
    case TabroSignInScreen::Step::choose: {
        TabroSignInChoose reply;
        // One name starts with a capital and one with a small letter and quotes, so the cards show
        // both kinds of initial.
        reply.networks = {TabroLoginNetwork{u"a"_qs, u"Донер Бро"_qs, {}, {}},
                          TabroLoginNetwork{u"b"_qs, u"кофейня «Зерно»"_qs, {}, {}}};
        reply.choose = [](int) -> TabroReplyTask { co_return std::nullopt; };
        return {reply};
    }
    case TabroSignInScreen::Step::code:
        return {TabroSignInCode{[](QString) -> TabroReplyTask { co_return std::nullopt; }, network}};
    case TabroSignInScreen::Step::enrol:
        return {TabroSignInEnrol{
            {u"otpauth://totp/Ovelka:%2B77012345678?secret=JBFHX9CSUMMI2IFV&issuer=Ovelka"_qs,
             u"JBSW Y3DP EHPK 3PXP"_qs, u"+7 701 234 56 78"_qs},
            [](QString) -> TabroReplyTask { co_return std::nullopt; },
            network}};
    case TabroSignInScreen::Step::codes:
        // Eight codes, so the picture shows the list at a realistic height.
        return {TabroSignInBackupCodes{{u"K7QF-2M9D"_qs, u"P3XA-8VTR"_qs, u"ZW4N-6HJC"_qs, u"B9LE-1SQU"_qs,
                                        u"M2RT-5KPY"_qs, u"T8GD-3WNF"_qs, u"H6VC-7XQA"_qs, u"Y1PS-4ZME"_qs},
                                       []() -> TabroReplyTask { co_return std::nullopt; }}};
    case TabroSignInScreen::Step::newPassword:
        return {TabroNewPasswordProblem{{{u"newPassword"_qs, u"Пароль слишком простой"_qs}}, std::nullopt}};
    // Used for the password step: a failure without `field` or `restart` keeps the screen there
    // and shows a banner with a retry button. The long text makes the banner wrap. The forgot step
    // also lands here but never submits.
    default:
        return {TabroSignInFailed{
            u"Не получилось связаться с Ovelka. Проверьте интернет и попробуйте ещё раз, или обратитесь в поддержку"_qs,
            false, true, false}};
    }
}
} // namespace

class SignInGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per theme; the test body runs in full for each.
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(u"#E11D48"_qs));
        MemoryStore store;
        // Shared by the screens and the settings below, which get its address, so it has to be
        // declared before them.
        TabroLanguage language(u"ru"_qs, false, store);
        const QList<std::pair<TabroSignInScreen::Step, QString>> steps{
            {TabroSignInScreen::Step::password, u"password"_qs},
            {TabroSignInScreen::Step::choose, u"choose"_qs},
            {TabroSignInScreen::Step::code, u"code"_qs},
            {TabroSignInScreen::Step::enrol, u"enrol"_qs},
            {TabroSignInScreen::Step::codes, u"codes"_qs},
            {TabroSignInScreen::Step::newPassword, u"new_password"_qs},
            {TabroSignInScreen::Step::forgot, u"forgot"_qs}};
        for (const auto& [step, name] : steps) {
            TabroSignInScreen::Params p;
            p.subtitle = u"Back office сети"_qs;
            p.language = &language;
            p.remember = true;
            p.onRemember = [](bool) {};
            p.onSettings = [] {};
            // Copied into the callback below. A coroutine lambda keeps its captures in the closure
            // and not in its own frame, so the screen's function object must stand until the task
            // has read the reply.
            const TabroSignInReply reply = stepReply(step);
            p.signIn = [reply](QString, QString) -> TabroReplyTask { co_return reply; };
            // Only this picture gets a linked network, which replaces the subtitle in the header;
            // the other steps are shot without a link.
            if (step == TabroSignInScreen::Step::password) {
                NetworkLink link;
                link.networkId = u"n1"_qs;
                link.name = u"Донер Бро"_qs;
                link.serverUrl = u"https://doner.example.kz/api/v1"_qs;
                p.link = link;
            }
            TabroSignInScreen screen(p);
            // The setup and the backup codes hold more content, so their windows are 1000 high
            // instead of 820.
            screen.resize(
                520, step == TabroSignInScreen::Step::enrol || step == TabroSignInScreen::Step::codes ? 1000
                                                                                                      : 820);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            // Both fields must be filled, as the screen doesn't send a blank login or password.
            screen.loginField()->setText(u"+7 701 234 56 78"_qs);
            screen.passwordField()->setText(u"temporary-1"_qs);
            // No reply leads to this step; it is opened by the link on the first step.
            if (step == TabroSignInScreen::Step::forgot) {
                QTest::mouseClick(screen.findChild<TabroQuietLink*>()->button(), Qt::LeftButton);
            } else {
                screen.submit();
                // The reply arrives through a task, so a picture taken right after the submit
                // could catch the busy state.
                QTRY_VERIFY(!screen.busy());
            }
            // Stops a screen left on another step from being saved under this step's name.
            QCOMPARE(screen.step(), step);
            QVERIFY(gallery.shoot(&screen, u"sign_in_"_qs + name));
        }

        QWidget window;
        window.resize(520, 820);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The save callback returns an error text, so pressing save keeps the settings open with
        // the message in the picture.
        auto* settings = showTabroConnectionSettings(&window, u"http://192.168.1.5:3000/api/v1"_qs, &language,
                                                     [](QString) -> QCoro::Task<std::optional<QString>> {
                                                         co_return u"Адрес не похож на адрес сервера"_qs;
                                                     });
        QTest::mouseClick(settings->findChild<TabroButton*>(u"saveConnection"_qs)->face(), Qt::LeftButton);
        // As with the sign-in, the picture waits until the save has ended and the message is in
        // place.
        QTRY_VERIFY(!settings->saving());
        QVERIFY(gallery.shoot(&window, u"sign_in_connection_settings"_qs));
    }
};

TABRO_TEST(SignInGalleryTest)
#include "sign_in_gallery_test.moc"
