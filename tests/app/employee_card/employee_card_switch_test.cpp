// The employee card across a change of language or theme: its parts stay (typed text and focus
// with them) and only their words and colours change, to what a card opened afresh shows.
#include "employee_card_fixture.h"
#include "kit_test_theme.h"
#include "layout_check.h"
#include "shown_texts.h"
#include "test_main.h"

#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The parts a language or theme change must keep: the ones built once and the ones drawn from
// the load.
const QStringList kKeptParts{u"employeeHeader"_s, u"employeeTitle"_s, u"employeeMain"_s, u"assignment-a1"_s,
                             u"signInBlock"_s,    u"dataPolicySection"_s, u"rightsSection"_s};

// The parts standing in the card now; a part taken out to be dropped counts as gone.
QList<QPointer<QWidget>> partsOf(const CardWindow& w) {
    QList<QPointer<QWidget>> parts;
    for (const QString& key : kKeptParts) {
        QWidget* part = w.find(key);
        parts << QPointer<QWidget>(part && w.card->isAncestorOf(part) ? part : nullptr);
    }
    return parts;
}

QStringList contrastFaults(QWidget* root) {
    QStringList out;
    for (const LayoutFault& fault : layoutFaults(root))
        if (fault.kind == u"contrast")
            out << fault.where + u": "_s + fault.detail;
    return out;
}

} // namespace

class EmployeeCardSwitchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLanguageSwitchRetextsInPlace() {
        CardWindow w;
        w.open(cardEmployee());
        const QList<QPointer<QWidget>> parts = partsOf(w);
        for (qsizetype i = 0; i < parts.size(); ++i)
            QVERIFY2(parts[i], qPrintable(kKeptParts[i]));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.type(u"employeeName"_s, u"Алия С."_s);
        auto* name = w.find<QLineEdit>(u"employeeName"_s);
        name->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(name->hasFocus());
        const QStringList before = shownTexts(w.card);
        const qsizetype sent = w.f->server.requests().size();

        setAppLanguage(u"kk"_s);
        const QStringList after = shownTexts(w.card);
        // Read before the fresh card below replaces this one.
        const bool sameParts = partsOf(w) == parts;
        const bool kept = name->text() == u"Алия С."_s && name->hasFocus();
        const qsizetype sentAfter = w.f->server.requests().size();
        w.open(cardEmployee());
        w.type(u"employeeName"_s, u"Алия С."_s);
        const QStringList fresh = shownTexts(w.card);
        setAppLanguage(u"ru"_s);

        QVERIFY(sameParts);
        QVERIFY(kept);
        QCOMPARE(sentAfter, sent);
        QVERIFY(after != before);
        QCOMPARE(after, fresh);
    }

    void theThemeRecoloursInPlace_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("an employee") << true;
        QTest::newRow("a new one") << false;
    }
    void theThemeRecoloursInPlace() {
        QFETCH(bool, existing);
        const KitScope scope({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
        CardWindow w;
        w.open(existing ? std::optional(cardEmployee()) : std::nullopt);
        const QPointer<QWidget> title = w.find(u"employeeTitle"_s);
        QVERIFY(title);
        QCOMPARE(contrastFaults(w.card), QStringList());

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(TabroTheme::of().isDark());
        QVERIFY(title);
        QCOMPARE(contrastFaults(w.find(u"employeeHeader"_s)), QStringList());
        QCOMPARE(contrastFaults(w.card), QStringList());
    }
};

TABRO_TEST(EmployeeCardSwitchTest)
#include "employee_card_switch_test.moc"
