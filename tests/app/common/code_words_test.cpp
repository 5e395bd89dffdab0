// The words of the server's code sets: every code of a set has words in both languages, a code
// without words shows its set's fallback (or comes as it is where its screen says so), and a
// record member of an enum reads its code from the same list the words take their codes from.
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/model_reader.h"
#include "state/common/record_fields.h"
#include "test_main.h"
#include "ui/common/code_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Scenario { base, optimistic };
const CodeList<Scenario> kScenarios{{Scenario::base, "BASE"}, {Scenario::optimistic, "OPTIMISTIC"}};
using ScenarioWord = Word<Scenario, kScenarios>;

const codeWords::AnySet* setNamed(const QString& name) {
    for (const codeWords::AnySet& set : codeWords::all())
        if (set.name == name)
            return &set;
    return nullptr;
}

} // namespace

class CodeWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCodeHasWordsInBothLanguages() {
        for (const codeWords::AnySet& set : codeWords::all()) {
            QVERIFY2(!set.codes.isEmpty(), qPrintable(set.name));
            for (const QString& language : {u"ru"_s, u"kk"_s})
                for (const QString& code : set.codes) {
                    const QString words = set.of(stringsFor(language), code);
                    QVERIFY2(!words.isEmpty() && words != code,
                             qPrintable(set.name + u' ' + language + u' ' + code));
                }
        }
    }

    void aCodeWithoutWordsShowsTheSetsFallback_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        QTest::newRow("an operation's type: nothing") << u"transactionTypes"_s << QString() << QString();
        QTest::newRow("an operation's status: nothing") << u"transactionStatuses"_s << QString() << QString();
        QTest::newRow("a scenario: another one") << u"budgetScenarios"_s << u"другой"_s << u"басқа"_s;
        // These screens show a kind or status they do not know by its code.
        QTest::newRow("a payment check's finding")
            << u"paymentCheckKinds"_s << u"ROUNDING"_s << u"ROUNDING"_s;
        QTest::newRow("an invoice's status")
            << u"supplierInvoiceStatuses"_s << u"ROUNDING"_s << u"ROUNDING"_s;
        QTest::newRow("a payment order's status")
            << u"paymentOrderStatuses"_s << u"ROUNDING"_s << u"ROUNDING"_s;
    }
    void aCodeWithoutWordsShowsTheSetsFallback() {
        QFETCH(QString, set);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        const codeWords::AnySet* found = setNamed(set);
        QVERIFY(found);
        QCOMPARE(found->of(stringsFor(u"ru"_s), u"ROUNDING"_s), russian);
        QCOMPARE(found->of(stringsFor(u"kk"_s), u"ROUNDING"_s), kazakh);
        QCOMPARE(found->showsUnknownAsItCame, russian == u"ROUNDING"_s);
    }

    // An enum member reads and writes its code through the list, refuses a code outside it, and
    // its value is worded by the set of that code.
    void anEnumMemberReadsThroughItsCodeList() {
        QCOMPARE(ScenarioWord::read(QJsonValue(u"OPTIMISTIC"_s)), Scenario::optimistic);
        QCOMPARE(ScenarioWord::write(Scenario::base), QJsonValue(u"BASE"_s));
        try {
            ScenarioWord::read(QJsonValue(u"STRESS"_s));
            QFAIL("an unknown code read");
        } catch (const ModelReadError& error) {
            QVERIFY2(error.problem().contains(u"STRESS"_s), qPrintable(error.problem()));
        }
        const FinanceTexts& kazakh = stringsFor(u"kk"_s).finance();
        QCOMPARE(
            codeWords::budgetScenarios.of(stringsFor(u"ru"_s).finance(), kScenarios, Scenario::optimistic),
            u"Оптимистичный"_s);
        QCOMPARE(codeWords::budgetScenarios.of(kazakh, kScenarios, Scenario::base), u"Негізгі"_s);
    }
};

TABRO_TEST(CodeWordsTest)
#include "code_words_test.moc"
