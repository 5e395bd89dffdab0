/*
 * Supplies the Russian wording for employee debts as the base class's own method bodies, so a
 * plain EmployeeDebtTexts object already speaks Russian and a derived class changes the language
 * by overriding. Most methods return one fixed literal. A few join a label to a value from the
 * caller, and whole numbers pass through textsCount first. kinds() is the exception: it hands out
 * a shared table from operation code to label, built on the first call and only read after that.
 */
#include "i18n/finance/employee_debts_texts.h"

QString EmployeeDebtTexts::title() const {
    return QStringLiteral("Долги сотрудников");
}
// The two adjacent literals become one string at compile time, so the space that ends the first
// piece is the only gap between "что" and "удержано". Keep it when the text is wrapped
// differently.
QString EmployeeDebtTexts::note() const {
    return QStringLiteral("Долг считается из операций: что ушло на сотрудника, минус что он вернул, что "
                          "удержано из зарплаты и списано. Ввести сумму долга нельзя, только операцией.");
}
QString EmployeeDebtTexts::tabDebts() const {
    return QStringLiteral("По людям");
}
QString EmployeeDebtTexts::tabSurpluses() const {
    return QStringLiteral("Излишки к разбору");
}
QString EmployeeDebtTexts::noDebts() const {
    return QStringLiteral("Долгов нет");
}
QString EmployeeDebtTexts::noSurpluses() const {
    return QStringLiteral("Излишков к разбору нет");
}
// Gives the same word as employee(), but stays a separate text so that a language can word the
// column heading and the other label differently.
QString EmployeeDebtTexts::colEmployee() const {
    return QStringLiteral("Сотрудник");
}
QString EmployeeDebtTexts::colDebt() const {
    return QStringLiteral("Долг");
}
QString EmployeeDebtTexts::colToWithhold() const {
    return QStringLiteral("К удержанию");
}
QString EmployeeDebtTexts::colOpen() const {
    return QStringLiteral("Ждёт разбора");
}
QString EmployeeDebtTexts::colAge() const {
    return QStringLiteral("Возраст");
}
QString EmployeeDebtTexts::resolve() const {
    return QStringLiteral("Разобрать");
}
QString EmployeeDebtTexts::operations() const {
    return QStringLiteral("Операции долга");
}
QString EmployeeDebtTexts::openingDebt() const {
    return QStringLiteral("Долг на начало");
}
QString EmployeeDebtTexts::closingDebt() const {
    return QStringLiteral("Долг на конец");
}
QString EmployeeDebtTexts::returned() const {
    return QStringLiteral("Вернул деньги");
}
QString EmployeeDebtTexts::deduct() const {
    return QStringLiteral("Удержать из зарплаты");
}
// The text leaves the check of the legal deduction limit to the user. It has to change if the
// program ever starts to enforce that limit itself.
QString EmployeeDebtTexts::deductNote() const {
    return QStringLiteral(
        "Удержание войдёт в ближайший расчёт зарплаты. Предел удержаний по ст. 115 ТК РК проверьте сами.");
}
QString EmployeeDebtTexts::writeOff() const {
    return QStringLiteral("Списать на расход");
}
QString EmployeeDebtTexts::category() const {
    return QStringLiteral("Статья расхода");
}
QString EmployeeDebtTexts::toAccount() const {
    return QStringLiteral("На счёт");
}
QString EmployeeDebtTexts::fromAccount() const {
    return QStringLiteral("Со счёта");
}
QString EmployeeDebtTexts::reason() const {
    return QStringLiteral("Причина");
}
QString EmployeeDebtTexts::record() const {
    return QStringLiteral("Записать долг");
}
QString EmployeeDebtTexts::employee() const {
    return QStringLiteral("Сотрудник");
}
// Tells the user that a till cannot be picked, because its shortage arrives through the shift. The
// sentence holds only as long as the account choice leaves tills out.
QString EmployeeDebtTexts::recordNote() const {
    return QStringLiteral("Деньги ушли со счёта на сотрудника: недостача сейфа, разница выписки, выдача. "
                          "Касса не выбирается: её недостача идёт сменой.");
}
QString EmployeeDebtTexts::posted() const {
    return QStringLiteral("Проведено");
}
QString EmployeeDebtTexts::toEmployeeDebt() const {
    return QStringLiteral("В долг сотруднику");
}
QString EmployeeDebtTexts::surplusOpen() const {
    return QStringLiteral("Ждёт разбора");
}
QString EmployeeDebtTexts::surplusNote() const {
    return QStringLiteral(
        "Излишек больше порога сети ждёт решения: зачесть в долг того же кассира или оставить в доходе.");
}
QString EmployeeDebtTexts::cashierDebt() const {
    return QStringLiteral("Долг кассира");
}
QString EmployeeDebtTexts::offset() const {
    return QStringLiteral("Зачесть в долг кассира");
}
QString EmployeeDebtTexts::keep() const {
    return QStringLiteral("Оставить в доходе");
}
QString EmployeeDebtTexts::shift() const {
    return QStringLiteral("Смена с излишком");
}
QString EmployeeDebtTexts::surplus() const {
    return QStringLiteral("Зачесть излишек");
}
QString EmployeeDebtTexts::shortage() const {
    return QStringLiteral("Недостача кассира");
}
QString EmployeeDebtTexts::shortageDebt() const {
    return QStringLiteral("Оставить долгом");
}
QString EmployeeDebtTexts::shortageDeduct() const {
    return QStringLiteral("Удержать");
}
QString EmployeeDebtTexts::shortageWriteOff() const {
    return QStringLiteral("Списать на расход");
}
QString EmployeeDebtTexts::salaryPayout() const {
    return QStringLiteral("Выплатить зарплату");
}
QString EmployeeDebtTexts::salaryNote() const {
    return QStringLiteral("По строке на человека: каждая выплата видна в расчётах с сотрудником.");
}
QString EmployeeDebtTexts::payoutType() const {
    return QStringLiteral("Вид выплаты");
}
QString EmployeeDebtTexts::addLine() const {
    return QStringLiteral("Добавить сотрудника");
}
QString EmployeeDebtTexts::comment() const {
    return QStringLiteral("Комментарий");
}
QString EmployeeDebtTexts::payoutDone() const {
    return QStringLiteral("Зарплата выплачена");
}
QString EmployeeDebtTexts::employeeOffset() const {
    return QStringLiteral("Зачесть сотруднику");
}
QString EmployeeDebtTexts::employeeOffsetNote() const {
    return QStringLiteral("Товар купил сотрудник: оплата поставщику идёт с его долга. Если денег ему не "
                          "выдавали, сеть будет должна ему.");
}
// The shortened "дн." fits any count, so no Russian plural form has to be chosen: 1, 3 and 12 days
// all take the same ending.
QString EmployeeDebtTexts::ageDays(int days) const {
    return textsCount(days) + QStringLiteral(" дн.");
}
// The amount is appended exactly as given, so the caller formats it and adds any currency sign. An
// empty amount leaves the bare label with its trailing space.
QString EmployeeDebtTexts::openOf(const QString& amount) const {
    return QStringLiteral("Открыто: ") + amount;
}
QString EmployeeDebtTexts::surplusOf(const QString& amount) const {
    return QStringLiteral("Излишек: ") + amount;
}
// Builds the whole phrase in one place because word order differs between languages. With 7 and "5
// мая" the parts are "Смена № ", the rendered 7, ", " and "5 мая"; the Kazakh override puts the
// number before the noun.
QString EmployeeDebtTexts::shiftOf(int number, const QString& date) const {
    return QStringLiteral("Смена № ") + textsCount(number) + QStringLiteral(", ") + date;
}
QString EmployeeDebtTexts::totalOf(const QString& amount) const {
    return QStringLiteral("Итого: ") + amount;
}
// The map has to be static because a reference to it is returned. The language guarantees that it
// is built once, even if two threads make the first call together. The codes on the left are
// lookup keys and are never translated; the Kazakh table carries the same ones. OTHER is an
// ordinary code with its own label, not a fallback for unknown codes.
const TextMap& EmployeeDebtTexts::kinds() const {
    static const TextMap map{
        {QStringLiteral("SHORTAGE"), QStringLiteral("Недостача смены кассы")},
        {QStringLiteral("GIVEN"), QStringLiteral("Долг записан")},
        {QStringLiteral("RETURNED"), QStringLiteral("Вернул деньги")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Списано на расход")},
        {QStringLiteral("SURPLUS"), QStringLiteral("Зачтён излишек")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Зачтено: оплата поставщику")},
        {QStringLiteral("WITHHELD"), QStringLiteral("Удержано из зарплаты")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
        {QStringLiteral("OTHER"), QStringLiteral("Операция")},
    };
    return map;
}
