/*
 * Turns threshold keys, unit codes, minute counts and ready-made clock times into Russian wording
 * for control thresholds and for pausing online orders or adding time to them. Fixed captions come
 * back as literals, while sentences with data are joined from literals and arguments; counts pass
 * through textsCount and minute phrases through minutes(). The two code lookups use tables built
 * on their first call, and nothing else is kept between calls, so the methods can be called in any
 * order. Times, names and options arrive as finished text and are inserted as given.
 */
#include "i18n/control/control_texts.h"

#include "format/display_forms.h"

// Captions stop at a comparison word so that the value can follow, as in "Списание одним
// документом, от". That word also tells the reader whether the limit itself counts: "от" includes
// it, "больше" and "дольше" do not. Keep it in step with the actual comparison when rewording. The
// two factor captions end in "во сколько раз" and ask for a multiplier.
QString ControlTexts::threshold(const QString& key) const {
    // A function-local static is built on the first call and then reused, and C++ guarantees a
    // single construction even when several threads arrive together.
    static const TextMap captions{
        {QStringLiteral("wasteOverNormPct"), QStringLiteral("Отходы ПФ сверх нормы, больше")},
        {QStringLiteral("lotExpiryWarnHours"), QStringLiteral("Партия скоро истекает: до срока меньше")},
        {QStringLiteral("stockDiscrepancyMinAmount"), QStringLiteral("Недостача по инвентаризации, от")},
        {QStringLiteral("writeOffAnomalyAmount"), QStringLiteral("Списание одним документом, от")},
        {QStringLiteral("writeOffSpikeFactor"),
         QStringLiteral("Списания за день больше обычного, во сколько раз")},
        {QStringLiteral("moneyVarianceP1"), QStringLiteral("Расхождение сверки дня, срочно от")},
        {QStringLiteral("courierDebtHours"), QStringLiteral("Наличные курьера не сданы дольше")},
        {QStringLiteral("exceptionFactor"), QStringLiteral("Доля выше средней по сети, во сколько раз")},
        {QStringLiteral("lateOrdersP1"), QStringLiteral("Опаздывающих заказов филиала сразу, срочно от")},
        {QStringLiteral("kitchenOverdueRedPct"), QStringLiteral("Просрочено на кухне, красная цифра от")},
        {QStringLiteral("noCourierMinutes"), QStringLiteral("Готовый заказ ждёт курьера дольше")},
        {QStringLiteral("deliverySlaRedPct"), QStringLiteral("Доставка вовремя, красная цифра ниже")},
        {QStringLiteral("deviceOfflineMinutes"),
         QStringLiteral("Принтер или компьютер филиала молчит дольше")},
        {QStringLiteral("equipmentLeadMinutes"),
         QStringLiteral("Проверять устройства до открытия филиала, за")},
        {QStringLiteral("autoResolveAfterMinutes"), QStringLiteral("Закрыть проблему без условия через")},
    };
    // A key with no caption is returned unchanged, so a newly added threshold still shows up under
    // its key instead of as a blank label.
    return captions.value(key).value_or(key);
}
QString ControlTexts::unit(const QString& code) const {
    static const TextMap units{
        {QStringLiteral("h"), QStringLiteral("ч")},     {QStringLiteral("min"), QStringLiteral("мин")},
        {QStringLiteral("pcs"), QStringLiteral("шт")},  {QStringLiteral("pct"), QStringLiteral("%")},
        {QStringLiteral("tenge"), QStringLiteral("₸")},
    };
    // Unlike threshold(), an unknown code gives an empty string, so the raw code does not end up
    // beside the number. "h" gives "ч", while "kg" gives nothing.
    return units.value(code).value_or(QString());
}
QString ControlTexts::atMost(qint64 max) const {
    return QStringLiteral("Не больше ") + textsCount(max);
}

// The Russian noun changes with the count, so plural gets the forms for counts like 1, 2 and 5.
// They are accusative ("минуту", not "минута") because the phrase follows words such as
// "Прибавить" and "больше на". A sentence that needs another case cannot reuse this method.
QString ControlTexts::minutes(int m) const {
    return textsCount(m) + u' ' +
           plural(m, QStringLiteral("минуту"), QStringLiteral("минуты"), QStringLiteral("минут"));
}
QString ControlTexts::addMinutes(int m) const {
    return QStringLiteral("Прибавить ") + minutes(m);
}
// The option is itself a finished phrase: "30 минут" with "18:40" gives "30 минут, до 18:40".
QString ControlTexts::optionUntil(const QString& option, const QString& time) const {
    return option + QStringLiteral(", до ") + time;
}
QString ControlTexts::turnOnPauseUntil(const QString& time) const {
    return QStringLiteral("Включить паузу до ") + time;
}
QString ControlTexts::notAcceptingUntil(const QString& time) const {
    return QStringLiteral("Сайт, приложение и агрегаторы не принимают новые заказы до ") + time;
}
// Uses the future tense for a change not yet in force, while extraWhat states the same thing in
// the present. With 20 and "18:40" the sentence ends in "больше на 20 минут до 18:40".
QString ControlTexts::extraWhatUntil(int m, const QString& time) const {
    return QStringLiteral("Обещанное время новых заказов с сайта и приложения будет больше на ") +
           minutes(m) + QStringLiteral(" до ") + time;
}
QString ControlTexts::extraWhat(int m) const {
    return QStringLiteral("Обещанное время новых заказов с сайта и приложения больше на ") + minutes(m);
}
QString ControlTexts::extraUntil(int m, const QString& time) const {
    return QStringLiteral("Прибавка ") + minutes(m) + QStringLiteral(" до ") + time;
}
QString ControlTexts::pausedUntil(const QString& time) const {
    return QStringLiteral("Пауза онлайн-заказов до ") + time;
}
// The closing full stop is added after the name, so the name should come without one.
QString ControlTexts::pauseWhoStarted(const QString& name) const {
    return QStringLiteral("Уже принятые заказы, касса и телефон работают как обычно. Кто включил: ") + name +
           u'.';
}
// Expects the names already joined into one string. They follow "Для", which asks for the
// genitive, but nothing here declines them.
QString ControlTexts::unsupportedFor(const QString& names) const {
    return QStringLiteral("Для ") + names +
           QStringLiteral(" пауза не действует: агрегатор этого не позволяет.");
}
// This and the next three methods word four states of an aggregator: waiting, paused, refused and
// unsupported. The last two also tell the reader to set the pause in the aggregator's own account,
// since the request from here had no effect there.
QString ControlTexts::aggregatorWaiting(const QString& name) const {
    return name + QStringLiteral(": ждём ответа");
}
QString ControlTexts::aggregatorPaused(const QString& name) const {
    return name + QStringLiteral(": пауза включена");
}
QString ControlTexts::aggregatorRefused(const QString& name) const {
    return name + QStringLiteral(": не принял паузу. Поставьте паузу в кабинете агрегатора");
}
QString ControlTexts::aggregatorUnsupported(const QString& name) const {
    return name + QStringLiteral(
                      ": пауза не действует, агрегатор этого не позволяет. Поставьте паузу в его кабинете");
}
QString ControlTexts::branchPausedUntil(const QString& branch, const QString& time) const {
    return branch + QStringLiteral(": пауза до ") + time;
}
QString ControlTexts::branchExtraUntil(const QString& branch, int m, const QString& time) const {
    return branch + QStringLiteral(": прибавка ") + minutes(m) + QStringLiteral(" до ") + time;
}
QString ControlTexts::branchPauseLifted(const QString& branch) const {
    return branch + QStringLiteral(": пауза снята, заказы принимаются");
}
QString ControlTexts::branchExtraLifted(const QString& branch) const {
    return branch + QStringLiteral(": прибавка снята");
}

QString ControlTexts::saveThresholds() const {
    return QStringLiteral("Сохранить пороги");
}
QString ControlTexts::thresholdsSaved() const {
    return QStringLiteral("Пороги сохранены");
}
QString ControlTexts::groupStock() const {
    return QStringLiteral("Склад и производство");
}
QString ControlTexts::groupStockNote() const {
    return QStringLiteral("Отходы ПФ сверх нормы считаются от стоимости сырья партии. Просроченная партия на "
                          "складе всегда проблема");
}
QString ControlTexts::groupMoney() const {
    return QStringLiteral("Деньги");
}
QString ControlTexts::groupTill() const {
    return QStringLiteral("Касса");
}
// "Во столько раз" points at the value of exceptionFactor, so the note only makes sense next to
// that field. With a factor of 2 and a network average of 3%, it describes employees above 6%.
QString ControlTexts::groupTillNote() const {
    return QStringLiteral("Сотрудник выделяется в отчёте исключений, если доля отмен, удалений, скидок и "
                          "возвратов в его выручке больше средней по сети во столько раз");
}
QString ControlTexts::groupKitchen() const {
    return QStringLiteral("Кухня и доставка");
}
QString ControlTexts::groupDevices() const {
    return QStringLiteral("Устройства и закрытие проблем");
}
// "С этих минут" refers to equipmentLeadMinutes and "столько минут" to autoResolveAfterMinutes.
// With a lead of 30 and opening at 10:00, the text promises checks from 9:30.
QString ControlTexts::groupDevicesNote() const {
    return QStringLiteral("Принтер и компьютер филиала проверяются в часы работы филиала, с этих минут до "
                          "открытия. Филиал без часов работы проверяется круглосуточно. Проблема закрывается "
                          "сама, если её условия нет столько минут");
}
QString ControlTexts::atLeastOne() const {
    return QStringLiteral("Не меньше 1");
}
QString ControlTexts::twoDecimals() const {
    return QStringLiteral("Число, до двух знаков после запятой");
}
QString ControlTexts::wholeNumberError() const {
    return QStringLiteral("Целое число");
}
QString ControlTexts::changeReasonLabel() const {
    return QStringLiteral("Причина изменения");
}
QString ControlTexts::changeReasonHint() const {
    return QStringLiteral("Сохранится в истории изменений");
}
QString ControlTexts::pauseOnline() const {
    return QStringLiteral("Пауза онлайн-заказов");
}
QString ControlTexts::onlineOrders() const {
    return QStringLiteral("Онлайн-заказы");
}
QString ControlTexts::addTime() const {
    return QStringLiteral("Прибавить к времени");
}
QString ControlTexts::add() const {
    return QStringLiteral("Прибавить");
}
QString ControlTexts::turnOnPause() const {
    return QStringLiteral("Включить паузу");
}
QString ControlTexts::extendPause() const {
    return QStringLiteral("Продлить паузу");
}
QString ControlTexts::extend() const {
    return QStringLiteral("Продлить");
}
QString ControlTexts::endPause() const {
    return QStringLiteral("Снять паузу");
}
QString ControlTexts::endExtra() const {
    return QStringLiteral("Снять прибавку");
}
QString ControlTexts::howLong() const {
    return QStringLiteral("На сколько");
}
QString ControlTexts::howManyMinutes() const {
    return QStringLiteral("Сколько минут прибавить");
}
QString ControlTexts::tillClosing() const {
    return QStringLiteral("До закрытия");
}
QString ControlTexts::chooseThenConfirm() const {
    return QStringLiteral("Выберите время, затем подтвердите");
}
// The same sentence without an end time; notAcceptingUntil repeats it with one, so reword the two
// together.
QString ControlTexts::notAcceptingNew() const {
    return QStringLiteral("Сайт, приложение и агрегаторы не принимают новые заказы");
}
QString ControlTexts::acceptingAsUsual() const {
    return QStringLiteral("Сайт, приложение и агрегаторы принимают заказы как обычно.");
}
QString ControlTexts::pauseNote() const {
    return QStringLiteral("Уже принятые заказы и предзаказы готовятся как обычно, касса и телефон работают. "
                          "Пауза снимется сама, снять раньше можно в любой момент.");
}
// The one-hour limit is written into the sentence and not passed in, so a change to how long the
// extra time lasts must be made here by hand as well.
QString ControlTexts::extraNote() const {
    return QStringLiteral("Уже принятые заказы не меняются. Прибавка снимется сама через час, снять раньше "
                          "можно в любой момент.");
}
QString ControlTexts::liftPause() const {
    return QStringLiteral("Снять");
}
QString ControlTexts::indicators() const {
    return QStringLiteral("Показатели");
}
