/*
 * Supplies the Russian texts of the control boards: captions for codes, sentences built around
 * numbers and names, KPI explanations and fixed labels. Code lookups go through if chains or
 * constant TextMap tables, and each picks its own answer for an unknown code: a default caption,
 * the code itself, an empty string or no value. Numbers that arrive as QString are already
 * formatted by the caller and are inserted as they are, while int and qint64 counts are printed
 * here, with a plural form where the noun needs one. The methods change no object state; the
 * tables are built on first use and then only read.
 */
#include "i18n/control/control_texts.h"

#include "format/display_forms.h"
#include "i18n/tabro_strings.h"

namespace {
// A no-break space, placed between a count and its noun so that a line wrap can't separate them.
const QChar kNbsp(0x00A0);
} // namespace

// Codes are compared exactly, including case. Any code other than the three named ones, an empty
// one included, gets the summary caption.
QString ControlTexts::board(const QString& code) const {
    if (code == u"OPERATIONS")
        return QStringLiteral("Операции");
    if (code == u"RESOURCES")
        return QStringLiteral("Ресурсы");
    if (code == u"CUSTOMERS")
        return QStringLiteral("Гости");
    return QStringLiteral("Сводка");
}

// An unknown channel is shown by its raw code, so a new sales channel stays visible and
// distinguishable in lists before it gets a caption here.
QString ControlTexts::channel(const QString& code) const {
    static const TextMap captions{
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегаторы")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
    };
    return captions.value(code).value_or(code);
}

// An unknown column gets an empty caption rather than its code, so a new column needs an entry
// here to have a heading.
QString ControlTexts::column(const QString& code) const {
    static const TextMap captions{
        {QStringLiteral("NET_REVENUE"), QStringLiteral("Выручка")},
        {QStringLiteral("ORDERS"), QStringLiteral("Заказы")},
        {QStringLiteral("AVG_CHECK"), QStringLiteral("Средний чек")},
        {QStringLiteral("DELIVERY_SLA_PCT"), QStringLiteral("Доставка в срок")},
        {QStringLiteral("FOOD_COST_PCT"), QStringLiteral("Себестоимость")},
    };
    return captions.value(code).value_or(QString());
}

// Explains why a value is absent. Codes outside the table, including those of ordinary values,
// give an empty string, so a caller can append the result without a check of its own.
QString ControlTexts::statusNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("NO_ACCESS"), QStringLiteral("нет доступа")},
        {QStringLiteral("NOT_APPLICABLE"), QStringLiteral("не делится")},
        {QStringLiteral("NO_DATA"), QStringLiteral("нет данных")},
    };
    return notes.value(code).value_or(QString());
}

// Starts in lower case for use inside a line; fromTo builds the same range with a capital letter
// for a line of its own.
QString ControlTexts::range(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + to;
}
QString ControlTexts::comparison(const QString& label) const {
    return QStringLiteral("сравнение: ") + label;
}
// Differs from comparison only in its capital letter, because this one opens the legend entry.
QString ControlTexts::legendComparison(const QString& label) const {
    return QStringLiteral("Сравнение: ") + label;
}

// The noun agrees with the total, and the urgent part is added after it. For count 5 and urgent 2
// the result is "5 проблем · срочных 2"; for count 1 and urgent 0 it is "1 проблема".
QString ControlTexts::problemsBanner(int count, int urgent) const {
    QString text =
        textsCount(count) + u' ' +
        plural(count, QStringLiteral("проблема"), QStringLiteral("проблемы"), QStringLiteral("проблем"));
    // Zero urgent problems leave the tail out instead of showing "срочных 0".
    if (urgent >= 1)
        text += QStringLiteral(" · срочных ") + textsCount(urgent);
    return text;
}

// With the number after a colon the wording suits any count, so no plural form is needed:
// "Просрочено: 1", "Просрочено: 21".
QString ControlTexts::overdueCount(int n) const {
    return QStringLiteral("Просрочено: ") + textsCount(n);
}
QString ControlTexts::allCount(int n) const {
    return QStringLiteral("Все ") + textsCount(n);
}
// Uses the same wording as the tail of problemsBanner, without the separator; keep the two alike.
QString ControlTexts::urgentCount(int n) const {
    return QStringLiteral("срочных ") + textsCount(n);
}
// The abbreviation avoids choosing a plural form, which would be awkward here because the count
// arrives as formatted text.
QString ControlTexts::ordersShort(const QString& n) const {
    return n + QStringLiteral(" зак.");
}
// No percent sign is added, so the argument has to bring its own, as in ownChannels;
// channelDetail, by contrast, adds the sign itself.
QString ControlTexts::onTime(const QString& percent) const {
    return QStringLiteral("в срок ") + percent;
}
QString ControlTexts::ownChannels(const QString& percent) const {
    return QStringLiteral("Свои каналы ") + percent + QStringLiteral(" · без агрегаторов");
}
QString ControlTexts::revenueOf(const QString& caption) const {
    return QStringLiteral("Выручка: ") + caption;
}
// Takes the bare percentage and adds the sign: "42" and "17" give "42 % · 17 зак.". An argument
// that already has a sign would show it twice.
QString ControlTexts::channelDetail(const QString& percent, const QString& orders) const {
    return percent + QStringLiteral(" % · ") + orders + QStringLiteral(" зак.");
}
// The number is already in thousands and isn't divided here: 250 gives "250 тыс ₸", so passing
// full tenge would overstate the sum a thousandfold.
QString ControlTexts::thousands(qint64 n) const {
    return textsCount(n) + QStringLiteral(" тыс ₸");
}
// Takes text rather than a number, so the caller decides on rounding and the decimal mark: "1,2"
// gives "1,2 млн ₸".
QString ControlTexts::millions(const QString& text) const {
    return text + QStringLiteral(" млн ₸");
}
QString ControlTexts::revenueOn(const QString& date) const {
    return QStringLiteral("Выручка ") + date;
}
QString ControlTexts::revenueDayTap(const QString& date) const {
    return QStringLiteral("Выручка ") + date + QStringLiteral(": открыть заказы");
}
// The tap opens the orders of the whole day, not of the hour; revenueHourNote explains that to the
// user, so the two texts have to agree.
QString ControlTexts::revenueHourTap(const QString& hour) const {
    return QStringLiteral("Выручка в ") + hour + QStringLiteral(" часов: открыть заказы дня");
}
QString ControlTexts::revenueHourNote(const QString& hour) const {
    return QStringLiteral("Заказы всего дня: по отдельному часу (") + hour +
           QStringLiteral(") заказы не отбираются");
}
// The order count follows its noun, so "заказов" stays the same for any number.
QString ControlTexts::segmentLine(const QString& segment, const QString& avgCheck,
                                  const QString& orders) const {
    return segment + QStringLiteral(": ") + avgCheck + QStringLiteral(" · заказов ") + orders;
}
// Without an uplift the effect reads "нет данных", which keeps an unmeasured effect apart from a
// measured zero. The uplift is given in percentage points without the unit. For "Весна", "12 %",
// "9 %", "3" and a result that isn't final: "Весна: воздействие 12 % / контроль 9 % · эффект
// конверсии 3 п. п. (учёт ещё идёт)".
QString ControlTexts::campaignEffect(const QString& name, const QString& exposed, const QString& control,
                                     const std::optional<QString>& upliftPoints, bool final) const {
    QString text = name + QStringLiteral(": воздействие ") + exposed + QStringLiteral(" / контроль ") +
                   control + QStringLiteral(" · эффект конверсии ") +
                   (upliftPoints ? *upliftPoints + QStringLiteral(" п. п.") : QStringLiteral("нет данных"));
    // The note warns that the figures can still change while results are being counted.
    if (!final)
        text += QStringLiteral(" (учёт ещё идёт)");
    return text;
}
QString ControlTexts::since(const QString& date) const {
    return QStringLiteral("с ") + date;
}

QString ControlTexts::liveTitle(const QString& branch, const QString& stateCaption,
                                const QString& businessDate) const {
    return branch + QStringLiteral(" · ") + stateCaption + QStringLiteral(" · день ") + businessDate;
}
// An unknown or empty state reads as being clarified, so a code this version doesn't know isn't
// presented as a working branch.
QString ControlTexts::liveState(const QString& code) const {
    if (code == u"WORKING")
        return QStringLiteral("Работает");
    if (code == u"NO_STAFF")
        return QStringLiteral("Никого на смене");
    if (code == u"INACTIVE")
        return QStringLiteral("Выключен");
    return QStringLiteral("Статус уточняется");
}
// Each count picks its own noun form: 2 orders and 5 tasks give "2 заказа · 5 задач". No-break
// spaces hold each pair together, while the plain spaces around the dot let a narrow card wrap
// between the pairs.
QString ControlTexts::kitchenValue(int orders, int tasks) const {
    return textsCount(orders) + kNbsp +
           plural(orders, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов")) +
           QStringLiteral(" · ") + textsCount(tasks) + kNbsp +
           plural(tasks, QStringLiteral("задача"), QStringLiteral("задачи"), QStringLiteral("задач"));
}
// The words come before the numbers, so no plural forms are needed: 3, 2 and 0 give "свободны 3 ·
// заняты 2". The dot is tied to the part before it by a no-break space, and a line can wrap only
// after a dot.
QString ControlTexts::couriersValue(int available, int busy, int unavailable) const {
    QString text = QStringLiteral("свободны\u00A0") + textsCount(available) +
                   QStringLiteral("\u00A0· заняты\u00A0") + textsCount(busy);
    // Unavailable couriers are mentioned only when there are some, unlike the free and busy
    // counts, which are shown even at zero.
    if (unavailable >= 1)
        text += QStringLiteral("\u00A0· недоступны\u00A0") + textsCount(unavailable);
    return text;
}
// The delay has to arrive with its unit, since only the plus sign and the brackets are added:
// "118" and "12 мин" give "№ 118 (+12 мин)".
QString ControlTexts::lateOrder(const QString& number, const QString& late) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" (+") + late + u')';
}
// The list is inserted as one ready string, so the caller joins the orders and decides what to do
// when there are none; an empty list would leave the bare label.
QString ControlTexts::lateList(const QString& list) const {
    return QStringLiteral("Опаздывают: ") + list;
}
QString ControlTexts::onShift(const QString& list) const {
    return QStringLiteral("На смене: ") + list;
}
// The flag picks between the two kinds of device a branch reports. A print agent named "Кухня"
// that is online gives "Агент печати «Кухня»: на связи".
QString ControlTexts::device(bool isBranchComputer, const QString& name, bool online) const {
    return (isBranchComputer ? QStringLiteral("Компьютер филиала") : QStringLiteral("Агент печати")) +
           QStringLiteral(" «") + name + QStringLiteral("»: ") +
           (online ? QStringLiteral("на связи") : QStringLiteral("нет связи"));
}
// Describes what stops working while the device is offline, which differs by kind: branch data for
// the computer, receipts and kitchen tickets for the print agent. Pass the same flag as to device,
// or the advice won't match the name shown.
QString ControlTexts::deviceOfflineText(bool isBranchComputer) const {
    return isBranchComputer
               ? QStringLiteral(
                     "Данные филиала не доходят до Zorizezo. Проверьте компьютер филиала и интернет")
               : QStringLiteral(
                     "Чеки и кухонные билеты не печатаются. Проверьте компьютер с агентом печати и принтер");
}

// A KPI without an explanation gives no value rather than an empty string, which leaves the choice
// of a substitute to the caller.
std::optional<QString> ControlTexts::kpiAbout(const QString& code) const {
    return kpiAboutTable().value(code);
}
QString ControlTexts::howCounted(const QString& formula) const {
    return QStringLiteral("Как считается: ") + formula;
}
// The duration format is borrowed from the common strings. The language is fixed to "ru" because
// this class holds the Russian texts, so the result doesn't depend on the language chosen in the
// app.
QString ControlTexts::minutesValue(const QString& text) const {
    return TabroStrings::forLanguage(QStringLiteral("ru")).durationDecimal(text);
}
QString ControlTexts::drillTitle(const QString& kpiName) const {
    return kpiName + QStringLiteral(": из чего число");
}
QString ControlTexts::onDay(const QString& date) const {
    return QStringLiteral("За ") + date;
}
QString ControlTexts::fromTo(const QString& from, const QString& to) const {
    return QStringLiteral("С ") + from + QStringLiteral(" по ") + to;
}
// The count covers the rows on screen, not the total; the tail says that further rows exist. For
// 50 and true the text is "строк 50, есть ещё".
QString ControlTexts::rowsShown(int count, bool more) const {
    return QStringLiteral("строк ") + textsCount(count) + (more ? QStringLiteral(", есть ещё") : QString());
}
// Tabs are optional: with none the text stops after the section. One tab uses the singular word
// and several the plural: "Склад" with "Остатки" and "Партии" gives "Раздел «Склад», вкладки
// «Остатки», «Партии»".
QString ControlTexts::where(const QString& section, const QStringList& tabs) const {
    QString text = QStringLiteral("Раздел «") + section + u'»';
    if (!tabs.isEmpty())
        text += QStringLiteral(", ") +
                (tabs.size() == 1 ? QStringLiteral("вкладка ") : QStringLiteral("вкладки ")) +
                textsQuoted(tabs, QStringLiteral(", "));
    return text;
}
// The levels come as ready text, for example joined from level captions. With "сеть, город", true
// and false the line is "сеть, город · по каналу: да · по зоне: нет".
QString ControlTexts::whereValue(const QString& levels, bool byChannel, bool byZone) const {
    const auto yesNo = [](bool on) { return on ? QStringLiteral("да") : QStringLiteral("нет"); };
    return levels + QStringLiteral(" · по каналу: ") + yesNo(byChannel) + QStringLiteral(" · по зоне: ") +
           yesNo(byZone);
}
// The captions are in lower case because they stand inside a line. An unknown level is named as
// another level, so it isn't mistaken for one of the three.
QString ControlTexts::level(const QString& code) const {
    if (code == u"NETWORK")
        return QStringLiteral("сеть");
    if (code == u"CITY")
        return QStringLiteral("город");
    if (code == u"RESTAURANT")
        return QStringLiteral("филиал");
    return QStringLiteral("другой уровень");
}
// An unknown period gives an empty string, so the caller has to cope with having no period
// caption.
QString ControlTexts::kpiPeriod(const QString& code) const {
    if (code == u"PERIOD")
        return QStringLiteral("за период");
    if (code == u"NOW")
        return QStringLiteral("сейчас");
    if (code == u"FORECAST")
        return QStringLiteral("прогноз");
    return QString();
}
// There is no entry for the customer group: its caption is the fallback, so every code outside the
// table lands under "Клиенты". A new group needs its own entry here to be shown under another
// heading.
QString ControlTexts::kpiGroup(const QString& code) const {
    static const TextMap groups{
        {QStringLiteral("EXECUTIVE"), QStringLiteral("Главное")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Кухня")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("WAREHOUSE"), QStringLiteral("Склад")},
        {QStringLiteral("STAFF"), QStringLiteral("Сотрудники")},
        {QStringLiteral("PROCUREMENT"), QStringLiteral("Закуп")},
    };
    return groups.value(code).value_or(QStringLiteral("Клиенты"));
}
QString ControlTexts::hoursUnit(const QString& value) const {
    return value + QStringLiteral(" ч");
}
QString ControlTexts::previousValue(const QString& value) const {
    return QStringLiteral("было ") + value;
}

// One short plain-language explanation per KPI code, read by kpiAbout. The map is a function-local
// static, so it is built once on the first call and the returned reference stays valid while the
// program runs. Lookup takes the first entry with a code, so a second entry for the same code
// would be ignored; iteration follows the order written here.
const TextMap& ControlTexts::kpiAboutTable() const {
    static const TextMap table{
        {QStringLiteral("NET_REVENUE"),
         QStringLiteral(
             "Сколько заработали на продажах: выданные и доставленные заказы за вычетом скидок и бонусов.")},
        {QStringLiteral("ORDERS"),
         QStringLiteral("Сколько заказов выдано и доставлено; отменённые не считаются.")},
        {QStringLiteral("AVG_CHECK"), QStringLiteral("Сколько в среднем стоит один заказ.")},
        {QStringLiteral("GROSS_PROFIT"),
         QStringLiteral("Что остаётся от выручки после себестоимости продуктов и упаковки.")},
        {QStringLiteral("OPERATING_PROFIT"),
         QStringLiteral("Что остаётся от выручки после себестоимости и всех расходов филиала: зарплат, "
                        "аренды, списаний и прочего.")},
        {QStringLiteral("FOOD_COST_PCT"),
         QStringLiteral("Какую долю выручки съедает себестоимость продуктов и упаковки.")},
        {QStringLiteral("LABOR_COST_PCT"),
         QStringLiteral("Какую долю выручки составляют зарплаты сотрудников.")},
        {QStringLiteral("DISCOUNT_PCT"), QStringLiteral("Какую долю выручки отдали скидками и бонусами.")},
        {QStringLiteral("OWN_CHANNELS_SHARE"),
         QStringLiteral(
             "Доля заказов через свои каналы (касса, сайт, приложение, оператор), без агрегаторов.")},
        {QStringLiteral("MONEY_VARIANCE"),
         QStringLiteral("На сколько факт в кассах и банках не сходится с учётом и причина ещё не найдена.")},
        {QStringLiteral("CASH_GAP"),
         QStringLiteral("Когда и на сколько денег не хватит на запланированные платежи.")},
        {QStringLiteral("KITCHEN_WAIT_MIN"),
         QStringLiteral("Сколько в среднем задача ждёт на станции, пока повар не начнёт готовить.")},
        {QStringLiteral("KITCHEN_COOK_MIN"), QStringLiteral("Сколько в среднем длится готовка на станции.")},
        {QStringLiteral("KITCHEN_READY_MIN"),
         QStringLiteral("Сколько в среднем проходит от отправки заказа на кухню до готовности к выдаче.")},
        {QStringLiteral("KITCHEN_OVERDUE_PCT"),
         QStringLiteral("Доля задач кухни, приготовленных позже норматива.")},
        {QStringLiteral("DELIVERY_ASSIGN_MIN"),
         QStringLiteral("Сколько в среднем заказ ждёт, пока его назначат курьеру.")},
        {QStringLiteral("DELIVERY_PICKUP_WAIT_MIN"),
         QStringLiteral("Сколько в среднем готовый заказ ждёт курьера.")},
        {QStringLiteral("DELIVERY_TIME_MIN"),
         QStringLiteral("Сколько в среднем проходит от принятия заказа до вручения гостю.")},
        {QStringLiteral("DELIVERY_SLA_PCT"),
         QStringLiteral("Доля доставок, привезённых гостю не позже срока доставки зоны.")},
        {QStringLiteral("ORDERS_PER_COURIER"),
         QStringLiteral("Сколько доставок в среднем сделал один курьер.")},
        {QStringLiteral("STOCKOUTS"), QStringLiteral("Сколько позиций склада сейчас ушло в минус.")},
        {QStringLiteral("WRITE_OFFS"), QStringLiteral("На сколько списано продуктов и упаковки.")},
        {QStringLiteral("INVENTORY_VARIANCE"),
         QStringLiteral("Недостача минус излишки по инвентаризациям, по стоимости.")},
        {QStringLiteral("EXPIRING_LOTS"),
         QStringLiteral("Партии продуктов, у которых скоро истекает срок годности.")},
        {QStringLiteral("ON_SHIFT"), QStringLiteral("Сколько сотрудников сейчас на смене.")},
        {QStringLiteral("SHIFTS_UNCLOSED"),
         QStringLiteral("Смены, которые не закрыты или слишком длинные и ждут исправления.")},
        {QStringLiteral("STAFF_HOURS"), QStringLiteral("Сколько часов отработали сотрудники.")},
        {QStringLiteral("PO_OVERDUE"),
         QStringLiteral("Заказы поставщикам, которые должны были приехать, но ещё не приехали.")},
        {QStringLiteral("SHORT_DELIVERIES"),
         QStringLiteral("Строки заказов поставщикам, по которым привезли меньше заказанного.")},
        {QStringLiteral("COST_INCREASES"),
         QStringLiteral("Блюда, у которых себестоимость по техкарте заметно выросла.")},
        {QStringLiteral("CUSTOMERS_NEW"), QStringLiteral("Клиенты, сделавшие первый заказ недавно.")},
        {QStringLiteral("CUSTOMERS_ACTIVE"), QStringLiteral("Клиенты, которые заказывают регулярно.")},
        {QStringLiteral("CUSTOMERS_SLEEPING"),
         QStringLiteral("Клиенты, которые давно не заказывали дольше своего обычного интервала.")},
        {QStringLiteral("CUSTOMERS_LOST"), QStringLiteral("Клиенты без заказов очень долго.")},
        {QStringLiteral("REPEAT_RATE"),
         QStringLiteral("Доля клиентов, сделавших за период два заказа и больше.")},
        {QStringLiteral("REACTIVATION_RATE"),
         QStringLiteral("Доля «спящих» клиентов, вернувшихся с заказом за период.")},
        {QStringLiteral("APP_WEB_SHARE"), QStringLiteral("Доля заказов через приложение и сайт.")},
        {QStringLiteral("CAMPAIGN_UPLIFT"),
         QStringLiteral("Насколько чаще покупали получившие рассылку по сравнению с контрольной группой.")},
    };
    return table;
}

QString ControlTexts::criticalProblems() const {
    return QStringLiteral("Критические проблемы");
}
QString ControlTexts::noOpenProblems() const {
    return QStringLiteral("Открытых проблем нет");
}
QString ControlTexts::openProblems() const {
    return QStringLiteral("Открытые проблемы");
}
// In lower case for use inside a line; it matches the caption that level gives for NETWORK, while
// wholeNetwork is the capitalised form with its own wording.
QString ControlTexts::networkLower() const {
    return QStringLiteral("сеть");
}
QString ControlTexts::urgentColumn() const {
    return QStringLiteral("Срочных");
}
QString ControlTexts::badBranchNote() const {
    return QStringLiteral("плохой филиал не прячется в среднем");
}
QString ControlTexts::noDataBranches() const {
    return QStringLiteral("Нет данных по филиалам");
}
QString ControlTexts::noDataCities() const {
    return QStringLiteral("Нет данных по городам");
}
QString ControlTexts::cities() const {
    return QStringLiteral("Города");
}
QString ControlTexts::revenueShare() const {
    return QStringLiteral("доля выручки");
}
QString ControlTexts::revenueByDays() const {
    return QStringLiteral("Выручка по дням");
}
QString ControlTexts::revenueByHours() const {
    return QStringLiteral("Выручка по часам");
}
QString ControlTexts::noSales() const {
    return QStringLiteral("Продаж за период нет");
}
QString ControlTexts::allChannels() const {
    return QStringLiteral("Все каналы");
}
QString ControlTexts::updating() const {
    return QStringLiteral("обновляется");
}
// The same words as statusNote gives for NO_ACCESS; change both together to keep the boards
// consistent.
QString ControlTexts::noAccess() const {
    return QStringLiteral("нет доступа");
}
QString ControlTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString ControlTexts::noAudiences() const {
    return QStringLiteral("Аудиторий пока нет");
}
QString ControlTexts::audiences() const {
    return QStringLiteral("Аудитории клиентов");
}
QString ControlTexts::noCampaigns() const {
    return QStringLiteral("Отправленных кампаний пока нет");
}
QString ControlTexts::campaigns() const {
    return QStringLiteral("Кампании");
}
QString ControlTexts::noSegment() const {
    return QStringLiteral("Без сегмента");
}
QString ControlTexts::segmentsAvgCheck() const {
    return QStringLiteral("Средний чек сегментов");
}
QString ControlTexts::ordersToday() const {
    return QStringLiteral("Заказов сегодня");
}
// States the rule behind the number: the current business day, with cancelled orders left out. It
// has to follow the calculation if that changes.
QString ControlTexts::ordersTodayHint() const {
    return QStringLiteral("Все заказы филиала за текущий бизнес-день, кроме отменённых");
}
QString ControlTexts::revenueToday() const {
    return QStringLiteral("Выручка дня");
}
// Counts only issued and delivered orders, less discounts and bonuses, so this figure covers fewer
// orders than ordersToday, whose hint excludes just the cancelled ones.
QString ControlTexts::revenueTodayHint() const {
    return QStringLiteral(
        "Чистая выручка за текущий бизнес-день: выданные и доставленные заказы минус скидки и бонусы");
}
QString ControlTexts::tillNow() const {
    return QStringLiteral("Касса сейчас");
}
QString ControlTexts::tillNowHint() const {
    return QStringLiteral("Остаток наличных в кассе филиала сейчас по проведённым операциям");
}
QString ControlTexts::inProgress() const {
    return QStringLiteral("В работе");
}
// Defines work in progress as accepted but neither issued nor delivered; the hints of oldest and
// late refer to this same set of orders.
QString ControlTexts::inProgressHint() const {
    return QStringLiteral("Заказы, которые приняты, но ещё не выданы и не доставлены");
}
QString ControlTexts::inKitchen() const {
    return QStringLiteral("На кухне");
}
QString ControlTexts::inKitchenHint() const {
    return QStringLiteral("Заказы, отправленные на кухню и ещё не готовые, и их задачи на станциях");
}
QString ControlTexts::oldest() const {
    return QStringLiteral("Самый старый");
}
// Age is measured from the moment of acceptance, so the oldest order isn't necessarily late:
// lateness is judged by the time promised to the guest.
QString ControlTexts::oldestHint() const {
    return QStringLiteral("Заказ в работе, принятый раньше всех, и сколько минут прошло с принятия");
}
QString ControlTexts::late() const {
    return QStringLiteral("Опаздывают");
}
QString ControlTexts::lateHint() const {
    return QStringLiteral("Заказы в работе, которые уже позже обещанного гостю времени");
}
// Explains the three numbers of couriersValue in the order they appear there: free, busy,
// unavailable.
QString ControlTexts::couriersHint() const {
    return QStringLiteral(
        "Курьеры на смене: свободны и ждут заказ, заняты и везут, недоступны по отметке диспетчера");
}
QString ControlTexts::nobodyOnShift() const {
    return QStringLiteral("На смене никого");
}
QString ControlTexts::kpiHintDefault() const {
    return QStringLiteral("Показатель считается из первичных операций за выбранный период.");
}
QString ControlTexts::noOperations() const {
    return QStringLiteral("Нет операций за период");
}
QString ControlTexts::madeOf() const {
    return QStringLiteral("Подробнее: из чего число");
}
QString ControlTexts::redIf() const {
    return QStringLiteral("Красная, если");
}
QString ControlTexts::fromWhichData() const {
    return QStringLiteral("Из каких данных");
}
QString ControlTexts::whereToSee() const {
    return QStringLiteral("Где смотреть");
}
// The trailing space is part of the text, because a name or list is meant to follow directly.
QString ControlTexts::withoutScreen() const {
    return QStringLiteral("Пока без экрана: ");
}
QString ControlTexts::valueNone() const {
    return QStringLiteral("нет");
}
// Repeats the wording of the NO_DATA note in statusNote; valueNone is a different answer, meaning
// that there is nothing rather than that the data is missing.
QString ControlTexts::kpiNoData() const {
    return QStringLiteral("нет данных");
}
QString ControlTexts::branchColumn() const {
    return QStringLiteral("Филиал");
}
QString ControlTexts::channelFilter() const {
    return QStringLiteral("Канал");
}
QString ControlTexts::bannerOpen() const {
    return QStringLiteral("Открыть");
}
QString ControlTexts::channelsPanel() const {
    return QStringLiteral("Каналы");
}
QString ControlTexts::branchesPanel() const {
    return QStringLiteral("Филиалы");
}
QString ControlTexts::cityColumn() const {
    return QStringLiteral("Город");
}
QString ControlTexts::couriersFact() const {
    return QStringLiteral("Курьеры");
}
// A heading without a colon, for a formula shown separately; howCounted puts the same words and
// the formula on one line.
QString ControlTexts::formulaTitle() const {
    return QStringLiteral("Как считается");
}
QString ControlTexts::period() const {
    return QStringLiteral("Период");
}
