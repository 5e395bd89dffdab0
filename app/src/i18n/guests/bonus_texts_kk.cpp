/*
 * Supplies the Kazakh wording for the guest bonus program: cashback, tiers, promotions, bad
 * reviews and guests who stopped ordering. Callers reach the texts through the BonusTexts
 * interface, so nothing here decides amounts, dates or rules; it only words what it is given.
 * Parameterless methods return fixed literals, the code-based ones look a label up in a table, and
 * the rest join numbers and ready-made strings into a phrase. Numbers pass through textsCount,
 * while dates, ratings, money and names arrive as finished text and are inserted unchanged. The
 * object has no fields of its own; the lookup tables are constant function-local statics, built on
 * first use and shared by later calls.
 */
#include "i18n/guests/bonus_texts_kk.h"

#include "i18n/tabro_strings.h"

// The parameterless methods are declared in the header by expanding BONUS_TEXTS_FIXED, so a new
// one needs its name in that list as well as a body here. A body without a list entry does not
// compile, and an entry without a body leaves an override undefined at link time.
QString BonusTextsKk::answer() const {
    return QStringLiteral("Қонаққа жауап");
}
QString BonusTextsKk::autoSaid() const {
    return QStringLiteral("Ovelka хабарламасы");
}
// The unit closes the label after a comma, so the field beside it needs to hold a bare number.
// templateValue repeats this wording for daysAfter, and that of birthdayBefore for daysBefore; a
// change here does not reach those copies.
QString BonusTextsKk::birthdayAfter() const {
    return QStringLiteral("Туған күннен кейін, күн");
}
QString BonusTextsKk::birthdayBefore() const {
    return QStringLiteral("Туған күнге дейін, күн");
}
QString BonusTextsKk::birthdayNote() const {
    // Adjacent literals are joined into one string at compile time. The space before the closing
    // quote of the first piece keeps the two words apart, so it has to survive any rewrapping.
    return QStringLiteral(
        "Жеңілдік карточкасында туған күні бар қонақтарға беріледі. Қонақ оны сайттағы немесе "
        "қосымшадағы профилінде бір рет көрсетеді, қызметкер оны қонақ карточкасында түзете алады");
}
QString BonusTextsKk::bonusesKind() const {
    return QStringLiteral("Бонустар");
}
QString BonusTextsKk::cashback() const {
    return QStringLiteral("Кешбэк, %");
}
QString BonusTextsKk::changeRequired() const {
    return QStringLiteral("Не өзгеретінін жазыңыз");
}
QString BonusTextsKk::churnDays() const {
    return QStringLiteral("Тапсырыссыз күндер");
}
QString BonusTextsKk::churnDaysHelp() const {
    // The limits 7 and 365 are plain words here and nothing in this class checks them. If the
    // accepted range changes, this sentence has to be changed with it.
    return QStringLiteral("7-ден 365-ке дейін. Бұл желі ережесі");
}
QString BonusTextsKk::churnList() const {
    return QStringLiteral("Айда кеткендер");
}
QString BonusTextsKk::churnTab() const {
    return QStringLiteral("Кету");
}
QString BonusTextsKk::close() const {
    return QStringLiteral("Жабу");
}
QString BonusTextsKk::closedCases() const {
    return QStringLiteral("Жабылғандар");
}
QString BonusTextsKk::closeNote() const {
    return QStringLiteral("Немен аяқталды");
}
QString BonusTextsKk::closeNoteHelp() const {
    return QStringLiteral("Мысалы: кешірім сұрадық, бонус бердік");
}
QString BonusTextsKk::codePromotion() const {
    return QStringLiteral("Промокод бойынша акция");
}
QString BonusTextsKk::compensation() const {
    return QStringLiteral("Өтемақы");
}
QString BonusTextsKk::conversation() const {
    return QStringLiteral("Хат алмасу");
}
QString BonusTextsKk::disable() const {
    return QStringLiteral("Өшіру");
}
QString BonusTextsKk::disableNote() const {
    // Quotes the button text that enable() returns. Rewording enable() without this sentence would
    // send staff looking for a button that is no longer called that.
    return QStringLiteral("Акция мұрағатқа кетеді. Оны осы «Қосу» түймесімен қайта қосуға болады");
}
QString BonusTextsKk::earnOnAggregators() const {
    return QStringLiteral("Агрегатор тапсырыстарына кешбэк беру");
}
QString BonusTextsKk::earnWithSpend() const {
    return QStringLiteral("Тапсырыстың бір бөлігі бонуспен төленсе де кешбэк беру");
}
QString BonusTextsKk::edit() const {
    return QStringLiteral("Өзгерту");
}
QString BonusTextsKk::firstOrderOnly() const {
    return QStringLiteral("Тек қонақтың алғашқы тапсырысына");
}
QString BonusTextsKk::gavePoints() const {
    return QStringLiteral("Қонаққа бонустар есептелді");
}
QString BonusTextsKk::giftNote() const {
    return QStringLiteral("Тағамды «Сыйлық» өрісінде таңдаңыз");
}
QString BonusTextsKk::give() const {
    return QStringLiteral("Қонаққа жіберу");
}
QString BonusTextsKk::inactiveFor() const {
    return QStringLiteral("Қонақ тапсырыс бермеді, күн");
}
QString BonusTextsKk::inWork() const {
    return QStringLiteral("Жұмыста");
}
QString BonusTextsKk::keptInCase() const {
    return QStringLiteral("сын-пікірде сақталды");
}
QString BonusTextsKk::lifetime() const {
    return QStringLiteral("Бонустардың жарамдылығы, күн");
}
QString BonusTextsKk::lifetimeHelp() const {
    return QStringLiteral("Осы мерзім өткен соң жұмсалмаған бонустар жойылады");
}
QString BonusTextsKk::lostNow() const {
    return QStringLiteral("Қазір кеткендер");
}
QString BonusTextsKk::lostShare() const {
    return QStringLiteral("Кеткендер үлесі");
}
QString BonusTextsKk::nextMonth() const {
    return QStringLiteral("Бір ай алға");
}
QString BonusTextsKk::noCases() const {
    return QStringLiteral("Жаман сын-пікірлер жоқ");
}
QString BonusTextsKk::noCodePromotions() const {
    return QStringLiteral("Промокод бойынша акция жоқ: оны «Акциялар» бөлімінде жасаңыз");
}
QString BonusTextsKk::noComment() const {
    return QStringLiteral("Қонақ мәтін жазбады");
}
QString BonusTextsKk::noLost() const {
    return QStringLiteral("Бұл айда ешкім кеткен жоқ");
}
QString BonusTextsKk::noMessages() const {
    return QStringLiteral("Әзірге хабарлама жоқ");
}
QString BonusTextsKk::notDelivered() const {
    return QStringLiteral("жеткізілмеді");
}
QString BonusTextsKk::noTiers() const {
    return QStringLiteral("Деңгей жоқ: кешбэк тек ережелер бойынша");
}
QString BonusTextsKk::percentRange() const {
    // Both ends belong to the range as worded: 0 and 100 are acceptable values. The text only
    // informs; it does not clamp or test a number.
    return QStringLiteral("0-ден 100-ге дейін");
}
QString BonusTextsKk::pickCase() const {
    return QStringLiteral("Сын-пікірді таңдаңыз");
}
QString BonusTextsKk::pickCaseText() const {
    // Speaks of ratings below the threshold without giving the number, so the sentence stays true
    // when the threshold is different.
    return QStringLiteral("Мұнда шектен төмен бағалы сын-пікірлер: тапсырыс, қонақпен хат алмасу, өтемақы");
}
QString BonusTextsKk::pickup() const {
    return QStringLiteral("Өзі алып кету");
}
QString BonusTextsKk::pointsAmount() const {
    return QStringLiteral("Қанша бонус");
}
QString BonusTextsKk::prevMonth() const {
    return QStringLiteral("Бір ай бұрын");
}
QString BonusTextsKk::promoCodeKind() const {
    return QStringLiteral("Промокод");
}
QString BonusTextsKk::readyNote() const {
    return QStringLiteral("Дайын акцияны таңдап, сандарын түзетіп, қосыңыз");
}
QString BonusTextsKk::reasons() const {
    return QStringLiteral("Себептері");
}
QString BonusTextsKk::referralNote() const {
    // Describes two rewards that come at different moments: the friend gets a discount on the
    // first order, while the inviting guest gets bonuses only once that order is completed. The
    // three pieces form one string, and the trailing spaces separate the words at the joins.
    return QStringLiteral(
        "Қонақ өз кодын және «Бөлісу» түймесін сайт пен қосымшадағы профилінде көреді. Дос кодты "
        "алғашқы тапсырыста енгізеді немесе сілтемені ашады, код өзі қойылады. Досқа алғашқы тапсырысқа "
        "жеңілдік, қонаққа досының тапсырысы аяқталғанда бонус");
}
QString BonusTextsKk::reminder() const {
    return QStringLiteral("Мерзім бітерде ескерту, күн");
}
QString BonusTextsKk::reminderHelp() const {
    // Zero is explained as an off switch, not as a reminder on the last day. reviewHelp and
    // welcomeHelp describe zero the same way, there meaning that no bonuses are given.
    return QStringLiteral("Таратуға келісім берген қонаққа WhatsApp не SMS хабарлама келеді. 0: ескертпеу");
}
QString BonusTextsKk::repeatWithin() const {
    return QStringLiteral("Алғашқыдан кейін екінші тапсырыс, күн ішінде");
}
QString BonusTextsKk::review() const {
    return QStringLiteral("Мәтіні бар сын-пікір үшін бонустар");
}
QString BonusTextsKk::reviewHelp() const {
    return QStringLiteral("Тапсырысқа бір рет. 0: бермеу");
}
QString BonusTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString BonusTextsKk::secondOrderOnly() const {
    return QStringLiteral("Тек қонақтың екінші тапсырысына");
}
QString BonusTextsKk::sendAnswer() const {
    return QStringLiteral("Жіберу");
}
// Share here means the percentage of an order payable with bonuses, not sharing a link. shareHelp
// fixes the base as the order after discounts: as worded, an order of 10000 with 1000 off and a
// share of 30 allows 2700, not 3000.
QString BonusTextsKk::share() const {
    return QStringLiteral("Бонуспен төлем, тапсырыстың %");
}
QString BonusTextsKk::shareHelp() const {
    return QStringLiteral("Жеңілдіктерден кейінгі тапсырыс үлесі");
}
QString BonusTextsKk::spendWithPromotions() const {
    return QStringLiteral("Акциясы бар тапсырыста бонуспен төлеуге болады");
}
QString BonusTextsKk::tabroSuggestion() const {
    return QStringLiteral("Ovelka ұсынысы");
}
QString BonusTextsKk::templateNumbersNote() const {
    return QStringLiteral("Үлгі желі акцияларын жүргізетін барлық адамда осы сандармен ашылады");
}
// addTierLabel returns the same word, and bonusesTitle likewise matches bonusesKind. They are
// separate members, so rewording one leaves its twin as it was.
QString BonusTextsKk::tierLabel() const {
    return QStringLiteral("Деңгей");
}
QString BonusTextsKk::tierNameRequired() const {
    return QStringLiteral("Деңгейге ат беріңіз");
}
QString BonusTextsKk::tierOrdersUp() const {
    // The comparison is strict and follows the list order: tiers at 5 and 10 orders fit the
    // sentence, 5 and 5 do not.
    return QStringLiteral("Әр деңгейге тізімдегі алдыңғы деңгейден көп тапсырыс керек");
}
QString BonusTextsKk::tiersNote() const {
    // Promises the larger of the two rates, not their sum: a tier at 7% with a rule at 5% is
    // described as giving 7%.
    return QStringLiteral("Қонақ өз деңгейінің не кешбэк ережесінің кешбэгін алады, қайсысы көп болса");
}
QString BonusTextsKk::unsaved() const {
    return QStringLiteral("Өзгерістер бағдарламаның жаңа нұсқасы болады");
}
QString BonusTextsKk::welcome() const {
    return QStringLiteral("Тіркелгені үшін бонустар");
}
QString BonusTextsKk::welcomeHelp() const {
    return QStringLiteral("Бір рет, сайтқа не қосымшаға алғаш кіргенде. 0: бермеу");
}
QString BonusTextsKk::wholeNumber() const {
    return QStringLiteral("Бүтін сан");
}
QString BonusTextsKk::winBack() const {
    return QStringLiteral("Кеткендерді қайтару");
}
QString BonusTextsKk::winBackOffer() const {
    // The quoted promotion name is a copy of the text winBack() returns, so the two have to be
    // reworded together.
    return QStringLiteral(
        "«Кеткендерді қайтару» дайын акциясы қосулы болса, хабарламада оның жеңілдігі болады");
}
// Window is a span of days over which orders are counted, not a screen window. windowHelp adds
// that only paid orders count and that the tier is recalculated daily.
QString BonusTextsKk::window() const {
    return QStringLiteral("Тапсырыс санау кезеңі, күн");
}
QString BonusTextsKk::windowHelp() const {
    return QStringLiteral("Төленген тапсырыстар саналады, деңгей күн сайын қайта есептеледі");
}

// The keys are codes and must stay untranslated; only the second string of each pair is shown.
// LATE gives "Кешігу", for example. A new code without a row here does not fail, it quietly reads
// as "Басқа" (other), so the table has to grow along with the codes.
QString BonusTextsKk::tag(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("COLD"), QStringLiteral("Суық")},
        {QStringLiteral("LATE"), QStringLiteral("Кешігу")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("WRONG_DISH"), QStringLiteral("Басқа тағам")},
        {QStringLiteral("TASTE"), QStringLiteral("Дәмсіз")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Қаптама")},
        {QStringLiteral("PORTION"), QStringLiteral("Порция")},
    };
    return labels.value(code).value_or(QStringLiteral("Басқа"));
}
// The fallback names a real channel, the app, rather than an unknown one. A further channel
// therefore needs its own row, or its messages will be labelled as coming from the app.
QString BonusTextsKk::channel(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
    };
    return labels.value(code).value_or(QStringLiteral("Қосымша"));
}
// Expects the channel code, not the label that channel() returns: "WHATSAPP" picks the first text,
// while the label "WhatsApp" differs in case and would take the second. Web and app guests share
// that second text, which names both WhatsApp and SMS.
QString BonusTextsKk::answerHelp(const QString& channel) const {
    if (channel == QStringLiteral("WHATSAPP"))
        return QStringLiteral("Қонаққа WhatsApp арқылы кетеді");
    return QStringLiteral("Қонаққа желінің WhatsApp не SMS арқылы кетеді");
}
// Keys name the editable numbers of a promotion template, and each label in the table carries its
// unit: percent, days or tenge. The fallback is the specific label for the bonus to a guest who
// brought a friend, so a new key without a row would be shown under that meaning.
QString BonusTextsKk::templateValue(const QString& key) const {
    static const TextMap labels{
        {QStringLiteral("percent"), QStringLiteral("Жеңілдік, %")},
        {QStringLiteral("withinDays"), QStringLiteral("Қайталау мерзімі, күн")},
        {QStringLiteral("daysBefore"), QStringLiteral("Туған күнге дейін, күн")},
        {QStringLiteral("daysAfter"), QStringLiteral("Туған күннен кейін, күн")},
        {QStringLiteral("amount"), QStringLiteral("Жеңілдік, ₸")},
        {QStringLiteral("minCheck"), QStringLiteral("Тапсырыс сомасы, ₸")},
        {QStringLiteral("inactiveDays"), QStringLiteral("Тапсырыссыз, күн")},
    };
    return labels.value(key).value_or(QStringLiteral("Досын әкелген қонаққа бонус"));
}
// These month names carry the Kazakh ending for "in", which lets lostIn place a noun straight
// after them; monthTitle keeps its own list of plain forms. The list must stay in calendar order,
// since the number selects the entry: 3 gives "наурызда".
QString BonusTextsKk::monthName(int month) const {
    static const QStringList months{
        QStringLiteral("қаңтарда"), QStringLiteral("ақпанда"),  QStringLiteral("наурызда"),
        QStringLiteral("сәуірде"),  QStringLiteral("мамырда"),  QStringLiteral("маусымда"),
        QStringLiteral("шілдеде"),  QStringLiteral("тамызда"),  QStringLiteral("қыркүйекте"),
        QStringLiteral("қазанда"),  QStringLiteral("қарашада"), QStringLiteral("желтоқсанда")};
    return _month(months, month);
}

// One form serves every count, because a Kazakh noun stays singular after a numeral; 1 and 25 both
// take "қонақ".
QString BonusTextsKk::guests(int count) const {
    return textsCount(count) + QStringLiteral(" қонақ");
}
// Revenue is appended exactly as received, so the caller has to format the amount and include any
// currency sign.
QString BonusTextsKk::ordersAndRevenue(int orders, const QString& revenue) const {
    return textsCount(orders) + QStringLiteral(" тапсырыс, ") + revenue;
}
// Spells the noun out instead of calling guests(), so a change of wording there has to be repeated
// here. shareNote could not reuse guests() in any case: its sentence needs the form "қонақтан"
// (out of the guests).
QString BonusTextsKk::withoutTier(int guests) const {
    return QStringLiteral("Деңгейсіз: ") + textsCount(guests) + QStringLiteral(" қонақ");
}
QString BonusTextsKk::shareNote(int guests) const {
    return QStringLiteral("ай басына дейін тапсырыс берген ") + textsCount(guests) +
           QStringLiteral(" қонақтан");
}
QString BonusTextsKk::monthTitle(int year, int month) const {
    static const QStringList months{
        QStringLiteral("қаңтар"), QStringLiteral("ақпан"),  QStringLiteral("наурыз"),
        QStringLiteral("сәуір"),  QStringLiteral("мамыр"),  QStringLiteral("маусым"),
        QStringLiteral("шілде"),  QStringLiteral("тамыз"),  QStringLiteral("қыркүйек"),
        QStringLiteral("қазан"),  QStringLiteral("қараша"), QStringLiteral("желтоқсан")};
    // The name is fetched before anything is joined so that an invalid month can be recognised by
    // its empty name. Month 13 then returns an empty string instead of a year followed by a
    // dangling comma.
    const QString name = _month(months, month);
    return name.isEmpty() ? QString() : textsCount(year) + QStringLiteral(", ") + name;
}
// Works on the form monthName returns: "наурызда" is split into "н" and "аурызда" and becomes
// "Наурызда кеткендер". The month should not be empty, as only the suffix would be left.
QString BonusTextsKk::lostIn(const QString& month) const {
    // The month leads the Kazakh text, so only its first letter is raised.
    return month.left(1).toUpper() + month.mid(1) + QStringLiteral(" кеткендер");
}
QString BonusTextsKk::churnRule(int days) const {
    return QStringLiteral("Қонақ төленген тапсырыссыз ") + textsCount(days) +
           QStringLiteral(" күннен кейін кетті деп саналады");
}
// The days value is the shortest gap between two messages to the same guest, not the time until a
// guest counts as gone, which is what churnRule words.
QString BonusTextsKk::winBackNote(int days) const {
    return QStringLiteral("Кеткен қонақтарға хабарлама кетеді, әрқайсысына ") + textsCount(days) +
           QStringLiteral(" күнде бір реттен жиі емес, қонақ таратуға келіссе");
}
// The 30-day period is part of the wording, not a parameter, so the count passed in must cover
// exactly that period.
QString BonusTextsKk::winBackSent(int count) const {
    return QStringLiteral("30 күнде жіберілді: ") + textsCount(count);
}
QString BonusTextsKk::daysWithout(int days) const {
    return textsCount(days) + QStringLiteral(" күн тапсырыссыз");
}
QString BonusTextsKk::lastOrder(const QString& date) const {
    return QStringLiteral("Соңғы тапсырыс ") + date;
}
// The date opens the phrase, so the verb after it stays in lower case; computedOn is built the
// same way.
QString BonusTextsKk::contacted(const QString& date) const {
    return date + QStringLiteral(" жазылды");
}
QString BonusTextsKk::computedOn(const QString& date) const {
    return date + QStringLiteral(" есептелді");
}
QString BonusTextsKk::version(int version, const QString& date) const {
    return textsCount(version) + QStringLiteral("-нұсқа, ") + date + QStringLiteral(" бастап жарамды");
}
// The quotation marks are split: the opening one is a single character put before the name, the
// closing one starts the following literal. Both have to be kept when editing, here and in
// disableNamed and templateNumbersOf.
QString BonusTextsKk::removeTier(const QString& name) const {
    return u'«' + name + QStringLiteral("» деңгейін алып тастау");
}
// Only exactly 1 drops the number. Zero gets no special case and takes the same counted form as 3.
QString BonusTextsKk::enabledCount(int count) const {
    if (count == 1)
        return QStringLiteral("Қосулы");
    return QStringLiteral("Қосулы: ") + textsCount(count);
}
QString BonusTextsKk::disableNamed(const QString& name) const {
    return u'«' + name + QStringLiteral("» өшіру");
}
QString BonusTextsKk::templateNumbersOf(const QString& name) const {
    return u'«' + name + QStringLiteral("» үлгісінің сандары");
}
QString BonusTextsKk::caseTitle(int order) const {
    return QStringLiteral("№ ") + textsCount(order) + QStringLiteral(" тапсырыс");
}
// The scale of 5 is fixed in the text and precedes the rating, as Kazakh word order requires: a
// rating of "4" gives "Тағам: 5-тен 4".
QString BonusTextsKk::food(const QString& rating) const {
    return QStringLiteral("Тағам: 5-тен ") + rating;
}
QString BonusTextsKk::courierOnTime(const QString& name) const {
    return name + QStringLiteral(", уақытында");
}
// The split lies between 59 and 60: 59 is worded as plain minutes, 60 goes to the shared duration
// text. That text is requested for "kk" explicitly, so the phrase stays Kazakh whatever language
// is in use elsewhere. The caller chooses between this and courierOnTime; zero or negative minutes
// would still be worded as a delay.
QString BonusTextsKk::courierLate(const QString& name, int minutes) const {
    // The kit's Kazakh duration speaks of hours; under an hour the minutes stand alone.
    const QString late = minutes > 59 ? TabroStrings::forLanguage(QStringLiteral("kk")).duration(minutes)
                                      : textsCount(minutes) + QStringLiteral(" минут");
    return name + QStringLiteral(", ") + late + QStringLiteral(" кешікті");
}
QString BonusTextsKk::gaveCode(const QString& code) const {
    return QStringLiteral("Қонаққа ") + code + QStringLiteral(" промокоды жіберілді");
}
QString BonusTextsKk::closedWith(const QString& note) const {
    return QStringLiteral("Жабылды: ") + note;
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString BonusTextsKk::cashbackRules() const {
    return QStringLiteral("Кешбэк ережелері");
}
// Labels the description of an edit. changeHelp tells staff that it appears in the version
// history, and changeRequired is the request to fill it in.
QString BonusTextsKk::change() const {
    return QStringLiteral("Не өзгереді");
}
QString BonusTextsKk::changeHelp() const {
    return QStringLiteral("Нұсқалар тарихында көрінеді");
}
QString BonusTextsKk::enable() const {
    return QStringLiteral("Қосу");
}
QString BonusTextsKk::fromOrders() const {
    return QStringLiteral("Тапсырыс санынан бастап");
}
QString BonusTextsKk::guestConditions() const {
    return QStringLiteral("Қандай қонақтарға");
}
QString BonusTextsKk::networkNumbers() const {
    return QStringLiteral("Желі сандары");
}
QString BonusTextsKk::notComputed() const {
    return QStringLiteral("Әлі есептелмеген");
}
QString BonusTextsKk::ownPromotions() const {
    return QStringLiteral("Өз акциялары");
}
QString BonusTextsKk::readyPromotion() const {
    return QStringLiteral("Дайын акция");
}
QString BonusTextsKk::readyPromotions() const {
    return QStringLiteral("Дайын акциялар");
}
// Differs from save() by saying that a new version results, in line with unsaved(), which
// announces the edits as a new version of the program.
QString BonusTextsKk::saveVersion() const {
    return QStringLiteral("Жаңа нұсқаны сақтау");
}
QString BonusTextsKk::templateNumbers() const {
    return QStringLiteral("Үлгі сандары");
}
QString BonusTextsKk::tierColumn() const {
    return QStringLiteral("Қонақ деңгейі");
}
QString BonusTextsKk::tiers() const {
    return QStringLiteral("Қонақ деңгейлері");
}
QString BonusTextsKk::addTierLabel() const {
    return QStringLiteral("Деңгей");
}
QString BonusTextsKk::bonusesTitle() const {
    return QStringLiteral("Бонустар");
}
QString BonusTextsKk::promotionCreated() const {
    return QStringLiteral("Акция құрылды");
}
QString BonusTextsKk::promotionEnabled() const {
    return QStringLiteral("Акция қосылды");
}
// Reports a finished action, whereas disable() is the command itself. promotionFinished is a
// separate text saying that the promotion has ended, so the two are not interchangeable.
QString BonusTextsKk::promotionDisabled() const {
    return QStringLiteral("Акция өшірілді");
}
QString BonusTextsKk::templateNumbersSaved() const {
    return QStringLiteral("Үлгі сандары сақталды");
}
QString BonusTextsKk::enterAmount() const {
    return QStringLiteral("Соманы көрсетіңіз");
}
// Asks for both ends of an hour range; one filled hour is not enough by this wording.
QString BonusTextsKk::bothHours() const {
    return QStringLiteral("Екі сағатты да көрсетіңіз");
}
QString BonusTextsKk::promotionFinished() const {
    return QStringLiteral("Акция аяқталды");
}
QString BonusTextsKk::promotionVersionSaved() const {
    return QStringLiteral("Акцияның жаңа нұсқасы сақталды");
}
