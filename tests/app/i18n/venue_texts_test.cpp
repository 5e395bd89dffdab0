// Venue settings, receipt and branches texts with logic, in both languages: the choices by code
// and their last texts, the Kazakh word order and case endings, the durations and the count forms.
#include "test_main.h"

#include "i18n/strings.h"
#include "i18n/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
const SettingsTexts& ruSettings() {
    return stringsFor(u"ru"_qs).settings();
}
const SettingsTexts& kkSettings() {
    return stringsFor(u"kk"_qs).settings();
}
} // namespace

// Equipment, stations, receipt settings and payment types.
class SettingsEquipmentTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data() {
        addPairColumns();
        const SettingsTexts& r = ruSettings();
        const SettingsTexts& k = kkSettings();
        const QString unknown = u"SOMETHING_NEW"_qs;
        QTest::newRow("print purpose unknown")
            << r.printPurpose(unknown) << QString() << k.printPurpose(unknown) << QString();
        QTest::newRow("print connection unknown")
            << r.printConnection(unknown) << QString() << k.printConnection(unknown) << QString();
        QTest::newRow("print language unknown is Russian in both")
            << r.printLanguage(unknown) << u"Русский"_qs << k.printLanguage(unknown) << u"Русский"_qs;
        QTest::newRow("print language empty")
            << r.printLanguage(QString()) << u"Русский"_qs << k.printLanguage(QString()) << u"Русский"_qs;
        QTest::newRow("print language Kazakh")
            << r.printLanguage(u"KK"_qs) << u"Қазақша"_qs << k.printLanguage(u"KK"_qs) << u"Қазақша"_qs;
        QTest::newRow("device kind unknown")
            << r.deviceKind(unknown) << u"Устройство"_qs << k.deviceKind(unknown) << u"Құрылғы"_qs;
        QTest::newRow("payment kind unknown is its code")
            << r.paymentKind(unknown) << unknown << k.paymentKind(unknown) << unknown;
        QTest::newRow("payment kind hint unknown is empty")
            << r.paymentKindHint(unknown) << QString() << k.paymentKindHint(unknown) << QString();
        QTest::newRow("kind is of an unknown kind")
            << r.kindIs(r.paymentKind(unknown)) << u"Вид: SOMETHING_NEW"_qs
            << k.kindIs(k.paymentKind(unknown)) << u"Түрі: SOMETHING_NEW"_qs;
        QTest::newRow("kind is of payroll")
            << r.kindIs(r.paymentKind(u"PAYROLL"_qs)) << u"Вид: В счёт зарплаты"_qs
            << k.kindIs(k.paymentKind(u"PAYROLL"_qs)) << u"Түрі: Жалақы есебінен"_qs;
        QTest::newRow("discount over a promotion, deny and any other code")
            << r.discountOverPromotionNote(u"DENY"_qs) << u"Ручная скидка к заказу с акцией не даётся"_qs
            << k.discountOverPromotionNote(unknown)
            << u"Акциясы бар тапсырысқа қолмен жеңілдік берілмейді"_qs;
        QTest::newRow("theme is lower-cases the whole caption")
            << r.themeIs(u"DARK"_qs) << u"тема тёмная"_qs << k.themeIs(u"LIGHT"_qs) << u"тақырыбы: ашық"_qs;
        QTest::newRow("theme of any code but light is dark") << r.screenThemeName(u"light"_qs) << u"Тёмная"_qs
                                                             << k.screenThemeName(QString()) << u"Қараңғы"_qs;
        QTest::newRow("found via") << r.foundVia(u"USB"_qs, u"Касса 1"_qs)
                                   << u"Кабелем USB · компьютер «Касса 1»"_qs
                                   << k.foundVia(u"USB"_qs, u"Касса 1"_qs)
                                   << u"USB кабелімен · «Касса 1» компьютері"_qs;
        QTest::newRow("found via an unknown connection")
            << r.foundVia(unknown, u"Касса 1"_qs) << u" · компьютер «Касса 1»"_qs
            << k.foundVia(unknown, u"Касса 1"_qs) << u" · «Касса 1» компьютері"_qs;
        QTest::newRow("category of") << r.categoryOf(u"Питание"_qs) << u"статья «Питание»"_qs
                                     << k.categoryOf(u"Питание"_qs) << u"«Питание» бабы"_qs;
        QTest::newRow("only station") << r.onlyStation(u"Пицца"_qs) << u"Только станция «Пицца»"_qs
                                      << k.onlyStation(u"Пицца"_qs) << u"«Пицца» станциясы ғана"_qs;
        QTest::newRow("station in Kazakh") << r.stationKkOf(u"Пицца"_qs) << u"Станция «Пицца» на казахском"_qs
                                           << k.stationKkOf(u"Пицца"_qs) << u"«Пицца» станциясы қазақша"_qs;
        QTest::newRow("replaces computer, an empty name")
            << r.replacesComputer(QString())
            << u"К филиалу уже подключён компьютер «». Если ввести код на другом компьютере, филиал будет "
               "работать через него, а «» отключится"_qs
            << k.replacesComputer(QString())
            << u"Филиалға «» компьютері қосылған. Кодты басқа компьютерде енгізсеңіз, филиал соның арқылы "
               "жұмыс істейді, ал «» ажыратылады"_qs;
        QTest::newRow("replaces computer names it twice")
            << QString::number(r.replacesComputer(u"Касса"_qs).count(u"«Касса»"_qs)) << u"2"_qs
            << QString::number(k.replacesComputer(u"Касса"_qs).count(u"«Касса»"_qs)) << u"2"_qs;
        QTest::newRow("write-off") << r.writeOff(true) + u'/' + r.writeOff(false)
                                   << u"Со списанием/Без списания"_qs
                                   << k.writeOff(true) + u'/' + k.writeOff(false)
                                   << u"Есептен шығарумен/Есептен шығарусыз"_qs;
    }
    void texts() { checkPair(); }
};

TABRO_TEST(SettingsEquipmentTextsTest)
#include "venue_texts_test.moc"
