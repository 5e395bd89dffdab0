/*
 * Supplies the Kazakh wording for creating, copying, closing, reopening and renaming a branch and
 * for changing its time zone. The methods override BranchesTexts and keep no state beyond three
 * lookup maps built on first use, so calls can come in any order. Texts without parameters are
 * declared through the BRANCHES_TEXTS_FIXED list, and a definition here without an entry there
 * does not compile. Texts with parameters join the caller's strings in unchanged, while counts go
 * through textsCount first. The Kazakh letters sit directly in the literals, so the compiler must
 * read the source as UTF-8.
 */
#include "i18n/settings/branches_texts_kk.h"

QString BranchesTextsKk::newBranch() const {
    return QStringLiteral("Жаңа филиал");
}
QString BranchesTextsKk::reopenBranch() const {
    return QStringLiteral("Қайта ашу");
}
QString BranchesTextsKk::closedChip() const {
    return QStringLiteral("Жабық");
}
QString BranchesTextsKk::timezone() const {
    return QStringLiteral("Сағат белдеуі");
}
QString BranchesTextsKk::closeBranch() const {
    return QStringLiteral("Филиалды жабу");
}
// The compiler joins the adjacent literals into one string, so the space before the first closing
// quote is the only gap between the two words there. The same holds for every text split over
// lines.
QString BranchesTextsKk::closeWhat() const {
    return QStringLiteral(
        "Қонақтар филиалды сайтта, қосымшада және агрегаторларда көрмейді, ол жаңа тапсырыстарды "
        "қабылдамайды. Қызметкерлер оны кассада және қосымшаларда таңдай алмайды.");
}
QString BranchesTextsKk::closeKeeps() const {
    return QStringLiteral("Тапсырыстар тарихы мен өткен кезеңнің есептері қалады. Филиалды кез келген "
                          "уақытта қайта ашуға болады.");
}
QString BranchesTextsKk::closeReason() const {
    return QStringLiteral("Жабу себебі");
}
QString BranchesTextsKk::closeReasonMissing() const {
    return QStringLiteral("Жабу себебін жазыңыз");
}
// Mirrors closeWhat: guests see the branch and order again, staff can pick it again. A change to
// what closing stops has to be reflected in both texts.
QString BranchesTextsKk::reopenWhat() const {
    return QStringLiteral(
        "Қонақтар филиалды қайта көріп, тапсырыс бере алады, қызметкерлер оны таңдай алады.");
}
QString BranchesTextsKk::renameField() const {
    return QStringLiteral("Филиал атауы");
}
QString BranchesTextsKk::renameWhat() const {
    return QStringLiteral("Құжаттар, тапсырыстар мен есептер осы филиалда қалады. Жаңа чектер, сайт пен "
                          "қосымшалар жаңа атауды көрсетеді.");
}
QString BranchesTextsKk::renameMissing() const {
    return QStringLiteral("Филиал атауын жазыңыз");
}
QString BranchesTextsKk::renameSame() const {
    return QStringLiteral("Атауы өзгерген жоқ");
}
QString BranchesTextsKk::timezoneNew() const {
    return QStringLiteral("Жаңа сағат белдеуі");
}
// Ends in a colon because a list follows. busyEdge, busyOrders, busyTills and busyStaff start in
// lower case and carry no full stop so that they read on from it.
QString BranchesTextsKk::timezoneBlockers() const {
    return QStringLiteral("Белдеу филиал күні жабық болғанда өзгереді. Алдымен аяқтаңыз:");
}
QString BranchesTextsKk::busyEdge() const {
    return QStringLiteral("филиал компьютері интернетсіз сатылымдарды әлі жібермеген");
}
QString BranchesTextsKk::timezonePreorders() const {
    return QStringLiteral("Алдағы алдын ала тапсырыстар");
}
QString BranchesTextsKk::timezoneReason() const {
    return QStringLiteral("Өзгерту себебі");
}
QString BranchesTextsKk::timezoneMissingZone() const {
    return QStringLiteral("Жаңа белдеуді таңдаңыз");
}
// Short form of timezoneBlockers, which names the same condition: the branch day has to be
// finished before the zone can change.
QString BranchesTextsKk::timezoneMissingDay() const {
    return QStringLiteral("Алдымен филиал күнін аяқтаңыз");
}
QString BranchesTextsKk::timezoneMissingReason() const {
    return QStringLiteral("Өзгерту себебін жазыңыз");
}
QString BranchesTextsKk::timezoneChange() const {
    return QStringLiteral("Белдеуді өзгерту");
}
QString BranchesTextsKk::nameHelp() const {
    return QStringLiteral("Қонақтар мен қызметкерлер филиалды осылай көреді");
}
QString BranchesTextsKk::nameRequired() const {
    return QStringLiteral("Филиал атауын енгізіңіз");
}
// Tells the user that the zone follows from the city; cityNew covers a city not yet known, which
// takes the zone of the network.
QString BranchesTextsKk::cityHelp() const {
    return QStringLiteral("Сағат белдеуі қаладан алынады");
}
QString BranchesTextsKk::cityRequired() const {
    return QStringLiteral("Қаланы енгізіңіз");
}
QString BranchesTextsKk::addressHelp() const {
    return QStringLiteral("Енгізе бастаңыз, мекенжайды тізімнен таңдаңыз");
}
QString BranchesTextsKk::addressNoHints() const {
    return QStringLiteral("Жаңа қала үшін кеңестер жоқ: мекенжайды толық енгізіңіз");
}
QString BranchesTextsKk::copyFrom() const {
    return QStringLiteral("Баптауларды филиалдан көшіру");
}
QString BranchesTextsKk::copyFromHelp() const {
    return QStringLiteral("Жаңа филиал сияқты жұмыс істейтін филиал");
}
// "Empty" here is not quite nothing: emptyBranch spells out that such a branch still starts with
// the network's menu and prices and one main warehouse.
QString BranchesTextsKk::noCopy() const {
    return QStringLiteral("Көшірмеу, бос бастау");
}
QString BranchesTextsKk::never() const {
    return QStringLiteral(
        "Қалдықтар, ақша мен тапсырыстар ешқашан көшірілмейді: олар тек құжаттардан есептеледі.");
}
QString BranchesTextsKk::whoGetsAccess() const {
    return QStringLiteral("Кімге кіру рұқсатын беру");
}
QString BranchesTextsKk::nobodyInBranch() const {
    return QStringLiteral("Филиалда қызметкерлер жоқ");
}
QString BranchesTextsKk::summary() const {
    return QStringLiteral("Жаңа филиалда не болады");
}
// A lower-case fragment without a full stop, as are menuOfNetwork and oneWarehouse; a capital
// letter would break the match with the counted phrases such as dishes.
QString BranchesTextsKk::hoursCopied() const {
    return QStringLiteral("жұмыс уақыты үлгідегідей");
}
QString BranchesTextsKk::menuOfNetwork() const {
    return QStringLiteral("желінің мәзірі мен бағалары");
}
QString BranchesTextsKk::oneWarehouse() const {
    return QStringLiteral("негізгі қойма");
}
QString BranchesTextsKk::emptyBranch() const {
    return QStringLiteral("Филиал желінің мәзірі мен бағаларынан және негізгі қоймадан басталады. Қалғаны өз "
                          "бөлімдерінде беріледі.");
}
QString BranchesTextsKk::zoneNote() const {
    return QStringLiteral("Жеткізу аймағын құрғаннан кейін картада салу керек.");
}
QString BranchesTextsKk::create() const {
    return QStringLiteral("Филиал құру");
}
QString BranchesTextsKk::tillFloatLabel() const {
    return QStringLiteral("Кассадағы майда ақша, ₸");
}
// An empty field and a zero mean different things: empty is "not set", while zero is a valid
// amount, as tillFloatFormat says with its "number from zero".
QString BranchesTextsKk::tillFloatHelp() const {
    return QStringLiteral("Ауысым басында кассада қанша қолма-қол ақша қалдыру керек. Касса оны ашқанда "
                          "көрсетеді және жапқанда қалдыруды ұсынады. Бос болса: берілмеген");
}
QString BranchesTextsKk::tillFloatFormat() const {
    return QStringLiteral("Майда ақша: нөлден бастап сан, мысалы 20 000");
}
QString BranchesTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString BranchesTextsKk::cityLabel() const {
    return QStringLiteral("Қала");
}
QString BranchesTextsKk::addressLabel() const {
    return QStringLiteral("Мекенжай");
}
QString BranchesTextsKk::closeAction() const {
    return QStringLiteral("Жабу");
}
QString BranchesTextsKk::rename() const {
    return QStringLiteral("Атын өзгерту");
}
QString BranchesTextsKk::renameSave() const {
    return QStringLiteral("Сақтау");
}
QString BranchesTextsKk::timezoneNow(const QString& zone) const {
    return QStringLiteral("Қазір: ") + zone;
}
// The name passed here is the new one, whereas renameTitle speaks of the branch by the name it has
// before the change.
QString BranchesTextsKk::renamed(const QString& name) const {
    return QStringLiteral("Филиал енді «") + name + QStringLiteral("» деп аталады");
}
// The name stays in quotes and the word for "branch" after it takes the case ending, so any name
// fits without being inflected. The other texts that put a quoted name before that word rely on
// the same order.
QString BranchesTextsKk::reopened(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы қайта жұмыс істейді");
}
QString BranchesTextsKk::closed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы жабылды");
}
// The zone comes last, after a colon, so it needs no case ending either and can be a city with its
// zone in parentheses.
QString BranchesTextsKk::timezoneChanged(const QString& name, const QString& zone) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы енді мына сағатпен жұмыс істейді: ") + zone;
}
QString BranchesTextsKk::closeTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалын жабасыз ба?");
}
QString BranchesTextsKk::reopenTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалын қайта ашасыз ба?");
}
QString BranchesTextsKk::renameTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалының жаңа атауы");
}
QString BranchesTextsKk::timezoneTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалының сағат белдеуі");
}
// The date opens the sentence, so it must arrive already formatted for reading. The reason is
// added as given, and an empty one would leave the text ending after "Себебі: ".
QString BranchesTextsKk::closedSince(const QString& date, const QString& reason) const {
    return date + QStringLiteral(" жабылды. Себебі: ") + reason;
}
QString BranchesTextsKk::busyOrders(int count, const QString& numbers) const {
    const QString head = QStringLiteral("жұмыстағы тапсырыстар (") + textsCount(count) + u')';
    // With numbers "12, 15" the bracketed count is followed by ": № 12, 15"; with an empty string
    // the text stops at the bracket, so no bare number sign is left hanging.
    return numbers.isEmpty() ? head : head + QStringLiteral(": № ") + numbers;
}
QString BranchesTextsKk::busyTills(int count) const {
    return QStringLiteral("ашық касса ауысымдары (") + textsCount(count) + u')';
}
QString BranchesTextsKk::busyStaff(int count) const {
    return QStringLiteral("ауысымдағы қызметкерлер (") + textsCount(count) + u')';
}
// Both times arrive as ready text. Number "105", before "18:00" and after "19:00" give "№ 105:
// 18:00, жаңа сағат бойынша 19:00".
QString BranchesTextsKk::timezonePreorder(const QString& number, const QString& before,
                                          const QString& after) const {
    return QStringLiteral("№ ") + number + QStringLiteral(": ") + before +
           QStringLiteral(", жаңа сағат бойынша ") + after;
}
QString BranchesTextsKk::cityPick(const QString& city) const {
    return QStringLiteral("Бұл «") + city + QStringLiteral("»");
}
// The order in the sentence is the reverse of the parameters: the known city comes first, the
// typed one last. Typed "Алмата" and similar "Алматы" offer «Алматы» and warn that a new city
// «Алмата» would appear. Both are plain strings, so swapped arguments compile and only the meaning
// turns round.
QString BranchesTextsKk::citySimilar(const QString& typed, const QString& similar) const {
    return QStringLiteral("«") + similar +
           QStringLiteral("» қаласына ұқсайды. Егер сол болса, оны таңдаңыз, әйтпесе жаңа «") + typed +
           QStringLiteral("» қаласы пайда болады");
}
QString BranchesTextsKk::cityNew(const QString& city) const {
    return QStringLiteral("Жаңа қала «") + city + QStringLiteral("»: уақыт белдеуі желідегідей");
}
QString BranchesTextsKk::created(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы құрылды");
}
// Kazakh keeps the noun in the singular after a number, so one form serves 1, 2 and 5 alike. That
// is why this and the other counted texts have no plural branches.
QString BranchesTextsKk::dishes(int count) const {
    return textsCount(count) + QStringLiteral(" тағам");
}
QString BranchesTextsKk::warehouses(int count) const {
    return textsCount(count) + QStringLiteral(" қойма");
}
QString BranchesTextsKk::stations(int count) const {
    return textsCount(count) + QStringLiteral(" станция");
}
QString BranchesTextsKk::paymentTypes(int count) const {
    return textsCount(count) + QStringLiteral(" төлем тәсілі");
}
QString BranchesTextsKk::people(int count) const {
    return textsCount(count) + QStringLiteral(" адамға кіру рұқсаты");
}
QString BranchesTextsKk::screensNote(int count) const {
    return textsCount(count) +
           QStringLiteral(" экран мен принтерлер орнында қосылады: код «Құрылғылар» бөлімінде беріледі.");
}
// The count stands inside the sentence, since the owner, the branch, comes before the number in
// Kazakh.
QString BranchesTextsKk::recipesNote(int count) const {
    return QStringLiteral("Филиалдың ") + textsCount(count) +
           QStringLiteral(" техкартасы жоба болып келеді: оларды жаңа асханада бекітеді.");
}
// The codes are lookup keys and must stay untranslated. The staff title has no row of its own but
// is the fallback, so a newly added part without a row would silently be titled as staff.
QString BranchesTextsKk::partTitle(const QString& code) const {
    static const TextMap titles{
        {QStringLiteral("menu"), QStringLiteral("Мәзір мен бағалар")},
        {QStringLiteral("warehouses"), QStringLiteral("Қоймалар")},
        {QStringLiteral("stations"), QStringLiteral("Асхана станциялары, принтерлер мен экрандар")},
        {QStringLiteral("hours"), QStringLiteral("Жұмыс уақыты")},
        {QStringLiteral("payments"), QStringLiteral("Төлем тәсілдері мен чектер")},
    };
    return titles.value(code).value_or(QStringLiteral("Қызметкерлер"));
}
// Uses the same five codes as partTitle and the same staff fallback; a row added to one map
// belongs in the other too, or title and hint would describe different parts.
QString BranchesTextsKk::partHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("menu"), QStringLiteral("Тағамдар, өлшемдер, қоспалар, филиал бағалары")},
        {QStringLiteral("warehouses"), QStringLiteral("Қоймалар мен ең аз қалдықтар, қалдықсыз")},
        {QStringLiteral("stations"), QStringLiteral("Құрылғыларды орнында қосу керек болады")},
        {QStringLiteral("hours"), QStringLiteral("Апта күндері және мерекелер бойынша")},
        {QStringLiteral("payments"), QStringLiteral("Касса және чек баптаулары")},
    };
    return hints.value(code).value_or(QStringLiteral("Таңдалған адамдарға жаңа филиалға кіру"));
}
QString BranchesTextsKk::zoneName(const QString& zone) const {
    // Only the zones whose Kazakh name differs; the rest read as in Russian.
    static const TextMap cities{
        {QStringLiteral("Asia/Qostanay"), QStringLiteral("Қостанай")},
        {QStringLiteral("Asia/Aqtobe"), QStringLiteral("Ақтөбе")},
        {QStringLiteral("Asia/Aqtau"), QStringLiteral("Ақтау")},
        {QStringLiteral("Asia/Oral"), QStringLiteral("Орал")},
        {QStringLiteral("Asia/Qyzylorda"), QStringLiteral("Қызылорда")},
        {QStringLiteral("Asia/Bishkek"), QStringLiteral("Бішкек")},
        {QStringLiteral("Europe/Moscow"), QStringLiteral("Мәскеу")},
        {QStringLiteral("Asia/Omsk"), QStringLiteral("Омбы")},
        {QStringLiteral("Asia/Novosibirsk"), QStringLiteral("Новосібір")},
    };
    // The class-qualified call skips virtual dispatch; a plain zoneName(zone) would call this
    // method again without end. value_or takes a ready value, so the base text is built even when
    // the map has the zone. "Asia/Omsk" is answered from the map, while "Asia/Almaty" has no row
    // and gets the base text.
    return _zoneName(cities, zone).value_or(BranchesTexts::zoneName(zone));
}
