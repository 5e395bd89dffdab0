/*
 * Supplies the Russian wording shared by the finance pages: tab and page titles, form hints, short
 * action words, and tables that turn codes into labels. The fixed texts are plain literals and
 * depend on nothing. The texts with parameters wrap a name, count or amount from the caller, and
 * periodText() and _span() also ask the Russian TabroStrings for day, month and duration wording.
 * Each code table is a static map inside its method, built on the first call and then shared by
 * reference, so no call changes anything that another call can see.
 */
#include "i18n/finance/finance_texts.h"

#include "i18n/tabro_strings.h"

// The name comes first and the mark follows in brackets, so closed accounts still sort and read by
// name in a list.
QString FinanceTexts::accountClosed(const QString& name) const {
    return name + QStringLiteral(" (закрыт)");
}
// The single closing quote is appended as one UTF-16 character, which spares a separate string
// literal. The name goes in unchanged, so quotes inside it stay next to the ones added here.
QString FinanceTexts::accountNamed(const QString& name) const {
    return QStringLiteral("счёт «") + name + u'»';
}
// Pairs with toAccountNamed() to describe a transfer: "из «Сейф»" and "в «Банк»". The quotes let
// the name keep its basic form after the preposition, so no Russian case ending has to be worked
// out for a name that users type in.
QString FinanceTexts::fromAccountNamed(const QString& name) const {
    return QStringLiteral("из «") + name + u'»';
}
QString FinanceTexts::toAccountNamed(const QString& name) const {
    return QStringLiteral("в «") + name + u'»';
}
QString FinanceTexts::categoryOf(const QString& name) const {
    return QStringLiteral("статья «") + name + u'»';
}
// The feminine ending agrees with "статья". switchedOff() has the masculine form, so the two texts
// cannot stand in for each other.
QString FinanceTexts::categoryOff(const QString& name) const {
    return name + QStringLiteral(" (отключена)");
}
QString FinanceTexts::catInside(const QString& parent) const {
    return QStringLiteral("Входит в «") + parent + u'»';
}
// The closing quote and the question mark share one literal, which makes the name the only
// variable part of the title.
QString FinanceTexts::catDeleteTitle(const QString& name) const {
    return QStringLiteral("Удалить статью «") + name + QStringLiteral("»?");
}
// Putting the label before the number avoids the Russian plural forms: 1, 2 and 5 would need three
// different endings after the number, while "филиалов: " suits them all.
QString FinanceTexts::branchesCount(int count) const {
    return QStringLiteral("филиалов: ") + textsCount(count);
}
// Starts in lower case because it is worded as part of a longer line. The amount must already be
// formatted.
QString FinanceTexts::limitOf(const QString& amount) const {
    return QStringLiteral("лимит ") + amount;
}
// Keeps the text short: one or two branches are listed by name, three or more are only counted.
// ["Центр", "Север"] gives "Центр, Север", and one more name turns the result into "Филиалов: "
// with the count 3.
QString FinanceTexts::ptInBranches(const QStringList& names) const {
    if (names.size() > 2)
        return QStringLiteral("Филиалов: ") + textsCount(names.size());
    // Joining adds the separator only between items, so a single name comes back alone and an
    // empty list gives an empty string.
    return names.join(QStringLiteral(", "));
}
// Prints a lower bound that may be negative, with the typographic minus U+2212 instead of the
// hyphen that QString::number would write. For that, the sign and the digits are produced
// separately: -5 gives "Не меньше −5", and 0 takes the branch without a sign.
QString FinanceTexts::notLess(qint64 n) const {
    // The negation is done in unsigned arithmetic, which wraps by definition. Writing -n would
    // overflow for the smallest qint64, whose magnitude 9223372036854775808 does not fit the
    // signed type. For n = -5, quint64(n) is 2^64 - 5, and subtracting that from 0 leaves 5.
    const QString magnitude = QString::number(n < 0 ? 0 - quint64(n) : quint64(n));
    return QStringLiteral("Не меньше ") + (n < 0 ? QChar(0x2212) + magnitude : magnitude);
}
// QString::number does not group digits, so a limit of 50000 reads "Не больше 50000".
QString FinanceTexts::notMore(qint64 n) const {
    return QStringLiteral("Не больше ") + QString::number(n);
}
// Writes a date range as briefly as it can without becoming ambiguous. Different years show day,
// month and year on both sides; the same year drops the year; the same month also drops the month
// from the start. From 3 to 17 May the start is just "3", and from 28 April to 4 May both sides
// carry their month. The caller passes valid dates with from not after to, and a single day still
// comes out as a range.
QString FinanceTexts::periodText(const QDate& from, const QDate& to) const {
    // The language is fixed to Russian, not taken from the current interface setting, because the
    // words around the dates are Russian too.
    const TabroStrings& kit = TabroStrings::forLanguage(QStringLiteral("ru"));
    // The year has to be compared before the month. A range from 20 December of one year to 10
    // December of the next has equal months, and the short form below would reduce its start to
    // "20".
    if (from.year() != to.year())
        return QStringLiteral("С ") + kit.dayMonth(from.day(), from.month()) + u' ' +
               QString::number(from.year()) + QStringLiteral(" по ") + kit.dayMonth(to.day(), to.month()) +
               u' ' + QString::number(to.year());
    // Within one month the day alone is enough, since the month follows after "по". This line is
    // reached only when the years are equal, so equal month numbers do mean the same month.
    const QString start =
        from.month() == to.month() ? QString::number(from.day()) : kit.dayMonth(from.day(), from.month());
    return QStringLiteral("С ") + start + QStringLiteral(" по ") + kit.dayMonth(to.day(), to.month());
}
// Accepts either a number or ready text. A number is worded by the duration formatter, while
// anything else is taken as text and only gets the unit, so the string "15-20" becomes "15-20
// мин".
QString FinanceTexts::_span(const QVariant& value) const {
    // The test looks at the stored type, not at whether the value could be converted: the string
    // "90" therefore takes the text path and gives "90 мин". Qt's JSON numbers turn into LongLong
    // or Double variants, which is why both are listed beside Int. The cast drops any fraction, so
    // 90.7 is passed on as 90.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Double)
        return TabroStrings::forLanguage(QStringLiteral("ru")).duration(int(value.toDouble()));
    return value.toString() + QStringLiteral(" мин");
}

QString FinanceTexts::allBranches() const {
    return QStringLiteral("Во всех филиалах");
}
QString FinanceTexts::approvalRequired() const {
    return QStringLiteral("Подтверждает администратор");
}
QString FinanceTexts::approvalRequiredNote() const {
    return QStringLiteral("Кассир проводит с PIN администратора или по его ответу на запрос");
}
QString FinanceTexts::branch() const {
    return QStringLiteral("Филиал");
}
// In lower case for use inside a phrase; targetSafe() is the same text with a capital.
QString FinanceTexts::branchSafe() const {
    return QStringLiteral("сейф филиала");
}
QString FinanceTexts::cashTypeDescription() const {
    return QStringLiteral("Описание");
}
QString FinanceTexts::cashTypeDescriptionHint() const {
    return QStringLiteral("Что это и когда делать, касса покажет под типом");
}
// States a rule of the data: a type always leads to a category, a safe or an account, and it is
// switched off instead of deleted. The text must follow the rule if that changes.
QString FinanceTexts::cashTypesNote() const {
    return QStringLiteral("Каждый тип ведёт к статье, сейфу или счёту: изъятия без статьи не бывает. Тип не "
                          "удаляется, его можно отключить.");
}
QString FinanceTexts::cashTypeTitle() const {
    return QStringLiteral("Тип внесения или изъятия");
}
QString FinanceTexts::catActions() const {
    return QStringLiteral("Действия со статьёй");
}
QString FinanceTexts::catAdd() const {
    return QStringLiteral("Добавить статью");
}
QString FinanceTexts::catAdded() const {
    return QStringLiteral("Статья добавлена");
}
QString FinanceTexts::catAddInside() const {
    return QStringLiteral("Добавить вложенную");
}
QString FinanceTexts::catDefault() const {
    return QStringLiteral("по умолчанию");
}
QString FinanceTexts::catDeleted() const {
    return QStringLiteral("Статья удалена");
}
// Warns before the attempt that a category with operations cannot be deleted, so a refusal after
// confirming does not come as a surprise.
QString FinanceTexts::catDeleteText() const {
    return QStringLiteral(
        "Статья исчезнет из списка. Если по ней уже есть операции, удалить её не получится.");
}
QString FinanceTexts::catEmpty() const {
    return QStringLiteral("Статей пока нет");
}
// Three literals are joined here, and the first two end in a space that separates the words across
// the breaks. The text sets out the difference between the two actions: deletion is for a category
// nothing refers to yet, switching off is for one with operations, and the default category allows
// neither.
QString FinanceTexts::catNote() const {
    return QStringLiteral("Статьи нужны расходам, внесениям и изъятиям, плану и ОПиУ. Статью по умолчанию "
                          "нельзя выключить или удалить. Удалить можно статью, по которой ещё ничего нет; "
                          "статью с операциями можно только выключить.");
}
// Feminine, to agree with "статья", like catTurnedOff() and catTurnedOn().
QString FinanceTexts::catOff() const {
    return QStringLiteral("выключена");
}
QString FinanceTexts::catRename() const {
    return QStringLiteral("Переименовать");
}
QString FinanceTexts::catShowOff() const {
    return QStringLiteral("Показать выключенные");
}
QString FinanceTexts::catTurnedOff() const {
    return QStringLiteral("Статья выключена");
}
QString FinanceTexts::catTurnedOn() const {
    return QStringLiteral("Статья включена");
}
QString FinanceTexts::commentRequired() const {
    return QStringLiteral("Комментарий обязателен");
}
QString FinanceTexts::company() const {
    return QStringLiteral("Компания");
}
QString FinanceTexts::ctRevenueOut() const {
    return QStringLiteral("Изъятие выручки");
}
QString FinanceTexts::direction() const {
    return QStringLiteral("Направление");
}
QString FinanceTexts::jrOrderHistory() const {
    return QStringLiteral("История заказа");
}
QString FinanceTexts::jrTitle() const {
    return QStringLiteral("Отчёт по чекам");
}
QString FinanceTexts::limit() const {
    return QStringLiteral("Лимит одной операции, ₸");
}
QString FinanceTexts::noCashTypes() const {
    return QStringLiteral("Типов пока нет");
}
QString FinanceTexts::noDailyExpenses() const {
    return QStringLiteral("За день расходов и изъятий нет");
}
QString FinanceTexts::noLimit() const {
    return QStringLiteral("Без лимита");
}
QString FinanceTexts::pgAccounts() const {
    return QStringLiteral("Денежные счета");
}
QString FinanceTexts::pgCategories() const {
    return QStringLiteral("Статьи доходов и расходов");
}
QString FinanceTexts::pgPaymentTypes() const {
    return QStringLiteral("Типы оплат");
}
QString FinanceTexts::pgPettyCash() const {
    return QStringLiteral("Подотчётные средства");
}
QString FinanceTexts::pgPivot() const {
    return QStringLiteral("Сводные отчёты по продажам");
}
QString FinanceTexts::pgSales() const {
    return QStringLiteral("Отчёты по продажам");
}
QString FinanceTexts::pgTillShifts() const {
    return QStringLiteral("Кассовые смены");
}
QString FinanceTexts::pgTillShiftTable() const {
    return QStringLiteral("Таблица смен");
}
QString FinanceTexts::pgTransfers() const {
    return QStringLiteral("Перемещения денежных средств");
}
QString FinanceTexts::photoRequired() const {
    return QStringLiteral("Нужно фото документа");
}
// Makes clear that the photo requirement does not block the operation: it is posted anyway, and
// the accountant sees that the photo is absent.
QString FinanceTexts::photoRequiredNote() const {
    return QStringLiteral("Операция проводится и без фото; бухгалтер увидит, что его нет");
}
QString FinanceTexts::ptAccountHint() const {
    return QStringLiteral(
        "Куда приходят деньги этого типа. В конкретной смене бухгалтер может направить их на другой счёт");
}
QString FinanceTexts::ptApprovalHint() const {
    return QStringLiteral("Кассир закроет заказ без выручки, только когда администратор введёт свой PIN на "
                          "кассе или подтвердит запрос");
}
QString FinanceTexts::ptBranchesHint() const {
    return QStringLiteral("Отметьте филиалы, где касса принимает этот тип");
}
QString FinanceTexts::ptBranchesRequired() const {
    return QStringLiteral("Отметьте хотя бы один филиал");
}
QString FinanceTexts::ptCashAccount() const {
    return QStringLiteral("Наличные приходят в кассу филиала");
}
QString FinanceTexts::ptCategoryHint() const {
    return QStringLiteral("Статья расхода, на которую ляжет себестоимость");
}
QString FinanceTexts::ptCreate() const {
    return QStringLiteral("Создать тип");
}
QString FinanceTexts::ptDefaultAccount() const {
    return QStringLiteral("Счёт по умолчанию");
}
// Warns that the kind is final once the type exists, so the hint matters most while the type is
// being created.
QString FinanceTexts::ptKindHint() const {
    return QStringLiteral("Вид после создания не меняется");
}
// An empty field means no limit. That is different from entering 0, so the form has to keep the
// two apart.
QString FinanceTexts::ptLimitHint() const {
    return QStringLiteral("Наибольший итог заказа. Пусто: без ограничения");
}
QString FinanceTexts::ptNameHint() const {
    return QStringLiteral("Как тип называется на кассе и в отчётах");
}
QString FinanceTexts::ptNotFound() const {
    return QStringLiteral("Нет типов оплат с таким названием");
}
QString FinanceTexts::ptNotSaved() const {
    return QStringLiteral("Ещё не сохранён");
}
// The text says the list is on the left, which ties it to the page layout; moving the list means
// rewording this.
QString FinanceTexts::ptPickText() const {
    return QStringLiteral("Слева все типы сети. В карточке название, счёт по умолчанию и отключение.");
}
QString FinanceTexts::ptPickTitle() const {
    return QStringLiteral("Выберите тип оплаты");
}
// Names the roles that may edit payment types, so it has to follow any change to those
// permissions.
QString FinanceTexts::ptReadOnly() const {
    return QStringLiteral("Менять типы оплат может собственник сети и бухгалтер сети");
}
// Describes the fallback for an empty field: the receipt then prints the type's ordinary name.
QString FinanceTexts::ptReceiptHint() const {
    return QStringLiteral("Как тип напечатается в чеке. Пусто: как название");
}
QString FinanceTexts::ptSearch() const {
    return QStringLiteral("Найти тип оплаты");
}
QString FinanceTexts::ptSomeBranches() const {
    return QStringLiteral("Выбранные филиалы");
}
QString FinanceTexts::ptTill() const {
    return QStringLiteral("Касса");
}
QString FinanceTexts::ptTillManual() const {
    return QStringLiteral("Показывать на кассе для ручного ввода");
}
// "Выше" points to the account field, so that field has to stay above this switch on the form. The
// account matters here because the money of a manually entered aggregator order goes to it.
QString FinanceTexts::ptTillManualHint() const {
    return QStringLiteral(
        "Кассир вводит заказ агрегатора вручную. Деньги приходят на счёт типа, поэтому выберите его выше");
}
QString FinanceTexts::ptTillManualShort() const {
    return QStringLiteral("вручную на кассе");
}
QString FinanceTexts::ptWhereHint() const {
    return QStringLiteral("Касса показывает тип только там, где он доступен");
}
QString FinanceTexts::ptWhereTitle() const {
    return QStringLiteral("Где доступен");
}
QString FinanceTexts::rcButton() const {
    return QStringLiteral("Полный отчёт");
}
// Explains that switching a type off keeps the operations already made with it in the history.
QString FinanceTexts::showOnTillOff() const {
    return QStringLiteral("Выключено: тип отключён, операции им остаются в истории");
}
QString FinanceTexts::tabBudget() const {
    return QStringLiteral("План и факт (БДР)");
}
QString FinanceTexts::tabCashflow() const {
    return QStringLiteral("ДДС");
}
QString FinanceTexts::tabCashJournal() const {
    return QStringLiteral("Внесения и изъятия");
}
QString FinanceTexts::tabCashTypes() const {
    return QStringLiteral("Типы внесений и изъятий");
}
QString FinanceTexts::tabClosing() const {
    return QStringLiteral("Закрытие месяца");
}
QString FinanceTexts::tabCustody() const {
    return QStringLiteral("Деньги на кассирах");
}
QString FinanceTexts::tabDailyExpenses() const {
    return QStringLiteral("Расходы за день");
}
QString FinanceTexts::tabHome() const {
    return QStringLiteral("Сводка финансов");
}
QString FinanceTexts::tabPayments() const {
    return QStringLiteral("Платежи");
}
QString FinanceTexts::tabPnl() const {
    return QStringLiteral("ОПиУ");
}
QString FinanceTexts::tabReconciliation() const {
    return QStringLiteral("Сверка");
}
QString FinanceTexts::tabTillReports() const {
    return QStringLiteral("Кассовые отчёты");
}
QString FinanceTexts::target() const {
    return QStringLiteral("Куда относится, обязательно");
}
QString FinanceTexts::targetAccount() const {
    return QStringLiteral("Счёт компании");
}
QString FinanceTexts::targetCategory() const {
    return QStringLiteral("Статья ОПиУ и ДДС");
}
QString FinanceTexts::targetSafe() const {
    return QStringLiteral("Сейф филиала");
}
QString FinanceTexts::tillAfter() const {
    return QStringLiteral("В кассе после");
}
QString FinanceTexts::tsConsumption() const {
    return QStringLiteral("Расход продуктов");
}
QString FinanceTexts::typeBranches() const {
    return QStringLiteral("Где есть на кассе");
}
QString FinanceTexts::typeCreated() const {
    return QStringLiteral("Тип создан");
}
QString FinanceTexts::typeSaved() const {
    return QStringLiteral("Тип сохранён");
}
QString FinanceTexts::whoOrFromWhom() const {
    return QStringLiteral("Кому или от кого");
}
QString FinanceTexts::whoPosted() const {
    return QStringLiteral("Кто провёл");
}
QString FinanceTexts::withApproval() const {
    return QStringLiteral("с подтверждением");
}
QString FinanceTexts::withComment() const {
    return QStringLiteral("с комментарием");
}
QString FinanceTexts::withPhoto() const {
    return QStringLiteral("с фото");
}
QString FinanceTexts::yesterday() const {
    return QStringLiteral("Вчера");
}
QString FinanceTexts::groupTill() const {
    return QStringLiteral("Касса");
}
QString FinanceTexts::groupMoney() const {
    return QStringLiteral("Деньги");
}
QString FinanceTexts::groupReports() const {
    return QStringLiteral("Отчёты");
}
QString FinanceTexts::groupClosing() const {
    return QStringLiteral("Закрытие месяца");
}
QString FinanceTexts::groupReferences() const {
    return QStringLiteral("Справочники");
}
QString FinanceTexts::operations() const {
    return QStringLiteral("Операции");
}
QString FinanceTexts::newType() const {
    return QStringLiteral("Новый тип");
}
// Currently the same words as wholeNetwork(). As separate texts, either one can be reworded
// without touching the other.
QString FinanceTexts::ptWholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
// The trailing underscore is needed because delete is a C++ keyword and cannot name a method.
QString FinanceTexts::delete_() const {
    return QStringLiteral("Удалить");
}
QString FinanceTexts::onTill() const {
    return QStringLiteral("на кассе");
}
// Masculine, to agree with "тип" or "счёт"; for a category use categoryOff() or catOff().
QString FinanceTexts::switchedOff() const {
    return QStringLiteral("отключён");
}
QString FinanceTexts::emptyYet() const {
    return QStringLiteral("Пока пусто");
}
// Capitalised, so it can stand alone as an answer; none() gives the same word in lower case for
// use within a line.
QString FinanceTexts::no() const {
    return QStringLiteral("Нет");
}
QString FinanceTexts::supplier() const {
    return QStringLiteral("Поставщик");
}
QString FinanceTexts::showOnTill() const {
    return QStringLiteral("Показывать на кассе");
}
QString FinanceTexts::paymentTypes() const {
    return QStringLiteral("Типы оплат");
}
QString FinanceTexts::ptWithApproval() const {
    return QStringLiteral("с подтверждением");
}
QString FinanceTexts::switchOff() const {
    return QStringLiteral("Выключить");
}
QString FinanceTexts::switchOn() const {
    return QStringLiteral("Включить");
}
QString FinanceTexts::saved() const {
    return QStringLiteral("Сохранено");
}
QString FinanceTexts::catKind() const {
    return QStringLiteral("Вид");
}
QString FinanceTexts::today() const {
    return QStringLiteral("Сегодня");
}
QString FinanceTexts::ptApprovalRequired() const {
    return QStringLiteral("Подтверждает администратор");
}
QString FinanceTexts::none() const {
    return QStringLiteral("нет");
}
QString FinanceTexts::category() const {
    return QStringLiteral("Статья");
}
QString FinanceTexts::status() const {
    return QStringLiteral("Статус");
}
QString FinanceTexts::comment() const {
    return QStringLiteral("Комментарий");
}
QString FinanceTexts::amount() const {
    return QStringLiteral("Сумма");
}
QString FinanceTexts::reason() const {
    return QStringLiteral("Причина");
}
QString FinanceTexts::when() const {
    return QStringLiteral("Когда");
}
// The text asks "where to", a destination, and does not suit a label for the place where something
// happened.
QString FinanceTexts::where() const {
    return QStringLiteral("Куда");
}
QString FinanceTexts::account() const {
    return QStringLiteral("Счёт");
}
QString FinanceTexts::refresh() const {
    return QStringLiteral("Обновить");
}
QString FinanceTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString FinanceTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString FinanceTexts::name() const {
    return QStringLiteral("Название");
}
QString FinanceTexts::create() const {
    return QStringLiteral("Создать");
}
QString FinanceTexts::expense() const {
    return QStringLiteral("Расход");
}
QString FinanceTexts::day() const {
    return QStringLiteral("День");
}
QString FinanceTexts::tillShift() const {
    return QStringLiteral("Смена кассы");
}
QString FinanceTexts::employee() const {
    return QStringLiteral("Сотрудник");
}
QString FinanceTexts::approve() const {
    return QStringLiteral("Утвердить");
}
QString FinanceTexts::discrepancy() const {
    return QStringLiteral("Расхождение");
}
QString FinanceTexts::type() const {
    return QStringLiteral("Тип");
}
QString FinanceTexts::date() const {
    return QStringLiteral("Дата");
}
QString FinanceTexts::cancel() const {
    return QStringLiteral("Отменить");
}
QString FinanceTexts::post() const {
    return QStringLiteral("Провести");
}
QString FinanceTexts::close() const {
    return QStringLiteral("Закрыть");
}
QString FinanceTexts::more() const {
    return QStringLiteral("Ещё");
}
// Labels a category by its accounting kind. The map is static so that the returned reference stays
// valid after the call, and it is built only once. Keys are codes and must keep their exact
// spelling, while labels may be reworded freely.
const TextMap& FinanceTexts::categoryKinds() const {
    static const TextMap map{
        {QStringLiteral("REVENUE"), QStringLiteral("Выручка")},
        {QStringLiteral("CONTRA_REVENUE"), QStringLiteral("Скидки")},
        {QStringLiteral("REFUND"), QStringLiteral("Возвраты гостям")},
        {QStringLiteral("COGS"), QStringLiteral("Себестоимость")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Списания")},
        {QStringLiteral("INVENTORY_VARIANCE"), QStringLiteral("Инвентаризационная разница")},
        {QStringLiteral("LABOR"), QStringLiteral("ФОТ")},
        {QStringLiteral("RENT"), QStringLiteral("Аренда")},
        {QStringLiteral("UTILITIES"), QStringLiteral("Коммунальные")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетинг")},
        {QStringLiteral("AGGREGATOR_COMMISSION"), QStringLiteral("Комиссии агрегаторов")},
        {QStringLiteral("PAYMENT_COMMISSION"), QStringLiteral("Комиссии эквайринга и платежей")},
        {QStringLiteral("DELIVERY_COST"), QStringLiteral("Доставка")},
        {QStringLiteral("OTHER_OPEX"), QStringLiteral("Прочие расходы")},
        {QStringLiteral("CAPEX"), QStringLiteral("Вложения в основные средства")},
        {QStringLiteral("FINANCING"), QStringLiteral("Финансирование")},
        {QStringLiteral("INVENTORY_PURCHASE"), QStringLiteral("Закуп")},
    };
    return map;
}
// NONE is a code with a label of its own, so "no counterparty" is shown as words and not as a
// blank. The labels are in lower case, ready to stand inside a line.
const TextMap& FinanceTexts::counterpartyKinds() const {
    static const TextMap map{
        {QStringLiteral("NONE"), QStringLiteral("без контрагента")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("поставщик")},
        {QStringLiteral("EMPLOYEE"), QStringLiteral("сотрудник")},
    };
    return map;
}
// Directions are seen from the till: OUT is money taken from it and IN is money put into it.
const TextMap& FinanceTexts::directions() const {
    static const TextMap map{
        {QStringLiteral("OUT"), QStringLiteral("Изъятие")},
        {QStringLiteral("IN"), QStringLiteral("Внесение")},
    };
    return map;
}
// Tells what a type does to the books: a transfer only moves money, while the other two count as
// expense or income. The lower-case labels differ from the capitalised ones that
// transactionTypes() has for EXPENSE and INCOME.
const TextMap& FinanceTexts::typeEffects() const {
    static const TextMap map{
        {QStringLiteral("EXPENSE"), QStringLiteral("расход")},
        {QStringLiteral("INCOME"), QStringLiteral("доход")},
        {QStringLiteral("TRANSFER"), QStringLiteral("перемещение")},
    };
    return map;
}
// Besides places that hold cash or bank money, the table covers money still on its way and money
// owed by employees, since these are kept as accounts too.
const TextMap& FinanceTexts::accountTypes() const {
    static const TextMap map{
        {QStringLiteral("CASH_REGISTER"), QStringLiteral("Касса")},
        {QStringLiteral("COURIER_CASH"), QStringLiteral("Наличные у курьера")},
        {QStringLiteral("BANK"), QStringLiteral("Банк")},
        {QStringLiteral("ACQUIRING_CLEARING"), QStringLiteral("Эквайринг в пути")},
        {QStringLiteral("AGGREGATOR_CLEARING"), QStringLiteral("Агрегатор в пути")},
        {QStringLiteral("PETTY_CASH"), QStringLiteral("Подотчёт")},
        {QStringLiteral("MONEY_IN_TRANSIT"), QStringLiteral("Деньги в пути")},
        {QStringLiteral("EMPLOYEE_RECEIVABLE"), QStringLiteral("Долги сотрудников")},
        {QStringLiteral("SAFE"), QStringLiteral("Сейф")},
    };
    return map;
}
// "Открыта" and "Закрыта" are feminine to agree with "сверка". ISSUE has the same word as
// discrepancy(), so a status and a column heading can read alike.
const TextMap& FinanceTexts::reconciliationStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("ISSUE"), QStringLiteral("Расхождение")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
    };
    return map;
}
// Names what an operation came from. MANUAL and ADMIN share one label, so a label cannot be turned
// back into its code; filters and comparisons have to use the code. Some codes, such as REFUND,
// also occur in other tables here with different wording, so the lookup must use the table that
// belongs to the field.
const TextMap& FinanceTexts::sourceTypes() const {
    static const TextMap map{
        {QStringLiteral("MANUAL"), QStringLiteral("вручную")},
        {QStringLiteral("ADMIN"), QStringLiteral("вручную")},
        {QStringLiteral("ORDER"), QStringLiteral("заказ")},
        {QStringLiteral("ORDER_ITEM"), QStringLiteral("позиция заказа")},
        {QStringLiteral("PAYMENT"), QStringLiteral("оплата заказа")},
        {QStringLiteral("REFUND"), QStringLiteral("возврат")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("зачисление эквайринга")},
        {QStringLiteral("TILL_SESSION"), QStringLiteral("перенос по смене")},
        {QStringLiteral("COURIER_SETTLEMENT"), QStringLiteral("сдача наличных курьером")},
        {QStringLiteral("TRANSFER"), QStringLiteral("перевод")},
        {QStringLiteral("PAYMENT_OBLIGATION"), QStringLiteral("оплата обязательства")},
        {QStringLiteral("SUPPLIER_INVOICE"), QStringLiteral("счёт поставщика")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("возврат поставщику")},
        {QStringLiteral("GOODS_RECEIPT"), QStringLiteral("приход товара")},
        {QStringLiteral("INVENTORY_SESSION"), QStringLiteral("инвентаризация")},
        {QStringLiteral("PRODUCTION_BATCH"), QStringLiteral("производство")},
        {QStringLiteral("SHIFT"), QStringLiteral("смена")},
        {QStringLiteral("DELIVERY"), QStringLiteral("доставка")},
        {QStringLiteral("PAYROLL"), QStringLiteral("зарплата")},
        {QStringLiteral("CAMPAIGN"), QStringLiteral("кампания")},
        {QStringLiteral("MIGRATION"), QStringLiteral("перенос из старой системы")},
        {QStringLiteral("MERGE"), QStringLiteral("объединение")},
        {QStringLiteral("SYSTEM"), QStringLiteral("автоматически")},
    };
    return map;
}
// Column headings for the table of deposit and withdrawal types, matched to the columns by
// position alone. Adding, removing or moving a column means changing this list in the same place,
// or the later headings shift onto the wrong data. Each call returns a new list, unlike the shared
// code tables.
QStringList FinanceTexts::ctHead() const {
    return {QStringLiteral("Наименование"), QStringLiteral("Операция"), QStringLiteral("Контрагент"),
            QStringLiteral("Куда"),         QStringLiteral("Лимит"),    QStringLiteral("На кассе нужно"),
            QStringLiteral("Филиалы"),      QStringLiteral("Статус")};
}

// REVERSAL labels the operation that undoes another one. The operation that was undone is marked
// by the status REVERSED in transactionStatuses(), so the two codes describe opposite ends of the
// same event.
const TextMap& FinanceTexts::transactionTypes() const {
    static const TextMap map{
        {QStringLiteral("REVENUE_RECEIPT"), QStringLiteral("Выручка")},
        {QStringLiteral("INTERNAL_TRANSFER"), QStringLiteral("Перевод")},
        {QStringLiteral("REFUND"), QStringLiteral("Возврат")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Корректировка")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Отмена операции")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Расход")},
        {QStringLiteral("INCOME"), QStringLiteral("Доход")},
    };
    return map;
}
// The endings are feminine to agree with "операция". CANCELLED and REVERSED keep distinct labels,
// so the reader can tell a cancelled operation from one undone by a reversing entry.
const TextMap& FinanceTexts::transactionStatuses() const {
    static const TextMap map{
        {QStringLiteral("PENDING"), QStringLiteral("Ожидает")},
        {QStringLiteral("POSTED"), QStringLiteral("Проведена")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменена")},
        {QStringLiteral("REVERSED"), QStringLiteral("Сторнирована")},
    };
    return map;
}
