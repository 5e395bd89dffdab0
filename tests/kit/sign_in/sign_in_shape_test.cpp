// The sign-in screen is built once: on every step a language switch and a theme change re-text
// and re-colour it in place, so what was typed stays and no input is made again.
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "store/settings_store.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"
#include "widgets/sign_in.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using Step = TabroSignInScreen::Step;

// Finishes with an empty optional, for callbacks that a reply has to carry.
TabroReplyTask noReply() {
    co_return std::nullopt;
}

// The reply that leads from the first step to the given one.
std::optional<TabroSignInReply> replyFor(Step step) {
    const std::optional<QString> network = QStringLiteral("Донер");
    switch (step) {
    case Step::choose:
        return TabroSignInReply{
            TabroSignInChoose{.networks = {TabroLoginNetwork{u"a"_qs, u"Донер"_qs, {}, {}}},
                              .choose = [](int) { return noReply(); }}};
    case Step::code:
        return TabroSignInReply{
            TabroSignInCode{.submit = [](QString) { return noReply(); }, .networkName = network}};
    case Step::enrol:
        return TabroSignInReply{TabroSignInEnrol{
            .setup = {u"otpauth://totp/Ovelka:a?secret=JBFHX9CSUMMI2IFV"_qs, u"JBSW Y3DP"_qs, u"a"_qs},
            .confirm = [](QString) { return noReply(); },
            .networkName = network}};
    case Step::codes:
        return TabroSignInReply{
            TabroSignInBackupCodes{.codes = {u"K7QF-2M9D"_qs}, .done = [] { return noReply(); }}};
    case Step::newPassword:
        return TabroSignInReply{TabroSignInNewPassword{
            .save = [](QString, std::optional<QString>)
                -> QCoro::Task<std::optional<TabroNewPasswordProblem>> { co_return std::nullopt; },
            .withCode = true,
            .networkName = network}};
    // password and forgot end here. Submitting with this failure leaves the screen on the password
    // step, as that row expects, and the forgot row never submits, so its reply goes unused.
    default:
        return TabroSignInReply{TabroSignInFailed{.message = u"Сервер не отвечает"_qs, .retry = true}};
    }
}

// The title the step shows, in a language.
QString titleOf(Step step, const TabroStrings& s) {
    switch (step) {
    case Step::choose:
        return s.chooseNetworkTitle();
    case Step::code:
        return s.codeTitle();
    case Step::enrol:
        return s.enrolTitle();
    case Step::codes:
        return s.backupTitle();
    case Step::newPassword:
        return s.newPasswordTitle();
    case Step::forgot:
        return s.forgotTitle();
    // Of the test's rows only password comes here, and the test checks that step by its button and
    // checkbox instead of a title.
    default:
        return {};
    }
}

} // namespace

class SignInShapeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStepKeepsItsInputsAcrossLanguageAndTheme_data() {
        QTest::addColumn<int>("stepNumber");
        for (const auto& [step, name] :
             {std::pair{Step::password, "password"}, std::pair{Step::forgot, "forgot"},
              std::pair{Step::choose, "choose"}, std::pair{Step::code, "code"},
              std::pair{Step::enrol, "enrol"}, std::pair{Step::codes, "codes"},
              std::pair{Step::newPassword, "new password"}})
            QTest::newRow(name) << int(step);
    }
    void everyStepKeepsItsInputsAcrossLanguageAndTheme() {
        QFETCH(int, stepNumber);
        const Step step = Step(stepNumber);
        const KitScope kit;
        MemoryStore store;
        // language comes before the screen because the screen is given a pointer to it: locals are
        // destroyed in reverse order, so the screen goes first.
        TabroLanguage language(u"ru"_qs, false, store);
        const std::optional<TabroSignInReply> reply = replyFor(step);
        // Any login and password get this row's reply, so a single submit is enough to reach the
        // step under test.
        TabroSignInScreen screen({.signIn = [reply](QString, QString) -> TabroReplyTask { co_return reply; },
                                  .language = &language,
                                  .remember = false,
                                  .onRemember = [](bool) {}});
        screen.resize(520, 1000);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::keyClicks(screen.loginField(), u"87012345678"_qs);
        QTest::keyClicks(screen.passwordField(), u"temporary-1"_qs);
        // The forgot step is opened from the password step by its link, with no sign-in; the other
        // rows go through submit() and the reply.
        if (step == Step::forgot)
            QTest::mouseClick(screen.findChild<TabroQuietLink*>()->button(), Qt::LeftButton);
        else
            screen.submit();
        // signIn is a coroutine, so the step may change after submit() returns; this keeps the
        // event loop running until it does.
        QTRY_COMPARE(screen.step(), step);
        // Something typed into every field the step shows.
        for (QLineEdit* field : screen.findChildren<QLineEdit*>())
            if (field->isVisibleTo(&screen) && field != screen.loginField() &&
                field != screen.passwordField())
                QTest::keyClicks(field, u"12"_qs);

        QLineEdit* const phone = screen.loginField();
        // Hidden inputs are in this list too, so those of steps not on show are held to the same
        // rule.
        const QList<QLineEdit*> fields = screen.findChildren<QLineEdit*>();
        // A QPointer turns null when its field is deleted. Comparing raw addresses alone could
        // miss a field deleted and made again at the same address.
        QList<QPointer<QLineEdit>> held;
        QStringList typed;
        for (QLineEdit* field : fields) {
            held << field;
            // Read back from the field, not assumed to be the keys sent, since a field may
            // reformat its input.
            typed << field->text();
        }

        QTest::mouseClick(screen.findChild<QPushButton*>(u"language.kk"_qs), Qt::LeftButton);
        QTRY_COMPARE(language.value(), u"kk"_qs);
        kitTestTheme(TabroBrightness::dark);

        const TabroStrings& kk = TabroStrings::forLanguage(u"kk"_qs);
        QCOMPARE(screen.step(), step);
        QCOMPARE(screen.loginField(), phone);
        // The eleven digits typed, 87012345678, are shown with the leading 8 as +7 and the rest
        // grouped 3-3-2-2: 701 234 56 78.
        QCOMPARE(phone->text(), u"+7 701 234 56 78"_qs);
        QCOMPARE(screen.findChildren<QLineEdit*>(), fields);
        for (qsizetype i = 0; i < held.size(); ++i) {
            // Checked first, because a failed QVERIFY leaves the test before the next line would
            // use a null pointer.
            QVERIFY(held[i]);
            QCOMPARE(held[i]->text(), typed[i]);
        }
        // The step speaks the new language.
        if (step == Step::password) {
            QCOMPARE(screen.findChild<TabroButton*>(u"signIn"_qs)->params().label, kk.signIn());
            QCOMPARE(screen.findChild<QCheckBox*>(u"rememberMe"_qs)->text(), kk.rememberMe());
        } else {
            auto* title = screen.findChild<QLabel*>(u"stepTitle"_qs);
            QVERIFY(title && title->isVisibleTo(&screen));
            QCOMPARE(title->text(), titleOf(step, kk));
        }
        // A step may have no back button, so the label is compared only where one is found.
        if (auto* back = screen.findChild<TabroButton*>(u"signInBack"_qs))
            QCOMPARE(back->params().label, kk.back());
    }
};

TABRO_TEST(SignInShapeTest)
#include "sign_in_shape_test.moc"
