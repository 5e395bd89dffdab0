/*
 * Supplies the Kazakh wording of the online payment connections page by defining the overrides
 * that OnlinePaymentTextsKk declares. Most of them return one literal and read no state, so they
 * can be called in any order. The three with parameters pick or build their text from the argument
 * alone. Callers that hold an OnlinePaymentTexts reference or pointer get these strings through
 * virtual dispatch. QStringLiteral lays out its string data at compile time, so the fixed texts
 * need no conversion from UTF-8 when called.
 */
#include "i18n/settings/online_payment_texts_kk.h"

QString OnlinePaymentTextsKk::tab() const {
    return QStringLiteral("Онлайн төлем");
}
QString OnlinePaymentTextsKk::intro() const {
    return QStringLiteral(
        "Сайт пен қосымшадағы онлайн төлем банкпен жасалған шарт бойынша Halyk арқылы өтеді. Филиал желінің "
        "қосылымы арқылы төлейді, ал өз ЖК-сы мен шарты бар филиалға жеке қосылым тағайындауға болады.");
}
QString OnlinePaymentTextsKk::connections() const {
    return QStringLiteral("Halyk қосылымдары");
}
QString OnlinePaymentTextsKk::noConnections() const {
    return QStringLiteral("Қосылымдар әзірге жоқ");
}
QString OnlinePaymentTextsKk::serverTerminal() const {
    return QStringLiteral("Қазір барлық филиалдың төлемдері Ovelka әкімшісі баптаған ортақ терминал арқылы "
                          "өтеді. Ақша сіздің шартыңызға түсуі үшін желі қосылымын жасаңыз.");
}
QString OnlinePaymentTextsKk::gatewayOff() const {
    return QStringLiteral("Ovelka-де онлайн төлем әлі қосылмаған: Ovelka әкімшісіне хабарласыңыз");
}
QString OnlinePaymentTextsKk::networkChip() const {
    return QStringLiteral("Желі қосылымы");
}
QString OnlinePaymentTextsKk::on() const {
    return QStringLiteral("Қосулы");
}
QString OnlinePaymentTextsKk::off() const {
    return QStringLiteral("Өшірулі");
}
QString OnlinePaymentTextsKk::keysFound() const {
    return QStringLiteral("Кілттер табылды");
}
QString OnlinePaymentTextsKk::keysMissing() const {
    return QStringLiteral("Кілттер әзірге жоқ");
}
QString OnlinePaymentTextsKk::keysMissingNote() const {
    return QStringLiteral("Терминал кілттерін Ovelka әкімшісі кілттер коды бойынша қосады");
}
QString OnlinePaymentTextsKk::modeTest() const {
    return QStringLiteral("Банктің сынақ режимі");
}
QString OnlinePaymentTextsKk::modeTestNote() const {
    return QStringLiteral("Ақша есептен шығарылмайды, тексеруге арналған банк карталарымен төлем");
}
QString OnlinePaymentTextsKk::modeLive() const {
    return QStringLiteral("Жұмыс режимі");
}
QString OnlinePaymentTextsKk::modeLiveNote() const {
    return QStringLiteral("Қонақтардың нақты төлемдері");
}
QString OnlinePaymentTextsKk::name() const {
    return QStringLiteral("Атауы");
}
QString OnlinePaymentTextsKk::nameHint() const {
    return QStringLiteral("Мысалы, Halyk · филиалдың ЖК-сы");
}
QString OnlinePaymentTextsKk::code() const {
    return QStringLiteral("Кілттер коды");
}
QString OnlinePaymentTextsKk::codeHint() const {
    return QStringLiteral("Оны Ovelka әкімшісі айтады, мысалы MAIN");
}
// Tells the user that the keys code and the mode stay as chosen at creation, so the sentence has
// to change if either ever becomes editable.
QString OnlinePaymentTextsKk::codeNote() const {
    return QStringLiteral("Код пен режим кейін өзгермейді: басқа кілттер үшін жаңа қосылым жасаңыз");
}
QString OnlinePaymentTextsKk::account() const {
    return QStringLiteral("Ақшадағы шот");
}
QString OnlinePaymentTextsKk::accountNew() const {
    return QStringLiteral("Осы қосылымға арналған жаңа «Halyk банкі» шоты");
}
QString OnlinePaymentTextsKk::makeNetwork() const {
    return QStringLiteral("Желі қосылымы ету");
}
QString OnlinePaymentTextsKk::switchOff() const {
    return QStringLiteral("Өшіру");
}
QString OnlinePaymentTextsKk::switchOn() const {
    return QStringLiteral("Қосу");
}
QString OnlinePaymentTextsKk::newConnection() const {
    return QStringLiteral("Жаңа қосылым");
}
QString OnlinePaymentTextsKk::create() const {
    return QStringLiteral("Жасау");
}
QString OnlinePaymentTextsKk::created() const {
    return QStringLiteral("Қосылым жасалды");
}
QString OnlinePaymentTextsKk::saved() const {
    return QStringLiteral("Сақталды");
}
QString OnlinePaymentTextsKk::branches() const {
    return QStringLiteral("Филиалдар");
}
QString OnlinePaymentTextsKk::branchesNote() const {
    return QStringLiteral("Филиал онлайн төлемді қай қосылым арқылы қабылдайды");
}
QString OnlinePaymentTextsKk::asNetwork() const {
    return QStringLiteral("Желідегідей");
}
QString OnlinePaymentTextsKk::noOnline() const {
    return QStringLiteral("Онлайн төлем жоқ");
}
// The match is exact and case-sensitive: "PRODUCTION" gives the live text, while "production",
// "TEST" or an empty string falls to the test text, so an unknown code is not shown as live. Both
// literals repeat modeLive() and modeTest(); reword them together, or one mode will read
// differently in two places.
QString OnlinePaymentTextsKk::mode(const QString& environment) const {
    return environment == u"PRODUCTION" ? QStringLiteral("Жұмыс режимі")
                                        : QStringLiteral("Банктің сынақ режимі");
}
// Wraps the name in «» and leaves the case ending to the word after it, so the name goes in
// uninflected: "Main" gives Түсім «Main» шотына. An empty name leaves a bare pair of quotes.
QString OnlinePaymentTextsKk::accountOf(const QString& name) const {
    return QStringLiteral("Түсім «") + name + QStringLiteral("» шотына");
}
// The opening quote is a single UTF-16 character that joins the name as a QChar. The name needs no
// ending here either, because арқылы follows it: "Main" gives «Main» арқылы төлейді.
QString OnlinePaymentTextsKk::paysThrough(const QString& name) const {
    return u'«' + name + QStringLiteral("» арқылы төлейді");
}
