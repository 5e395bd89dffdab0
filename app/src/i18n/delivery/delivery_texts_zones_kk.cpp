/*
 * Gives the Kazakh wording for the same delivery zone screens, with method names and table keys
 * matching the Russian texts. Arguments are inserted unchanged, except that one amount receives a
 * case ending from kkCase and one limit passes through grouped. Kazakh marks case with endings
 * that depend on the word before them, so sentences are arranged to put the ending on a fixed noun
 * or to set the value after a colon. No method keeps state apart from constant lookup tables, so
 * calls are independent of each other.
 */
#include "i18n/delivery/delivery_texts_kk.h"

#include "format/display_forms.h"
#include "i18n/kk_case.h"

QString DeliveryTextsKk::importShort() const {
    return QStringLiteral("Импорттау");
}

// Singular "шекараны", one ending shorter than the plural "шекараларды" in moveBorders(). The
// Russian texts are equal here, so don't merge the two methods on their account.
QString DeliveryTextsKk::moveBordersShort() const {
    return QStringLiteral("Шекараны жылжыту");
}

// The phrase is written out in full instead of being abbreviated like the Russian one, which makes
// it longer; keep that in mind where field labels have a narrow width.
QString DeliveryTextsKk::minOrderLabel() const {
    return QStringLiteral("Ең аз тапсырыс, ₸");
}

QString DeliveryTextsKk::zonesTitle() const {
    return QStringLiteral("Жеткізу аймақтары");
}

// The Kazakh verb covers both moving and copying: pointMoved() uses it for a moved point and
// linkCopied() for a copied link. Only the noun beside it tells them apart, so this bare caption
// depends on the question above it.
QString DeliveryTextsKk::moveButton() const {
    return QStringLiteral("Көшіру");
}

// The same verb also means switching off, as in zoneOff(). That is why zoneOffText() uses another
// verb, "жойылмайды", to say that the zone is not deleted.
QString DeliveryTextsKk::deleteButton() const {
    return QStringLiteral("Өшіру");
}

QString DeliveryTextsKk::whatChanged() const {
    return QStringLiteral("Не өзгерді және неге");
}

QString DeliveryTextsKk::removePoint() const {
    return QStringLiteral("Нүктені алып тастау");
}

QString DeliveryTextsKk::noneLower() const {
    return QStringLiteral("жоқ");
}

QString DeliveryTextsKk::parseButton() const {
    return QStringLiteral("Талдау");
}

QString DeliveryTextsKk::changeReason() const {
    return QStringLiteral("Өзгерту себебі");
}

QString DeliveryTextsKk::createButton() const {
    return QStringLiteral("Құру");
}

QString DeliveryTextsKk::moveUp() const {
    return QStringLiteral("Жоғары");
}

QString DeliveryTextsKk::moveDown() const {
    return QStringLiteral("Төмен");
}

QString DeliveryTextsKk::switchReason() const {
    return QStringLiteral("Себебі");
}

// revokeTitle(), revokedBecause() and revokeNote() use this same verb, so a new wording has to go
// through all of them.
QString DeliveryTextsKk::revokeRename() const {
    return QStringLiteral("Кері қайтарып алу");
}

QString DeliveryTextsKk::sourceLabel() const {
    return QStringLiteral("Дереккөз");
}

// Year, month, day by the initials of жыл, ай and күн. The order and the hyphens equal the Russian
// hint; only the letters change with the language, not the date the user types.
QString DeliveryTextsKk::dateHint() const {
    return QStringLiteral("ЖЖЖЖ-АА-КК");
}

QString DeliveryTextsKk::recordButton() const {
    return QStringLiteral("Жазу");
}

QString DeliveryTextsKk::checkAll() const {
    return QStringLiteral("Барлығы");
}

// The number stands in the middle with a hyphen after it, so 2 gives "Аймақтың 2-бөлігі". The
// hyphen makes it an ordinal, "second part", and holds for any number without an ending that
// varies.
QString DeliveryTextsKk::zonePart(int n) const {
    return u"Аймақтың "_qs + QString::number(n) + u"-бөлігі"_qs;
}

// The count follows a colon at the end, which spares the numeral an ending.
QString DeliveryTextsKk::drawHint(const QString& zoneName, int points) const {
    return zoneName + u": аймақ шекарасы бойымен картаны басыңыз, нүкте: "_qs + QString::number(points);
}

// The name stays in quotes exactly as typed, and the ending goes on the noun аймақ after it. This
// works for any name, whether it ends in a vowel, a consonant or a digit.
QString DeliveryTextsKk::zoneCreated(const QString& name) const {
    return u"«"_qs + name + u"» аймағы құрылды. Оның шекарасын сызыңыз немесе аймақтар файлын жүктеңіз"_qs;
}

// Uses "аймағын", the object form of the noun, where zoneOnDone() has "аймағы" as the subject. The
// quoted name is the same in both.
QString DeliveryTextsKk::zoneOnTitle(const QString& name) const {
    return u"«"_qs + name + u"» аймағын қосасыз ба?"_qs;
}

// Asks about switching off with "өшіресіз бе", a verb that could also be read as deleting;
// zoneOffText() removes the doubt and should accompany it.
QString DeliveryTextsKk::zoneOffTitle(const QString& name) const {
    return u"«"_qs + name + u"» аймағын өшіресіз бе?"_qs;
}

QString DeliveryTextsKk::zoneOnDone(const QString& name) const {
    return u"«"_qs + name + u"» аймағы қайта жұмыс істейді"_qs;
}

QString DeliveryTextsKk::zoneOffDone(const QString& name) const {
    return u"«"_qs + name + u"» аймағы өшірілді"_qs;
}

QString DeliveryTextsKk::fromAmount(const QString& value) const {
    // The word "бастап" requires the ablative, and its ending changes with the final sound of the
    // amount, so a fixed suffix would be wrong for many values. kkCase picks the form; the Russian
    // text needs just a preposition in front.
    return kkCase(value, KkCase::abl) + u" бастап"_qs;
}

QString DeliveryTextsKk::zoneTermsTitle(const QString& name) const {
    return u"Аймақ шарттары: "_qs + name;
}

// Genitive "аймағының", since the terms belong to the zone; again the noun is inflected and not
// the user's name for it.
QString DeliveryTextsKk::zoneTermsChanged(const QString& name) const {
    return u"«"_qs + name + u"» аймағының шарттары өзгертілді"_qs;
}

// The field name is quoted and followed by a colon, so any label fits without an ending. For the
// field "Мақсат" the text begins "«Мақсат»:".
QString DeliveryTextsKk::wholeMinutes(const QString& field) const {
    return u"«"_qs + field + u"»: минут бүтін сан болуы керек"_qs;
}

// Has the same ten colour keys as the Russian table. A colour added to one only would be named in
// one language and shown as a code in the other.
QString DeliveryTextsKk::colorName(const QString& hex) const {
    static const TextMap map{
        {u"#56DB40"_qs, u"Жасыл"_qs},   {u"#1E98FF"_qs, u"Көгілдір"_qs}, {u"#B51EFF"_qs, u"Күлгін"_qs},
        {u"#F371D1"_qs, u"Қызғылт"_qs}, {u"#ED4543"_qs, u"Қызыл"_qs},    {u"#FF931E"_qs, u"Қызғылт сары"_qs},
        {u"#FFD21E"_qs, u"Сары"_qs},    {u"#177BC9"_qs, u"Көк"_qs},      {u"#1BAD03"_qs, u"Қою жасыл"_qs},
        {u"#595959"_qs, u"Сұр"_qs},
    };
    // The fallback text is put together before the lookup, on each call, even when the colour is
    // known. For "#000000" it reads "Түс #000000".
    return _pick(map, hex, u"Түс "_qs + hex);
}

QString DeliveryTextsKk::inFile(const QString& name) const {
    return u"Файлда: "_qs + name;
}

QString DeliveryTextsKk::createZoneOption(const QString& name) const {
    return u"«"_qs + name + u"» аймағын құру"_qs;
}

QString DeliveryTextsKk::feeForNewZone(const QString& name) const {
    return u"«"_qs + name + u"» аймағы үшін жеткізу құнын көрсетіңіз"_qs;
}

// The number is followed by "нүктеден көп", with the ablative on the noun, so the grouped figure
// needs no ending of its own. The limit has to be the one the import check really applies.
QString DeliveryTextsKk::fileBorderTooDetailed(qint64 limit) const {
    return u"Файлдағы шекарада "_qs + grouped(limit) +
           u" нүктеден көп: мұндай аймақты қоюға болмайды. Оны файлда жеңілдетіңіз"_qs;
}

QString DeliveryTextsKk::zonesCreated(int count) const {
    return u"Жаңа аймақтар құрылды: "_qs + QString::number(count);
}

QString DeliveryTextsKk::branchPointFromFile(const std::optional<QString>& name) const {
    const QString caption = u"Филиал нүктесін файлдан қою"_qs;
    // A missing name and an empty one are treated alike and give just the caption; with the name
    // "A" the text ends in ": A". The && stops before the dereference when there is no value.
    return name && !name->isEmpty() ? caption + u": "_qs + *name : caption;
}

// Only the linking word "қазір" is translated; the street names come as given, in whatever
// language they were recorded.
QString DeliveryTextsKk::renamePair(const QString& oldName, const QString& newName) const {
    return oldName + u" · қазір "_qs + newName;
}

// The call resolves to the Kazakh renamePair() of this class, so the joining word inside the
// sentence is Kazakh too.
QString DeliveryTextsKk::recorded(const QString& oldName, const QString& newName) const {
    return u"Жазылды: "_qs + renamePair(oldName, newName);
}

// The verb comes last in Kazakh, so the pair is quoted first and "жұбын" carries the object ending
// for it: names A and B give "«A · қазір B» жұбын кері қайтарып алу".
QString DeliveryTextsKk::revokeTitle(const QString& oldName, const QString& newName) const {
    return u"«"_qs + renamePair(oldName, newName) + u"» жұбын кері қайтарып алу"_qs;
}

QString DeliveryTextsKk::revokedBecause(const QString& reason) const {
    return u"кері қайтарып алынды: "_qs + reason;
}

// Sets the level after a colon where the Russian line puts it straight after the word. The order
// of the three parts, source, date, level, is the same in both languages.
QString DeliveryTextsKk::suggestedLine(const QString& sourceTitle, const QString& decidedOn,
                                       const QString& level) const {
    return sourceTitle + u", "_qs + decidedOn + u" · деңгейі: "_qs + level;
}

// The keys are codes and must stay exactly as in the Russian table; only the second string of each
// entry is language. OpenStreetMap takes its ending after a hyphen because the name itself is left
// in Latin letters.
QString DeliveryTextsKk::mapState(const QString& code) const {
    static const TextMap map{
        {u"NEW_ON_MAP"_qs, u"картада: жаңа атау"_qs},
        {u"OLD_ON_MAP"_qs, u"картада әлі ескі атау: OpenStreetMap-те түзетіңіз"_qs},
        {u"BOTH_ON_MAP"_qs, u"картада екі атаудағы көшелер де бар: бұл бір көше екенін тексеріңіз"_qs},
        {u"NEITHER"_qs, u"картада мұндай көше жоқ"_qs},
    };
    // An unlisted code gives an empty text here as well, so a caller can treat emptiness as
    // "nothing to say" in both languages.
    return _pick(map, code, QString());
}

// Lists the figures instead of saying "190 of 200", because "of" would need an ending on the
// number that varies with how it is read. With "190", "200" and "95" it gives "Орнынан табылғаны:
// 190, барлық үй: 200, 95%".
QString DeliveryTextsKk::foundShare(const QString& found, const QString& houses,
                                    const QString& percent) const {
    return u"Орнынан табылғаны: "_qs + found + u", барлық үй: "_qs + houses + u", "_qs + percent + u'%';
}

// Prints the threshold, then the verdict chosen by passed. The failed form is entirely in capitals
// because the Kazakh negation sits inside the verb, with no separate word to raise as in Russian.
QString DeliveryTextsKk::threshold(const QString& percent, bool passed) const {
    return u"шегі "_qs + percent + u"%: "_qs + (passed ? u"өтті"_qs : u"ӨТПЕДІ"_qs);
}

// The argument is the bare number of metres; the unit is added here, so passing text that already
// went through a method adding "м" would show it twice.
QString DeliveryTextsKk::tolerance(const QString& meters) const {
    return u"рұқсат етілген ауытқу "_qs + meters + u" м"_qs;
}

// The build label goes after a colon, whatever its form; the Russian "от" would correspond to an
// ending on the label itself.
QString DeliveryTextsKk::osmData(const QString& build) const {
    return u"OpenStreetMap деректері: "_qs + build;
}

QString DeliveryTextsKk::earlier(const QString& build, const QString& percent) const {
    return u"бұрын "_qs + build + u": "_qs + percent + u'%';
}

// Both counts are labelled separately, shown and total, for the same reason as in foundShare():
// moreIssues(20, 57) gives "Тағы (көрсетілгені 20, барлығы 57)". The closing bracket is appended
// last, so it has to remain the end of the string.
QString DeliveryTextsKk::moreIssues(int shown, int total) const {
    return u"Тағы (көрсетілгені "_qs + QString::number(shown) + u", барлығы "_qs + QString::number(total) +
           u')';
}

QString DeliveryTextsKk::query(const QString& text) const {
    return u"сұрау: «"_qs + text + u"»"_qs;
}

// Fourteen codes, the same set as in the Russian table, with "addr:street" left as the tag is
// written in the map data. POINT_PICKED and POINT_UNCERTAIN differ in outcome: in the first the
// search settles on the house, in the second it asks the user to mark it.
QString DeliveryTextsKk::checkKind(const QString& code) const {
    static const TextMap map{
        {u"NOT_FOUND"_qs, u"Мекенжай бойынша табылмады"_qs},
        {u"FOUND_ELSEWHERE"_qs, u"Басқа жерден табылды"_qs},
        {u"AMBIGUOUS"_qs, u"Көше бірнешеуіне сәйкес келеді"_qs},
        {u"STREET_SPELLING"_qs, u"addr:street көшеден басқаша жазылған"_qs},
        {u"STREET_UNKNOWN"_qs, u"addr:street ешбір көшеге сәйкес келмейді"_qs},
        {u"NO_STREET"_qs, u"addr:street жоқ"_qs},
        {u"HOUSE_UNREADABLE"_qs, u"Үй нөмірі оқылмайды"_qs},
        {u"DUPLICATE"_qs, u"Бір мекенжай екі нысанда"_qs},
        {u"NAMESAKES"_qs, u"Аттас екі көше"_qs},
        {u"KNOWN_ADDRESS"_qs, u"Белгілі мекенжай табылмады"_qs},
        {u"BASE_NOT_IN_OSM"_qs, u"Біздің нүкте: үй OSM-де жоқ"_qs},
        {u"BASE_FAR_FROM_OSM"_qs, u"Біздің нүкте OSM үйінен алыс"_qs},
        {u"POINT_PICKED"_qs, u"Мекенжай артық нысанда да бар: іздеу үйді алады"_qs},
        {u"POINT_UNCERTAIN"_qs, u"Мекенжай бірнеше жерде: үйді картадан белгілеуді сұрайды"_qs},
    };
    // The general word for "other" keeps an unlisted code from reaching the screen as a raw
    // identifier or a blank heading.
    return _pick(map, code, u"Басқа"_qs);
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTextsKk::noCityOnMap() const {
    return QStringLiteral("Филиал қаласы картадан әлі табылмады. Аймақтар файлын жүктеңіз немесе қаланы "
                          "картадан тауып, филиал нүктесін қойыңыз");
}

// «Жаңа аймақ» is the caption from newZone(). The object ending is left off both quoted names so
// that they look as they do on the controls.
QString DeliveryTextsKk::noZoneToPick() const {
    return QStringLiteral("Филиал қаласында бұл шекараға арналған аймақ жоқ. «Аймақ құру» белгілеңіз немесе "
                          "«Жаңа аймақ» басыңыз");
}

QString DeliveryTextsKk::nameForNewZone() const {
    return QStringLiteral("Жаңа аймақтың атауын көрсетіңіз");
}

QString DeliveryTextsKk::saveMapFirst() const {
    return QStringLiteral("Алдымен карта өзгерістерін сақтаңыз немесе болдырмаңыз");
}

QString DeliveryTextsKk::inactiveZones() const {
    return QStringLiteral("Өшірілген аймақтар");
}

QString DeliveryTextsKk::zoneOnText() const {
    return QStringLiteral("Аймақ бұрынғы шекаралары мен шарттарымен қайта жұмыс істейді.");
}

// Says "жойылмайды" for "is not deleted", because "өшіру" in zoneOff() could mean either.
// Replacing it with the caption's verb would make the text contradict its own title.
QString DeliveryTextsKk::zoneOffText() const {
    return QStringLiteral("Бұл аймақтың мекенжайлары ол бойынша жеткізу алмайды. Аймақ жойылмайды: шекаралар "
                          "мен тапсырыстар тарихта қалады, оны қайта қосуға болады.");
}

QString DeliveryTextsKk::zoneOff() const {
    return QStringLiteral("Аймақты өшіру");
}

// Quotes newZone() without an ending on the caption; keep the two equal.
QString DeliveryTextsKk::noZonesYet() const {
    return QStringLiteral("Филиал қаласында әзірге жеткізу аймақтары жоқ. «Жаңа аймақ» басыңыз немесе Яндекс "
                          "Конструкторынан аймақтар файлын жүктеңіз");
}

QString DeliveryTextsKk::undoAll() const {
    return QStringLiteral("Барлық өзгерістерді болдырмау");
}

QString DeliveryTextsKk::drawZonePart() const {
    return QStringLiteral("Аймақ бөлігін сызу");
}

QString DeliveryTextsKk::removeZonePart() const {
    return QStringLiteral("Аймақ бөлігін алып тастау");
}

QString DeliveryTextsKk::notDrawn() const {
    return QStringLiteral("Картада сызылмаған");
}

QString DeliveryTextsKk::viewOnly() const {
    return QStringLiteral("Картаны иесі мен қала әкімшісі өзгертеді; сізге: тек қарау");
}

// Tells the user to press «Филиал нүктесі», which is the text of branchPointShort(). A new caption
// there has to be repeated here.
QString DeliveryTextsKk::noBranchPoint() const {
    return QStringLiteral("Филиал нүктесі берілмеген: «Филиал нүктесі» басып, картадан орнын көрсетіңіз");
}

QString DeliveryTextsKk::bordersHint() const {
    return QStringLiteral("Төбені немесе филиал нүктесін тартыңыз. Жаңа төбе: қабырға ортасындағы шеңберді "
                          "тартыңыз. Төбені өшіру: тінтуірдің оң батырмасы немесе ұзақ басу");
}

// Leaves out the right mouse button that bordersHint() mentions, which makes it suit touch input,
// where the long press is the gesture available.
QString DeliveryTextsKk::bordersHintShort() const {
    return QStringLiteral(
        "Төбелер мен филиал нүктесін тартыңыз. Қабырғадағы шеңбер: жаңа төбе. Ұзақ басу: өшіру");
}

QString DeliveryTextsKk::branchPointHint() const {
    return QStringLiteral("Картадан филиал орналасқан жерді басыңыз");
}

QString DeliveryTextsKk::saveMap() const {
    return QStringLiteral("Картаны сақтау");
}

QString DeliveryTextsKk::mapIsSaved() const {
    return QStringLiteral("Карта сақталды");
}

QString DeliveryTextsKk::branchPointOnMap() const {
    return QStringLiteral("Картадағы филиал нүктесі");
}

QString DeliveryTextsKk::branchPointShort() const {
    return QStringLiteral("Филиал нүктесі");
}

QString DeliveryTextsKk::importFile() const {
    return QStringLiteral("Файлды импорттау");
}

QString DeliveryTextsKk::moveBorders() const {
    return QStringLiteral("Шекараларды жылжыту");
}

// "Болдырмауға" and "қайтаруға" are forms of the captions in undo() and redo(), so the user
// recognises the buttons in the sentence. The promises about history and accepted orders have to
// match the Russian text.
QString DeliveryTextsKk::unsavedText() const {
    return QStringLiteral(
        "Қадамдарды сақтағанға дейін болдырмауға және қайтаруға болады. Сақтағанда себебін сұраймыз; бұрынғы "
        "шекаралар ескі тапсырыстар үшін тарихта қалады, қабылданған тапсырыстардағы шарттар өзгермейді");
}

QString DeliveryTextsKk::unsavedTitle() const {
    return QStringLiteral("Сақталмаған өзгерістер бар");
}

QString DeliveryTextsKk::dontSave() const {
    return QStringLiteral("Сақтамау");
}

QString DeliveryTextsKk::stay() const {
    return QStringLiteral("Қалу");
}

QString DeliveryTextsKk::leaveLoses() const {
    return QStringLiteral("Сақтамай шықсаңыз, аймақтардың өзгерістері жоғалады");
}

QString DeliveryTextsKk::saveMapQuestion() const {
    return QStringLiteral("Карта өзгерістерін сақтайсыз ба?");
}

QString DeliveryTextsKk::branchPointSaved() const {
    return QStringLiteral("Филиал нүктесі сақталды");
}

QString DeliveryTextsKk::mapSaved() const {
    return QStringLiteral("Карта сақталды, бұрынғы шекаралар тарихта қалды");
}

QString DeliveryTextsKk::saveZoneMap() const {
    return QStringLiteral("Аймақтар картасын сақтау");
}

// Expects the offending point to be still on the map, since it asks the user to remove it. Where
// the step has been taken back already, selfCrossingUndone() is the fitting text.
QString DeliveryTextsKk::selfCrossingDraw() const {
    return QStringLiteral("Аймақ шекарасы өзін-өзі қиып өте алмайды: соңғы нүктені алып, басқаша қойыңыз");
}

QString DeliveryTextsKk::threePoints() const {
    return QStringLiteral("Аймақ бөлігі: кемінде үш нүкте керек");
}

// Reports a refused deletion, with the vertex still in place; deleteVertexText() is its opposite
// and describes what a permitted one does.
QString DeliveryTextsKk::vertexStays() const {
    return QStringLiteral("Бұл төбесіз шекара өзін-өзі қиып өтеді. Төбе қалды");
}

QString DeliveryTextsKk::deleteVertexText() const {
    return QStringLiteral("Шекара көрші төбелердің арасынан тура өтеді");
}

QString DeliveryTextsKk::deleteVertexQuestion() const {
    return QStringLiteral("Төбені өшіресіз бе?");
}

QString DeliveryTextsKk::threeVerticesLeft() const {
    return QStringLiteral("Аймақ бөлігінде кемінде үш төбе қалуы керек");
}

QString DeliveryTextsKk::selfCrossingUndone() const {
    return QStringLiteral("Аймақ шекарасы өзін-өзі қиып өте алмайды. Қадам болдырылмады");
}

QString DeliveryTextsKk::pointMoved() const {
    return QStringLiteral("Нүкте көшірілді");
}

// "Одан" means "from it" and relies on moveBranchPointQuestion() having named the point just
// before.
QString DeliveryTextsKk::moveBranchPointText() const {
    return QStringLiteral("Курьер жолы мен карта ортасы одан есептеледі. Нүкте картамен бірге сақталады");
}

QString DeliveryTextsKk::moveBranchPointQuestion() const {
    return QStringLiteral("Филиал нүктесін осында көшіресіз бе?");
}

QString DeliveryTextsKk::undo() const {
    return QStringLiteral("Болдырмау");
}

QString DeliveryTextsKk::newZone() const {
    return QStringLiteral("Жаңа аймақ");
}

QString DeliveryTextsKk::zoneName() const {
    return QStringLiteral("Аймақ атауы");
}

QString DeliveryTextsKk::zonesAndTerms() const {
    return QStringLiteral("Аймақтар мен шарттар");
}

QString DeliveryTextsKk::editZoneTerms() const {
    return QStringLiteral("Аймақ шарттарын өзгерту");
}

QString DeliveryTextsKk::addressCheck() const {
    return QStringLiteral("Мекенжайларды тексеру");
}

QString DeliveryTextsKk::zoneColor() const {
    return QStringLiteral("Картадағы түсі");
}

QString DeliveryTextsKk::zoneNameNeeded() const {
    return QStringLiteral("Аймақ атауы: атауын енгізіңіз");
}

QString DeliveryTextsKk::zoneNameHint() const {
    return QStringLiteral("Мысалы, Орталық");
}

// Gives both readings of the field: a sum is the order total at which delivery becomes free, and
// an empty field means it is always paid.
QString DeliveryTextsKk::freeFromHelp() const {
    return QStringLiteral("Жеткізу тегін болатын тапсырыс сомасы. Бос: жеткізу әрқашан ақылы");
}

// Uses the noun "шегі", a threshold, because the Kazakh word for "from" follows the amount and
// could not end a label the way the Russian "от" does.
QString DeliveryTextsKk::freeFromLabel() const {
    return QStringLiteral("Тегін жеткізу шегі, ₸");
}

QString DeliveryTextsKk::minOrderHelp() const {
    return QStringLiteral("Бос: желіге ортақ");
}

QString DeliveryTextsKk::targetHelp() const {
    return QStringLiteral("Диспетчерлік пен курьерлер есептері соған сүйенеді");
}

QString DeliveryTextsKk::targetLabel() const {
    return QStringLiteral("Ішкі мақсат, мин");
}

// An empty promise falls back to the internal target: with a target of 45 and nothing entered
// here, the guest is promised 45 minutes.
QString DeliveryTextsKk::promisedHelp() const {
    return QStringLiteral("Бос: ішкі мақсат сияқты");
}

QString DeliveryTextsKk::promisedLabel() const {
    return QStringLiteral("Қонаққа уәде етілді, мин");
}

QString DeliveryTextsKk::feeLabel() const {
    return QStringLiteral("Жеткізу құны, ₸");
}

QString DeliveryTextsKk::internalTarget() const {
    return QStringLiteral("Ішкі мақсат");
}

// Keeps the condition "greater than zero" that the messages for the fee and the minimum order
// don't have. Dropping it would let a user who typed 0 see a request for a sum already entered.
QString DeliveryTextsKk::freeFromNeeded() const {
    return QStringLiteral("Тегін жеткізу: нөлден үлкен соманы енгізіңіз");
}

QString DeliveryTextsKk::minOrderNeeded() const {
    return QStringLiteral("Ең аз тапсырыс: соманы енгізіңіз");
}

QString DeliveryTextsKk::feeNeeded() const {
    return QStringLiteral("Жеткізу құны: соманы енгізіңіз");
}

QString DeliveryTextsKk::freeFrom() const {
    return QStringLiteral("Тегін жеткізу");
}

QString DeliveryTextsKk::minOrderCommon() const {
    return QStringLiteral("ортақ");
}

QString DeliveryTextsKk::minOrder() const {
    return QStringLiteral("Ең аз тапсырыс");
}

QString DeliveryTextsKk::target() const {
    return QStringLiteral("Мақсат");
}

// Kazakh has no grammatical gender, so the difference from targetNotSet() is one of word choice,
// not of agreement as in Russian.
QString DeliveryTextsKk::notSet() const {
    return QStringLiteral("көрсетілмеген");
}

QString DeliveryTextsKk::promisedToGuest() const {
    return QStringLiteral("Қонаққа уәде етілді");
}

QString DeliveryTextsKk::zoneUnknown() const {
    return QStringLiteral("Аймақ анықталмады: таңдаңыз");
}

// The lower fee decides first, and the place in the list only between equal fees. The last clause
// has no verb of its own and borrows "алады" from the first sentence, so the two can't be shown
// separately.
QString DeliveryTextsKk::zoneOrder() const {
    return QStringLiteral(
        "Бірнеше аймаққа түскен мекенжай арзанырағын алады. Құны бірдей болса: тізімде жоғарырақ тұрғанын");
}

QString DeliveryTextsKk::zoneOrderHelp() const {
    return QStringLiteral("Аймақтар түйіскен жердегі мекенжай арзанырағын алады. Құны бірдей болса: тізімде "
                          "жоғарырақ тұрғанын");
}

QString DeliveryTextsKk::howAddressGetsZone() const {
    return QStringLiteral("Мекенжай аймақты қалай алады");
}

QString DeliveryTextsKk::zoneOrderSaved() const {
    return QStringLiteral("Аймақтар реті сақталды");
}

QString DeliveryTextsKk::orderReason() const {
    return QStringLiteral("Ретті неге өзгертесіз");
}

QString DeliveryTextsKk::zoneOrderButton() const {
    return QStringLiteral("Аймақтар реті");
}

// Promises matching by polygon name or colour, and creation straight from the file when no zone
// fits; createZoneOption() words that second choice.
QString DeliveryTextsKk::fileMatching() const {
    return QStringLiteral("Аймақтар көпбұрыштың атауы немесе түсі бойынша сәйкестендіріледі. Мұндай аймақ "
                          "әлі жоқ болса, оны файлдан бірден құруға болады");
}

QString DeliveryTextsKk::fileText() const {
    return QStringLiteral("Аймақтар файлының мәтіні");
}

QString DeliveryTextsKk::orPaste() const {
    return QStringLiteral("Немесе файл мазмұнын қойыңыз:");
}

QString DeliveryTextsKk::notZoneFile() const {
    return QStringLiteral("Бұл аймақтар файлы емес. .kml, .geojson немесе .json файлын таңдаңыз");
}

QString DeliveryTextsKk::pickFile() const {
    return QStringLiteral(".geojson / .kml файлын таңдау");
}

QString DeliveryTextsKk::importTitle() const {
    return QStringLiteral("Аймақтарды файлдан импорттау");
}

QString DeliveryTextsKk::apply() const {
    return QStringLiteral("Қолдану");
}

// «Картаны сақтау» is the caption from saveMap(). "Тек өз аймақтарының" carries the important
// limit: a ticked zone replaces its own borders and no others.
QString DeliveryTextsKk::fileZonesReplace() const {
    return QStringLiteral("Белгіленгендер тек өз аймақтарының шекараларын ауыстырады, филиалдың басқа "
                          "аймақтары қалады. Бұрынғы шекаралар «Картаны сақтау» кейін тарихта сақталады");
}

QString DeliveryTextsKk::fileZones() const {
    return QStringLiteral("Файлдағы аймақтар");
}

QString DeliveryTextsKk::pickFileZone() const {
    return QStringLiteral("Файлдан кемінде бір аймақты белгілеп, оның қай аймаққа сәйкес келетінін таңдаңыз");
}

QString DeliveryTextsKk::noZonesInFile() const {
    return QStringLiteral("Файлда аймақтар жоқ");
}

QString DeliveryTextsKk::fileZonesApplied() const {
    return QStringLiteral("Файлдағы аймақтар қойылды. Тексеріп, «Картаны сақтау» басыңыз");
}

// The size is part of the sentence, with the ending "-тан" attached to МБ. If the limit changes
// within megabytes the ending can stay, but another unit may need a different one.
QString DeliveryTextsKk::zoneFileTooLarge() const {
    return QStringLiteral("Файл 10 МБ-тан үлкен: бұл аймақтар файлына ұқсамайды. Басқа файлды таңдаңыз");
}

// Asks for the correction in the file itself, because such a zone is not put on the map and so
// can't be dragged into shape there.
QString DeliveryTextsKk::fileBorderCrosses() const {
    return QStringLiteral(
        "Файлдағы шекара өзін-өзі қиып өтеді: мұндай аймақты қоюға болмайды. Оны файлда түзетіңіз");
}

QString DeliveryTextsKk::decisionDate() const {
    return QStringLiteral("Шешім күні");
}

QString DeliveryTextsKk::decisionNumber() const {
    return QStringLiteral("Шешім нөмірі (бар болса)");
}

QString DeliveryTextsKk::sourceHint() const {
    return QStringLiteral("Мәслихат шешімі");
}

QString DeliveryTextsKk::sourceUrl() const {
    return QStringLiteral("Дереккөзге сілтеме");
}

// In Kazakh the street type follows the name and ends in "көшесі", so the example teaches a
// different word order from the Russian hint. It names the same street, paired with oldNameHint().
QString DeliveryTextsKk::newNameHint() const {
    return QStringLiteral("Қабанбай батыр көшесі");
}

QString DeliveryTextsKk::newName() const {
    return QStringLiteral("Қазіргі ресми атауы");
}

// Quotes the Kazakh words for street types. They serve the same end as in Russian, telling apart
// streets that share a name but not a type.
QString DeliveryTextsKk::streetKindHint() const {
    return QStringLiteral(
        "Түрін көрсетіңіз: «көше», «тұйық көше», «даңғыл»: әйтпесе жұп басқа түрдегі көшені алуы мүмкін");
}

QString DeliveryTextsKk::oldNameHint() const {
    return QStringLiteral("Калинин көшесі");
}

QString DeliveryTextsKk::oldName() const {
    return QStringLiteral("Көше түрімен ескі атауы");
}

QString DeliveryTextsKk::suggestedTitle() const {
    return QStringLiteral(
        "Қазір қалада жоқ актілердегі жұптар (мысалы, кері қайтарылғандар): тексеріп, қосыңыз");
}

QString DeliveryTextsKk::noPairs() const {
    return QStringLiteral("Әзірге бірде-бір жұп жоқ");
}

QString DeliveryTextsKk::noMapStreets() const {
    return QStringLiteral("Қала көшелері картадан әлі жүктелмеген: карта жинағы мұны айына бір рет жасайды");
}

QString DeliveryTextsKk::renamesIntro() const {
    return QStringLiteral("Мекенжай іздеу үйді көшенің ескі атауы бойынша тауып, қазіргісін көрсетеді. Жұп "
                          "тек дереккөзімен жазылады: әкімдік немесе мәслихат шешімі, жарияланым.");
}

// Revoking is the only change allowed to a recorded pair, and it splits the addresses that the
// pair had joined. The user should see this before confirming.
QString DeliveryTextsKk::revokeNote() const {
    return QStringLiteral("Жұпты өзгертуге болмайды: тек кері қайтарып алуға болады. Ол біріктірген "
                          "мекенжайлар қайта бөлек болады.");
}

QString DeliveryTextsKk::renamesTitle() const {
    return QStringLiteral("Көше бұрын басқаша аталған");
}

QString DeliveryTextsKk::add() const {
    return QStringLiteral("Қосу");
}

QString DeliveryTextsKk::notLoaded() const {
    return QStringLiteral("Жүктелмеді. Қайталау");
}

QString DeliveryTextsKk::linkCopied() const {
    return QStringLiteral("Сілтеме көшірілді");
}

QString DeliveryTextsKk::copyOsmLink() const {
    return QStringLiteral("openstreetmap.org сілтемесін көшіру");
}

QString DeliveryTextsKk::noCheckYet() const {
    return QStringLiteral("Тексеру әлі болған жоқ: ол картаның ай сайынғы жинағынан кейін жүреді");
}

QString DeliveryTextsKk::redo() const {
    return QStringLiteral("Қайтару");
}

// The same word as add(), since the Kazakh verb means both adding and switching on. Keep two
// methods: the Russian captions differ, and a clearer Kazakh word for one must not alter the
// other.
QString DeliveryTextsKk::switchOn() const {
    return QStringLiteral("Қосу");
}

QString DeliveryTextsKk::targetNotSet() const {
    return QStringLiteral("белгіленбеген");
}

QString DeliveryTextsKk::branchWithoutCity() const {
    return QStringLiteral("Филиалдың қаласы көрсетілмеген");
}

QString DeliveryTextsKk::reloadList() const {
    return QStringLiteral("Жаңарту");
}
