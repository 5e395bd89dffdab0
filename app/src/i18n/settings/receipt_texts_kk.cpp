/*
 * Supplies the wording for the part of the settings where receipt layouts are set up, as overrides
 * of the ReceiptTexts interface, so a screen can hold the base type and get these texts. None of
 * the methods reads or changes object state; what lasts between calls is a handful of
 * function-local tables. Fixed texts come back as they stand, captions with a parameter are glued
 * to the caller's string, and layout codes are looked up in a table with a fallback. The fixed
 * getters are declared through the RECEIPT_TEXTS_FIXED list in the header, so a new one needs an
 * entry there as well as a body here.
 */
#include "i18n/settings/receipt_texts_kk.h"

#include "i18n/common/text_map.h"

QString ReceiptTextsKk::tab() const {
    // The same section name is quoted inside linkText(), guestLinkText() and linkButton().
    // Renaming the tab here without those three would send the user to a section that no longer
    // carries that name.
    return QStringLiteral("Чектер");
}
QString ReceiptTextsKk::intro() const {
    // The compiler joins the two pieces with nothing between them, so the space that ends the
    // first piece is part of the sentence. Without it "қандай" and "қаріппен" would run together.
    // The same holds for the other texts split over several lines.
    return QStringLiteral(
        "Мұнда чектердің қалай басылатыны бапталады: чекте қандай жолдар бар, қандай ретпен және қандай "
        "қаріппен. Оң жақта чектің лентада қалай шығатыны бірден көрінеді.");
}
QString ReceiptTextsKk::forWhom() const {
    return QStringLiteral("Кім үшін");
}
QString ReceiptTextsKk::guest() const {
    return QStringLiteral("Қонақ чегі");
}
QString ReceiptTextsKk::kitchen() const {
    return QStringLiteral("Асхана чегі");
}
QString ReceiptTextsKk::notice() const {
    return QStringLiteral("Бас тарту және қайта жасау");
}
// Tells the user which rows a guest receipt keeps in any case and which ones a training order
// leaves out. The quoted mark repeats the NOT_FISCAL caption of block(), here broken across two
// pieces, so a search for the whole phrase misses it when that caption is reworded.
QString ReceiptTextsKk::guestReceiptNote() const {
    return QStringLiteral(
        "Қонаққа кассада және чек принтерінде басылады. Сатушы, позициялар, жиыны, төлемдер және «Фискалдық "
        "чек емес» чекте әрқашан болады. Оқу тапсырысында сатушы, логотип, өз мәтіні және QR-код болмайды.");
}
QString ReceiptTextsKk::kitchenNote() const {
    return QStringLiteral("Тапсырыс жұмысқа кеткенде асханада және жинаушыда басылады. Станциясы бар және "
                          "жоқ принтер үшін бірдей.");
}
QString ReceiptTextsKk::noticeNote() const {
    // The two quoted headings are the same words that block() gives for NOTICE; keep the two
    // places in step so that the note and the row caption name one thing.
    return QStringLiteral("Асхана принтерлеріне «ЖОЙЫЛДЫ» немесе «ҚАЙТА ЖАСАУ» қысқа чегі: не және неге, "
                          "ақшасыз және телефонсыз.");
}
QString ReceiptTextsKk::forNetwork() const {
    return QStringLiteral("Бүкіл желі үшін");
}
// Counterpart of inherited(): this one is for a place that has its own layout, while inherited()
// names the level whose layout is used instead.
QString ReceiptTextsKk::own() const {
    return QStringLiteral("Мұнда чектің өз нұсқасы бар.");
}
QString ReceiptTextsKk::readOnly() const {
    return QStringLiteral("Чекті құрылғылар мен станцияларды баптайтын адам өзгерте алады.");
}
// Names a different group of people than readOnly(): the network owner or someone with access to
// the network settings, not the person who sets up devices and stations. The two notes can't stand
// in for each other.
QString ReceiptTextsKk::readOnlyGuest() const {
    return QStringLiteral("Қонақ чегін желі иесі немесе желі баптаулары қолжетімді адам өзгерте алады.");
}
QString ReceiptTextsKk::reset() const {
    return QStringLiteral("Өз нұсқасын алып тастау");
}
QString ReceiptTextsKk::resetTitle() const {
    return QStringLiteral("Өз нұсқасын алып тастау керек пе?");
}
QString ReceiptTextsKk::resetText() const {
    // Lists the levels a place falls back to: station, branch, network, then the default. These
    // are the levels inherited() can describe, so a level added there belongs in this sentence
    // too.
    return QStringLiteral(
        "Мұнда қайтадан жоғары деңгейдің чегі басылады: станцияның, филиалдың, желінің немесе әдепкідей.");
}
QString ReceiptTextsKk::resetDone() const {
    return QStringLiteral("Өз нұсқасы алып тасталды");
}
QString ReceiptTextsKk::lines() const {
    return QStringLiteral("Чек жолдары");
}
QString ReceiptTextsKk::linesNote() const {
    return QStringLiteral(
        "Ретін өзгерту үшін жолды сол жақтағы белгішеден сүйреңіз. Қаріпті таңдау үшін жолды басыңыз.");
}
QString ReceiptTextsKk::add() const {
    return QStringLiteral("Жол қосу");
}
QString ReceiptTextsKk::edit() const {
    return QStringLiteral("Жолды баптау");
}
QString ReceiptTextsKk::required() const {
    return QStringLiteral("Міндетті");
}
// Explains the mark from required(): such a row may be moved and restyled but not taken out.
QString ReceiptTextsKk::requiredNote() const {
    return QStringLiteral(
        "Бұл жолсыз чек басылмайды: оны жылжытуға және өзгертуге болады, бірақ алып тастауға болмайды.");
}
QString ReceiptTextsKk::guestNote() const {
    return QStringLiteral("Қонақтың деректері. Тек асханаға немесе жинаушыға керек болса ғана қосыңыз.");
}
QString ReceiptTextsKk::bonusNote() const {
    // Promises three figures in the bonus row: the amount taken from the account, the amount
    // granted and the balance left.
    return QStringLiteral(
        "Қонақ бонус жинаса басылады: қанша есептен шығарылды, қанша берілді және шотта қанша бар.");
}
QString ReceiptTextsKk::size() const {
    return QStringLiteral("Өлшемі");
}
QString ReceiptTextsKk::align() const {
    return QStringLiteral("Туралау");
}
QString ReceiptTextsKk::bold() const {
    return QStringLiteral("Қалың");
}
QString ReceiptTextsKk::inverse() const {
    return QStringLiteral("Қара үстінде ақ");
}
QString ReceiptTextsKk::after() const {
    return QStringLiteral("Жолдан кейін");
}
QString ReceiptTextsKk::qrSize() const {
    return QStringLiteral("Код өлшемі");
}
QString ReceiptTextsKk::qrText() const {
    return QStringLiteral("QR-кодқа арналған сілтеме");
}
QString ReceiptTextsKk::qrHint() const {
    // Not a phrase to translate but the start of a web address, which shows what kind of value the
    // field expects.
    return QStringLiteral("https://");
}
QString ReceiptTextsKk::qrNote() const {
    return QStringLiteral("Мысалы, пікір беті немесе сайт. Қонақ телефон камерасын бағыттап, оны ашады.");
}
QString ReceiptTextsKk::textKkNote() const {
    // States the rule for an empty Kazakh text: a printer set to Kazakh then prints the Russian
    // one, so leaving the field blank is a valid choice.
    return QStringLiteral("Бос болса: қазақша принтер орысша мәтінді басады");
}
QString ReceiptTextsKk::logoNote() const {
    return QStringLiteral(
        "Логотиптің өзі «Фирмалық стиль» бөлімінде жүктеледі. Мұнда тек оның чектегі орны.");
}
QString ReceiptTextsKk::noLogo() const {
    return QStringLiteral("Логотип әлі жүктелмеген: чекте ол әзірге болмайды.");
}
QString ReceiptTextsKk::underItem() const {
    return QStringLiteral("Әр позицияның астында");
}
// Title of a confirmation whose body is modifiersOffText() and whose button is
// modifiersOffAction(). The three are worded as one question, consequence and answer, so change
// them together.
QString ReceiptTextsKk::modifiersOffTitle() const {
    return QStringLiteral("Қоспалар мен «салмаңызды» асхана чегінен алып тастау керек пе?");
}
QString ReceiptTextsKk::modifiersOffText() const {
    // The warning gives the concrete harm, a guest with an allergy served what they asked to leave
    // out, and must keep it when shortened. It also quotes the caption from save(): the change is
    // logged after that button is pressed, not when this question is answered. The first piece
    // ends inside a quoted example, so its last space separates the plus sign from the name of the
    // extra.
    return QStringLiteral("Асхана чекте қоспалар мен алып тастауларды көрмейтін болады: «Пиязсыз», «+ "
                          "Ірімшік жиегі». Аллергиясы бар қонақ алып тастауды сұраған нәрсесі бар тағамды "
                          "алуы мүмкін. «Сақтау» басылғаннан кейін өзгеріс оқиғалар журналына жазылады.");
}
QString ReceiptTextsKk::modifiersOffAction() const {
    return QStringLiteral("Чектен алып тастау");
}
QString ReceiptTextsKk::paper() const {
    return QStringLiteral("Лента");
}
QString ReceiptTextsKk::mm58() const {
    return QStringLiteral("58 мм");
}
QString ReceiptTextsKk::mm80() const {
    return QStringLiteral("80 мм");
}
QString ReceiptTextsKk::copies() const {
    return QStringLiteral("Көшірме");
}
QString ReceiptTextsKk::copiesPrinter() const {
    // A choice for the number of copies that leaves the count to the printer's own setting, as
    // opposed to a number chosen for this layout.
    return QStringLiteral("Принтердегідей");
}
QString ReceiptTextsKk::cut() const {
    return QStringLiteral("Кесу");
}
QString ReceiptTextsKk::feed() const {
    return QStringLiteral("Кесер алдындағы бос жолдар");
}
QString ReceiptTextsKk::previewNote() const {
    return QStringLiteral("Лентадағы тапсырыс үлгісі");
}
QString ReceiptTextsKk::previewFailed() const {
    return QStringLiteral("Чекті көрсету мүмкін болмады. Байланысты тексеріңіз");
}
QString ReceiptTextsKk::inRussian() const {
    // The language is named in that language itself, as inKazakh() also does, so this word stays
    // Russian among the Kazakh texts.
    return QStringLiteral("Русский");
}
QString ReceiptTextsKk::fillSeller() const {
    return QStringLiteral("Деректемелерді толтыру");
}
QString ReceiptTextsKk::saved() const {
    return QStringLiteral("Чек сақталды");
}
QString ReceiptTextsKk::undo() const {
    return QStringLiteral("Өзгерістерді болдырмау");
}
QString ReceiptTextsKk::qrEmpty() const {
    // Offers two ways out, and the second quotes the row caption that block() gives for QR. A new
    // caption there has to be repeated here, or the user won't find the row to remove.
    return QStringLiteral("QR-кодқа сілтеме жазыңыз немесе «QR-код» жолын алып тастаңыз");
}
QString ReceiptTextsKk::textEmpty() const {
    // Same pattern as qrEmpty(): the quoted row name is the TEXT caption from block().
    return QStringLiteral("Мәтін жазыңыз немесе «Өз мәтіні» жолын алып тастаңыз");
}
QString ReceiptTextsKk::linkTitle() const {
    return QStringLiteral("Станциялардың асхана чегі");
}
QString ReceiptTextsKk::linkText() const {
    return QStringLiteral("Асхана чегінде не басылатыны және қандай қаріппен «Чектер» бөлімінде бапталады: "
                          "бүкіл желі үшін, филиал үшін, станция үшін немесе жеке принтер үшін.");
}
QString ReceiptTextsKk::guestLinkText() const {
    return QStringLiteral("Қонақ чегінде не басылатыны, қандай ретпен және қандай қаріппен «Чектер» "
                          "бөлімінде бапталады: логотип, жоғарғы және төменгі өз мәтіні, QR-код, бонустар "
                          "және басқалар. Чектің лентада қалай шығатыны сонда бірден көрінеді.");
}
QString ReceiptTextsKk::linkButton() const {
    return QStringLiteral("«Чектер» бөлімінде баптау");
}
QString ReceiptTextsKk::removeLine() const {
    return QStringLiteral("Жолды алып тастау");
}
QString ReceiptTextsKk::text() const {
    return QStringLiteral("Мәтін");
}
QString ReceiptTextsKk::textKk() const {
    return QStringLiteral("Қазақша мәтін");
}
QString ReceiptTextsKk::previewTitle() const {
    return QStringLiteral("Қалай басылады");
}
QString ReceiptTextsKk::inKazakh() const {
    return QStringLiteral("Қазақша");
}
QString ReceiptTextsKk::guestTitle() const {
    // Same words as guest(), kept under a name of its own, so changing one leaves the other as it
    // was.
    return QStringLiteral("Қонақ чегі");
}
QString ReceiptTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
// The name goes first and the noun follows with its possessive ending, so the literal begins with
// the separating space: "Абай" gives "Абай филиалы". The name isn't checked, and an empty one
// would leave a caption that starts with a space. forStation() and forPrinter() are built the same
// way.
QString ReceiptTextsKk::forBranch(const QString& name) const {
    return name + QStringLiteral(" филиалы");
}
QString ReceiptTextsKk::forStation(const QString& name) const {
    return name + QStringLiteral(" станциясы");
}
QString ReceiptTextsKk::forPrinter(const QString& name) const {
    return name + QStringLiteral(" принтері");
}
QString ReceiptTextsKk::previewCopies(int count) const {
    // The number goes through textsCount() instead of being converted here, so its formatting is
    // decided in one shared place.
    return QStringLiteral("Көшірме: ") + textsCount(count);
}
// Pairs with sellerFilled(): both take the bare branch name and add the noun themselves. Passing
// the result of forBranch() would repeat the word for branch.
QString ReceiptTextsKk::sellerMissing(const QString& branch) const {
    return branch + QStringLiteral(" филиалының сатушы деректемелері толтырылмаған: қонақ чегі заңды "
                                   "тұлғасыз және БСН-сыз шығады");
}
QString ReceiptTextsKk::sellerFilled(const QString& branch) const {
    return branch + QStringLiteral(" филиалының сатушы деректемелері толтырылған");
}
QString ReceiptTextsKk::block(const QString& code) const {
    // Built on the first call and then reused by all later ones; the language makes that first
    // construction safe across threads. DISCOUNTS and DISCOUNT are separate rows, one listing
    // discounts by name and the other giving the total, so the keys differ by a single letter.
    static const TextMap blocks{
        {QStringLiteral("BRANCH"), QStringLiteral("Филиал атауы")},
        {QStringLiteral("STATION"), QStringLiteral("Станция")},
        {QStringLiteral("NUMBER"), QStringLiteral("Тапсырыс нөмірі")},
        {QStringLiteral("TYPE"), QStringLiteral("Тапсырыс түрі")},
        {QStringLiteral("PREORDER"), QStringLiteral("Алдын ала тапсырыс «18:30-ға»")},
        {QStringLiteral("CREATED_AT"), QStringLiteral("Тапсырыс уақыты")},
        {QStringLiteral("READY_BY"), QStringLiteral("«Дайын болу уақыты»")},
        {QStringLiteral("TABLE"), QStringLiteral("Үстел")},
        {QStringLiteral("PAID"), QStringLiteral("Төленген бе")},
        {QStringLiteral("GUEST_NAME"), QStringLiteral("Қонақтың аты")},
        {QStringLiteral("GUEST_PHONE"), QStringLiteral("Қонақтың телефоны")},
        {QStringLiteral("ADDRESS"), QStringLiteral("Жеткізу мекенжайы")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("ITEMS"), QStringLiteral("Позициялар")},
        {QStringLiteral("ORDER_COMMENT"), QStringLiteral("Тапсырысқа түсініктеме")},
        {QStringLiteral("TEXT"), QStringLiteral("Өз мәтіні")},
        {QStringLiteral("NOTICE"), QStringLiteral("«ЖОЙЫЛДЫ» немесе «ҚАЙТА ЖАСАУ»")},
        {QStringLiteral("REASON"), QStringLiteral("Себеп")},
        {QStringLiteral("LOGO"), QStringLiteral("Логотип")},
        {QStringLiteral("SELLER"), QStringLiteral("Сатушы және деректемелер")},
        {QStringLiteral("SUBTOTAL"), QStringLiteral("Аралық сома")},
        {QStringLiteral("DISCOUNTS"), QStringLiteral("Жеңілдіктер мен акциялар атауымен")},
        {QStringLiteral("DISCOUNT"), QStringLiteral("Жалпы жеңілдік")},
        {QStringLiteral("DELIVERY_FEE"), QStringLiteral("Жеткізу")},
        {QStringLiteral("TOTAL"), QStringLiteral("Жиыны")},
        {QStringLiteral("PAYMENTS"), QStringLiteral("Төлемдер және қайтарым")},
        {QStringLiteral("DUE"), QStringLiteral("Төлеуге қалды")},
        {QStringLiteral("BONUS"), QStringLiteral("Бонустар")},
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("QR"), QStringLiteral("QR-код")},
        {QStringLiteral("NOT_FISCAL"), QStringLiteral("«Фискалдық чек емес»")},
    };
    // TOTAL gives "Жиыны", while a kind missing from the table comes back unchanged. A row
    // therefore always has a visible caption, and a raw code on the screen means an entry is to be
    // added above.
    return blocks.value(code).value_or(code);
}
QString ReceiptTextsKk::sizeName(const QString& code) const {
    static const TextMap sizes{
        {QStringLiteral("TALL"), QStringLiteral("Биік")},
        {QStringLiteral("WIDE"), QStringLiteral("Кең")},
        {QStringLiteral("BIG"), QStringLiteral("Ірі")},
    };
    // The normal size has no entry, so a code for it and an unknown code give the same word.
    return sizes.value(code).value_or(QStringLiteral("Қалыпты"));
}
// Takes the same codes as sizeName() but reads them as steps of one scale: no match is small, TALL
// medium, WIDE large and BIG the largest. So WIDE is "Кең" for a text row and "Үлкен" for a QR
// code; using the wrong method would still return a plausible word.
QString ReceiptTextsKk::qrSizeName(const QString& code) const {
    static const TextMap sizes{
        {QStringLiteral("TALL"), QStringLiteral("Орташа")},
        {QStringLiteral("WIDE"), QStringLiteral("Үлкен")},
        {QStringLiteral("BIG"), QStringLiteral("Ең үлкен")},
    };
    return sizes.value(code).value_or(QStringLiteral("Кіші"));
}
QString ReceiptTextsKk::alignName(const QString& code) const {
    static const TextMap aligns{
        {QStringLiteral("CENTER"), QStringLiteral("Ортасында")},
        {QStringLiteral("RIGHT"), QStringLiteral("Оң жақта")},
    };
    // Left alignment is the unlisted case: RIGHT gives "Оң жақта", and a code absent from the
    // table gives "Сол жақта".
    return aligns.value(code).value_or(QStringLiteral("Сол жақта"));
}
QString ReceiptTextsKk::afterName(const QString& code) const {
    static const TextMap afters{
        {QStringLiteral("LINE"), QStringLiteral("Сызық")},
        {QStringLiteral("DOUBLE"), QStringLiteral("Қос сызық")},
        {QStringLiteral("BLANK"), QStringLiteral("Бос жол")},
    };
    // An unmatched code means nothing is printed after the row. BLANK is different: it stands for
    // an empty line and has its own entry.
    return afters.value(code).value_or(QStringLiteral("Ештеңе"));
}
QString ReceiptTextsKk::cutName(const QString& code) const {
    static const TextMap cuts{
        {QStringLiteral("FULL"), QStringLiteral("Толық")},
        {QStringLiteral("NONE"), QStringLiteral("Кеспеу")},
    };
    // A partial cut is what remains when the code is neither FULL nor NONE, so an unknown code
    // reads as a partial cut and not as no cut.
    return cuts.value(code).value_or(QStringLiteral("Жартылай"));
}
QString ReceiptTextsKk::detail(const QString& code) const {
    static const TextMap details{
        {QStringLiteral("MODIFIERS"), QStringLiteral("Қоспалар және «салмаңыз»")},
        {QStringLiteral("COMPONENTS"), QStringLiteral("Жиынтық құрамы")},
        {QStringLiteral("ITEM_COMMENT"), QStringLiteral("Позицияға түсініктеме")},
    };
    // Falls back to the code, as block() does, because an item detail has no neutral wording that
    // would fit an unknown one.
    return details.value(code).value_or(code);
}
// Takes the level the layout comes from, not the level being edited. RESTAURANT is worded as the
// branch, in line with forBranch(). Each answer also warns that saving a change creates a separate
// version for this place, so keep that second sentence in all four texts.
QString ReceiptTextsKk::inherited(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("NETWORK"),
         QStringLiteral("Мұнда желінің чегі басылады. Өзгертіп сақтасаңыз, мұнда өз нұсқасы болады.")},
        {QStringLiteral("RESTAURANT"),
         QStringLiteral("Мұнда филиалдың чегі басылады. Өзгертіп сақтасаңыз, мұнда өз нұсқасы болады.")},
        {QStringLiteral("STATION"),
         QStringLiteral("Мұнда станцияның чегі басылады. Өзгертіп сақтасаңыз, мұнда өз нұсқасы болады.")},
    };
    return levels.value(level).value_or(QStringLiteral(
        "Мұнда чек Ovelka әдепкідегідей басылады. Өзгертіп сақтасаңыз, мұнда өз нұсқасы болады."));
}
