/*
 * Supplies the Russian wording for settings: readiness norms, cash rules, kitchen modes, screen
 * voice, opening hours and the day calendar. Most methods return one fixed literal; the others
 * wrap caller-supplied text in a phrase or turn a code such as KDS or CLOSED into a caption. No
 * body here reads or writes a field, so the methods can be called in any order. Checking input and
 * picking which message to show are left to the caller. A code without its own entry raises no
 * error: it gets a default caption, an empty string or, in dayKind, the code itself.
 */
#include "i18n/settings/settings_texts.h"

#include "format/display_forms.h"
#include "i18n/common/text_map.h"
#include "i18n/tabro_strings.h"

#include <algorithm>
#include <cmath>

QString SettingsTexts::minutesPerUnit() const {
    return QStringLiteral("Минут на единицу.");
}
QString SettingsTexts::minutesPerUnitTap() const {
    return QStringLiteral("Минут на единицу. Нажмите строку, чтобы задать норматив филиала.");
}
QString SettingsTexts::cookingNorms() const {
    return QStringLiteral("Нормативы приготовления");
}
QString SettingsTexts::saveParameters() const {
    return QStringLiteral("Сохранить параметры");
}
QString SettingsTexts::ertWhoChanges() const {
    return QStringLiteral("Меняют собственник и администратор с правом настраивать время готовности");
}
QString SettingsTexts::readyTimeCalc() const {
    return QStringLiteral("Расчёт времени готовности");
}
// States the rule in two halves: inside the window a returned order goes out again with no reason,
// after it a reason is required. The window is the field captioned by redeliveryLabel, in minutes.
QString SettingsTexts::redeliveryHelp() const {
    return QStringLiteral("Возвращённый заказ едет снова без причины; позже только с причиной");
}
QString SettingsTexts::redeliveryLabel() const {
    return QStringLiteral("Окно повторной доставки, мин");
}
// "До неё" refers back to the cutoff named in cutoffLabel, so this sentence makes sense only next
// to that caption.
QString SettingsTexts::cutoffHelp() const {
    return QStringLiteral("До неё курьер сдаёт наличные на кассу, после переводит на счёт компании");
}
QString SettingsTexts::cutoffLabel() const {
    return QStringLiteral("Отсечка наличных курьера, ЧЧ:ММ");
}
QString SettingsTexts::dayCloseHelp() const {
    return QStringLiteral("Незавершённое прошлых дней уходит с экранов администратору");
}
QString SettingsTexts::dayCloseLabel() const {
    return QStringLiteral("Закрытие бизнес-дня, ЧЧ:ММ");
}
QString SettingsTexts::noAssemblyNote() const {
    return QStringLiteral("Когда все станции нажали ГОТОВО, заказ сам становится «Готов к выдаче». По "
                          "умолчанию выключено: заказ выдаёт сборщик");
}
QString SettingsTexts::printOnlyReady() const {
    return QStringLiteral("В режиме «Только печать» заказ готов по кнопке «Готов» на кассе");
}
QString SettingsTexts::noSeparateAssembly() const {
    return QStringLiteral("Без отдельной сборки");
}
// Explains what an empty field means: orders are taken until closing. onlineCutoffFormat accepts
// an empty value for the same reason, so the two texts have to change together.
QString SettingsTexts::onlineCutoffHelp() const {
    return QStringLiteral("Потом гость оформит только заказ ко времени. Пусто: до закрытия");
}
QString SettingsTexts::onlineCutoffLabel() const {
    return QStringLiteral("Заказы с сайта и приложения до закрытия, мин");
}
QString SettingsTexts::minutesToProblemHelp() const {
    return QStringLiteral("Изъятие не сделали за это время: проблема кассиру");
}
QString SettingsTexts::minutesToProblem() const {
    return QStringLiteral("Минут до проблемы");
}
// An empty field switches the warning off. That is why cashLimitFormat asks for a sum above zero
// or nothing, while tillThresholdFormat accepts 0 and does not offer empty.
QString SettingsTexts::cashLimitHelp() const {
    return QStringLiteral("Больше этой суммы касса просит сделать изъятие. Пусто: без предупреждения");
}
QString SettingsTexts::cashLimitLabel() const {
    return QStringLiteral("Порог наличных в кассе, ₸");
}
QString SettingsTexts::tillThresholdHelp() const {
    return QStringLiteral("Больше этой суммы: смену кассы проверяет администратор, создаётся проблема");
}
QString SettingsTexts::tillThresholdLabel() const {
    return QStringLiteral("Допустимое расхождение кассы, ₸");
}
QString SettingsTexts::cashSlipNote() const {
    return QStringLiteral("После внесения или изъятия касса предложит напечатать квиток на чековом принтере");
}
QString SettingsTexts::cashSlip() const {
    return QStringLiteral("Квиток внесения и изъятия");
}
QString SettingsTexts::branchWork() const {
    return QStringLiteral("Работа филиала");
}
// Says that an empty norm falls back to history or the station default. emptyNetworkNorm is the
// wording for the case where a network figure can be quoted instead.
QString SettingsTexts::emptyByHistory() const {
    return QStringLiteral("Пусто: по истории или по умолчанию станции");
}
QString SettingsTexts::minutesPerUnitHere() const {
    return QStringLiteral("Минут на единицу в этом филиале");
}
QString SettingsTexts::ertSaved() const {
    return QStringLiteral("Расчёт времени готовности сохранён");
}
QString SettingsTexts::cashLimitFormat() const {
    return QStringLiteral("Порог наличных: сумма в тенге больше нуля или пусто");
}
QString SettingsTexts::tillThreshold() const {
    return QStringLiteral("Допустимое расхождение кассы");
}
QString SettingsTexts::tillThresholdFormat() const {
    return QStringLiteral("Допустимое расхождение: сумма в тенге, 0 или больше");
}
QString SettingsTexts::courierRules() const {
    return QStringLiteral("Наличные курьеров и повторная доставка");
}
QString SettingsTexts::redeliveryFormat() const {
    return QStringLiteral("Окно повторной доставки: целое число минут");
}
QString SettingsTexts::cutoffFormat() const {
    return QStringLiteral("Отсечка наличных: ЧЧ:ММ");
}
QString SettingsTexts::dayCloseFormat() const {
    return QStringLiteral("Закрытие бизнес-дня: ЧЧ:ММ");
}
QString SettingsTexts::branchSaved() const {
    return QStringLiteral("Настройки филиала сохранены");
}
// The assembler's explanation lives here as a fixed text, because readyByHint has sentences just
// for the cashier and the cook.
QString SettingsTexts::readyByAssembler() const {
    return QStringLiteral(
        "Сборщик после сборки. Повара или кассира можно выбрать, когда в филиале нет отдельной сборки.");
}
QString SettingsTexts::readyByTitle() const {
    return QStringLiteral("Кто отмечает «Заказ полностью готов»");
}
// Tells the user that a switch does not touch orders already cooking: they finish under the old
// marking mode. kitchenModeKeeps gives the same promise for the way orders reach the kitchen.
QString SettingsTexts::kdsMarksKeeps() const {
    return QStringLiteral("Заказы, которые уже готовятся, доходят по прежнему режиму. Новый режим действует "
                          "для новых заказов.");
}
QString SettingsTexts::stationOwnMarks() const {
    return QStringLiteral("Свой режим цеха");
}
QString SettingsTexts::kdsMarksPerStation() const {
    return QStringLiteral("Свой режим для отдельного цеха");
}
QString SettingsTexts::kdsMarksTitle() const {
    return QStringLiteral("Экран кухни");
}
QString SettingsTexts::asBranch() const {
    return QStringLiteral("Как в филиале");
}
QString SettingsTexts::phoneKitchenNobody() const {
    return QStringLiteral("В филиале нет сотрудников кухни");
}
QString SettingsTexts::phoneKitchenHint() const {
    return QStringLiteral(
        "Раздел «Кухня» в приложении «Сотрудник» для повара или сборщика, когда планшетов не хватает. Заказы "
        "видны только на открытой смене, по цехам, выбранным при отметке.");
}
QString SettingsTexts::phoneKitchenTitle() const {
    return QStringLiteral("Кухня на телефоне");
}
QString SettingsTexts::voiceSaved() const {
    return QStringLiteral("Голос экранов кухни сохранён");
}
QString SettingsTexts::voiceSave() const {
    return QStringLiteral("Сохранить фразы");
}
// A sample order type in lower case, spelled like the one voiceSlots lists as a meaning of its
// second placeholder. Keep the two spellings the same, or the sample will differ from the
// explanation beside it.
QString SettingsTexts::voiceSampleType() const {
    return QStringLiteral("самовывоз");
}
QString SettingsTexts::voiceListen() const {
    return QStringLiteral("Прослушать");
}
QString SettingsTexts::voiceKazakh() const {
    return QStringLiteral("По-казахски");
}
QString SettingsTexts::voiceRussian() const {
    return QStringLiteral("По-русски");
}
QString SettingsTexts::voiceNote() const {
    return QStringLiteral("Говорят только экраны кухни: станции, сборка и экран выдачи. Касса и «Сотрудник» "
                          "молчат. Громкость и тихие часы настраивают на каждом экране кухни.");
}
QString SettingsTexts::voiceOn() const {
    return QStringLiteral("Экраны кухни говорят");
}
QString SettingsTexts::voiceTitle() const {
    return QStringLiteral("Голос на экранах кухни");
}
QString SettingsTexts::noKitchenStations() const {
    return QStringLiteral("В филиале нет станций кухни");
}
// One of three station status lines: this one when no kitchen printer exists, stationPrintedBy
// when one can be named, and stationOnScreen for a station that works from a screen.
QString SettingsTexts::stationNoPrinter() const {
    return QStringLiteral("Для станции нет кухонного принтера. Подключите его в разделе «Устройства»");
}
QString SettingsTexts::stationOnScreen() const {
    return QStringLiteral("Заказы приходят на экран станции");
}
QString SettingsTexts::stationWays() const {
    return QStringLiteral("Как получает заказы каждая станция");
}
QString SettingsTexts::kitchenModeKeeps() const {
    return QStringLiteral("Заказы, которые уже готовятся, доходят тем же способом, каким ушли на кухню.");
}
QString SettingsTexts::kitchenModeHowTitle() const {
    return QStringLiteral("Как это работает");
}
QString SettingsTexts::kitchenModeTitle() const {
    return QStringLiteral("Как кухня получает заказы");
}
QString SettingsTexts::andSpecialDays() const {
    return QStringLiteral("И особые дни");
}
QString SettingsTexts::copyTitle() const {
    return QStringLiteral("График в другие филиалы");
}
QString SettingsTexts::dayOff() const {
    return QStringLiteral("Выходной");
}
QString SettingsTexts::noSpecialDays() const {
    return QStringLiteral("Особых дней впереди нет.");
}
QString SettingsTexts::specialDaysIntro() const {
    return QStringLiteral("Праздники, короткие дни и закрытия задаются в календаре сети: на всю сеть, город "
                          "или этот филиал. Здесь видно, что действует в ближайшие дни.");
}
QString SettingsTexts::openCalendar() const {
    return QStringLiteral("Открыть календарь");
}
QString SettingsTexts::specialDays() const {
    return QStringLiteral("Особые дни");
}
QString SettingsTexts::saveWeek() const {
    return QStringLiteral("Сохранить неделю");
}
QString SettingsTexts::toOtherBranches() const {
    return QStringLiteral("В другие филиалы");
}
QString SettingsTexts::likeMonday() const {
    return QStringLiteral("Как в понедельник");
}
QString SettingsTexts::hoursNotSetText() const {
    return QStringLiteral("Пока их нет, заказы принимаются в любое время.");
}
QString SettingsTexts::hoursNotSet() const {
    return QStringLiteral("Часы ещё не заданы");
}
// Puts the hours rules into words. Closing earlier than opening is a valid night shift, so 10:00
// to 02:00 means work until two the next morning, and empty pickup or delivery limits mean until
// closing. Anyone changing how hours are interpreted has to change this text too.
QString SettingsTexts::hoursIntro() const {
    return QStringLiteral(
        "Когда филиал принимает заказы, по времени филиала. Закрытие раньше открытия значит работу после "
        "полуночи. Пустые «самовывоз до» и «доставка до» значат до закрытия. Сайт и приложение показывают "
        "эти часы гостям; вне часов касса принимает заказ только с причиной.");
}
QString SettingsTexts::hoursSaved() const {
    return QStringLiteral("Часы работы сохранены");
}
QString SettingsTexts::closed() const {
    return QStringLiteral("Не работает");
}
QString SettingsTexts::chooseBranch() const {
    return QStringLiteral("Выберите филиал вверху страницы");
}
QString SettingsTexts::works() const {
    return QStringLiteral("Работает");
}
QString SettingsTexts::closingHint() const {
    return QStringLiteral("закрытие");
}
QString SettingsTexts::takeDayOff() const {
    return QStringLiteral("Снять день");
}
QString SettingsTexts::reasonExample() const {
    return QStringLiteral("Например, ремонт");
}
QString SettingsTexts::reasonOptional() const {
    return QStringLiteral("Причина, по желанию");
}
// Belongs with three messages below that describe one rule: both times may be left empty and the
// day then follows the week, a single filled time is refused by bothOrNone, and a short day must
// have both by shortDayNeedsHours.
QString SettingsTexts::emptyHoursByWeek() const {
    return QStringLiteral("Пустые часы: работаем по неделе.");
}
QString SettingsTexts::byWeekAnyway() const {
    return QStringLiteral("По неделе, даже если выше задано другое.");
}
QString SettingsTexts::nowRegular() const {
    return QStringLiteral("Сейчас: обычный день по неделе");
}
QString SettingsTexts::byWeekWithoutHours() const {
    return QStringLiteral("Без открытия и закрытия день идёт по неделе");
}
QString SettingsTexts::bothOrNone() const {
    return QStringLiteral("Укажите и открытие, и закрытие, или оставьте оба пустыми");
}
QString SettingsTexts::shortDayNeedsHours() const {
    return QStringLiteral("У короткого дня укажите открытие и закрытие");
}
QString SettingsTexts::eventRemoved() const {
    return QStringLiteral("Событие убрано");
}
QString SettingsTexts::noEvents() const {
    return QStringLiteral("Событий в этом месяце нет. Концерт рядом, акция или матч меняют продажи: отметьте "
                          "их, и прогноз не возьмёт такой день в основу.");
}
QString SettingsTexts::addEvent() const {
    return QStringLiteral("Добавить событие");
}
QString SettingsTexts::forecastEvents() const {
    return QStringLiteral("События для прогноза");
}
QString SettingsTexts::noMarkedDays() const {
    return QStringLiteral("В этом месяце особых дней нет.");
}
// Opens with the same sentence as noMarkedDays and adds an invitation to press a day, so it fits a
// calendar where pressing a day lets the user mark it.
QString SettingsTexts::noMarkedDaysManage() const {
    return QStringLiteral("В этом месяце особых дней нет. Нажмите на день, чтобы отметить праздник, короткий "
                          "день или закрытие.");
}
QString SettingsTexts::markedDays() const {
    return QStringLiteral("Отмеченные дни");
}
// Marks a day set at the level being viewed; setAbove is its counterpart for a day inherited from
// a higher level and names that level.
QString SettingsTexts::setHere() const {
    return QStringLiteral("Задан здесь");
}
QString SettingsTexts::withoutHolidays() const {
    return QStringLiteral("Без праздников");
}
QString SettingsTexts::noPublicHolidays() const {
    return QStringLiteral("Государственные праздники не действуют.");
}
QString SettingsTexts::countryHolidays() const {
    return QStringLiteral("Праздники страны");
}
QString SettingsTexts::previousMonth() const {
    return QStringLiteral("Прошлый месяц");
}
QString SettingsTexts::calendarIntro() const {
    return QStringLiteral(
        "Один отмеченный день сам действует на часы работы и приём заказов на кассе, сайте и в приложении, "
        "ставит заведение на паузу у агрегаторов (где их программа не умеет, напоминает администратору "
        "накануне), а также на прогноз, праздничную оплату, чек-листы и плановые смены.");
}
QString SettingsTexts::eventAdded() const {
    return QStringLiteral("Событие добавлено");
}
QString SettingsTexts::whatEvent() const {
    return QStringLiteral("Что за событие");
}
// Draws the line between an event and a marked day: an event leaves the opening hours alone and
// affects just the forecast, which does not use that day as a basis.
QString SettingsTexts::forecastEventText() const {
    return QStringLiteral(
        "Концерт рядом, акция, матч: часы не меняются, день не берётся в основу прогноза и помечен в нём.");
}
QString SettingsTexts::daySaved() const {
    return QStringLiteral("День сохранён");
}
QString SettingsTexts::daySetOff() const {
    return QStringLiteral("День снят");
}
QString SettingsTexts::forecastEvent() const {
    return QStringLiteral("Событие для прогноза");
}
QString SettingsTexts::movedDayOff() const {
    return QStringLiteral("Выходной по переносу");
}
QString SettingsTexts::day() const {
    return QStringLiteral("День");
}
QString SettingsTexts::week() const {
    return QStringLiteral("Неделя");
}
QString SettingsTexts::copy() const {
    return QStringLiteral("Скопировать");
}
QString SettingsTexts::remove() const {
    return QStringLiteral("Убрать");
}
QString SettingsTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString SettingsTexts::addAction() const {
    return QStringLiteral("Добавить");
}
QString SettingsTexts::nextMonth() const {
    return QStringLiteral("Следующий месяц");
}
// Converts a minutes text into an hours phrase, or returns nullopt when the caller should keep
// plain minutes. The sign is ignored for the limit: "60" and "-90" are converted, while "59.5",
// "-45", an empty string and non-numeric text are not.
std::optional<QString> hoursFrom(const QString& minutes, const TabroStrings& kit) {
    // A copy is needed because replace edits the string in place and the argument is const; the
    // caller also falls back to its own untouched spelling.
    QString number = minutes;
    number.replace(u',', u'.').replace(QChar(0x2212), u'-');
    bool ok = false;
    const double value = number.toDouble(&ok);
    // "inf" and "nan" parse too; they are no duration.
    if (!ok || !std::isfinite(value) || std::abs(value) < 60)
        return std::nullopt;
    // Hands over the normalised text rather than the parsed double, so the digits are passed on as
    // written and value serves just for the range test.
    return kit.durationDecimal(number);
}

// The limits 1 and 720 are written into the literal and nothing here enforces them. If the
// accepted range changes, this sentence must be edited by hand; the same goes for 0 and 1440 in
// cashMinutesFormat.
QString SettingsTexts::onlineCutoffFormat() const {
    return QStringLiteral("Приём заказов на сайте: целое число минут от 1 до 720 или пусто");
}
QString SettingsTexts::cashMinutesFormat() const {
    return QStringLiteral("Минуты до проблемы: целое число от 0 до 1440");
}
// Shows hours when hoursFrom yields a phrase and otherwise adds the suffix to the original
// argument. "45" gives "45 мин", and "1,5" gives "1,5 мин" with its comma kept, because the
// normalised copy never leaves hoursFrom. Empty input leaves just the suffix.
QString SettingsTexts::minutes(const QString& minutes) const {
    return hoursFrom(minutes, TabroStrings()).value_or(minutes + QStringLiteral(" мин"));
}
QString SettingsTexts::emptyNetworkNorm(const QString& minutes) const {
    // The parameter has the same name as the method and hides it, so the call needs this->; a bare
    // minutes(minutes) would try to call the QString. With "45" the result ends in "45 мин".
    return QStringLiteral("Пусто: норматив сети, ") + this->minutes(minutes);
}
QString SettingsTexts::enterNumber(const QString& label) const {
    return QStringLiteral("«") + label + QStringLiteral("»: введите число");
}
// Expects a finished caption, such as the result of kitchenMode, not the raw code: KDS should
// arrive as "Экраны". The other methods here that take a caption work the same way.
QString SettingsTexts::kitchenModeReason(const QString& caption) const {
    return QStringLiteral("Режим кухни: ") + caption;
}
QString SettingsTexts::normSource(const QString& code) const {
    // The table is a function-local static, so it is built once, on the first call, and reused
    // afterwards. The other lookup methods follow this pattern; being const, the tables need no
    // locking for reads.
    static const TextMap sources{
        {QStringLiteral("BRANCH_NORM"), QStringLiteral("норматив филиала")},
        {QStringLiteral("NETWORK_NORM"), QStringLiteral("норматив сети")},
        {QStringLiteral("HISTORY"), QStringLiteral("по истории")},
        {QStringLiteral("STATION_HISTORY"), QStringLiteral("по истории станции")},
        {QStringLiteral("STATION_DEFAULT"), QStringLiteral("по умолчанию станции")},
    };
    // An unknown code gives an empty string, so a caller that joins the source to other text
    // should be ready for nothing there.
    return sources.value(code).value_or(QString());
}
QString SettingsTexts::ertLabel(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("packingBufferMinutes"), QStringLiteral("Упаковка после последней станции, мин")},
        {QStringLiteral("pickupBufferMinutes"), QStringLiteral("Самовывоз: готов заранее, мин")},
        {QStringLiteral("deliveryMinutes"), QStringLiteral("Время доставки, мин")},
        {QStringLiteral("safetyBufferMinutes"), QStringLiteral("Запас при запуске предзаказа, мин")},
        {QStringLiteral("problemDelayMinutes"), QStringLiteral("Проблема на станции держит не меньше, мин")},
    };
    // The lateness field has no entry of its own and is served by this default. Every unlisted or
    // misspelled field therefore also gets the lateness caption, so a new field needs its own row
    // in the table.
    return labels.value(field).value_or(QStringLiteral("Опоздание: позже обещания больше чем на, мин"));
}
// Two modes are listed and everything else reads as mixed, which is how MIXED gets its caption.
// kitchenModeHint uses the same default, so the caption and the hint agree for any code.
QString SettingsTexts::kitchenMode(const QString& mode) const {
    static const TextMap modes{
        {QStringLiteral("KDS"), QStringLiteral("Экраны")},
        {QStringLiteral("PRINT_ONLY"), QStringLiteral("Печать")},
    };
    return modes.value(mode).value_or(QStringLiteral("Смешанный"));
}
QString SettingsTexts::kitchenModeHint(const QString& mode) const {
    static const TextMap hints{
        {QStringLiteral("KDS"),
         QStringLiteral("Экраны: станции видят заказ на экране, затем сборка и табло.")},
        {QStringLiteral("PRINT_ONLY"),
         QStringLiteral("Печать: кухня работает по чеку, «Готов» и «Выдан» нажимают на кассе.")},
    };
    return hints.value(mode).value_or(
        QStringLiteral("Смешанный: у каждой станции свой способ. Например, пицца "
                       "на экране, холодный цех получает чек на принтер."));
}
// Returns three lines in display order for each mode. Unlike kitchenMode, this method tests MIXED
// explicitly and lets KDS and all other codes fall through to the screen steps, so a new mode has
// to be added here as well as in the two lookup methods above.
QStringList SettingsTexts::kitchenModeHow(const QString& mode) const {
    if (mode == u"PRINT_ONLY")
        return {QStringLiteral("Заказ печатается на кухонном принтере станции"),
                QStringLiteral("Готовность отмечает касса или сборка, списание по техкарте в этот момент"),
                QStringLiteral("Экраны станций не нужны")};
    if (mode == u"MIXED")
        return {
            QStringLiteral("Каждая станция получает заказ своим способом: на экран или чеком"),
            QStringLiteral("Станции на экране отмечают «Готово», части по чеку закрываются вместе с заказом"),
            QStringLiteral("Станции по чеку нужен кухонный принтер")};
    return {QStringLiteral("Заказ приходит на экраны станций"),
            QStringLiteral("Повар отмечает «Готово» на экране, списание по техкарте в этот момент"),
            QStringLiteral("Сборка и касса видят, какие станции готовы")};
}
// Tests for ORDERS and treats every other value as marking dishes. kdsMarksShort and kdsMarksHint
// make the same two-way choice; keep all three in step, or the caption and its explanation will
// describe different modes.
QString SettingsTexts::kdsMarks(const QString& mode) const {
    return mode == u"ORDERS" ? QStringLiteral("Только заказы") : QStringLiteral("С отметками блюд");
}
QString SettingsTexts::kdsMarksShort(const QString& mode) const {
    return mode == u"ORDERS" ? QStringLiteral("Только заказы") : QStringLiteral("С отметками");
}
QString SettingsTexts::kdsMarksHint(const QString& mode) const {
    return mode == u"ORDERS"
               ? QStringLiteral("Повар видит заказы и таймеры и ничего не отмечает. Готовым заказ "
                                "отмечает один человек, его выбирают ниже.")
               : QStringLiteral("Повар касается блюда: первое касание «Готовится», второе «Готово». "
                                "Сборка видит, что уже готово.");
}
// The assembler is the default: TILL and KITCHEN have rows, and anything else, an empty code
// included, reads as "Сборщик".
QString SettingsTexts::readyBy(const QString& code) const {
    static const TextMap who{
        {QStringLiteral("TILL"), QStringLiteral("Кассир")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Повар")},
    };
    return who.value(code).value_or(QStringLiteral("Сборщик"));
}
// Meant for TILL and KITCHEN. Every code other than TILL gets the cook's sentence, whereas readyBy
// turns unlisted codes into the assembler, so the assembler's case has to be handled before
// calling this and takes its text from readyByAssembler.
QString SettingsTexts::readyByHint(const QString& code) const {
    return code == u"TILL"
               ? QStringLiteral("Кассир нажимает «Готов» у заказа на кассе.")
               : QStringLiteral("Повар нажимает «Заказ готов» на карточке заказа на экране станции.");
}
QString SettingsTexts::readyByReason(const QString& caption) const {
    return QStringLiteral("Заказ готовым отмечает: ") + caption;
}
QString SettingsTexts::kdsMarksReason(const QString& caption) const {
    return QStringLiteral("Экран кухни: ") + caption;
}
QString SettingsTexts::stationAsBranch(const QString& caption) const {
    return QStringLiteral("Как в филиале: ") + caption;
}
// PRINT means the printer and any other value means the screen. stationWayReason repeats the test
// with longer wording, so both must change if a third way appears.
QString SettingsTexts::stationWay(const QString& way) const {
    return way == u"PRINT" ? QStringLiteral("Принтер") : QStringLiteral("Экран");
}
QString SettingsTexts::stationWayReason(const QString& station, const QString& way) const {
    // The parentheses are required: + binds tighter than == and ?:, so without them the whole
    // joined prefix would be compared with PRINT. For station "Пицца" and PRINT the result is
    // "«Пицца»: чек на принтер".
    return QStringLiteral("«") + station + QStringLiteral("»: ") +
           (way == u"PRINT" ? QStringLiteral("чек на принтер") : QStringLiteral("экран станции"));
}
QString SettingsTexts::stationPrintedBy(const QString& printer) const {
    return QStringLiteral("Чек печатает «") + printer + QStringLiteral("»");
}
// Produces the same "«station»: ..." shape as stationWayReason but takes a ready caption, so it
// serves any per-station choice whose caption is already known.
QString SettingsTexts::stationReason(const QString& station, const QString& caption) const {
    return QStringLiteral("«") + station + QStringLiteral("»: ") + caption;
}
QString SettingsTexts::phoneKitchenDone(const QString& person, bool on) const {
    // Without the parentheses, + person would attach to the second branch alone and the name would
    // vanish whenever the section is switched on. phoneKitchenChanged groups its verb for the same
    // reason.
    return (on ? QStringLiteral("Кухня на телефоне включена: ")
               : QStringLiteral("Кухня на телефоне выключена: ")) +
           person;
}
// Builds lines such as "Включил: Имя, 12:00". The time is inserted as received, so the caller has
// to format it first.
QString SettingsTexts::phoneKitchenChanged(bool on, const QString& who, const QString& when) const {
    return (on ? QStringLiteral("Включил") : QStringLiteral("Выключил")) + QStringLiteral(": ") + who +
           QStringLiteral(", ") + when;
}
QString SettingsTexts::phoneKitchenState(bool onShift) const {
    return onShift ? QStringLiteral("На смене") : QStringLiteral("Не на смене");
}
QString SettingsTexts::phoneKitchenOn(int count) const {
    return QStringLiteral("Включено: ") + textsCount(count);
}
QString SettingsTexts::voiceEvent(const QString& event) const {
    static const TextMap events{
        {QStringLiteral("NEW_ORDER"), QStringLiteral("Новый заказ")},
        {QStringLiteral("PREORDER_START"), QStringLiteral("Пора готовить предзаказ")},
        {QStringLiteral("ORDER_LATE"), QStringLiteral("Заказ опаздывает")},
        {QStringLiteral("ORDER_READY"), QStringLiteral("Заказ готов к выдаче")},
    };
    // The courier's arrival has no row and is covered by this default, so a newly added event
    // would be captioned "Курьер приехал" until it gets a row of its own.
    return events.value(event).value_or(QStringLiteral("Курьер приехал"));
}
// Explains the placeholders a phrase may use. Meanings are matched to slots by position, not by
// name, so the list must come as order number, order type, time; another order would attach the
// wrong explanations without any error.
QString SettingsTexts::voiceSlots(const QStringList& slots) const {
    return _voiceSlots(QStringLiteral("Можно подставить: "), slots,
                       {QStringLiteral("номер заказа"), QStringLiteral("доставка, самовывоз или в зале"),
                        QStringLiteral("к какому времени")});
}
// Joins "{slot}: meaning" pairs after the heading. With no slots the loop is skipped and the
// heading comes back alone. The meanings list must have at least one entry, since an empty one
// would make the index below -1.
QString SettingsTexts::_voiceSlots(const QString& head, const QStringList& slots,
                                   const QStringList& meanings) {
    QStringList entries;
    // The index has type qsizetype to match size(), because std::min needs both arguments of one
    // type.
    for (qsizetype i = 0; i < slots.size(); ++i)
        entries.append(u'{' + slots[i] + QStringLiteral("}: ") + meanings[std::min(i, meanings.size() - 1)]);
    return head + entries.join(QStringLiteral(", "));
}
QString SettingsTexts::timeLabel(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("opensAt"), QStringLiteral("Открытие")},
        {QStringLiteral("closesAt"), QStringLiteral("Закрытие")},
        {QStringLiteral("lastPickupAt"), QStringLiteral("Самовывоз до")},
    };
    // The delivery limit is the default rather than a row, so any field other than the three
    // listed is captioned "Доставка до". hoursMissing inherits this through its call here.
    return labels.value(field).value_or(QStringLiteral("Доставка до"));
}
// Gives full phrases for the four levels at which a day can be set; calendarLevel maps the same
// codes to short lower-case nouns. A new level needs a row in both, since either returns an empty
// string for a code it does not know.
QString SettingsTexts::hoursLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("COUNTRY"), QStringLiteral("Государственный праздник")},
        {QStringLiteral("NETWORK"), QStringLiteral("Задан на всю сеть")},
        {QStringLiteral("CITY"), QStringLiteral("Задан на город")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Задан для филиала")},
    };
    return levels.value(level).value_or(QString());
}
QString SettingsTexts::copyText(const QString& branch) const {
    return QStringLiteral("Неделя филиала «") + branch +
           QStringLiteral("» заменит неделю выбранных филиалов.");
}
// The three noun forms are those Russian uses with 1, 2 and 5: 1 филиал, 2 филиала, 5 филиалов.
// Their order matters because plural receives them by position.
QString SettingsTexts::hoursCopied(int count) const {
    return QStringLiteral("График скопирован в ") + textsCount(count) + u' ' +
           plural(count, QStringLiteral("филиал"), QStringLiteral("филиала"), QStringLiteral("филиалов"));
}
// Lowers the caption because it follows a comma: a day "Понедельник" with "Открытие" gives
// "Понедельник, открытие: время в виде 12:00". badTime opens its message with the caption and so
// keeps the capital.
QString SettingsTexts::hoursBadTime(const QString& day, const QString& caption) const {
    return day + QStringLiteral(", ") + caption.toLower() + QStringLiteral(": время в виде 12:00");
}
// Takes the field code and looks up the caption itself, unlike hoursBadTime, which wants the
// finished caption. "closesAt" becomes "укажите закрытие"; passing a caption here would miss the
// table and name the delivery limit.
QString SettingsTexts::hoursMissing(const QString& day, const QString& field) const {
    return day + QStringLiteral(": укажите ") + timeLabel(field).toLower();
}
// Starts in lower case, as does pickupUntil, so that it can follow other text in a line; timeLabel
// has the capitalised captions that stand before a field.
QString SettingsTexts::deliveryUntil(const QString& time) const {
    return QStringLiteral("доставка до ") + time;
}
QString SettingsTexts::pickupUntil(const QString& time) const {
    return QStringLiteral("самовывоз до ") + time;
}
QString SettingsTexts::dayOf(const QString& day) const {
    return QStringLiteral("День: ") + day;
}
QString SettingsTexts::replacesWhat(const QString& text) const {
    return QStringLiteral("Заменяет: ") + text;
}
QString SettingsTexts::badTime(const QString& caption) const {
    return caption + QStringLiteral(": время в виде 12:00");
}
// Both parts are finished texts and the second lands in mid-sentence, which suits lower-case
// wording such as that of countryHoliday. publicHoliday is the capitalised form for standing
// alone.
QString SettingsTexts::replaces(const QString& dayText, const QString& replaced) const {
    return dayText + QStringLiteral(", заменяет ") + replaced;
}
QString SettingsTexts::countryHoliday(const QString& name) const {
    return QStringLiteral("праздник страны «") + name + QStringLiteral("»");
}
QString SettingsTexts::publicHoliday(const QString& name) const {
    return QStringLiteral("Государственный праздник «") + name + QStringLiteral("»");
}
QString SettingsTexts::movedDayOffOf(const QString& name) const {
    return QStringLiteral("Выходной по переносу: ") + name;
}
// The country text follows a colon and is followed by a comma, so it should be a plain name
// without closing punctuation.
QString SettingsTexts::publicHolidaysOf(const QString& country) const {
    return QStringLiteral("Государственные праздники: ") + country +
           QStringLiteral(", с переносами выходных. Любой день можно поправить днём сети.");
}
QString SettingsTexts::setAbove(const QString& caption) const {
    return QStringLiteral("Задан выше: ") + caption;
}
// Spells out the order in which days override each other: branch over city, city over network.
// Only the upper two have rows; every other code, COUNTRY included, gets the branch note, so call
// it for the three levels where a day can be edited.
QString SettingsTexts::levelNote(const QString& level) const {
    static const TextMap notes{
        {QStringLiteral("NETWORK"),
         QStringLiteral(
             "День сети действует во всех городах и филиалах, если город или филиал не задал свой.")},
        {QStringLiteral("CITY"),
         QStringLiteral("День города действует во всех его филиалах и заменяет день сети.")},
    };
    return notes.value(level).value_or(
        QStringLiteral("День филиала заменяет день города и сети только в этом филиале."));
}
QString SettingsTexts::calendarLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("COUNTRY"), QStringLiteral("праздник страны")},
        {QStringLiteral("NETWORK"), QStringLiteral("сеть")},
        {QStringLiteral("CITY"), QStringLiteral("город")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("филиал")},
    };
    return levels.value(level).value_or(QString());
}
QString SettingsTexts::dayKind(const QString& kind) const {
    static const TextMap kinds{
        {QStringLiteral("REGULAR"), QStringLiteral("Обычный")},
        {QStringLiteral("HOLIDAY"), QStringLiteral("Праздник, работаем")},
        {QStringLiteral("SHORT"), QStringLiteral("Короткий день")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыто")},
    };
    // An unknown kind is shown as its raw code instead of an empty string, so a kind without a
    // row, say "EXTRA", appears on screen as "EXTRA" and can be noticed.
    return kinds.value(kind).value_or(kind);
}
