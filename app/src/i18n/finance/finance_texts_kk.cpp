/*
 * Supplies the Kazakh wording of the finance pages: fixed labels, sentences built around a name,
 * amount, number or period, and maps from stored codes to labels. Kazakh marks case with an ending
 * that follows the sound of the word, so month endings come from two tables parallel to the month
 * names, and number endings come from kkCase. Sentences with a name in them put the ending on a
 * fixed noun after the name instead. Nothing here changes after it is first built: the month
 * names, the date pattern and the code maps are function-local constants, and the maps are handed
 * out by reference.
 */
#include "i18n/finance/finance_texts_kk.h"

#include "i18n/tabro_strings.h"

#include <QRegularExpression>

#include <array>

namespace {
// Ablative and dative endings of the month names, January first.
constexpr std::array<const char16_t*, 12> kAblative = {u"дан", u"нан", u"дан", u"ден", u"дан", u"нан",
                                                       u"ден", u"дан", u"тен", u"нан", u"дан", u"нан"};
// Both tables run parallel to the names in _month, so an entry must fit the name at the same
// index. Index 8 is қыркүйек, which ends in a voiceless consonant and takes "тен" and "ке", while
// index 4, мамыр, takes "дан" and "ға".
constexpr std::array<const char16_t*, 12> kDative = {u"ға", u"ға", u"ға", u"ге", u"ға", u"ға",
                                                     u"ге", u"ға", u"ке", u"ға", u"ға", u"ға"};

// The month must be 1 to 12. Unlike _month, this lookup and the one in dative do not clamp, and
// month 0 would wrap to a huge index.
QString ablative(int month) {
    return QString::fromUtf16(kAblative[size_t(month - 1)]);
}
QString dative(int month) {
    return QString::fromUtf16(kDative[size_t(month - 1)]);
}
// What kkCase adds after a number: "-", the word joiner and the ending.
QString endingOf(const QString& number, KkCase kase) {
    // The cut relies on kkCase returning the number unchanged at the front of its result. If
    // kkCase adds nothing, the ending is the empty text.
    return kkCase(number, kase).mid(number.size());
}
} // namespace

// Clamps the month, picks its name and lowers the capital, because the name stands in mid-sentence
// after a day number.
QString FinanceTextsKk::_month(int month) {
    static const std::array<const char16_t*, 12> names = {u"Қаңтар",   u"Ақпан",  u"Наурыз", u"Сәуір",
                                                          u"Мамыр",    u"Маусым", u"Шілде",  u"Тамыз",
                                                          u"Қыркүйек", u"Қазан",  u"Қараша", u"Желтоқсан"};
    // Numbers outside the year fall to the nearest end: 0 gives "қаңтар" and 13 gives "желтоқсан".
    // The clamp has to come before the subtraction, so that the unsigned index stays within 0 to
    // 11.
    return QString::fromUtf16(names[size_t(qBound(1, month, 12) - 1)]).toLower();
}
// Finds the number that is read last, asks endingOf for its ending and puts that behind the text
// as it was given.
QString FinanceTextsKk::_dateCase(const QString& text, KkCase kase) {
    // Only non-digits may follow the captured run, which makes it the last one: "12 мамыр 2025 ж."
    // gives "2025" and "05.03" gives "03". The pattern is compiled once and shared by later calls.
    static const QRegularExpression lastNumber(QStringLiteral("(\\d+)\\D*$"));
    const QRegularExpressionMatch found = lastNumber.match(text);
    // Without a number there is nothing to choose an ending by.
    if (!found.hasMatch())
        return text;
    // Leading zeros drop out: "05" is 5.
    QString digits = found.captured(1);
    // One digit is always kept, so "00" becomes "0" and not the empty text. Only this copy is
    // shortened; the text that is returned keeps its zeros.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    // The ending goes after the whole text, behind whatever follows the number: "05.03." gets the
    // ending of 3 after its final dot.
    return text + endingOf(digits, kase);
}

QString FinanceTextsKk::accountClosed(const QString& name) const {
    return name + QStringLiteral(" (жабық)");
}
// The name stays in quotes exactly as it was entered, and the noun "шоты" after it carries the
// grammar. The two methods below change only that noun, so a name in any language or script needs
// no ending of its own.
QString FinanceTextsKk::accountNamed(const QString& name) const {
    return u'«' + name + QStringLiteral("» шоты");
}
// Ablative, "from the account": the ending is on "шотынан".
QString FinanceTextsKk::fromAccountNamed(const QString& name) const {
    return u'«' + name + QStringLiteral("» шотынан");
}
// Dative, "to the account": the ending is on "шотына".
QString FinanceTextsKk::toAccountNamed(const QString& name) const {
    return u'«' + name + QStringLiteral("» шотына");
}
QString FinanceTextsKk::categoryOf(const QString& name) const {
    return u'«' + name + QStringLiteral("» бабы");
}
QString FinanceTextsKk::categoryOff(const QString& name) const {
    return name + QStringLiteral(" (өшірілген)");
}
// "кіреді" needs the dative, hence "бабына" here against the plain "бабы" in categoryOf and the
// accusative "бабын" in catDeleteTitle.
QString FinanceTextsKk::catInside(const QString& parent) const {
    return u'«' + parent + QStringLiteral("» бабына кіреді");
}
QString FinanceTextsKk::catDeleteTitle(const QString& name) const {
    return u'«' + name + QStringLiteral("» бабын жою керек пе?");
}
// The count follows a colon, so neither the noun nor the number has to be declined for different
// counts.
QString FinanceTextsKk::branchesCount(int count) const {
    return QStringLiteral("филиалдар: ") + textsCount(count);
}
// The amount is inserted as it comes, so the caller formats it, currency sign included.
QString FinanceTextsKk::limitOf(const QString& amount) const {
    return QStringLiteral("лимиті ") + amount;
}
QString FinanceTextsKk::ptInBranches(const QStringList& names) const {
    // Three names already switch to the heading and a count, which keeps the text short however
    // many branches there are.
    if (names.size() > 2)
        return QStringLiteral("Филиалдар: ") + textsCount(names.size());
    // Two names are joined by a comma, one stands alone, and an empty list gives the empty text.
    return names.join(QStringLiteral(", "));
}
// "кем" needs the ablative, so the bound carries that ending. The sign is split off first and the
// ending is chosen from the digits alone, which lets a negative bound have an ending too.
QString FinanceTextsKk::notLess(qint64 n) const {
    // The negation is done on the unsigned value because the lowest qint64 has no positive
    // counterpart of its own type. For -5 the cast gives 2^64 - 5, and 0 minus that wraps round to
    // 5.
    const QString magnitude = QString::number(n < 0 ? 0 - quint64(n) : quint64(n));
    // U+2212 is the typographic minus. It is added after the ending has been worked out, so kkCase
    // sees only digits; zero and positive bounds get no sign.
    return (n < 0 ? QString(QChar(0x2212)) : QString()) + kkCase(magnitude, KkCase::abl) +
           QStringLiteral(" кем болмауы керек");
}
// "аспауы" takes the ablative just as "кем" does in notLess, so both messages ask kkCase for the
// same case.
QString FinanceTextsKk::notMore(qint64 n) const {
    // A negative number finds no spoken form and keeps its hyphen-minus without an ending.
    return kkCase(QString::number(n), KkCase::abl) + QStringLiteral(" аспауы керек");
}
// Has three shapes: a day range within one month, two days in one year, and two days with their
// years. The dates are written in the order given, without a check that the first is the earlier.
QString FinanceTextsKk::periodText(const QDate& from, const QDate& to) const {
    // The year is compared as well as the month, because May of one year to May of the next must
    // not collapse into a day range. 5 to 12 May gives "5-12 мамыр", and a single day gives "5-5
    // мамыр".
    if (from.year() == to.year() && from.month() == to.month())
        return QString::number(from.day()) + u'-' + QString::number(to.day()) + u' ' + _month(from.month());
    // One flag decides for both dates, so the years appear together or not at all.
    const bool years = from.year() != to.year();
    const QString fromYear = years ? QString::number(from.year()) + QStringLiteral(" ж. ") : QString();
    const QString toYear = years ? QString::number(to.year()) + QStringLiteral(" ж. ") : QString();
    // "дейін" needs the dative on the second month, and the first takes the ablative. 28 April to
    // 3 May gives "28 сәуірден 3 мамырға дейін"; 28 December 2024 to 3 January 2025 gives "2024 ж.
    // 28 желтоқсаннан 2025 ж. 3 қаңтарға дейін". Both dates must be valid here, since ablative and
    // dative index their tables directly.
    return fromYear + QString::number(from.day()) + u' ' + _month(from.month()) + ablative(from.month()) +
           u' ' + toYear + QString::number(to.day()) + u' ' + _month(to.month()) + dative(to.month()) +
           QStringLiteral(" дейін");
}
QString FinanceTextsKk::_span(const QVariant& value) const {
    // Only these three types count as numbers; another one, an unsigned integer for instance,
    // takes the text path below. The value passes through double and is cut to whole minutes, so
    // 90.7 becomes 90, and it must fit an int.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Double)
        return TabroStrings::forLanguage(QStringLiteral("kk")).duration(int(value.toDouble()));
    // The no-break space keeps the value and its unit on one line. An invalid variant converts to
    // the empty text and leaves only the space and the unit.
    return value.toString() + QStringLiteral("\u00a0мин");
}

// The texts without parameters start here. The header declares them by expanding the
// FINANCE_TEXTS_FIXED list, so a name added to that list needs a body for this class too, or the
// program does not link.
QString FinanceTextsKk::allBranches() const {
    return QStringLiteral("Барлық филиалдарда");
}
QString FinanceTextsKk::approvalRequired() const {
    return QStringLiteral("Әкімші растайды");
}
// Names two ways to approve, the administrator's PIN or an answer to a request. ptApprovalHint
// describes the same two, so a change to one text concerns the other.
QString FinanceTextsKk::approvalRequiredNote() const {
    return QStringLiteral("Кассир әкімшінің PIN-кодымен немесе оның сұранысқа жауабымен жүргізеді");
}
QString FinanceTextsKk::branch() const {
    return QStringLiteral("Филиал");
}
QString FinanceTextsKk::branchSafe() const {
    return QStringLiteral("филиал сейфі");
}
QString FinanceTextsKk::cashTypeDescription() const {
    return QStringLiteral("Сипаттама");
}
QString FinanceTextsKk::cashTypeDescriptionHint() const {
    return QStringLiteral("Бұл не және қашан жасалады, касса түрдің астында көрсетеді");
}
QString FinanceTextsKk::cashTypesNote() const {
    // Adjacent literals join into one text, so the space before the closing quote of a part is
    // what separates the words at the break.
    return QStringLiteral("Әр түр бапқа, сейфке немесе шотқа апарады: бабы жоқ алу болмайды. Түр жойылмайды, "
                          "оны өшіруге болады.");
}
QString FinanceTextsKk::cashTypeTitle() const {
    return QStringLiteral("Кассаға салу немесе алу түрі");
}
QString FinanceTextsKk::catActions() const {
    return QStringLiteral("Бап бойынша әрекеттер");
}
QString FinanceTextsKk::catAdd() const {
    return QStringLiteral("Бап қосу");
}
// Reads the same as catTurnedOn, because "қосылды" means both "added" and "switched on". They
// report different events, so do not merge them or tell them apart by their text.
QString FinanceTextsKk::catAdded() const {
    return QStringLiteral("Бап қосылды");
}
QString FinanceTextsKk::catAddInside() const {
    return QStringLiteral("Ішкі бап қосу");
}
QString FinanceTextsKk::catDefault() const {
    return QStringLiteral("әдепкі");
}
QString FinanceTextsKk::catDeleted() const {
    return QStringLiteral("Бап жойылды");
}
// The refusal for a category with operations is also explained in catNote; the two must keep
// telling the user the same rule.
QString FinanceTextsKk::catDeleteText() const {
    return QStringLiteral("Бап тізімнен жойылады. Ол бойынша операциялар болса, оны жою мүмкін емес.");
}
QString FinanceTextsKk::catEmpty() const {
    return QStringLiteral("Әзірге баптар жоқ");
}
QString FinanceTextsKk::catNote() const {
    // Tells the user three rules: the default category can be neither switched off nor deleted, an
    // unused one can be deleted, and one with operations can only be switched off.
    return QStringLiteral("Баптар шығыстарға, кассаға салу мен алуға, жоспарға және «ОПиУ» есебіне керек. "
                          "Әдепкі бапты өшіруге немесе жоюға болмайды. Бойынша әлі ештеңе жоқ бапты жоюға "
                          "болады; операциялары бар бапты тек өшіруге болады.");
}
QString FinanceTextsKk::catOff() const {
    return QStringLiteral("өшірулі");
}
QString FinanceTextsKk::catRename() const {
    return QStringLiteral("Атын өзгерту");
}
QString FinanceTextsKk::catShowOff() const {
    return QStringLiteral("Өшірілгендерін көрсету");
}
QString FinanceTextsKk::catTurnedOff() const {
    return QStringLiteral("Бап өшірілді");
}
QString FinanceTextsKk::catTurnedOn() const {
    return QStringLiteral("Бап қосылды");
}
QString FinanceTextsKk::commentRequired() const {
    return QStringLiteral("Түсініктеме міндетті");
}
QString FinanceTextsKk::company() const {
    return QStringLiteral("Компания деңгейі");
}
QString FinanceTextsKk::ctRevenueOut() const {
    return QStringLiteral("Түсімді алу");
}
QString FinanceTextsKk::direction() const {
    return QStringLiteral("Бағыты");
}
QString FinanceTextsKk::jrOrderHistory() const {
    return QStringLiteral("Тапсырыс тарихы");
}
QString FinanceTextsKk::jrTitle() const {
    return QStringLiteral("Чектер бойынша есеп");
}
QString FinanceTextsKk::limit() const {
    return QStringLiteral("Бір операцияның лимиті, ₸");
}
QString FinanceTextsKk::noCashTypes() const {
    return QStringLiteral("Әзірге түр жоқ");
}
QString FinanceTextsKk::noDailyExpenses() const {
    return QStringLiteral("Күн ішінде шығыс та, кассадан алу да болған жоқ");
}
QString FinanceTextsKk::noLimit() const {
    return QStringLiteral("Лимитсіз");
}
QString FinanceTextsKk::pgAccounts() const {
    return QStringLiteral("Ақша шоттары");
}
QString FinanceTextsKk::pgCategories() const {
    return QStringLiteral("Кіріс пен шығыс баптары");
}
QString FinanceTextsKk::pgPaymentTypes() const {
    return QStringLiteral("Төлем түрлері");
}
QString FinanceTextsKk::pgPettyCash() const {
    return QStringLiteral("Есепке берілген ақша");
}
QString FinanceTextsKk::pgPivot() const {
    return QStringLiteral("Сату бойынша жиынтық есептер");
}
QString FinanceTextsKk::pgSales() const {
    return QStringLiteral("Сату есептері");
}
QString FinanceTextsKk::pgTillShifts() const {
    return QStringLiteral("Касса ауысымдары");
}
QString FinanceTextsKk::pgTillShiftTable() const {
    return QStringLiteral("Ауысымдар кестесі");
}
QString FinanceTextsKk::pgTransfers() const {
    return QStringLiteral("Ақша аударымдары");
}
QString FinanceTextsKk::photoRequired() const {
    return QStringLiteral("Құжаттың фотосы керек");
}
// The photo is asked for but does not block: the text promises that the operation goes through
// without it and that the accountant sees it is missing. It qualifies the stricter wording of
// photoRequired.
QString FinanceTextsKk::photoRequiredNote() const {
    return QStringLiteral("Операция фотосыз да жүргізіледі; бухгалтер оның жоқ екенін көреді");
}
QString FinanceTextsKk::ptAccountHint() const {
    return QStringLiteral(
        "Бұл түрдің ақшасы қайда түседі. Нақты ауысымда бухгалтер оны басқа шотқа жібере алады");
}
QString FinanceTextsKk::ptApprovalHint() const {
    return QStringLiteral(
        "Кассир түсімсіз тапсырысты әкімші кассада PIN енгізгенде немесе сұрауды растағанда ғана жабады");
}
QString FinanceTextsKk::ptBranchesHint() const {
    return QStringLiteral("Касса бұл түрді қабылдайтын филиалдарды белгілеңіз");
}
QString FinanceTextsKk::ptBranchesRequired() const {
    return QStringLiteral("Кемінде бір филиалды белгілеңіз");
}
QString FinanceTextsKk::ptCashAccount() const {
    return QStringLiteral("Қолма-қол ақша филиал кассасына түседі");
}
QString FinanceTextsKk::ptCategoryHint() const {
    return QStringLiteral("Өзіндік құн түсетін шығыс бабы");
}
QString FinanceTextsKk::ptCreate() const {
    return QStringLiteral("Түрді жасау");
}
QString FinanceTextsKk::ptDefaultAccount() const {
    return QStringLiteral("Әдепкі шот");
}
QString FinanceTextsKk::ptKindHint() const {
    return QStringLiteral("Түрі жасалғаннан кейін өзгермейді");
}
// Tells the user that a blank field means no upper bound, so blank and zero are not the same thing
// in this wording.
QString FinanceTextsKk::ptLimitHint() const {
    return QStringLiteral("Тапсырыстың ең үлкен сомасы. Бос болса, шексіз");
}
QString FinanceTextsKk::ptNameHint() const {
    return QStringLiteral("Түр кассада және есептерде қалай аталады");
}
QString FinanceTextsKk::ptNotFound() const {
    return QStringLiteral("Мұндай атауы бар төлем түрі жоқ");
}
QString FinanceTextsKk::ptNotSaved() const {
    return QStringLiteral("Әлі сақталмаған");
}
// Speaks of the list on the left, and ptTillManualHint of a choice above; both depend on the page
// layout and go stale if it is rearranged.
QString FinanceTextsKk::ptPickText() const {
    return QStringLiteral("Сол жақта желінің барлық түрі. Карточкада атауы, әдепкі шот және өшіру.");
}
QString FinanceTextsKk::ptPickTitle() const {
    return QStringLiteral("Төлем түрін таңдаңыз");
}
QString FinanceTextsKk::ptReadOnly() const {
    return QStringLiteral("Төлем түрлерін желі иесі мен желі бухгалтері өзгерте алады");
}
// Promises that a blank field prints the type's name on the receipt.
QString FinanceTextsKk::ptReceiptHint() const {
    return QStringLiteral("Түр чекте қалай басылады. Бос болса, атауы сияқты");
}
QString FinanceTextsKk::ptSearch() const {
    return QStringLiteral("Төлем түрін табу");
}
QString FinanceTextsKk::ptSomeBranches() const {
    return QStringLiteral("Таңдалған филиалдар");
}
QString FinanceTextsKk::ptTill() const {
    return QStringLiteral("Кассада");
}
QString FinanceTextsKk::ptTillManual() const {
    return QStringLiteral("Кассада қолмен енгізу үшін көрсету");
}
QString FinanceTextsKk::ptTillManualHint() const {
    return QStringLiteral("Кассир агрегатор тапсырысын қолмен енгізеді. Ақша түрдің шотына түседі, сондықтан "
                          "оны жоғарыда таңдаңыз");
}
QString FinanceTextsKk::ptTillManualShort() const {
    return QStringLiteral("кассада қолмен");
}
QString FinanceTextsKk::ptWhereHint() const {
    return QStringLiteral("Касса түрді тек қолжетімді жерде көрсетеді");
}
QString FinanceTextsKk::ptWhereTitle() const {
    return QStringLiteral("Қай жерде қолжетімді");
}
QString FinanceTextsKk::rcButton() const {
    return QStringLiteral("Толық есеп");
}
// Matches cashTypesNote, where a type is never deleted but only switched off; its past operations
// remain in the history.
QString FinanceTextsKk::showOnTillOff() const {
    return QStringLiteral("Өшірулі болса: түр өшіріледі, оның операциялары тарихта қалады");
}
QString FinanceTextsKk::tabBudget() const {
    return QStringLiteral("Жоспар мен факт (БДР)");
}
QString FinanceTextsKk::tabCashflow() const {
    return QStringLiteral("Ақша қозғалысы (ДДС)");
}
QString FinanceTextsKk::tabCashJournal() const {
    return QStringLiteral("Кассаға салу және алу");
}
QString FinanceTextsKk::tabCashTypes() const {
    return QStringLiteral("Кассаға салу және алу түрлері");
}
QString FinanceTextsKk::tabClosing() const {
    return QStringLiteral("Айды жабу");
}
QString FinanceTextsKk::tabCustody() const {
    return QStringLiteral("Кассирлердегі ақша");
}
QString FinanceTextsKk::tabDailyExpenses() const {
    return QStringLiteral("Күндік шығыстар");
}
QString FinanceTextsKk::tabHome() const {
    return QStringLiteral("Қаржы жиынтығы");
}
QString FinanceTextsKk::tabPayments() const {
    return QStringLiteral("Төлемдер");
}
// The abbreviation in brackets is what catNote and targetCategory call this report, so a change
// here has to reach them as well. The one in tabCashflow is tied to targetCategory in the same
// way.
QString FinanceTextsKk::tabPnl() const {
    return QStringLiteral("Пайда мен шығын (ОПиУ)");
}
QString FinanceTextsKk::tabReconciliation() const {
    return QStringLiteral("Салыстыру");
}
QString FinanceTextsKk::tabTillReports() const {
    return QStringLiteral("Кассалық есептер");
}
QString FinanceTextsKk::target() const {
    return QStringLiteral("Неге жатады, міндетті");
}
QString FinanceTextsKk::targetAccount() const {
    return QStringLiteral("Компания шоты");
}
QString FinanceTextsKk::targetCategory() const {
    return QStringLiteral("«ОПиУ» мен «ДДС» бабы");
}
QString FinanceTextsKk::targetSafe() const {
    return QStringLiteral("Филиал сейфі");
}
QString FinanceTextsKk::tillAfter() const {
    return QStringLiteral("Операциядан кейін кассада");
}
QString FinanceTextsKk::tsConsumption() const {
    return QStringLiteral("Өнім шығыны");
}
QString FinanceTextsKk::typeBranches() const {
    return QStringLiteral("Қай кассада бар");
}
QString FinanceTextsKk::typeCreated() const {
    return QStringLiteral("Түр жасалды");
}
QString FinanceTextsKk::typeSaved() const {
    return QStringLiteral("Түр сақталды");
}
// One heading serves both directions: "to whom" for money taken out and "from whom" for money put
// in.
QString FinanceTextsKk::whoOrFromWhom() const {
    return QStringLiteral("Кімге немесе кімнен");
}
QString FinanceTextsKk::whoPosted() const {
    return QStringLiteral("Кім өткізді");
}
QString FinanceTextsKk::withApproval() const {
    return QStringLiteral("растаумен");
}
QString FinanceTextsKk::withComment() const {
    return QStringLiteral("түсініктемемен");
}
QString FinanceTextsKk::withPhoto() const {
    return QStringLiteral("фотомен");
}
QString FinanceTextsKk::yesterday() const {
    return QStringLiteral("Кеше");
}
QString FinanceTextsKk::groupTill() const {
    return QStringLiteral("Касса");
}
QString FinanceTextsKk::groupMoney() const {
    return QStringLiteral("Ақша");
}
QString FinanceTextsKk::groupReports() const {
    return QStringLiteral("Есептер");
}
QString FinanceTextsKk::groupClosing() const {
    return QStringLiteral("Айды жабу");
}
QString FinanceTextsKk::groupReferences() const {
    return QStringLiteral("Анықтамалықтар");
}
QString FinanceTextsKk::operations() const {
    return QStringLiteral("Операциялар");
}
QString FinanceTextsKk::newType() const {
    return QStringLiteral("Жаңа түр");
}
QString FinanceTextsKk::ptWholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
// The underscore is there because delete is a C++ keyword.
QString FinanceTextsKk::delete_() const {
    return QStringLiteral("Жою");
}
// Lower case for use inside a line, where ptTill has the same word with a capital. The pairs none
// and no, and branchSafe and targetSafe, differ in the same way.
QString FinanceTextsKk::onTill() const {
    return QStringLiteral("кассада");
}
QString FinanceTextsKk::switchedOff() const {
    return QStringLiteral("өшірілген");
}
QString FinanceTextsKk::emptyYet() const {
    return QStringLiteral("Әзірге бос");
}
QString FinanceTextsKk::no() const {
    return QStringLiteral("Жоқ");
}
QString FinanceTextsKk::supplier() const {
    return QStringLiteral("Жеткізуші");
}
QString FinanceTextsKk::showOnTill() const {
    return QStringLiteral("Кассада көрсету");
}
QString FinanceTextsKk::paymentTypes() const {
    return QStringLiteral("Төлем түрлері");
}
QString FinanceTextsKk::ptWithApproval() const {
    return QStringLiteral("растаумен");
}
QString FinanceTextsKk::switchOff() const {
    return QStringLiteral("Өшіру");
}
QString FinanceTextsKk::switchOn() const {
    return QStringLiteral("Қосу");
}
QString FinanceTextsKk::saved() const {
    return QStringLiteral("Сақталды");
}
QString FinanceTextsKk::catKind() const {
    return QStringLiteral("Түрі");
}
QString FinanceTextsKk::today() const {
    return QStringLiteral("Бүгін");
}
QString FinanceTextsKk::ptApprovalRequired() const {
    return QStringLiteral("Әкімші растайды");
}
QString FinanceTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString FinanceTextsKk::category() const {
    return QStringLiteral("Бап");
}
QString FinanceTextsKk::status() const {
    return QStringLiteral("Мәртебе");
}
QString FinanceTextsKk::comment() const {
    return QStringLiteral("Түсініктеме");
}
QString FinanceTextsKk::amount() const {
    return QStringLiteral("Сомасы");
}
QString FinanceTextsKk::reason() const {
    return QStringLiteral("Себеп");
}
QString FinanceTextsKk::when() const {
    return QStringLiteral("Қашан");
}
QString FinanceTextsKk::where() const {
    return QStringLiteral("Қайда");
}
QString FinanceTextsKk::account() const {
    return QStringLiteral("Шот");
}
QString FinanceTextsKk::refresh() const {
    return QStringLiteral("Жаңарту");
}
QString FinanceTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString FinanceTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString FinanceTextsKk::name() const {
    return QStringLiteral("Атауы");
}
QString FinanceTextsKk::create() const {
    return QStringLiteral("Жасау");
}
QString FinanceTextsKk::expense() const {
    return QStringLiteral("Шығыс");
}
QString FinanceTextsKk::day() const {
    return QStringLiteral("Күн");
}
QString FinanceTextsKk::tillShift() const {
    return QStringLiteral("Касса ауысымы");
}
QString FinanceTextsKk::employee() const {
    return QStringLiteral("Қызметкер");
}
QString FinanceTextsKk::approve() const {
    return QStringLiteral("Бекіту");
}
QString FinanceTextsKk::discrepancy() const {
    return QStringLiteral("Айырмашылық");
}
QString FinanceTextsKk::type() const {
    return QStringLiteral("Түрі");
}
QString FinanceTextsKk::date() const {
    return QStringLiteral("Күні");
}
QString FinanceTextsKk::cancel() const {
    return QStringLiteral("Бас тарту");
}
QString FinanceTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
QString FinanceTextsKk::close() const {
    return QStringLiteral("Жабу");
}
QString FinanceTextsKk::more() const {
    return QStringLiteral("Тағы");
}
// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid; the other maps below work alike. The left side holds codes matched literally and
// must not be translated. The same code may read differently elsewhere: REFUND is a return to
// guests here but a return of money in sourceTypes, so look a code up in its own map.
const TextMap& FinanceTextsKk::categoryKinds() const {
    static const TextMap map{
        {QStringLiteral("REVENUE"), QStringLiteral("Түсім")},
        {QStringLiteral("CONTRA_REVENUE"), QStringLiteral("Жеңілдіктер")},
        {QStringLiteral("REFUND"), QStringLiteral("Қонақтарға қайтару")},
        {QStringLiteral("COGS"), QStringLiteral("Өзіндік құн")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару")},
        {QStringLiteral("INVENTORY_VARIANCE"), QStringLiteral("Түгендеу айырмашылығы")},
        {QStringLiteral("LABOR"), QStringLiteral("Еңбекақы қоры")},
        {QStringLiteral("RENT"), QStringLiteral("Жалдау ақысы")},
        {QStringLiteral("UTILITIES"), QStringLiteral("Коммуналдық төлемдер")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетинг шығыстары")},
        {QStringLiteral("AGGREGATOR_COMMISSION"), QStringLiteral("Агрегатор комиссиялары")},
        {QStringLiteral("PAYMENT_COMMISSION"), QStringLiteral("Эквайринг пен төлем комиссиялары")},
        {QStringLiteral("DELIVERY_COST"), QStringLiteral("Жеткізу")},
        {QStringLiteral("OTHER_OPEX"), QStringLiteral("Басқа шығыстар")},
        {QStringLiteral("CAPEX"), QStringLiteral("Негізгі құралдарға салым")},
        {QStringLiteral("FINANCING"), QStringLiteral("Қаржыландыру")},
        {QStringLiteral("INVENTORY_PURCHASE"), QStringLiteral("Сатып алу")},
    };
    return map;
}
// NONE has a label of its own, "without a counterparty", so an explicit absence is still shown as
// words.
const TextMap& FinanceTextsKk::counterpartyKinds() const {
    static const TextMap map{
        {QStringLiteral("NONE"), QStringLiteral("контрагентсіз")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("жеткізуші")},
        {QStringLiteral("EMPLOYEE"), QStringLiteral("қызметкер")},
    };
    return map;
}
// Both directions are seen from the till: OUT takes cash from it and IN puts cash into it. A code
// other than these two finds no label here, although trOpsEmpty treats it as a deposit.
const TextMap& FinanceTextsKk::directions() const {
    static const TextMap map{
        {QStringLiteral("OUT"), QStringLiteral("Кассадан алу")},
        {QStringLiteral("IN"), QStringLiteral("Кассаға салу")},
    };
    return map;
}
const TextMap& FinanceTextsKk::typeEffects() const {
    static const TextMap map{
        {QStringLiteral("EXPENSE"), QStringLiteral("шығыс")},
        {QStringLiteral("INCOME"), QStringLiteral("кіріс")},
        {QStringLiteral("TRANSFER"), QStringLiteral("ауыстыру")},
    };
    return map;
}
// The two clearing accounts and MONEY_IN_TRANSIT all read as money on its way; the words after
// "Жолдағы" are what tells them apart.
const TextMap& FinanceTextsKk::accountTypes() const {
    static const TextMap map{
        {QStringLiteral("CASH_REGISTER"), QStringLiteral("Филиал кассасы")},
        {QStringLiteral("COURIER_CASH"), QStringLiteral("Курьердегі қолма-қол ақша")},
        {QStringLiteral("BANK"), QStringLiteral("Банк шоты")},
        {QStringLiteral("ACQUIRING_CLEARING"), QStringLiteral("Жолдағы эквайринг")},
        {QStringLiteral("AGGREGATOR_CLEARING"), QStringLiteral("Жолдағы агрегатор ақшасы")},
        {QStringLiteral("PETTY_CASH"), QStringLiteral("Есепке берілген ақша")},
        {QStringLiteral("MONEY_IN_TRANSIT"), QStringLiteral("Жолдағы ақша")},
        {QStringLiteral("EMPLOYEE_RECEIVABLE"), QStringLiteral("Қызметкерлердің қарыздары")},
        {QStringLiteral("SAFE"), QStringLiteral("Филиал сейфі")},
    };
    return map;
}
// ISSUE is worded as "there is a discrepancy", with the same noun as discrepancy(), so the status
// and the column speak alike.
const TextMap& FinanceTextsKk::reconciliationStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("ISSUE"), QStringLiteral("Айырмашылық бар")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
    };
    return map;
}
// MANUAL and ADMIN share one label, so a label cannot be turned back into its code; filter and
// compare by code. The labels are in lower case, unlike those of transactionTypes.
const TextMap& FinanceTextsKk::sourceTypes() const {
    static const TextMap map{
        {QStringLiteral("MANUAL"), QStringLiteral("қолмен")},
        {QStringLiteral("ADMIN"), QStringLiteral("қолмен")},
        {QStringLiteral("ORDER"), QStringLiteral("тапсырыс")},
        {QStringLiteral("ORDER_ITEM"), QStringLiteral("тапсырыс позициясы")},
        {QStringLiteral("PAYMENT"), QStringLiteral("тапсырыс төлемі")},
        {QStringLiteral("REFUND"), QStringLiteral("ақшаны қайтару")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("эквайрингтен түскен ақша")},
        {QStringLiteral("TILL_SESSION"), QStringLiteral("ауысым бойынша ауыстыру")},
        {QStringLiteral("COURIER_SETTLEMENT"), QStringLiteral("курьердің қолма-қол ақшаны тапсыруы")},
        {QStringLiteral("TRANSFER"), QStringLiteral("аударым")},
        {QStringLiteral("PAYMENT_OBLIGATION"), QStringLiteral("міндеттеме төлемі")},
        {QStringLiteral("SUPPLIER_INVOICE"), QStringLiteral("жеткізушінің шот-фактурасы")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("жеткізушіге қайтару")},
        {QStringLiteral("GOODS_RECEIPT"), QStringLiteral("тауарды қабылдау")},
        {QStringLiteral("INVENTORY_SESSION"), QStringLiteral("түгендеу")},
        {QStringLiteral("PRODUCTION_BATCH"), QStringLiteral("өндіріс")},
        {QStringLiteral("SHIFT"), QStringLiteral("ауысым")},
        {QStringLiteral("DELIVERY"), QStringLiteral("жеткізу")},
        {QStringLiteral("PAYROLL"), QStringLiteral("жалақы")},
        {QStringLiteral("CAMPAIGN"), QStringLiteral("науқан")},
        {QStringLiteral("MIGRATION"), QStringLiteral("ескі жүйеден көшіру")},
        {QStringLiteral("MERGE"), QStringLiteral("біріктіру")},
        {QStringLiteral("SYSTEM"), QStringLiteral("автоматты түрде")},
    };
    return map;
}
// The order is the column order of the table, so a heading that is moved, added or removed needs
// the same change in the cells of each row. The list is made anew on each call and belongs to the
// caller, unlike the shared maps.
QStringList FinanceTextsKk::ctHead() const {
    return {QStringLiteral("Атауы"),     QStringLiteral("Операция түрі"), QStringLiteral("Контрагент түрі"),
            QStringLiteral("Қайда"),     QStringLiteral("Сома лимиті"),   QStringLiteral("Кассада қажет"),
            QStringLiteral("Филиалдар"), QStringLiteral("Мәртебесі")};
}

// REVERSAL here labels a kind of operation, while REVERSED in transactionStatuses labels a state;
// the codes look alike but are not interchangeable between the two maps.
const TextMap& FinanceTextsKk::transactionTypes() const {
    static const TextMap map{
        {QStringLiteral("REVENUE_RECEIPT"), QStringLiteral("Түсім")},
        {QStringLiteral("INTERNAL_TRANSFER"), QStringLiteral("Аударым")},
        {QStringLiteral("REFUND"), QStringLiteral("Ақшаны қайтару")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Түзету")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Операциядан бас тарту")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Шығыс")},
        {QStringLiteral("INCOME"), QStringLiteral("Табыс")},
    };
    return map;
}
// CANCELLED and REVERSED stay two separate outcomes with different wording, so neither can stand
// in for the other.
const TextMap& FinanceTextsKk::transactionStatuses() const {
    static const TextMap map{
        {QStringLiteral("PENDING"), QStringLiteral("Күтуде")},
        {QStringLiteral("POSTED"), QStringLiteral("Өткізілді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
        {QStringLiteral("REVERSED"), QStringLiteral("Сторно жасалды")},
    };
    return map;
}
