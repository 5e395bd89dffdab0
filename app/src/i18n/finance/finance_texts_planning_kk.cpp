// Texts of the planning pages in Kazakh.
#include "i18n/finance/finance_texts_kk.h"

// Gives the planning pages their Kazakh wording, under the same method names and table keys as the
// Russian FinanceTexts. The fragments are not translated one for one: Kazakh puts modifiers before
// the noun and the verb at the end, so several methods insert their arguments in another order
// than the parameter list. Amounts and percentages come in as finished strings, counts go through
// textsCount and operationsOf, and rescheduleTo sends its date through _dateCase. The label tables
// are local statics of their own methods, and no call depends on an earlier one.
QString FinanceTextsKk::companyExpenses(const QString& amount) const {
    return QStringLiteral("Филиалдың «ОПиУ» есебінен тыс компания деңгейіндегі шығыстар: ") + amount;
}
QString FinanceTextsKk::dishLine(const QString& cost, const QString& margin) const {
    return QStringLiteral("өзіндік құны ") + cost + QStringLiteral(" · маржа ") + margin;
}
QString FinanceTextsKk::lineDrillDown(const QString& period) const {
    return QStringLiteral("Жолды ашу · ") + period;
}
// The percentage comes last because "түсімнің" (of the revenue) stands before the thing it
// qualifies: "30 %" gives "түсімнің 30 %". The percent sign must already be in the argument.
QString FinanceTextsKk::ofRevenue(const QString& percent) const {
    return QStringLiteral("түсімнің ") + percent;
}
// A Kazakh noun stays singular after a numeral, so "тапсырыс" serves 1, 3 and 5 alike and no
// plural form is chosen. Only the number varies.
QString FinanceTextsKk::ordersAfterDiscounts(int count) const {
    return textsCount(count) + QStringLiteral(" тапсырыс · жеңілдіктен кейін");
}
// The language is settled by the class the function is taken from. A function obtained from the
// Russian class and stored goes on giving Russian labels, so after a change of language it has to
// be fetched again.
std::function<QString(const QString&)> FinanceTextsKk::sourceLabel() const {
    return [](const QString& code) {
        // This table is separate from the one in the Russian lambda, so a new code has to be added
        // to both. If it were added only there, Kazakh pages would show the general word for it.
        static const TextMap labels{
            {QStringLiteral("ORDER"), QStringLiteral("Тапсырыс")},
            {QStringLiteral("STOCK_MOVEMENT"), QStringLiteral("Қойма қозғалысы")},
            {QStringLiteral("PAYROLL_LINE"), QStringLiteral("Жалақы")},
            {QStringLiteral("PAYROLL_ADJUSTMENT"), QStringLiteral("Жалақыны түзету")},
            {QStringLiteral("FINANCIAL_TRANSACTION"), QStringLiteral("Ақша операциясы")},
        };
        // "STOCK_MOVEMENT" gives "Қойма қозғалысы"; a code that is not listed gives "Құжат" and
        // never reaches the screen itself.
        return labels.value(code).value_or(QStringLiteral("Құжат"));
    };
}
// The three amounts are independent strings, and total is not checked against the other two. The
// words for inflow and outflow are the ones inflow() and outflow() return, typed again here, so a
// change of term touches both places.
QString FinanceTextsKk::cfDrillTotals(const QString& inflow, const QString& outflow,
                                      const QString& total) const {
    return QStringLiteral("Кіріс ") + inflow + QStringLiteral(", шығыс ") + outflow +
           QStringLiteral(", барлығы ") + total;
}
QString FinanceTextsKk::cfPeriodTitle(const QString& period) const {
    return QStringLiteral("Ақша қозғалысы: ") + period;
}
// The verb closes the sentence, so the count needs a fragment on each side; the spaces inside the
// literals are what separate it from the words.
QString FinanceTextsKk::firstShown(int count) const {
    return QStringLiteral("Алғашқы ") + operationsOf(count) + QStringLiteral(" көрсетілді");
}
// The section name is quoted and followed by "бөлімі", which takes the grammatical ending in its
// place. That lets any label from cashflowSections be inserted unchanged.
QString FinanceTextsKk::sectionHint(const QString& section) const {
    return QStringLiteral("Кезеңдегі «") + section +
           QStringLiteral("» бөлімі бойынша ақша кірісі минус шығысы");
}
QString FinanceTextsKk::showMoreOf(int count, int left) const {
    return QStringLiteral("Тағы ") + operationsOf(count) + QStringLiteral(" көрсету, барлығы ") +
           textsCount(left);
}
// The deviation is described as fact minus plan, so a fact of 90 against a plan of 100 is −10.
// Everyone gets this part; the second sentence, about clicking a month cell, depends on editable.
QString FinanceTextsKk::cellNote(bool editable) const {
    const QString first = QStringLiteral("Ұяшықта: жоспар / нақты, төменде ауытқу (нақты − жоспар). ");
    return editable ? first + QStringLiteral("Филиалдың жоспарын беру үшін ай ұяшығын басыңыз.") : first;
}
// Built like cellNote: the closing space of the first sentence is the separator, and the advice to
// create a version is added only when canManage is true.
QString FinanceTextsKk::noPlanYet(bool canManage) const {
    const QString first = QStringLiteral("Әлі жоспар жоқ: нақты көрсеткіш жоспарсыз көрсетілген. ");
    return canManage ? first + QStringLiteral("Нұсқа жасап, жоспарды айлар бойынша толтырыңыз.") : first;
}
QString FinanceTextsKk::factFixed(const QString& amount) const {
    return QStringLiteral("Нақты: ") + amount + QStringLiteral(", операциялардан есептеледі, өзгермейді");
}
QString FinanceTextsKk::planOf(const QString& category, const QString& month) const {
    return category + QStringLiteral(" · ") + month + QStringLiteral(": жоспар");
}
// The title leads and the action follows a colon. This way a title of any wording can be inserted
// as it is, whereas a title placed as the object of "бас тарту" would need a case ending.
QString FinanceTextsKk::cancelTitled(const QString& title) const {
    return u'«' + title + QStringLiteral("»: бас тарту");
}
QString FinanceTextsKk::dateOf(const QString& date) const {
    return QStringLiteral("Күні: ") + date;
}
QString FinanceTextsKk::dueDate(const QString& date) const {
    return QStringLiteral("Мерзімі: ") + date;
}
// Lower-case variant for use after other text; dueDate is the capitalised one with a colon.
QString FinanceTextsKk::dueOn(const QString& date) const {
    return QStringLiteral("мерзімі ") + date;
}
// The day opens the sentence and the verb "жетпейді" follows the shortage. The arguments "5
// мамыр", "40 000 ₸", "−60 000 ₸", "9 мамыр" give "5 мамыр тапшылық: 40 000 ₸ жетпейді, ең аз
// қалдық −60 000 ₸, 9 мамыр".
QString FinanceTextsKk::gapDetails(const QString& day, const QString& deficit, const QString& lowest,
                                   const QString& lowestDay) const {
    return day + QStringLiteral(" тапшылық: ") + deficit + QStringLiteral(" жетпейді, ең аз қалдық ") +
           lowest + QStringLiteral(", ") + lowestDay;
}
// The line break sits inside the middle literal, right after the verb, so the first line holds the
// day and the shortage and the second the lowest balance, as in the Russian text.
QString FinanceTextsKk::gapLong(const QString& day, const QString& deficit, const QString& lowest,
                                const QString& lowestDay) const {
    return day + QStringLiteral(": ") + deficit + QStringLiteral(" жетпейді\nең аз қалдық ") + lowest +
           QStringLiteral(", ") + lowestDay;
}
// The number leads because "кейін" (after) follows its noun: 7 gives "7 күннен кейін". The ending
// is on "күннен", so it is the same for every number.
QString FinanceTextsKk::inDays(int days) const {
    return textsCount(days) + QStringLiteral(" күннен кейін");
}
// The literal begins with a space because the number comes before it. The formula must match the
// calculation: 800 now, a receipt of 400 at 25 % and 600 unpaid give 800 + 100 − 600 = 300.
QString FinanceTextsKk::inDaysHint(int days) const {
    return textsCount(days) +
           QStringLiteral(
               " күннен кейінгі ақша болжамы: қазіргі ақша + ықтималдықты ескергендегі күтілетін түсім − "
               "төленбеген міндеттемелер");
}
// The date is printed before the number although the parameters come the other way round: "17" and
// "5 мамыр" give "5 мамыр күнгі № 17". Callers keep the order number, date for both languages.
QString FinanceTextsKk::invoiceOf(const QString& number, const QString& date) const {
    return date + QStringLiteral(" күнгі № ") + number;
}
// Here too the text reverses the parameters: "40 000 ₸" and "Жалдау ақысы" give "«Жалдау ақысы»
// бабы бойынша төлеуге 40 000 ₸ қалды". Both are strings, so following the printed order in a call
// would compile and swap them.
QString FinanceTextsKk::leftToPay(const QString& amount, const QString& category) const {
    return u'«' + category + QStringLiteral("» бабы бойынша төлеуге ") + amount + QStringLiteral(" қалды");
}
QString FinanceTextsKk::paymentOf(const QString& title) const {
    return title + QStringLiteral(": төлем");
}
QString FinanceTextsKk::receivedTitle(const QString& title) const {
    return u'«' + title + QStringLiteral("»: ақша түсті");
}
// The word "күні" after the date carries the grammar, so the date needs no ending of its own, and
// the verb "күтілді" has to follow the amount.
QString FinanceTextsKk::receivedNote(const QString& amount, const QString& date) const {
    return date + QStringLiteral(" күні ") + amount +
           QStringLiteral(
               " күтілді. Ақша қай операциямен түскенін таңдаңыз: сол арқылы түсімнен ақшаға дейін жетеді.");
}
// Kazakh expresses "to a date" with an ending on the date itself, not with a preposition. The date
// therefore goes through _dateCase before it is joined; plain concatenation would leave the ending
// out.
QString FinanceTextsKk::rescheduleTo(const QString& date) const {
    return QStringLiteral("Мерзімді ") + _dateCase(date, KkCase::dat) + QStringLiteral(" ауыстыру");
}
QString FinanceTextsKk::weekFrom(const QString& date) const {
    return date + QStringLiteral(" бастап");
}
// Both shifts are written whatever their value, and the optional parts are added in a fixed order.
// With −3, 7, no change of receipts and "50 000 ₸" the result is "Сценарий: түсімдер −3 күн,
// төлемдер +7 күн, қосымша төлем 50 000 ₸".
QString FinanceTextsKk::whatIfName(int receiptShift, int paymentShift,
                                   const std::optional<QString>& receiptsChange,
                                   const std::optional<QString>& extraPayment) const {
    QString out = QStringLiteral("Сценарий: түсімдер ") + _signedDays(receiptShift) +
                  QStringLiteral(" күн, төлемдер ") + _signedDays(paymentShift) + QStringLiteral(" күн");
    // Each optional part starts with its own comma and space, so either can be left out without a
    // stray separator. A value of "−20" adds ", түсімдер −20 %".
    if (receiptsChange)
        out += QStringLiteral(", түсімдер ") + *receiptsChange + QStringLiteral(" %");
    if (extraPayment)
        out += QStringLiteral(", қосымша төлем ") + *extraPayment;
    return out;
}

// The table belongs to this method alone, so the Russian and the Kazakh one can exist side by
// side. A stored reference stays valid for the life of the program, but it also stays in its
// language.
const TextMap& FinanceTextsKk::cashflowSections() const {
    static const TextMap labels{
        {QStringLiteral("OPERATING"), QStringLiteral("Операциялық қызмет")},
        {QStringLiteral("INVESTING"), QStringLiteral("Инвестициялық қызмет")},
        {QStringLiteral("FINANCING"), QStringLiteral("Қаржылық қызмет")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Өз шоттары арасындағы аударымдар")},
    };
    return labels;
}
const TextMap& FinanceTextsKk::budgetScenarios() const {
    static const TextMap labels{
        {QStringLiteral("BASE"), QStringLiteral("Негізгі")},
        {QStringLiteral("OPTIMISTIC"), QStringLiteral("Оптимистік")},
        {QStringLiteral("PESSIMISTIC"), QStringLiteral("Пессимистік")},
    };
    return labels;
}
// Kazakh has no grammatical gender, so these labels need no agreement with the word for a version,
// unlike the Russian ones.
const TextMap& FinanceTextsKk::budgetVersionStatuses() const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Қолданыстағы")},
        {QStringLiteral("ARCHIVED"), QStringLiteral("Мұрағатта")},
    };
    return labels;
}
// RENT and LOAN are worded as the payment itself ("Жалдау ақысы", "Кредит төлемі"), so the label
// names what is being paid.
const TextMap& FinanceTextsKk::obligationKinds() const {
    static const TextMap labels{
        {QStringLiteral("SUPPLIER"), QStringLiteral("Жеткізуші")},
        {QStringLiteral("RENT"), QStringLiteral("Жалдау ақысы")},
        {QStringLiteral("SALARY"), QStringLiteral("Жалақы")},
        {QStringLiteral("TAX"), QStringLiteral("Салық")},
        {QStringLiteral("LOAN"), QStringLiteral("Кредит төлемі")},
        {QStringLiteral("UTILITY"), QStringLiteral("Коммуналдық төлемдер")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетинг шығыстары")},
        {QStringLiteral("OTHER"), QStringLiteral("Басқа")},
    };
    return labels;
}
const TextMap& FinanceTextsKk::obligationStatuses() const {
    static const TextMap labels{
        {QStringLiteral("PLANNED"), QStringLiteral("Жоспарда")},
        {QStringLiteral("APPROVED"), QStringLiteral("Бекітілді")},
        {QStringLiteral("PARTIALLY_PAID"), QStringLiteral("Ішінара төленді")},
        {QStringLiteral("PAID"), QStringLiteral("Төленді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return labels;
}
const TextMap& FinanceTextsKk::priorities() const {
    static const TextMap labels{
        {QStringLiteral("LOW"), QStringLiteral("Төмен")},
        {QStringLiteral("NORMAL"), QStringLiteral("Қалыпты")},
        {QStringLiteral("HIGH"), QStringLiteral("Жоғары")},
        {QStringLiteral("CRITICAL"), QStringLiteral("Өте жоғары")},
    };
    return labels;
}
// The labels for ACQUIRING and AGGREGATOR carry the ending for "from", because they say where the
// money comes from. They suit a list of sources, not a sentence that would add its own ending.
const TextMap& FinanceTextsKk::receiptKinds() const {
    static const TextMap labels{
        {QStringLiteral("ACQUIRING"), QStringLiteral("Эквайрингтен")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатордан")},
        {QStringLiteral("RECEIVABLE"), QStringLiteral("Дебиторлық қарыз")},
        {QStringLiteral("OTHER"), QStringLiteral("Басқа")},
    };
    return labels;
}
// "Жойылды" for CANCELLED is typed here and in obligationStatuses, so keeping the two alike takes
// an edit in both.
const TextMap& FinanceTextsKk::receiptStatuses() const {
    static const TextMap labels{
        {QStringLiteral("EXPECTED"), QStringLiteral("Күтілуде")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Алынды")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return labels;
}
// The term "Жалақы ведомосы" appears again in fromSourceNote, which explains how that document is
// turned into obligations.
const TextMap& FinanceTextsKk::sourceKinds() const {
    static const TextMap labels{
        {QStringLiteral("SUPPLIER_INVOICE"), QStringLiteral("Жеткізушінің жүкқұжаты")},
        {QStringLiteral("PURCHASE_ORDER"), QStringLiteral("Жеткізушіге тапсырыс")},
        {QStringLiteral("PAYROLL_PERIOD"), QStringLiteral("Жалақы ведомосы")},
    };
    return labels;
}

// The ending after the percent sign belongs to the word for percent as it is read aloud. In
// dishCostNote it is "-нан" instead, because there the percentage is a share of the revenue and
// takes the possessive form.
QString FinanceTextsKk::above() const {
    return QStringLiteral("35 %-дан жоғары");
}
// States the 35 limit as text, as above() does; both need editing if the limit moves.
QString FinanceTextsKk::dishCostNote() const {
    return QStringLiteral("Сатылған тағамдардың техкарталар бойынша өзіндік құны. Ол түсімнің 35 %-нан "
                          "жоғары тағамдар белгіленген");
}
// Dishes at 240 plus packaging at 60, against net revenue of 1200, make 300 ÷ 1200 × 100 = 25.
QString FinanceTextsKk::foodCostHint() const {
    return QStringLiteral(
        "Техкарталар бойынша сатылған тағамдар мен қаптаманың өзіндік құны ÷ таза түсім × 100");
}
// With the same net revenue of 1200 and a cost of 300, the gross profit of 900 gives a margin of
// 75.
QString FinanceTextsKk::grossMarginHint() const {
    return QStringLiteral("Жалпы пайда (таза түсім − өзіндік құн) ÷ таза түсім × 100");
}
// Based on pay accrued in the period, not on pay handed out: 180 accrued against net revenue of
// 1200 is 15.
QString FinanceTextsKk::laborHint() const {
    return QStringLiteral("Кезеңде қызметкерлерге есептелген жалақы (еңбекақы қоры) ÷ таза түсім × 100");
}
QString FinanceTextsKk::netRevenueHint() const {
    return QStringLiteral(
        "Таза түсім: жеңілдіктер, промокодтар және қонақтарға қайтарудан кейінгі тапсырыстар түсімі");
}
// Continues from gross profit: 900 less operating expenses of 600 leaves 300.
QString FinanceTextsKk::operatingProfitHint() const {
    return QStringLiteral("Жалпы пайда минус кезеңнің барлық операциялық шығысы");
}
QString FinanceTextsKk::pnl() const {
    return QStringLiteral("Пайда мен шығын");
}
// An opening balance of 200 with 80 in and 120 out closes at 160.
QString FinanceTextsKk::closingBalanceHint() const {
    return QStringLiteral("Басындағы қалдық + кіріс − шығыс");
}
QString FinanceTextsKk::inflowHint() const {
    return QStringLiteral("Кезеңдегі барлық ақша түсімі: түсім, эквайрингтен түскен ақша, басқа түсімдер");
}
QString FinanceTextsKk::narrowPeriod() const {
    return QStringLiteral("Жолдың қалған операцияларын көру үшін кезеңді қысқартыңыз");
}
QString FinanceTextsKk::openingBalanceHint() const {
    return QStringLiteral("Кезең басында таңдалған шоттардағы өткізілген операциялар бойынша ақша");
}
QString FinanceTextsKk::outflowHint() const {
    return QStringLiteral("Кезеңдегі барлық төлем: шығыстар, жалақы, салықтар, жеткізушілерге төлемдер");
}
QString FinanceTextsKk::calendar30() const {
    return QStringLiteral("30 күнге арналған күнтізбе");
}
QString FinanceTextsKk::cashNowHint() const {
    return QStringLiteral("Өткізілген операциялар бойынша шоттардың қазіргі қалдықтарының сомасы");
}
// The label asks for the change, not the new level: −20 lowers receipts of 500 by 100 to 400,
// whereas reading it as a level would make no sense.
QString FinanceTextsKk::changeReceipts() const {
    return QStringLiteral("Түсімді неше пайызға өзгерту (−20: бестен бір бөлігіне аз)");
}
QString FinanceTextsKk::delayReceipts() const {
    return QStringLiteral("Барлық күтілетін түсімді неше күнге кейінге қалдыру");
}
QString FinanceTextsKk::extraPayment() const {
    return QStringLiteral("Ертеңгі қосымша төлем, ₸");
}
// One payroll document can lead to several obligations, one for each branch, while the amount and
// the counterparty come from the document and are not typed in.
QString FinanceTextsKk::fromSourceNote() const {
    return QStringLiteral(
        "Сома мен контрагент құжаттан алынады. Жалақы ведомосы әр филиалға міндеттеме береді.");
}
// The first day of the gap and the lowest balance can lie apart. Balances of 50, −30, −70 and 20
// have their first gap on the second day, but the lowest point on the third.
QString FinanceTextsKk::gapHint() const {
    return QStringLiteral(
        "Ақша төлемдерге жетпей қалатын болжамның бірінші күні, қанша жетпейтіні және ең аз қалдық");
}
QString FinanceTextsKk::moveObligations() const {
    return QStringLiteral("Барлық төленбеген міндеттемені неше күнге ауыстыру");
}
QString FinanceTextsKk::nothingSaved() const {
    return QStringLiteral("Ештеңе сақталмады.");
}
// An empty field stands for what is still owed, not for the full amount: with 100 000 due and 60
// 000 already paid it means 40 000.
QString FinanceTextsKk::payAmount() const {
    return QStringLiteral("Сомасы, ₸ (бос болса: бүкіл қалдық)");
}
QString FinanceTextsKk::planNote() const {
    return QStringLiteral("Жоспар шот қалдығын азайтпайды: ақша тек төлеммен кетеді.");
}
// An amount of 80 000 entered with 75 % enters the forecast as 60 000.
QString FinanceTextsKk::probability() const {
    return QStringLiteral("Ықтималдық, % (болжам сома × ықтималдықты алады)");
}
QString FinanceTextsKk::receivedDone() const {
    return QStringLiteral("Түсім ақша түскен операциямен жабылды");
}
// Gives the user an order of steps: post the receipt first, then mark it as received, because
// marking needs a posted operation to point to.
QString FinanceTextsKk::receivedNone() const {
    return QStringLiteral("Соңғы 30 күнде өткізілген ақша түсімі жоқ. Алдымен түсімді өткізіңіз, содан кейін "
                          "алынғанын белгілеңіз.");
}
QString FinanceTextsKk::whatIfNote() const {
    return QStringLiteral("Сценарий есептеліп көрсетіледі; күнтізбе өзгермейді. Шешім: себебі көрсетілген "
                          "мерзімді ауыстыру немесе бас тарту.");
}

// Labels the screens name; the Kazakh wording of these is ours.
QString FinanceTextsKk::dishCost() const {
    return QStringLiteral("Тағамдардың өзіндік құны");
}
QString FinanceTextsKk::foodCostPct() const {
    return QStringLiteral("Өнімдердің өзіндік құны, түсімнен\u00a0%");
}
// Drops the mention of revenue to save width, so the base of the percentage has to be clear from
// the surroundings.
QString FinanceTextsKk::foodCostPctShort() const {
    return QStringLiteral("Өнімдердің өзіндік құны,\u00a0%");
}
QString FinanceTextsKk::foodToRevenue() const {
    return QStringLiteral("өнімдер түсімге шаққанда");
}
QString FinanceTextsKk::grossMargin() const {
    return QStringLiteral("Жалпы маржа");
}
QString FinanceTextsKk::laborPct() const {
    return QStringLiteral("Жалақы, түсімнен\u00a0%");
}
QString FinanceTextsKk::laborToRevenue() const {
    return QStringLiteral("Еңбекақы қоры түсімге шаққанда");
}
QString FinanceTextsKk::noPrimaryOperations() const {
    return QStringLiteral("Бастапқы операциялар жоқ");
}
QString FinanceTextsKk::operatingProfit() const {
    return QStringLiteral("Операциялық пайда");
}
QString FinanceTextsKk::whatIsMissing() const {
    return QStringLiteral("Не жетіспейді:");
}
QString FinanceTextsKk::byDays() const {
    return QStringLiteral("Күндер бойынша");
}
QString FinanceTextsKk::byMonths() const {
    return QStringLiteral("Айлар бойынша");
}
QString FinanceTextsKk::cfOpenOrder() const {
    return QStringLiteral("Тапсырысты ашу");
}
QString FinanceTextsKk::cfPeriodHint() const {
    return QStringLiteral("Операцияларын көру үшін жолды басыңыз");
}
QString FinanceTextsKk::noMovements() const {
    return QStringLiteral("Ақша қозғалысы болған жоқ");
}
QString FinanceTextsKk::noPeriods() const {
    return QStringLiteral("Кезеңдер жоқ");
}
// Kazakh has no preposition that could end a label the way "из" ends the Russian one. The text is
// a noun phrase for the source of the copy, so the name chosen next to it needs no ending.
QString FinanceTextsKk::copyPlanFrom() const {
    return QStringLiteral("Жоспарды көшіру көзі");
}
QString FinanceTextsKk::makeActive() const {
    return QStringLiteral("Қолданысқа енгізу");
}
QString FinanceTextsKk::newPlanVersion() const {
    return QStringLiteral("Жоспардың жаңа нұсқасы");
}
QString FinanceTextsKk::newVersion() const {
    return QStringLiteral("Жаңа нұсқа");
}
QString FinanceTextsKk::noCategories() const {
    return QStringLiteral("Баптар жоқ");
}
// Lower case, as in Russian, for use inside a longer text.
QString FinanceTextsKk::otherScenario() const {
    return QStringLiteral("басқа");
}
QString FinanceTextsKk::planTenge() const {
    return QStringLiteral("Жоспар, ₸");
}
QString FinanceTextsKk::planVersion() const {
    return QStringLiteral("Жоспар нұсқасы");
}
QString FinanceTextsKk::savePlan() const {
    return QStringLiteral("Жоспарды сақтау");
}
QString FinanceTextsKk::scenario() const {
    return QStringLiteral("Сценарийі");
}
QString FinanceTextsKk::allAccounts() const {
    return QStringLiteral("Барлық шот");
}
QString FinanceTextsKk::calculate() const {
    return QStringLiteral("Есептеу");
}
// The word "тапшылық" also appears in gap(), noGap() and gapDetails, each time typed out, so a new
// term has to be carried through all of them.
QString FinanceTextsKk::cashGap() const {
    return QStringLiteral("Ақша тапшылығы");
}
QString FinanceTextsKk::cashNow() const {
    return QStringLiteral("Қазіргі ақша");
}
QString FinanceTextsKk::expectedReceipt() const {
    return QStringLiteral("Күтілетін түсім");
}
QString FinanceTextsKk::expectedReceipts() const {
    return QStringLiteral("Күтілетін түсімдер");
}
QString FinanceTextsKk::extraPaymentTitle() const {
    return QStringLiteral("Қосымша төлем");
}
QString FinanceTextsKk::forecastAtEnd() const {
    return QStringLiteral("Соңындағы болжам");
}
QString FinanceTextsKk::fromSource() const {
    return QStringLiteral("Құжаттан");
}
QString FinanceTextsKk::fromSourceTitle() const {
    return QStringLiteral("Құжаттан міндеттеме");
}
QString FinanceTextsKk::gap() const {
    return QStringLiteral("Тапшылық");
}
// Plain plural for naming a grouping; byDays adds "бойынша" to say that something is broken down
// by day.
QString FinanceTextsKk::groupDays() const {
    return QStringLiteral("Күндер");
}
QString FinanceTextsKk::groupMonths() const {
    return QStringLiteral("Айлар");
}
QString FinanceTextsKk::groupWeeks() const {
    return QStringLiteral("Апталар");
}
QString FinanceTextsKk::horizon() const {
    return QStringLiteral("Көкжиек");
}
QString FinanceTextsKk::inForecast() const {
    return QStringLiteral("Болжамда");
}
QString FinanceTextsKk::inflow() const {
    return QStringLiteral("Кіріс");
}
QString FinanceTextsKk::markReceived() const {
    return QStringLiteral("Алынды деп белгілеу");
}
QString FinanceTextsKk::move() const {
    return QStringLiteral("Ауыстыру");
}
QString FinanceTextsKk::newObligation() const {
    return QStringLiteral("Жаңа міндеттеме");
}
QString FinanceTextsKk::noGap() const {
    return QStringLiteral("Тапшылық жоқ");
}
QString FinanceTextsKk::noObligations() const {
    return QStringLiteral("Міндеттемелер жоқ");
}
QString FinanceTextsKk::noSourceDocuments() const {
    return QStringLiteral("Сәйкес құжаттар жоқ");
}
QString FinanceTextsKk::nothingPlanned() const {
    return QStringLiteral("Төлемдер мен түсімдер жоспарланбаған");
}
QString FinanceTextsKk::obligation() const {
    return QStringLiteral("Міндеттеме");
}
QString FinanceTextsKk::obligations() const {
    return QStringLiteral("Міндеттемелер");
}
QString FinanceTextsKk::outflow() const {
    return QStringLiteral("Шығыс");
}
QString FinanceTextsKk::overdue() const {
    return QStringLiteral("Мерзімі өткен");
}
QString FinanceTextsKk::pay() const {
    return QStringLiteral("Төлеу");
}
QString FinanceTextsKk::paymentDocument() const {
    return QStringLiteral("Төлем құжаты");
}
QString FinanceTextsKk::priority() const {
    return QStringLiteral("Басымдық");
}
// Holds only the term; the unit and the weighting rule are in probability().
QString FinanceTextsKk::probabilityColumn() const {
    return QStringLiteral("Ықтималдық");
}
QString FinanceTextsKk::what() const {
    return QStringLiteral("Не");
}
QString FinanceTextsKk::whatIf() const {
    return QStringLiteral("Егер болса");
}
// Contains the wording of whatIf() as a quotation, followed by the noun with its possessive
// ending, so a changed phrase must be changed in both methods.
QString FinanceTextsKk::whatIfTitle() const {
    return QStringLiteral("«Егер болса» сценарийі");
}
QString FinanceTextsKk::whatWeExpect() const {
    return QStringLiteral("Не күтеміз");
}
QString FinanceTextsKk::whatWePay() const {
    return QStringLiteral("Не төлейміз");
}
