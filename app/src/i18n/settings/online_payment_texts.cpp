/*
 * Supplies the Russian wording for setting up online payment: the bank connections, their keys and
 * modes, and which connection each branch pays through. Most texts are fixed; mode chooses between
 * two by the environment, and accountOf and paysThrough insert a name. Nothing is stored, so the
 * methods can be called in any order.
 */
#include "i18n/settings/online_payment_texts.h"

QString OnlinePaymentTexts::tab() const {
    return QStringLiteral("Онлайн-оплата");
}
QString OnlinePaymentTexts::intro() const {
    return QStringLiteral(
        "Онлайн-оплата сайта и приложения идёт через Halyk по договору с банком. Филиал платит через "
        "подключение сети, а филиалу со своим ИП и договором можно назначить своё подключение.");
}
QString OnlinePaymentTexts::connections() const {
    return QStringLiteral("Подключения Halyk");
}
QString OnlinePaymentTexts::noConnections() const {
    return QStringLiteral("Подключений пока нет");
}
// Describes payments that work but go through a shared terminal, unlike gatewayOff, which says
// online payment is not switched on at all.
QString OnlinePaymentTexts::serverTerminal() const {
    return QStringLiteral(
        "Сейчас оплаты всех филиалов идут через общий терминал, который настроил администратор Ovelka. "
        "Создайте подключение сети, чтобы деньги шли на ваш договор.");
}
QString OnlinePaymentTexts::gatewayOff() const {
    return QStringLiteral("Онлайн-оплата в Ovelka пока не включена: обратитесь к администратору Ovelka");
}
QString OnlinePaymentTexts::networkChip() const {
    return QStringLiteral("Подключение сети");
}
// on and off name a state; switchOn and switchOff are the matching actions, so the pairs are not
// interchangeable.
QString OnlinePaymentTexts::on() const {
    return QStringLiteral("Включено");
}
QString OnlinePaymentTexts::off() const {
    return QStringLiteral("Выключено");
}
QString OnlinePaymentTexts::keysFound() const {
    return QStringLiteral("Ключи найдены");
}
QString OnlinePaymentTexts::keysMissing() const {
    return QStringLiteral("Ключей пока нет");
}
QString OnlinePaymentTexts::keysMissingNote() const {
    return QStringLiteral("Ключи терминала добавляет администратор Ovelka по коду ключей");
}
QString OnlinePaymentTexts::modeTest() const {
    return QStringLiteral("Тестовый режим банка");
}
QString OnlinePaymentTexts::modeTestNote() const {
    return QStringLiteral("Деньги не списываются, оплата картами банка для проверки");
}
QString OnlinePaymentTexts::modeLive() const {
    return QStringLiteral("Рабочий режим");
}
QString OnlinePaymentTexts::modeLiveNote() const {
    return QStringLiteral("Настоящие оплаты гостей");
}
QString OnlinePaymentTexts::name() const {
    return QStringLiteral("Название");
}
QString OnlinePaymentTexts::nameHint() const {
    return QStringLiteral("Например, Halyk · ИП филиала");
}
QString OnlinePaymentTexts::code() const {
    return QStringLiteral("Код ключей");
}
QString OnlinePaymentTexts::codeHint() const {
    return QStringLiteral("Его назовёт администратор Ovelka, например MAIN");
}
// The user is told here that code and mode are final, so other keys mean a new connection rather
// than an edit.
QString OnlinePaymentTexts::codeNote() const {
    return QStringLiteral("Код и режим потом не меняются: для других ключей создайте новое подключение");
}
QString OnlinePaymentTexts::account() const {
    return QStringLiteral("Счёт в деньгах");
}
QString OnlinePaymentTexts::accountNew() const {
    return QStringLiteral("Новый счёт «Банк Halyk» для этого подключения");
}
QString OnlinePaymentTexts::makeNetwork() const {
    return QStringLiteral("Сделать подключением сети");
}
QString OnlinePaymentTexts::switchOff() const {
    return QStringLiteral("Выключить");
}
QString OnlinePaymentTexts::switchOn() const {
    return QStringLiteral("Включить");
}
QString OnlinePaymentTexts::newConnection() const {
    return QStringLiteral("Новое подключение");
}
QString OnlinePaymentTexts::create() const {
    return QStringLiteral("Создать");
}
QString OnlinePaymentTexts::created() const {
    return QStringLiteral("Подключение создано");
}
QString OnlinePaymentTexts::saved() const {
    return QStringLiteral("Сохранено");
}
QString OnlinePaymentTexts::branches() const {
    return QStringLiteral("Филиалы");
}
QString OnlinePaymentTexts::branchesNote() const {
    return QStringLiteral("Через какое подключение филиал принимает онлайн-оплату");
}
// For a branch without its own connection, which then pays through the network's one as intro
// explains; noOnline instead means no online payment.
QString OnlinePaymentTexts::asNetwork() const {
    return QStringLiteral("Как у сети");
}
QString OnlinePaymentTexts::noOnline() const {
    return QStringLiteral("Онлайн-оплаты нет");
}
// The match is exact and case-sensitive: "PRODUCTION" gives the live text, while anything else,
// "production" and an empty string included, reads as test mode. Both wordings repeat modeLive and
// modeTest, so an edit there has to be made here too.
QString OnlinePaymentTexts::mode(const QString& environment) const {
    return environment == u"PRODUCTION" ? QStringLiteral("Рабочий режим")
                                        : QStringLiteral("Тестовый режим банка");
}
// The closing quote is a single UTF-16 unit, so it can be added as a character. The name "Касса"
// gives "Выручка на счёт «Касса»"; an empty name would leave empty quotes.
QString OnlinePaymentTexts::accountOf(const QString& name) const {
    return QStringLiteral("Выручка на счёт «") + name + u'»';
}
// Takes the connection's name, not the branch's: the text says what the branch pays through.
QString OnlinePaymentTexts::paysThrough(const QString& name) const {
    return QStringLiteral("Платит через «") + name + u'»';
}
