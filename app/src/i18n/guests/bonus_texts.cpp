/*
 * Supplies the Russian wording for the bonus program, promotions, churn and bad-review screens.
 * Texts without parameters return one literal; the rest join literals with the caller's values,
 * passing numbers through a formatting helper and inserting strings exactly as given. Texts chosen
 * by a code fall back to one general wording when the code isn't known, and the two month texts
 * share _month for their range check. The methods keep no state beyond constant function-local
 * tables, so the order of calls doesn't matter. Some texts quote the wording of others, such as a
 * button's name, and those copies have to change together.
 */
#include "i18n/guests/bonus_texts.h"

#include "format/display_forms.h"
#include "i18n/tabro_strings.h"

QString BonusTexts::answer() const {
    return QStringLiteral("Ответ гостю");
}
// The product name is written out inside the literal, here and in tabroSuggestion, so a change of
// name has to touch both.
QString BonusTexts::autoSaid() const {
    return QStringLiteral("Сообщение Ovelka");
}
QString BonusTexts::birthdayAfter() const {
    return QStringLiteral("Дней после дня рождения");
}
QString BonusTexts::birthdayBefore() const {
    return QStringLiteral("Дней до дня рождения");
}
QString BonusTexts::birthdayNote() const {
    // The adjacent literals are joined into one string at compile time. The space that ends the
    // first piece separates "сайте" from "или"; drop it and the two words run together.
    return QStringLiteral(
        "Скидка достанется гостям с датой рождения в карточке. Гость указывает её в профиле на сайте "
        "или в приложении один раз, исправить её может сотрудник в карточке гостя");
}
QString BonusTexts::bonusesKind() const {
    return QStringLiteral("Бонусы");
}
QString BonusTexts::cashback() const {
    return QStringLiteral("Кешбэк, %");
}
QString BonusTexts::changeRequired() const {
    return QStringLiteral("Напишите, что меняется");
}
QString BonusTexts::churnDays() const {
    return QStringLiteral("Дней без заказа");
}
QString BonusTexts::churnDaysHelp() const {
    // Both bounds are plain words in the text, and nothing in this class checks them. If the
    // accepted range changes, this sentence has to be edited by hand.
    return QStringLiteral("От 7 до 365. Это правило сети");
}
QString BonusTexts::churnList() const {
    return QStringLiteral("Ушедшие в месяце");
}
QString BonusTexts::churnTab() const {
    return QStringLiteral("Отток");
}
QString BonusTexts::close() const {
    return QStringLiteral("Закрыть");
}
QString BonusTexts::closedCases() const {
    return QStringLiteral("Закрытые");
}
QString BonusTexts::closeNote() const {
    return QStringLiteral("Чем закончилось");
}
QString BonusTexts::closeNoteHelp() const {
    return QStringLiteral("Например: извинились, начислили бонусы");
}
QString BonusTexts::codePromotion() const {
    return QStringLiteral("Акция по промокоду");
}
QString BonusTexts::compensation() const {
    return QStringLiteral("Компенсация");
}
QString BonusTexts::conversation() const {
    return QStringLiteral("Переписка");
}
QString BonusTexts::disable() const {
    return QStringLiteral("Выключить");
}
QString BonusTexts::disableNote() const {
    // Quotes the text of enable() literally. Rename that button and this note would send the user
    // to a button that no longer exists under that name.
    return QStringLiteral("Акция уйдёт в архив. Включить её снова можно этой же кнопкой «Включить»");
}
QString BonusTexts::earnOnAggregators() const {
    return QStringLiteral("Начислять кешбэк за заказы агрегаторов");
}
QString BonusTexts::earnWithSpend() const {
    return QStringLiteral("Начислять кешбэк, если часть заказа оплачена бонусами");
}
QString BonusTexts::edit() const {
    return QStringLiteral("Изменить");
}
QString BonusTexts::firstOrderOnly() const {
    return QStringLiteral("Только на первый заказ гостя");
}
QString BonusTexts::gavePoints() const {
    return QStringLiteral("Гостю начислены бонусы");
}
QString BonusTexts::giftNote() const {
    // Names the «Подарок» field as the user sees it, so the quoted word has to stay equal to that
    // field's label.
    return QStringLiteral("Выберите блюдо в поле «Подарок»");
}
QString BonusTexts::give() const {
    return QStringLiteral("Отправить гостю");
}
QString BonusTexts::inactiveFor() const {
    return QStringLiteral("Гость не заказывал, дней");
}
QString BonusTexts::inWork() const {
    return QStringLiteral("В работе");
}
QString BonusTexts::keptInCase() const {
    // Begins in lower case, as notDelivered does, so it reads as the continuation of a line and
    // not as a heading of its own.
    return QStringLiteral("сохранено в отзыве");
}
QString BonusTexts::lifetime() const {
    return QStringLiteral("Бонусы живут, дней");
}
QString BonusTexts::lifetimeHelp() const {
    return QStringLiteral("После этого срока неиспользованные бонусы сгорают");
}
QString BonusTexts::lostNow() const {
    return QStringLiteral("Ушедших сейчас");
}
QString BonusTexts::lostShare() const {
    return QStringLiteral("Доля ушедших");
}
QString BonusTexts::nextMonth() const {
    return QStringLiteral("Месяц вперёд");
}
QString BonusTexts::noCases() const {
    return QStringLiteral("Плохих отзывов нет");
}
QString BonusTexts::noCodePromotions() const {
    return QStringLiteral("Нет акций по промокоду: создайте её в «Акции»");
}
QString BonusTexts::noComment() const {
    return QStringLiteral("Гость не написал текст");
}
QString BonusTexts::noLost() const {
    return QStringLiteral("В этом месяце никто не ушёл");
}
QString BonusTexts::noMessages() const {
    return QStringLiteral("Сообщений пока нет");
}
QString BonusTexts::notDelivered() const {
    return QStringLiteral("не доставлено");
}
QString BonusTexts::noTiers() const {
    // Agrees with tiersNote: with no tiers there is nothing to compare, and the cashback rule
    // alone decides the percentage.
    return QStringLiteral("Уровней нет: кешбэк только по правилам");
}
QString BonusTexts::percentRange() const {
    return QStringLiteral("От 0 до 100");
}
QString BonusTexts::pickCase() const {
    return QStringLiteral("Выберите отзыв");
}
QString BonusTexts::pickCaseText() const {
    return QStringLiteral("Здесь отзывы с оценкой ниже порога: заказ, переписка с гостем, компенсация");
}
QString BonusTexts::pickup() const {
    return QStringLiteral("Самовывоз");
}
QString BonusTexts::pointsAmount() const {
    return QStringLiteral("Сколько бонусов");
}
QString BonusTexts::prevMonth() const {
    return QStringLiteral("Месяц назад");
}
QString BonusTexts::promoCodeKind() const {
    return QStringLiteral("Промокод");
}
QString BonusTexts::readyNote() const {
    return QStringLiteral("Выберите готовую акцию, поправьте числа и включите её");
}
QString BonusTexts::reasons() const {
    return QStringLiteral("Причины");
}
QString BonusTexts::referralNote() const {
    // Three pieces form one string, and the first two end in a space to keep the words apart. The
    // text promises two different moments: the friend gets a discount on the first order, while
    // the guest's bonuses come once that order is completed.
    return QStringLiteral(
        "Гость видит свой код и кнопку «Поделиться» в профиле на сайте и в приложении. Друг вводит код "
        "при первом заказе или открывает ссылку, и код подставляется сам. Другу скидка на первый заказ, "
        "гостю бонусы, когда заказ друга завершён");
}
QString BonusTexts::reminder() const {
    return QStringLiteral("Напомнить о сгорании, за дней");
}
QString BonusTexts::reminderHelp() const {
    // Zero is a real setting here, meaning no reminder, and not a missing value. The text also
    // makes the guest's consent to mailings a condition, as winBackNote does.
    return QStringLiteral(
        "Гость с согласием на рассылки получит сообщение в WhatsApp или SMS. 0: не напоминать");
}
QString BonusTexts::repeatWithin() const {
    return QStringLiteral("Второй заказ в течение, дней после первого");
}
QString BonusTexts::review() const {
    return QStringLiteral("Бонусы за отзыв с текстом");
}
QString BonusTexts::reviewHelp() const {
    return QStringLiteral("Один раз за заказ. 0: не начислять");
}
QString BonusTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString BonusTexts::secondOrderOnly() const {
    return QStringLiteral("Только на второй заказ гостя");
}
QString BonusTexts::sendAnswer() const {
    return QStringLiteral("Отправить");
}
QString BonusTexts::share() const {
    return QStringLiteral("Бонусами можно оплатить, % заказа");
}
QString BonusTexts::shareHelp() const {
    // The percentage applies to what is left after discounts. With an order of 10 000, a discount
    // of 1 000 and a share of 30, bonuses can cover 30% of 9 000, which is 2 700.
    return QStringLiteral("Доля заказа после скидок");
}
QString BonusTexts::spendWithPromotions() const {
    return QStringLiteral("Можно платить бонусами в заказе с акцией");
}
QString BonusTexts::tabroSuggestion() const {
    return QStringLiteral("Предложение Ovelka");
}
QString BonusTexts::templateNumbersNote() const {
    return QStringLiteral("С этими числами шаблон открывается у всех, кто ведёт акции сети");
}
QString BonusTexts::tierLabel() const {
    return QStringLiteral("Уровень");
}
QString BonusTexts::tierNameRequired() const {
    return QStringLiteral("Назовите уровень");
}
QString BonusTexts::tierOrdersUp() const {
    // States the order rule for the tier list: going down, the required number of orders must grow
    // strictly. Thresholds of 5, 10, 20 satisfy it; 5, 10, 10 do not, because the third equals the
    // second.
    return QStringLiteral("Каждому уровню нужно больше заказов, чем уровню выше в списке");
}
QString BonusTexts::tiersNote() const {
    // The two percentages are compared, not added: a tier of 5% with a rule of 3% gives the guest
    // 5%, and a tier of 2% with the same rule gives 3%.
    return QStringLiteral("Гость получает кешбэк своего уровня или правила кешбэка, что больше");
}
QString BonusTexts::unsaved() const {
    return QStringLiteral("Изменения станут новой версией программы");
}
QString BonusTexts::welcome() const {
    return QStringLiteral("Бонусы за регистрацию");
}
QString BonusTexts::welcomeHelp() const {
    return QStringLiteral("Один раз, при первом входе на сайте или в приложении. 0: не начислять");
}
QString BonusTexts::wholeNumber() const {
    return QStringLiteral("Целое число");
}
QString BonusTexts::winBack() const {
    return QStringLiteral("Вернуть ушедших");
}
QString BonusTexts::winBackOffer() const {
    // Repeats the wording of winBack() inside the quotes, so the two texts must be changed
    // together for the user to recognise the promotion.
    return QStringLiteral("Если включена готовая акция «Вернуть ушедших», в сообщении её скидка");
}
QString BonusTexts::window() const {
    return QStringLiteral("Считать заказы за, дней");
}
QString BonusTexts::windowHelp() const {
    // Explains the number labelled by window(): orders count towards a tier once paid, and the
    // daily recalculation means a guest's tier can change without a new order, as old orders leave
    // the period.
    return QStringLiteral("Считаются оплаченные заказы, уровень пересчитывается каждый день");
}

QString BonusTexts::_month(const QStringList& months, int month) {
    // Both bounds are tested before indexing because the list counts from 0 and months from 1:
    // month 1 reads entry 0, month 12 reads entry 11, while 0 and 13 return an empty string
    // instead of reading outside the list.
    return month >= 1 && month <= months.size() ? months[month - 1] : QString();
}
QString BonusTexts::tag(const QString& code) const {
    // Built on the first call and kept for later ones. Codes are matched as written, in upper
    // case, and the same codes are repeated in BONUS_TEXTS_CHOICES, so a new row belongs in both
    // places.
    static const TextMap labels{
        {QStringLiteral("COLD"), QStringLiteral("Холодное")},
        {QStringLiteral("LATE"), QStringLiteral("Опоздание")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("WRONG_DISH"), QStringLiteral("Не то блюдо")},
        {QStringLiteral("TASTE"), QStringLiteral("Невкусно")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка")},
        {QStringLiteral("PORTION"), QStringLiteral("Порция")},
    };
    // An unlisted or empty code still gets a readable label, so "COLD" gives "Холодное" and
    // "SPICY" gives "Другое".
    return labels.value(code).value_or(QStringLiteral("Другое"));
}
QString BonusTexts::channel(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
    };
    // The app has no row of its own: it is the answer for whatever is neither WHATSAPP nor WEB. A
    // new channel without a row would therefore be shown as the app.
    return labels.value(code).value_or(QStringLiteral("Приложение"));
}
QString BonusTexts::answerHelp(const QString& channel) const {
    // One code has its own sentence. WEB, though listed in channel(), takes the general text below
    // together with unlisted codes.
    if (channel == QStringLiteral("WHATSAPP"))
        return QStringLiteral("Уйдёт гостю в WhatsApp");
    return QStringLiteral("Уйдёт гостю в WhatsApp или SMS сети");
}
QString BonusTexts::templateValue(const QString& key) const {
    // The labels for daysBefore and daysAfter repeat the wording of birthdayBefore() and
    // birthdayAfter(), so a rewording of one pair should be carried over to the other.
    static const TextMap labels{
        {QStringLiteral("percent"), QStringLiteral("Скидка, %")},
        {QStringLiteral("withinDays"), QStringLiteral("Повтор в течение, дней")},
        {QStringLiteral("daysBefore"), QStringLiteral("Дней до дня рождения")},
        {QStringLiteral("daysAfter"), QStringLiteral("Дней после дня рождения")},
        {QStringLiteral("amount"), QStringLiteral("Скидка, ₸")},
        {QStringLiteral("minCheck"), QStringLiteral("Заказ от, ₸")},
        {QStringLiteral("inactiveDays"), QStringLiteral("Без заказа, дней")},
    };
    // The fallback is a specific label, the bonuses for a guest who brought a friend, and not a
    // neutral word like the one in tag(). A new template key without a row above would be shown
    // under this meaning.
    return labels.value(key).value_or(QStringLiteral("Бонусы гостю, который привёл друга"));
}
QString BonusTexts::monthName(int month) const {
    // These forms are in the prepositional case and lower case because they follow "в" in a
    // sentence: monthName(3) gives "марте", which lostIn turns into "Ушли в марте". The nominative
    // names live in monthTitle and can't replace them.
    static const QStringList months{
        QStringLiteral("январе"),  QStringLiteral("феврале"), QStringLiteral("марте"),
        QStringLiteral("апреле"),  QStringLiteral("мае"),     QStringLiteral("июне"),
        QStringLiteral("июле"),    QStringLiteral("августе"), QStringLiteral("сентябре"),
        QStringLiteral("октябре"), QStringLiteral("ноябре"),  QStringLiteral("декабре")};
    return _month(months, month);
}

QString BonusTexts::guests(int count) const {
    // Russian needs three noun forms, passed in the order that suits 1, 2 and 5: "гость", "гостя",
    // "гостей". Swapping the arguments would still compile and give wrong endings.
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("гость"), QStringLiteral("гостя"), QStringLiteral("гостей"));
}
QString BonusTexts::ordersAndRevenue(int orders, const QString& revenue) const {
    // The noun agrees with the number of orders, while revenue is added untouched: 5 orders and
    // "12 000 ₸" read "5 заказов на 12 000 ₸".
    return textsCount(orders) + u' ' +
           plural(orders, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов")) +
           QStringLiteral(" на ") + revenue;
}
QString BonusTexts::withoutTier(int guests) const {
    // The parameter hides the method of the same name, so this-> is needed to reach the method; a
    // bare guests(guests) would try to call an int and not compile. The call is virtual, so an
    // override of guests() changes this text too.
    return QStringLiteral("Без уровня: ") + this->guests(guests);
}
QString BonusTexts::shareNote(int guests) const {
    return QStringLiteral("от ") + this->guests(guests) + QStringLiteral(" с заказом до начала месяца");
}
QString BonusTexts::monthTitle(int year, int month) const {
    // Nominative and capitalised, since the month opens a title here instead of following a
    // preposition.
    static const QStringList months{
        QStringLiteral("Январь"),  QStringLiteral("Февраль"), QStringLiteral("Март"),
        QStringLiteral("Апрель"),  QStringLiteral("Май"),     QStringLiteral("Июнь"),
        QStringLiteral("Июль"),    QStringLiteral("Август"),  QStringLiteral("Сентябрь"),
        QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"),  QStringLiteral("Декабрь")};
    const QString name = _month(months, month);
    // An empty name means the month was out of range. Without this test the result would be a
    // space and a year with no month, and the caller could no longer tell a bad month by an empty
    // text.
    return name.isEmpty() ? QString() : name + u' ' + textsCount(year);
}
QString BonusTexts::lostIn(const QString& month) const {
    return QStringLiteral("Ушли в ") + month;
}
QString BonusTexts::churnRule(int days) const {
    // The abbreviation "дн." fits any number, so this text and the other ones that print it need
    // no choice of noun form through plural().
    return QStringLiteral("Гость считается ушедшим через ") + textsCount(days) +
           QStringLiteral(" дн. без оплаченного заказа");
}
QString BonusTexts::winBackNote(int days) const {
    return QStringLiteral("Ушедшим гостям уходит сообщение, не чаще раза в ") + textsCount(days) +
           QStringLiteral(" дн. каждому, если гость согласился на рассылки");
}
QString BonusTexts::winBackSent(int count) const {
    // The 30 days are part of the literal, not a parameter, so a count over another period would
    // be mislabelled.
    return QStringLiteral("Отправлено за 30 дней: ") + textsCount(count);
}
QString BonusTexts::daysWithout(int days) const {
    return textsCount(days) + QStringLiteral(" дн. без заказа");
}
QString BonusTexts::lastOrder(const QString& date) const {
    return QStringLiteral("Последний заказ ") + date;
}
QString BonusTexts::contacted(const QString& date) const {
    return QStringLiteral("Написали ") + date;
}
QString BonusTexts::computedOn(const QString& date) const {
    return QStringLiteral("Пересчитано ") + date;
}
QString BonusTexts::version(int version, const QString& date) const {
    return QStringLiteral("Версия ") + textsCount(version) + QStringLiteral(", действует с ") + date;
}
QString BonusTexts::removeTier(const QString& name) const {
    // The opening quote ends the literal and the closing one is added as a single character, so
    // the name stands directly between them: "Золото" gives "Убрать уровень «Золото»".
    return QStringLiteral("Убрать уровень «") + name + u'»';
}
QString BonusTexts::enabledCount(int count) const {
    // A single promotion reads better as a word than as a number. Other values, zero included,
    // take the counted form, so 3 gives "Включено: 3".
    if (count == 1)
        return QStringLiteral("Включена");
    return QStringLiteral("Включено: ") + textsCount(count);
}
QString BonusTexts::disableNamed(const QString& name) const {
    return QStringLiteral("Выключить «") + name + u'»';
}
QString BonusTexts::templateNumbersOf(const QString& name) const {
    return QStringLiteral("Числа шаблона «") + name + u'»';
}
QString BonusTexts::caseTitle(int order) const {
    return QStringLiteral("Заказ № ") + textsCount(order);
}
QString BonusTexts::food(const QString& rating) const {
    return QStringLiteral("Еда: ") + rating + QStringLiteral(" из 5");
}
QString BonusTexts::courierOnTime(const QString& name) const {
    return name + QStringLiteral(", вовремя");
}
QString BonusTexts::courierLate(const QString& name, int minutes) const {
    // The language is fixed to Russian, whatever the interface uses, because the words around the
    // duration are Russian. An override in another language has to ask for its own duration.
    return name + QStringLiteral(", опоздал на ") +
           TabroStrings::forLanguage(QStringLiteral("ru")).duration(minutes);
}
QString BonusTexts::gaveCode(const QString& code) const {
    return QStringLiteral("Гостю отправлен промокод ") + code;
}
QString BonusTexts::closedWith(const QString& note) const {
    return QStringLiteral("Закрыт: ") + note;
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString BonusTexts::cashbackRules() const {
    return QStringLiteral("Правила кешбэка");
}
QString BonusTexts::change() const {
    return QStringLiteral("Что меняется");
}
QString BonusTexts::changeHelp() const {
    return QStringLiteral("Видно в истории версий");
}
QString BonusTexts::enable() const {
    // disableNote() quotes this word, so both change together.
    return QStringLiteral("Включить");
}
QString BonusTexts::fromOrders() const {
    return QStringLiteral("От заказов");
}
QString BonusTexts::guestConditions() const {
    return QStringLiteral("Каким гостям");
}
QString BonusTexts::networkNumbers() const {
    return QStringLiteral("Числа сети");
}
QString BonusTexts::notComputed() const {
    return QStringLiteral("Ещё не пересчитано");
}
QString BonusTexts::ownPromotions() const {
    return QStringLiteral("Свои акции");
}
QString BonusTexts::readyPromotion() const {
    return QStringLiteral("Готовая акция");
}
QString BonusTexts::readyPromotions() const {
    return QStringLiteral("Готовые акции");
}
QString BonusTexts::saveVersion() const {
    return QStringLiteral("Сохранить новую версию");
}
QString BonusTexts::templateNumbers() const {
    return QStringLiteral("Числа шаблона");
}
QString BonusTexts::tierColumn() const {
    return QStringLiteral("Уровень гостя");
}
QString BonusTexts::tiers() const {
    return QStringLiteral("Уровни гостей");
}
QString BonusTexts::addTierLabel() const {
    // The same word as tierLabel(), yet a separate entry of the list: rewording one leaves the
    // other as it was.
    return QStringLiteral("Уровень");
}
QString BonusTexts::bonusesTitle() const {
    // Shares its wording with bonusesKind() but is overridden separately, so another language can
    // use different words for the title and the kind.
    return QStringLiteral("Бонусы");
}
QString BonusTexts::promotionCreated() const {
    return QStringLiteral("Акция создана");
}
QString BonusTexts::promotionEnabled() const {
    return QStringLiteral("Акция включена");
}
QString BonusTexts::promotionDisabled() const {
    return QStringLiteral("Акция выключена");
}
QString BonusTexts::templateNumbersSaved() const {
    return QStringLiteral("Числа шаблона сохранены");
}
QString BonusTexts::enterAmount() const {
    return QStringLiteral("Укажите сумму");
}
QString BonusTexts::bothHours() const {
    // Worded for a pair of hours of which one is missing; a single hour doesn't define a period.
    return QStringLiteral("Укажите оба часа");
}
QString BonusTexts::promotionFinished() const {
    // A different outcome from promotionDisabled(): finished and switched off have separate
    // messages, so the caller has to know which of the two happened.
    return QStringLiteral("Акция завершена");
}
QString BonusTexts::promotionVersionSaved() const {
    return QStringLiteral("Новая версия акции сохранена");
}
