// Screenshots of the second-factor page's stages and the account sheets in both themes
// (build/<preset>/screenshots/second_factor_*.png, account_*.png).
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/tabro_strings.h"
#include "theme/colors.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/about_card.h"
#include "widgets/account_deletion.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"
#include "widgets/till_pin_sheet.h"

#include "await_task.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {


// Canned answers: the gallery shows the page, it does not test the calls.
TabroCoreSecondFactor canned(QJsonObject status) {
    // The first callback answers every path with the given status, the second answers by the end
    // of the path, and the third turns any failure into one fixed message. The status is captured
    // by value because the parameter is gone once this function returns.
    return TabroCoreSecondFactor(
        [status](const QString&) -> QCoro::Task<QJsonValue> { co_return status; },
        [](const QString& path, const QJsonObject&) -> QCoro::Task<QJsonValue> {
            // Only a path ending in "/setup" gets the key to enter. Every other call through this
            // callback gets the ten backup codes, whatever was sent, so any six digits lead on to
            // the codes stage.
            if (path.endsWith(QStringLiteral("/setup")))
                co_return QJsonObject{
                    {"otpauthUri", "otpauth://totp/Ovelka:Aigerim?secret=JBFHX9CSUMMI2IFV&issuer=Ovelka"},
                    {"key", "JBSW Y3DP EHPK 3PXP"},
                    {"account", "Айгерим · +7 701 123 45 67"}};
            QJsonArray codes;
            for (const char* c : {"7KQ2-M9XD", "P4TZ-8WRN", "H6CV-3LJB", "N2FG-7YKS", "W9BX-5QDM",
                                  "R3JT-6HPV", "Z8LC-2NWF", "D5MK-9TRX", "G7YP-4BSQ", "C2HW-8VLN"})
                codes.append(QString::fromLatin1(c));
            co_return QJsonObject{{"backupCodes", codes}};
        },
        [](std::exception_ptr) { return QStringLiteral("Неверный код"); });
}

// The widget must already exist, so callers first wait for a button that appears only after an
// answer has arrived.
void clickKey(QWidget* root, const QString& key) {
    auto* b = root->findChild<TabroButton*>(key);
    QVERIFY2(b, qPrintable(key));
    QTest::mouseClick(b->face(), Qt::LeftButton);
}

} // namespace

// Each scene stands in a block of its own, so its widgets are gone before the next one is built.
// The pages load their status through coroutines, and a shot taken before the awaited widget or
// stage appears would show an unfinished page.
class SecondFactorGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows come from the shared gallery helper and carry the dark column that the test
    // fetches, so the whole set is shot once per row.
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(QStringLiteral("#E11D48")));
        // QVERIFY inside the lambda leaves only the lambda: a failed shot is recorded and the
        // remaining scenes are still taken.
        const auto shoot = [&gallery](QWidget* page, const QString& name) { QVERIFY(gallery.shoot(page, name)); };

        {
            TabroSecondFactorPage page(
                canned({{"enabled", true}, {"required", true}, {"backupCodesLeft", 7}}));
            page.resize(640, 520);
            page.show();
            // The state widget is there only after the canned status has been delivered, which
            // needs the event loop to run.
            QTRY_VERIFY(page.findChild<QWidget*>("secondFactorState"));
            shoot(&page, QStringLiteral("second_factor_status"));
        }
        {
            // With the second factor off, the page offers to turn it on. One page then goes
            // through two stages: the click brings the setup answer, and the code typed later
            // brings the backup codes.
            TabroSecondFactorPage page(canned({{"enabled", false}}));
            page.resize(640, 900);
            page.show();
            QTRY_VERIFY(page.findChild<TabroButton*>("turnOnSecondFactor"));
            clickKey(&page, "turnOnSecondFactor");
            QTRY_COMPARE(page.stage(), TabroSecondFactorPage::Stage::setup);
            shoot(&page, QStringLiteral("second_factor_setup"));
            // The sixth digit sends the code by itself, so there is no button to click before
            // waiting for the codes stage.
            QTest::keyClicks(page.findChild<QLineEdit*>("totpCode"), "123456");
            QTRY_COMPARE(page.stage(), TabroSecondFactorPage::Stage::codes);
            shoot(&page, QStringLiteral("second_factor_codes"));
        }
        {
            // Here the status has no required entry, unlike the first scene, and the button for
            // turning the second factor off is awaited.
            TabroSecondFactorPage page(canned({{"enabled", true}, {"backupCodesLeft", 7}}));
            page.resize(640, 620);
            page.show();
            QTRY_VERIFY(page.findChild<TabroButton*>("turnOffSecondFactor"));
            clickKey(&page, "turnOffSecondFactor");
            shoot(&page, QStringLiteral("second_factor_off"));
        }
        {
            // The error is passed from the start, so the field is shot in its refused state
            // without anything being typed or sent.
            TabroCodeField field({[](const QString&) {},
                                  QStringLiteral("Неверный код. Введите новый из приложения"), false, true,
                                  false});
            field.resize(420, 200);
            // The field stands alone here, with no page behind it, so it fills its own background
            // from the palette.
            field.setAutoFillBackground(true);
            field.show();
            shoot(&field, QStringLiteral("second_factor_code_field"));
        }
        {
            QWidget window;
            window.resize(900, 720);
            window.setAutoFillBackground(true);
            // The window is the parent and deletes the card. It has no layout, so the card is
            // placed by hand on the next line.
            auto* about =
                new TabroAboutCard({{TabroStrings::of().aboutRole(2), QStringLiteral("Управляющая, Кассир")},
                                    {QStringLiteral("Филиал"), QStringLiteral("Абая, 12")}},
                                   &window);
            about->setGeometry(24, 24, 420, 140);
            window.show();
            // Saving is always refused, with a message and the name of the field it belongs to.
            // The sheet therefore stays open with the error under the new PIN, which is the state
            // to shoot.
            TabroPinSave save =
                [](QString, std::optional<QString>,
                   std::optional<QString>) -> QCoro::Task<std::optional<TabroPinSaveProblem>> {
                co_return TabroPinSaveProblem{QStringLiteral("Такой PIN уже у другого кассира"),
                                              QStringLiteral("pin")};
            };
            // Keeping the task lets the test go on working with the open sheet and later ask
            // whether it has ended.
            TabroSharedTask<bool> pin(
                showTabroTillPinSheet(&window, save, TabroStrings::of().changePin(), true));
            QTest::keyClicks(window.findChild<QLineEdit*>("newPin"), "1234");
            QTest::keyClicks(window.findChild<QLineEdit*>("pinPassword"), "secret");
            clickKey(&window, "savePin");
            // The refusal comes back through a coroutine, so the shot waits until the error is
            // visible.
            QTRY_VERIFY(window.findChild<QWidget*>("newPinError")->isVisible());
            shoot(&window, QStringLiteral("account_pin"));
            QTest::mouseClick(window.findChild<QWidget*>("closePinSheet"), Qt::LeftButton);
            // The first sheet must have ended before the next one opens over the same window.
            QTRY_VERIFY(pin.isDone());

            TabroAccountDeletionParams params;
            params.post = [](const QString&, const QJsonObject&) -> QCoro::Task<QJsonValue> {
                co_return QJsonObject{};
            };
            TabroSharedTask<void> deletion(showAccountDeletion(&window, params));
            // Delivers the events already queued, such as pending layout, so that the sheet is in
            // place before the shot.
            QCoreApplication::processEvents();
            shoot(&window, QStringLiteral("account_deletion"));
            QTest::mouseClick(window.findChild<QWidget*>("closeDeleteAccount"), Qt::LeftButton);
            // The task works with the window, so it has to end before the window leaves the scope.
            QTRY_VERIFY(deletion.isDone());
        }
    }
};

TABRO_TEST(SecondFactorGalleryTest)
#include "gallery_test.moc"
