// The second factor's shared controls: the painted QR code read back by a real decoder, the
// key and code copies, and the code field's two modes.
#include "qr_reader.h"
#include "test_main.h"

#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failed QVERIFY returns from this helper only. The failure is recorded, but the calling test
// goes on with its next line.
void clickButton(QWidget* root, const QString& key) {
    auto* button = root->findChild<TabroButton*>(key);
    QVERIFY2(button, qPrintable(key));
    // A disabled button would ignore the click; checking first makes the failure point at the
    // button and not at a later comparison.
    QVERIFY(button->face()->isEnabled());
    // The click goes to face(), the inner widget that takes the mouse, and not to the TabroButton
    // around it.
    QTest::mouseClick(button->face(), Qt::LeftButton);
}

} // namespace

// Instead of reaching a clipboard, copied text is collected in a list. The writer that does this
// is installed before each test and taken out after it, so a test sees only its own copies, and
// the Russian texts it compares do not depend on the language left by an earlier test.
class CodeControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        tabroSetStringsLanguage(QStringLiteral("ru"));
        copied.clear();
        TabroClipboard::setWriter([this](const QString& text) { copied.append(text); });
    }
    // The installed lambda holds this, so it must not stay behind after the test object is gone.
    void cleanup() { TabroClipboard::setWriter({}); }

    // Qt Test pairs this with the test of the same name without _data and runs that once per row.
    // The second row is much longer and needs a denser symbol in the same painted square, and its
    // percent escapes must come back unchanged.
    void qrCodeDecodesToItsAddress_data() {
        QTest::addColumn<QString>("uri");
        QTest::newRow("plain") << QStringLiteral(
            "otpauth://totp/Ovelka:77011234567?secret=JBFHX9CSUMMI2IFV&issuer=Ovelka");
        QTest::newRow("encoded name, long secret")
            << QStringLiteral("otpauth://totp/%D0%9E%D0%B2%D0%B5%D0%BB%D0%BA%D0%B0%3A%20Aigerim?secret="
                              "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ&issuer=%D0%9E%D0%B2%D0%B5%D0%BB%D0%BA%D0%B0&"
                              "algorithm=SHA1&digits=6&period=30");
    }
    void qrCodeDecodesToItsAddress() {
        QFETCH(QString, uri);
        // The decoder is an outside program. Without it the test fails instead of being skipped,
        // so a setup that lacks it cannot pass unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg is missing: run scripts/install-deps");
        TabroTotpSetupView view(
            {uri, QStringLiteral("JBSW Y3DP EHPK 3PXP"), QStringLiteral("+7 701 123 45 67")});
        view.resize(420, 320);
        view.show();
        auto* qr = view.findChild<TabroQrCode*>(QStringLiteral("totpQr"));
        QVERIFY(qr);
        // The code keeps its own size of 184 by 184 for both rows, whatever size the view is
        // given.
        QCOMPARE(qr->size(), QSize(184, 184));
        QVERIFY(qr->modules() > 0);
        QCOMPARE(qr->accessibleName(), TabroStrings::of().enrolTitle());
        QTemporaryDir dir;
        // The painted widget is read back and compared with the exact address: a module drawn
        // wrongly or a text altered on the way would show here. The temporary folder is removed
        // when the test ends.
        QCOMPARE(readQrCode(qr, dir.path()), uri);
    }

    void keyAndCodesAreCopied() {
        // The key holds both spaces and a tab. It is shown exactly as given, but copied without
        // any of them: "JBSW Y3DP\tEHPK 3PXP" becomes "JBFHX9CSUMMI2IFV".
        TabroTotpSetupView setup({QStringLiteral("otpauth://totp/x?secret=A"),
                                  QStringLiteral("JBSW Y3DP\tEHPK 3PXP"), QStringLiteral("Aigerim")});
        setup.show();
        QCOMPARE(setup.findChild<QLabel*>(QStringLiteral("totpKey"))->text(),
                 QStringLiteral("JBSW Y3DP\tEHPK 3PXP"));
        QCOMPARE(setup.findChild<QLabel*>(QStringLiteral("totpAccount"))->text(),
                 QStringLiteral("Запись в приложении: Aigerim"));
        clickButton(&setup, QStringLiteral("copyTotpKey"));
        QCOMPARE(copied, QStringList{QStringLiteral("JBFHX9CSUMMI2IFV")});
        auto* note = setup.findChild<QLabel*>(QStringLiteral("copiedNote"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Скопировано"));

        const QStringList codes{"AB12CD34", "EF56GH78", "JK90LM12"};
        TabroBackupCodesView view(codes);
        view.resize(420, 300);
        view.show();
        QVERIFY(view.findChild<QWidget*>(QStringLiteral("backupCodes")));
        // Each code must be the full text of some label, so a single label holding all of them
        // would not pass.
        for (const QString& code : codes)
            QVERIFY(std::ranges::any_of(view.findChildren<QLabel*>(),
                                        [&](QLabel* l) { return l->text() == code; }));
        clickButton(&view, QStringLiteral("copyBackupCodes"));
        // The list already holds the key copied above, hence last(). The codes are joined by line
        // breaks, with none after the last one.
        QCOMPARE(copied.last(), QStringLiteral("AB12CD34\nEF56GH78\nJK90LM12"));
    }

    void appCodeSendsOnTheSixthDigit() {
        QStringList sent;
        // The callback refers to sent, which is declared before the field and so outlives it. The
        // third value is the busy flag, which the end of this test turns on.
        TabroCodeField field({[&](const QString& c) { sent.append(c); }, std::nullopt, false, false, true});
        field.show();
        QLineEdit* input = field.findChild<QLineEdit*>(QStringLiteral("totpCode"));
        QVERIFY(input);
        QTest::keyClicks(input, QStringLiteral("12a3"));
        QCOMPARE(input->text(), QStringLiteral("123")); // letters are refused
        QVERIFY(sent.isEmpty());
        // After "123" the keys 4, 5 and 6 complete the code and send it. The 7 finds the field
        // full and must not send a second time, so sent holds exactly one entry.
        QTest::keyClicks(input, QStringLiteral("4567"));
        QCOMPARE(sent, QStringList{QStringLiteral("123456")}); // no button needed
        QCOMPARE(input->text(), QStringLiteral("123456"));     // a seventh digit does not fit

        // A new error clears the field for the next code; the same error again does not.
        field.setParams(
            {[&](const QString& c) { sent.append(c); }, QStringLiteral("Неверный код"), false, false, true});
        QVERIFY(input->text().isEmpty());
        QCOMPARE(field.findChild<QLabel*>(QStringLiteral("codeError"))->text(),
                 QStringLiteral("Неверный код"));
        // Two digits typed after the error give the repeated error something to wipe. Clearing
        // them would lose what the user is typing whenever the parameters are set again.
        QTest::keyClicks(input, QStringLiteral("65"));
        field.setParams(
            {[&](const QString& c) { sent.append(c); }, QStringLiteral("Неверный код"), false, false, true});
        QCOMPARE(input->text(), QStringLiteral("65"));
        // Return sends whatever is in the field, even two digits; only the automatic sending waits
        // for six.
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(sent.last(), QStringLiteral("65"));

        // Busy: the input is off and nothing is sent.
        field.setParams({[&](const QString& c) { sent.append(c); }, std::nullopt, true, false, true});
        QVERIFY(!input->isEnabled());
    }

    void backupCodeSendsOnlyOnDone() {
        QStringList sent;
        TabroCodeField field({[&](const QString& c) { sent.append(c); }, std::nullopt, false, true, false});
        field.show();
        // Typed in the app mode so that the switch below has something to clear.
        QTest::keyClicks(field.findChild<QLineEdit*>(QStringLiteral("totpCode")), QStringLiteral("12"));
        clickButton(&field, QStringLiteral("switchCodeKind"));
        QVERIFY(field.backupMode());
        // The input has another object name in this mode, so it has to be looked up again after
        // the switch.
        QLineEdit* input = field.findChild<QLineEdit*>(QStringLiteral("backupCode"));
        QVERIFY(input);
        QVERIFY(input->text().isEmpty()); // switching clears
        QCOMPARE(field.findChild<TabroButton*>(QStringLiteral("switchCodeKind"))->params().label,
                 QStringLiteral("Ввести код из приложения"));
        // Letters are accepted here and raised to capitals. Eight characters and the dash make 9,
        // so "xyz" is dropped, and unlike the app code a full field does not send itself.
        QTest::keyClicks(input, QStringLiteral("ab12-cd34xyz"));
        QCOMPARE(input->text(), QStringLiteral("AB12-CD34")); // capitals, at most 9
        QVERIFY(sent.isEmpty());
        // A new error does not clear a backup code.
        field.setParams({[&](const QString& c) { sent.append(c); }, QStringLiteral("Код не подошёл"), false,
                         true, false});
        QCOMPARE(input->text(), QStringLiteral("AB12-CD34"));
        // Return sends the code as shown, with its dash.
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(sent, QStringList{QStringLiteral("AB12-CD34")});
    }

private:
    // Filled by the writer that init installs, and emptied there before each test.
    QStringList copied;
};

TABRO_TEST(CodeControlsTest)
#include "code_controls_test.moc"
