/*
 * Supplies the Russian wording for the screens of work rules, guest ratings, map review links and
 * data export. Whole sentences are returned ready for use, while other methods return fragments
 * that begin with a comma or a full stop and are meant to be appended to another result. Codes for
 * levels, approvals, periods and statuses go through static tables whose fallback usually stands
 * for one known case. Level words come from forLevel(), which also serves the level list and the
 * function object handed out for it. No method changes the object.
 */
#include "i18n/settings/settings_texts.h"

#include "format/display_forms.h"
#include "i18n/common/text_map.h"
#include "i18n/tabro_strings.h"

#include <cstdlib>

QString SettingsTexts::rulesIntro() const {
    return QStringLiteral(
        "Здесь сеть сама решает, как работать: что сотрудник делает сам, что только с подтверждением "
        "администратора, сроки и суммы. Правило действует во всех кассах и приложениях сети сразу.");
}
QString SettingsTexts::findRule() const {
    return QStringLiteral("Найти правило");
}
QString SettingsTexts::clear() const {
    return QStringLiteral("Очистить");
}
QString SettingsTexts::noSuchRule() const {
    return QStringLiteral("Такого правила нет. Попробуйте другое слово.");
}
QString SettingsTexts::ruleSaved() const {
    return QStringLiteral("Правило сохранено");
}
QString SettingsTexts::ruleDefault() const {
    return QStringLiteral("Правило как по умолчанию");
}
QString SettingsTexts::scheduledCancelled() const {
    return QStringLiteral("Запланированное изменение отменено");
}
// Lower case, since it stands for a value inside a sentence, for example after "было" in
// historyLine(). notSet() and noScore() are worded for the same kind of place.
QString SettingsTexts::textEmpty() const {
    return QStringLiteral("пусто");
}
QString SettingsTexts::anEmployee() const {
    return QStringLiteral("сотрудник");
}
QString SettingsTexts::movedOnUpdate() const {
    return QStringLiteral("перенесено при обновлении");
}
QString SettingsTexts::movedFromSystem() const {
    return QStringLiteral("перенесено из прежней настройки системы");
}
// Begins with a comma and a space because it continues a history line. It is not usable as a
// sentence by itself.
QString SettingsTexts::historyCancelled() const {
    return QStringLiteral(", запланированное изменение отменено");
}
QString SettingsTexts::neverChanged() const {
    return QStringLiteral("Правило ещё не меняли: действует значение по умолчанию.");
}
QString SettingsTexts::asDefault() const {
    return QStringLiteral("Как по умолчанию");
}
QString SettingsTexts::changeHistory() const {
    return QStringLiteral("История изменений");
}
QString SettingsTexts::hideHistory() const {
    return QStringLiteral("Скрыть историю");
}
// States the rule for a change planned ahead: the old value stays in force until the chosen day.
// fromTodayNote() covers the immediate change, where the new value counts for new orders and
// earlier orders keep the old one.
QString SettingsTexts::untilThenOld() const {
    return QStringLiteral("До этого дня действует прежнее значение.");
}
QString SettingsTexts::fromChosenDay() const {
    return QStringLiteral("С выбранного дня");
}
QString SettingsTexts::fromTodayNote() const {
    return QStringLiteral("Новые заказы считаются по новому значению, прежние по старому.");
}
QString SettingsTexts::fromToday() const {
    return QStringLiteral("Сразу, с сегодняшнего дня");
}
QString SettingsTexts::fromWhichDay() const {
    return QStringLiteral("С какого дня");
}
QString SettingsTexts::newValue() const {
    return QStringLiteral("Новое значение");
}
// Limits cancelling to the time before the change takes effect. From that day on it is the rule in
// force and has to be changed like any other.
QString SettingsTexts::notYetInForce() const {
    return QStringLiteral("Изменение ещё не вступило, его можно отменить до этого дня");
}
QString SettingsTexts::cancelChange() const {
    return QStringLiteral("Отменить изменение");
}
QString SettingsTexts::fromWhichDayActs() const {
    return QStringLiteral("С какого дня действует");
}
QString SettingsTexts::wholeTenge() const {
    return QStringLiteral("Целые тенге, например 700");
}
QString SettingsTexts::noRightHere() const {
    return QStringLiteral("У вас нет права менять это правило здесь.");
}
QString SettingsTexts::ownerOnlyRule() const {
    return QStringLiteral("Это правило меняет только владелец сети.");
}
QString SettingsTexts::ordersHere() const {
    return QStringLiteral("Заказы в этом месте");
}
QString SettingsTexts::noScores() const {
    return QStringLiteral("Оценок нет");
}
QString SettingsTexts::low() const {
    return QStringLiteral("Низкая");
}
QString SettingsTexts::noRatings() const {
    return QStringLiteral("Оценок за этот период нет");
}
QString SettingsTexts::noLowRatings() const {
    return QStringLiteral("Низких оценок за этот период нет");
}
QString SettingsTexts::ratingsNewFirst() const {
    return QStringLiteral("Оценки, новые сверху");
}
// Ends with a space so that shownOf() can follow directly: with 20 and 134 the two give "Показано:
// 20 из 134".
QString SettingsTexts::shown() const {
    return QStringLiteral("Показано: ");
}
QString SettingsTexts::onlyLow() const {
    return QStringLiteral("Только низкие");
}
QString SettingsTexts::lowOnes() const {
    return QStringLiteral("Низких");
}
QString SettingsTexts::food() const {
    return QStringLiteral("Еда");
}
QString SettingsTexts::deliveryMap() const {
    return QStringLiteral("Карта доставок");
}
QString SettingsTexts::operators() const {
    return QStringLiteral("Операторы");
}
QString SettingsTexts::couriers() const {
    return QStringLiteral("Курьеры");
}
QString SettingsTexts::mapReviews() const {
    return QStringLiteral("Отзывы на картах");
}
// Describes who is invited to leave a public review: guests who rated the food highly, and only
// where a link exists. onlyFive() and fourAndFive() word the two choices for what counts as high,
// so this text leaves the exact score open.
QString SettingsTexts::mapReviewsIntro() const {
    return QStringLiteral("Гостю, который высоко оценил еду, сайт и приложение после оценки предложат "
                          "оставить отзыв на карточке филиала в 2ГИС и Google. Гостю с низкой оценкой ничего "
                          "не предлагаем, с ним связывается ресторан. Без ссылок приглашения нет.");
}
QString SettingsTexts::whenToInvite() const {
    return QStringLiteral("Когда приглашать");
}
QString SettingsTexts::foodScore() const {
    return QStringLiteral("Оценка еды");
}
QString SettingsTexts::onlyFive() const {
    return QStringLiteral("Только 5 из 5");
}
QString SettingsTexts::fourAndFive() const {
    return QStringLiteral("4 и 5");
}
QString SettingsTexts::networkLinks() const {
    return QStringLiteral("Ссылки сети");
}
QString SettingsTexts::branchLinks() const {
    return QStringLiteral("Ссылки филиалов");
}
// Explains how the two kinds of link relate: the network link is used for a branch that has none
// of its own, and a branch's own link takes its place.
QString SettingsTexts::forBranchesWithoutLink() const {
    return QStringLiteral("Для филиалов без своей ссылки.");
}
QString SettingsTexts::ownerAndMarketing() const {
    return QStringLiteral("Меняют собственник и маркетолог");
}
QString SettingsTexts::cardLink() const {
    return QStringLiteral("Ссылка на карточку");
}
QString SettingsTexts::gisCard() const {
    return QStringLiteral("Карточка в 2ГИС");
}
QString SettingsTexts::googleCard() const {
    return QStringLiteral("Карточка в Google Картах");
}
QString SettingsTexts::exportData() const {
    return QStringLiteral("Выгрузить данные");
}
QString SettingsTexts::exportAll() const {
    return QStringLiteral("Выгрузить всё");
}
QString SettingsTexts::periodForDated() const {
    return QStringLiteral("Период для разделов с датами");
}
QString SettingsTexts::periodFrom() const {
    return QStringLiteral("С");
}
QString SettingsTexts::periodTo() const {
    return QStringLiteral("По");
}
QString SettingsTexts::endBeforeStart() const {
    return QStringLiteral("Конец периода раньше начала");
}
QString SettingsTexts::format() const {
    return QStringLiteral("Формат");
}
QString SettingsTexts::exportPreparing() const {
    return QStringLiteral("Выгрузка готовится. Когда будет готова, здесь появится «Скачать»");
}
QString SettingsTexts::exportJournal() const {
    return QStringLiteral("Журнал выгрузок");
}
QString SettingsTexts::noExports() const {
    return QStringLiteral("Выгрузок пока не было");
}
QString SettingsTexts::waitingTurn() const {
    return QStringLiteral("Ждёт своей очереди");
}
QString SettingsTexts::downloading() const {
    return QStringLiteral("Скачиваем");
}
// Agrees with the last words of exportIntro(), which promise the archive to the person who ordered
// it and to nobody else. The two must be changed together.
QString SettingsTexts::onlyWhoOrdered() const {
    return QStringLiteral("Скачать может только тот, кто заказал");
}
// For an export that was removed without having been downloaded. fileDeleted() is the variant that
// has a last download to report.
QString SettingsTexts::fileDeletedUnused() const {
    return QStringLiteral("Файл удалён, не скачан");
}
QString SettingsTexts::notSet() const {
    return QStringLiteral("не задано");
}
QString SettingsTexts::wholeNumberNeeded() const {
    return QStringLiteral("Нужно целое число");
}
QString SettingsTexts::cancel() const {
    return QStringLiteral("Отменить");
}
QString SettingsTexts::byBranches() const {
    return QStringLiteral("По филиалам");
}
QString SettingsTexts::noScore() const {
    return QStringLiteral("нет");
}
QString SettingsTexts::saved() const {
    return QStringLiteral("Сохранено");
}
QString SettingsTexts::sections() const {
    return QStringLiteral("Разделы");
}
QString SettingsTexts::clearAll() const {
    return QStringLiteral("Снять все");
}
QString SettingsTexts::exportAction() const {
    return QStringLiteral("Выгрузить");
}
QString SettingsTexts::download() const {
    return QStringLiteral("Скачать");
}
QString SettingsTexts::selectAll() const {
    return QStringLiteral("Выбрать все");
}
// Produces the tail that historyLine() takes as its last argument, with the comma already
// included.
QString SettingsTexts::historyFrom(const QString& day) const {
    return QStringLiteral(", с ") + day;
}
// Builds one entry of the rule history. The last argument is appended without a separator, so it
// must bring its own, as historyFrom() does, or be empty. A change from 500 to 700 for a place "X"
// with a start of "1 мая" gives "X: было 500, стало 700, с 1 мая".
QString SettingsTexts::historyLine(const QString& place, const QString& was, const QString& became,
                                   const QString& start) const {
    return place + QStringLiteral(": было ") + was + QStringLiteral(", стало ") + became + start;
}
// Warns that a change already planned will be overwritten by the new one. laterChangeStays() words
// the opposite outcome, where the planned change survives and still takes effect on its own day,
// so the caller must know which of the two applies.
QString SettingsTexts::changeReplaced(const QString& day, const QString& value) const {
    return QStringLiteral("Изменение с ") + day + QStringLiteral(" на ") + value +
           QStringLiteral(" будет заменено.");
}
QString SettingsTexts::laterChangeStays(const QString& day) const {
    return QStringLiteral("Изменение с ") + day + QStringLiteral(" останется и вступит в свой день.");
}
QString SettingsTexts::cancelChangeAsk(const QString& day) const {
    return QStringLiteral("Отменить изменение с ") + day + u'?';
}
// Makes clear that cancelling keeps the rule as it was and is itself recorded in the history, so
// the planned change does not vanish without a trace.
QString SettingsTexts::cancelChangeText(const QString& day) const {
    return QStringLiteral("С ") + day +
           QStringLiteral(" правило останется прежним. Отмена попадёт в историю правила.");
}
// Needs at least one level. An empty list gives empty words, and the sentence would end right
// after "только".
QString SettingsTexts::ruleOnlyAt(const QStringList& levels) const {
    return QStringLiteral("Это правило задаётся только ") + _levelsWords(levels) + u'.';
}
// States the order of precedence from the wide level to the narrow one: a city rule replaces the
// network rule, and a branch rule replaces both, but only in that branch.
QString SettingsTexts::ruleLevelNote(const QString& level) const {
    static const TextMap notes{
        {QStringLiteral("NETWORK"),
         QStringLiteral("Правило сети действует во всех городах и филиалах, если город "
                        "или филиал не задал своё.")},
        {QStringLiteral("CITY"),
         QStringLiteral("Правило города действует во всех его филиалах и заменяет правило сети.")},
    };
    return notes.value(level).value_or(
        QStringLiteral("Правило филиала заменяет правило города и сети только в этом филиале."));
}
// Tells where the value in force comes from. "DEFAULT" is a source here but not a level in
// forLevel(), because nobody sets a rule at that place.
QString SettingsTexts::ruleSource(const QString& source) const {
    static const TextMap sources{
        {QStringLiteral("DEFAULT"), QStringLiteral("По умолчанию")},
        {QStringLiteral("NETWORK"), QStringLiteral("Как задано для всей сети")},
        {QStringLiteral("CITY"), QStringLiteral("Как задано для города")},
    };
    return sources.value(source).value_or(QStringLiteral("Задано для филиала"));
}
// Takes the level as words and not as a code, in the form forLevel() returns. With "CITY" worded
// that way and a value of 700 it reads "Задано здесь, для города было бы: 700".
QString SettingsTexts::setHereInstead(const QString& levelWords, const QString& value) const {
    return QStringLiteral("Задано здесь, ") + levelWords + QStringLiteral(" было бы: ") + value;
}
// Separate from setHereInstead() because forLevel() has no entry for "DEFAULT" and would answer
// with the branch wording.
QString SettingsTexts::setHereDefault(const QString& value) const {
    return QStringLiteral("Задано здесь, по умолчанию было бы: ") + value;
}
QString SettingsTexts::forLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("NETWORK"), QStringLiteral("для всей сети")},
        {QStringLiteral("CITY"), QStringLiteral("для города")},
    };
    // Stands for the branch level, and equally for any level that is not listed above.
    return levels.value(level).value_or(QStringLiteral("для филиала"));
}
std::function<QString(const QString&)> SettingsTexts::forLevelFunction() const {
    // The lambda holds a plain pointer to this object and calls forLevel() each time it runs. The
    // texts object must therefore outlive every copy of the returned function.
    return [this](const QString& level) { return forLevel(level); };
}
// Turns each code into words and joins them in the order given, without removing duplicates:
// "NETWORK" and "CITY" give "для всей сети, для города".
QString SettingsTexts::_levelsWords(const QStringList& levels) const {
    QStringList words;
    for (const QString& level : levels)
        words.append(forLevel(level));
    return words.join(QStringLiteral(", "));
}
QString SettingsTexts::approvalNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("ALLOW"), QStringLiteral("Сотрудник делает сам")},
        {QStringLiteral("CONFIRM"), QStringLiteral("Администратор вводит свой PIN на том же устройстве или "
                                                   "отвечает на запрос в Zorizezo")},
    };
    // "DENY" has no entry and lands here. An unknown code also reads as a refusal, whereas
    // approval() shows such a code unchanged.
    return notes.value(code).value_or(QStringLiteral("Никто не делает: касса и приложения откажут"));
}
// The short label for the same codes that approvalNote() explains at length. All three are listed
// here, so the fallback is left for unknown codes, which stay visible as they are.
QString SettingsTexts::approval(const QString& code) const {
    static const TextMap values{
        {QStringLiteral("ALLOW"), QStringLiteral("Можно")},
        {QStringLiteral("CONFIRM"), QStringLiteral("С подтверждением")},
        {QStringLiteral("DENY"), QStringLiteral("Нельзя")},
    };
    return values.value(code).value_or(code);
}
QString SettingsTexts::fromDay(const QString& day) const {
    return QStringLiteral("С ") + day;
}
QString SettingsTexts::range(const QString& from, const QString& to, const QString& unit) const {
    // An empty unit would leave a space at the end, which trimmed() removes: "1", "10" and no unit
    // give "От 1 до 10". The explicit QString is needed where Qt's string builder is enabled,
    // because the sum is then a builder object that has no trimmed().
    return QString(QStringLiteral("От ") + from + QStringLiteral(" до ") + to + u' ' + unit).trimmed();
}
QString SettingsTexts::onOff(bool on) const {
    return on ? QStringLiteral("Включено") : QStringLiteral("Выключено");
}
QString SettingsTexts::nowIs(const QString& value) const {
    return QStringLiteral("Сейчас: ") + value;
}
QString SettingsTexts::foodScoreOf(const QString& score) const {
    return QStringLiteral("оценка еды ") + score;
}
QString SettingsTexts::foodRating(const QString& score) const {
    return QStringLiteral("еда ") + score;
}
// The name part is appended directly after the score, so it must carry its own leading space or
// punctuation, or be empty when there is no name. courierRating() works the same way.
QString SettingsTexts::operatorRating(const QString& score, const QString& namePart) const {
    return QStringLiteral("оператор ") + score + namePart;
}
QString SettingsTexts::courierRating(const QString& score, const QString& namePart) const {
    return QStringLiteral("курьер ") + score + namePart;
}
QString SettingsTexts::lateBy(int minutes) const {
    // Uses the shared duration wording, as durationOf() does, so a delay reads the same as other
    // durations.
    return QStringLiteral("опоздание ") + TabroStrings().duration(minutes);
}
QString SettingsTexts::ordersCount(int count) const {
    return QStringLiteral("Заказов: ") + textsCount(count);
}
// Names the branch and its total, then explains that a point stands for a block of about 200 m and
// not for a guest's address. That distance is fixed in the text and does not follow the map's
// grid.
QString SettingsTexts::heatSummary(const QString& branch, int total) const {
    return branch + QStringLiteral(": заказов ") + textsCount(total) +
           QStringLiteral(". Точка показывает квартал около 200 м, не адрес гостя. Нажмите на точку, чтобы "
                          "открыть заказы.");
}
QString SettingsTexts::heatLayer(const QString& layer) const {
    static const TextMap layers{
        {QStringLiteral("ALL"), QStringLiteral("Все заказы")},
        {QStringLiteral("LATE"), QStringLiteral("Опоздания")},
    };
    // Low ratings are the layer without an entry, so any code other than "ALL" and "LATE" is
    // labelled with them.
    return layers.value(layer).value_or(QStringLiteral("Низкие оценки"));
}
QString SettingsTexts::ratingsPeriod(const QString& period) const {
    static const TextMap periods{
        {QStringLiteral("TODAY"), QStringLiteral("Сегодня")},
        {QStringLiteral("WEEK"), QStringLiteral("7 дней")},
    };
    return periods.value(period).value_or(QStringLiteral("30 дней"));
}
QString SettingsTexts::exportIntro(int hours) const {
    return QStringLiteral(
               "Ваши данные принадлежат вам. Скачайте их в Excel или CSV: всё одним архивом или только "
               "нужные разделы. Архив готовится несколько минут, скачать его можно ") +
           textsCount(hours) + u' ' +
           plural(hours, QStringLiteral("час"), QStringLiteral("часа"), QStringLiteral("часов")) +
           QStringLiteral(", только вам.");
}
QString SettingsTexts::exportPeriod(const QString& from, const QString& to) const {
    return QStringLiteral(", с ") + from + QStringLiteral(" по ") + to;
}
QString SettingsTexts::orderedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Заказал ") + who + u' ' + when;
}
// Reports finished sections first and then rows. The row total is 64-bit and is grouped by
// groupDigits(). There is no final full stop, so nowAt() can be appended: "Разделов готово 3 из
// 12, строк 450. Сейчас: " and the section.
QString SettingsTexts::exportProgress(int done, int total, qint64 rows) const {
    return QStringLiteral("Разделов готово ") + textsCount(done) + QStringLiteral(" из ") +
           textsCount(total) + QStringLiteral(", строк ") + groupDigits(QString::number(rows));
}
QString SettingsTexts::nowAt(const QString& section) const {
    return QStringLiteral(". Сейчас: ") + section;
}
QString SettingsTexts::downloadUntil(const QString& size, const QString& until) const {
    return size + QStringLiteral(", можно скачать до ") + until;
}
// Continues a sentence such as the one from downloadUntil(), which is why it starts with a full
// stop. It gives the number of downloads and the time of the last one.
QString SettingsTexts::downloaded(int count, const QString& last) const {
    QString times = QStringLiteral("один раз");
    if (count != 1) {
        // The absolute value is taken after the remainder because % keeps the sign of a negative
        // number, and a remainder is always small enough to negate.
        const int r10 = std::abs(count % 10);
        const int r100 = std::abs(count % 100);
        // Russian uses "раза" after numbers ending in 2 to 4, except 12 to 14. So 2 and 22 give
        // "раза", while 12 is excluded by its last two digits and gives "12 раз". 0, 5 and 21 fail
        // the first test and also take "раз", so one flag is enough.
        const bool few = r10 >= 2 && r10 <= 4 && (r100 < 12 || r100 > 14);
        times = textsCount(count) + (few ? QStringLiteral(" раза") : QStringLiteral(" раз"));
    }
    return QStringLiteral(". Скачано ") + times + QStringLiteral(", последний ") + last;
}
QString SettingsTexts::fileDeleted(const QString& lastDownload) const {
    return QStringLiteral("Файл удалён. Скачан до этого: ") + lastDownload;
}
QString SettingsTexts::exportStatus(const QString& status) const {
    static const TextMap statuses{
        {QStringLiteral("QUEUED"), QStringLiteral("В очереди")},
        {QStringLiteral("RUNNING"), QStringLiteral("Готовится")},
        {QStringLiteral("READY"), QStringLiteral("Готово")},
        {QStringLiteral("FAILED"), QStringLiteral("Не удалась")},
    };
    // An expired export is the status without an entry. A new status must be listed above, or it
    // would be shown as expired.
    return statuses.value(status).value_or(QStringLiteral("Срок прошёл"));
}
QString SettingsTexts::exportPreset(const QString& preset) const {
    static const TextMap presets{
        {QStringLiteral("month"), QStringLiteral("Этот месяц")},
        {QStringLiteral("last"), QStringLiteral("Прошлый месяц")},
        {QStringLiteral("year"), QStringLiteral("Этот год")},
    };
    // Covers the whole history and is also the answer for any unlisted preset, so an unknown key
    // is presented as the widest period.
    return presets.value(preset).value_or(QStringLiteral("За всё время"));
}
QString SettingsTexts::durationOf(int minutes) const {
    return TabroStrings().duration(minutes);
}
QString SettingsTexts::orderNo(const QString& number) const {
    return QStringLiteral("Заказ № ") + number;
}
QString SettingsTexts::shownOf(int shown, int total) const {
    return textsCount(shown) + QStringLiteral(" из ") + textsCount(total);
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTexts::allNetworkData() const {
    return QStringLiteral("Все данные сети");
}
// Names both accepted beginnings, so the user can see that an address typed without its scheme has
// to be completed.
QString SettingsTexts::linkNotValid() const {
    return QStringLiteral("Ссылка должна начинаться с http:// или https://");
}
