/*
 * Supplies the Kazakh wording for stock documents: status badges, filters, column headings,
 * actions with their notes, history lines and the names of document kinds. Fixed texts return one
 * literal each, and QStringLiteral lays out its data at compile time, so no conversion runs when
 * they are called. Names by kind code come from a constant table inside the method, and texts with
 * numbers or dates are joined from literals and the results of textsCount() and _date(). Some
 * texts repeat or quote one another, so a changed term has to be carried through all of them.
 */
#include "i18n/stock/stock_docs_texts_kk.h"

QString DocsTextsKk::stUnposted() const {
    return QStringLiteral("Өткізілмеген");
}
// refusedRows() uses the same verb for the list after a bulk post, so the badge and that list
// should change together.
QString DocsTextsKk::stRefused() const {
    return QStringLiteral("Өтпеді");
}
QString DocsTextsKk::stDraft() const {
    return QStringLiteral("Жоба");
}
QString DocsTextsKk::stInWork() const {
    return QStringLiteral("Жұмыста");
}
QString DocsTextsKk::stPosted() const {
    return QStringLiteral("Өткізілді");
}
// Says that the document lost its force. It differs from stDeleted() by one word, and without that
// word the badges of a reversed and a deleted document would read the same.
QString DocsTextsKk::stReversed() const {
    return QStringLiteral("Күші жойылды");
}
QString DocsTextsKk::stWaiting() const {
    return QStringLiteral("Жіберуді күтуде");
}
QString DocsTextsKk::stDeleted() const {
    return QStringLiteral("Жойылды");
}
QString DocsTextsKk::allStatuses() const {
    return QStringLiteral("Барлығы");
}
QString DocsTextsKk::posted() const {
    return QStringLiteral("Өткізілгендер");
}
QString DocsTextsKk::reversed() const {
    return QStringLiteral("Күші жойылғандар");
}
QString DocsTextsKk::allTime() const {
    return QStringLiteral("Барлық уақыт");
}
QString DocsTextsKk::nothingFound() const {
    return QStringLiteral("Ештеңе табылмады. Нөмірдің немесе атаудың бір бөлігін жазып көріңіз");
}
QString DocsTextsKk::showDeleted() const {
    return QStringLiteral("Жойылғандарды көрсету");
}
QString DocsTextsKk::colNo() const {
    return QStringLiteral("№");
}
QString DocsTextsKk::colDate() const {
    return QStringLiteral("Күні");
}
QString DocsTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString DocsTextsKk::colWarehouse() const {
    return QStringLiteral("Қойма");
}
QString DocsTextsKk::colSum() const {
    return QStringLiteral("Сомасы");
}
QString DocsTextsKk::colCost() const {
    return QStringLiteral("Өзіндік құны");
}
QString DocsTextsKk::colWho() const {
    return QStringLiteral("Кім");
}
QString DocsTextsKk::colSupplier() const {
    return QStringLiteral("Жеткізуші");
}
QString DocsTextsKk::colReason() const {
    return QStringLiteral("Себебі");
}
QString DocsTextsKk::colRoute() const {
    return QStringLiteral("Қайда");
}
QString DocsTextsKk::colProcessing() const {
    return QStringLiteral("Алынды");
}
QString DocsTextsKk::colPrep() const {
    return QStringLiteral("Жартылай фабрикат");
}
QString DocsTextsKk::selectAll() const {
    return QStringLiteral("Барлығын таңдау");
}
QString DocsTextsKk::unselect() const {
    return QStringLiteral("Таңдауды алу");
}
// Tells the user that a bulk post is not all or nothing: a draft that fails stays a draft and
// shows its reason, while the others go on. postedOf() and refusedRows() word the result by the
// same rule.
QString DocsTextsKk::postDraftsText() const {
    return QStringLiteral(
        "Әр жоба бөлек өткізіледі. Біреуі өтпесе, ол жоба болып қалады, себебі сол құжатта көрінеді");
}
QString DocsTextsKk::noDraftsToPost() const {
    return QStringLiteral("Таңдалғандар арасында сіз өткізе алатын жоба жоқ");
}
QString DocsTextsKk::oneByOne() const {
    return QStringLiteral("Өткізуді тек бір-бірден болдырмауға болады: әрқайсысының өз себебі бар");
}
QString DocsTextsKk::print() const {
    return QStringLiteral("Басып шығару");
}
QString DocsTextsKk::excel() const {
    return QStringLiteral("Excel");
}
QString DocsTextsKk::toExcel() const {
    return QStringLiteral("Excel-ге шығару");
}
QString DocsTextsKk::loadMore() const {
    return QStringLiteral("Тағы көрсету");
}
// The compiler joins the two literals, so the space at the end of the first keeps the listed
// actions apart. The text names the actions in words, so an action that is renamed has to be
// renamed here too. hintFinger() is the counterpart for a long press.
QString DocsTextsKk::hintMouse() const {
    return QStringLiteral("Жолды тінтуірдің оң жағымен басыңыз: ашу, өткізу, түзету, өткізуді болдырмау, "
                          "басып шығару, тарих. Белгілер: бірнеше жолмен бірден әрекет");
}
QString DocsTextsKk::hintFinger() const {
    return QStringLiteral("Жолды ұзақ басу әрекеттерді ашады");
}
QString DocsTextsKk::open() const {
    return QStringLiteral("Ашу");
}
QString DocsTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
QString DocsTextsKk::edit() const {
    return QStringLiteral("Өзгерту");
}
// Promises that the number stays: the earlier version is reversed and the new one is posted under
// it. fixNote() describes another path, where the old document loses its force and a corrected one
// is posted, so the two notes cannot stand in for each other.
QString DocsTextsKk::editNote() const {
    return QStringLiteral("Алдыңғы нұсқа сторноланады, жаңасы сол нөмірмен өткізіледі");
}
QString DocsTextsKk::unpost() const {
    return QStringLiteral("Жобаға қайтару");
}
QString DocsTextsKk::unpostNote() const {
    return QStringLiteral("Өткізу болдырылмайды, сол нөмірлі құжат жобаға айналады");
}
QString DocsTextsKk::del() const {
    return QStringLiteral("Жою");
}
// Quotes the label of showDeleted() letter for letter so that the user can find it; change both
// together.
QString DocsTextsKk::deleteNote() const {
    return QStringLiteral("Қозғалыстарды сторно қайтарады; құжат «Жойылғандарды көрсету» арқылы көрінеді");
}
QString DocsTextsKk::restore() const {
    return QStringLiteral("Жоюды болдырмау");
}
QString DocsTextsKk::restoreNote() const {
    return QStringLiteral("Құжат келесі нұсқамен қайта өткізіледі");
}
QString DocsTextsKk::fixNote() const {
    return QStringLiteral("Өткізілгені өзгермейді: ескісінің күші жойылып, түзетілгені өткізіледі");
}
QString DocsTextsKk::reverse() const {
    return QStringLiteral("Өткізуді болдырмау");
}
QString DocsTextsKk::reverseNote() const {
    return QStringLiteral("Құжат тарихта қалады, қозғалыстарды жаңа болдырмау құжаты қайтарады");
}
QString DocsTextsKk::history() const {
    return QStringLiteral("Өзгерістер тарихы");
}
QString DocsTextsKk::versions() const {
    return QStringLiteral("Нұсқалар тарихы");
}
QString DocsTextsKk::copy() const {
    return QStringLiteral("Көшіру");
}
QString DocsTextsKk::favoriteLater() const {
    return QStringLiteral("Құжаттардың таңдаулылары іздеумен бірге пайда болады");
}
QString DocsTextsKk::more() const {
    return QStringLiteral("Тағы");
}
QString DocsTextsKk::tabDocument() const {
    return QStringLiteral("Құжат");
}
QString DocsTextsKk::tabHistory() const {
    return QStringLiteral("Тарих");
}
QString DocsTextsKk::historyTitle() const {
    return QStringLiteral("Тарих");
}
QString DocsTextsKk::noHistory() const {
    return QStringLiteral("Әзірге ештеңе болған жоқ");
}
QString DocsTextsKk::countApproved() const {
    return QStringLiteral("Түгендеу бекітілді");
}
QString DocsTextsKk::keptHere() const {
    return QStringLiteral("Осы құрылғыда сақталды");
}
QString DocsTextsKk::noRightDraft() const {
    return QStringLiteral("Осы түрдегі құжаттарды жасау құқығы керек");
}
// Names two rights, to create and to post, because a correction both makes a document and posts
// it. noRightDraft() and noRightPost() name one right each.
QString DocsTextsKk::noRightFix() const {
    return QStringLiteral("Осы түрдегі құжаттарды жасау және өткізу құқығы керек");
}
QString DocsTextsKk::noRightPost() const {
    return QStringLiteral("Осы түрдегі құжаттарды өткізу құқығы керек");
}
// The tables do not share one set of keys: OPENING_BALANCE is in kinds() and newOf() but not here,
// and PRODUCTION is here and in kinds() but not in newOf(). A new kind has to be added to each
// table that should name it.
std::optional<QString> DocsTextsKk::kind(const QString& kind) const {
    // Built on the first call and kept until the program ends, so later calls only search it. C++
    // runs this setup once even if several threads arrive together.
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Кіріс жүкқұжаты")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару актісі")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Қайта өңдеу актісі")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Ішкі ауыстыру")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Жеткізушіге қайтару")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Түгендеу")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Дайындау актісі")},
    };
    return textsFind(table, kind);
}

std::optional<QString> DocsTextsKk::kinds(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Кіріс жүкқұжаттары")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару актілері")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Қайта өңдеу актілері")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Ішкі ауыстырулар")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Жеткізушілерге қайтарулар")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Түгендеулер")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Дайындау актілері")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Бастапқы қалдықтар")},
    };
    return textsFind(table, kind);
}

// INVENTORY is worded as an action, starting a count, while the other entries name a new document.
// That does not fit a title, hence the special case in newTitle().
std::optional<QString> DocsTextsKk::newOf(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Жаңа жүкқұжат")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Жаңа есептен шығару актісі")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Жаңа қайта өңдеу актісі")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Жаңа ауыстыру")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Жаңа қайтару")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Түгендеуді бастау")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Жаңа құжат")},
    };
    return textsFind(table, kind);
}

// The title is the newOf() wording except for INVENTORY, where «Түгендеуді бастау» is an action
// and the title must name the document: «Жаңа түгендеу». Other codes pass through, so TRANSFER
// gives «Жаңа ауыстыру», and PRODUCTION, which newOf() does not list, gives no title.
std::optional<QString> DocsTextsKk::newTitle(const QString& kind) const {
    if (kind == QStringLiteral("INVENTORY"))
        return QStringLiteral("Жаңа түгендеу");
    return newOf(kind);
}

QString DocsTextsKk::drafts(int count) const {
    // The space before the number belongs to the second literal, so drafts(0) is «Жобалар» with
    // nothing trailing and drafts(4) is «Жобалар 4».
    return count == 0 ? QStringLiteral("Жобалар") : QStringLiteral("Жобалар ") + textsCount(count);
}
QString DocsTextsKk::unpostedOf(int count) const {
    return count == 0 ? QStringLiteral("Өткізілмегендер")
                      : QStringLiteral("Өткізілмегендер ") + textsCount(count);
}
QString DocsTextsKk::lastDays(int days) const {
    // Kazakh keeps the noun in the singular after a number, so one form serves every count: 1 and
    // 7 both take «күн».
    return QStringLiteral("Соңғы ") + textsCount(days) + QStringLiteral(" күн");
}
QString DocsTextsKk::periodOf(const QDate& from, const QDate& to) const {
    // The Kazakh words for from and till follow their dates, so each literal comes after its date:
    // «01.02.2025 бастап 28.02.2025 дейін».
    return _date(from) + QStringLiteral(" бастап ") + _date(to) + QStringLiteral(" дейін");
}
QString DocsTextsKk::selected(int count) const {
    return QStringLiteral("Таңдалды: ") + textsCount(count);
}
QString DocsTextsKk::postDraftsTitle(int count) const {
    return textsCount(count) + QStringLiteral(" жобаны өткізу керек пе?");
}
// The Kazakh text names the total first.
QString DocsTextsKk::postedOf(int posted, int total) const {
    // The arguments are used in reverse: postedOf(3, 5) gives «5 ішінен 3 өткізілді».
    return textsCount(total) + QStringLiteral(" ішінен ") + textsCount(posted) + QStringLiteral(" өткізілді");
}
QString DocsTextsKk::keptOf(int count) const {
    return QStringLiteral("Жіберуді күтуде: ") + textsCount(count);
}
QString DocsTextsKk::refusedRows(const QString& list) const {
    return QStringLiteral("Өтпегендер: ") + list;
}
QString DocsTextsKk::created(const QString& name) const {
    // The name stands after a full stop, so it needs no Kazakh case ending and can be added as it
    // is; postedBy() does the same.
    return QStringLiteral("Жасалды. ") + name;
}
QString DocsTextsKk::postedBy(const QString& name) const {
    return QStringLiteral("Өткізілді. ") + name;
}
QString DocsTextsKk::reversedWhy(const QString& reason) const {
    // The first sentence is the text of reversedPlain(); keep the two alike, so that a reversal
    // reads the same with and without a reason.
    return QStringLiteral("Өткізу болдырылмады. Себебі: ") + reason;
}
QString DocsTextsKk::cancelledWhy(const QString& reason) const {
    return QStringLiteral("Жобаның күші жойылды. Себебі: ") + reason;
}

// Worded here, not quoted: for a language review.
QString DocsTextsKk::customPeriod() const {
    return QStringLiteral("Басқа кезең");
}
QString DocsTextsKk::allReasons() const {
    return QStringLiteral("Барлық себеп");
}
QString DocsTextsKk::allWarehouses() const {
    return QStringLiteral("Барлық қойма");
}
QString DocsTextsKk::allPreps() const {
    return QStringLiteral("Барлық ЖФ");
}
QString DocsTextsKk::allSuppliers() const {
    return QStringLiteral("Барлық жеткізуші");
}
QString DocsTextsKk::allKinds() const {
    return QStringLiteral("Барлық түрі");
}
QString DocsTextsKk::searchReason() const {
    return QStringLiteral("Нөмір, себеп, тауар");
}
QString DocsTextsKk::searchSupplier() const {
    return QStringLiteral("Нөмір, жеткізуші, тауар");
}
QString DocsTextsKk::searchAny() const {
    return QStringLiteral("Нөмір немесе тауар");
}
QString DocsTextsKk::postDrafts() const {
    return QStringLiteral("Жобаларды өткізу");
}
// Says that the correction is made by a new document, which is what sets this action apart from
// edit().
QString DocsTextsKk::fixNew() const {
    return QStringLiteral("Жаңа құжатпен түзету");
}
QString DocsTextsKk::openReversal() const {
    return QStringLiteral("Болдырмау құжатын ашу");
}
QString DocsTextsKk::moves() const {
    return QStringLiteral("Қойма қозғалыстары");
}
QString DocsTextsKk::favorite() const {
    return QStringLiteral("Таңдаулыларға");
}
QString DocsTextsKk::reversedPlain() const {
    return QStringLiteral("Өткізу болдырылмады");
}
// Reads the same as versions() but has its own entry in the list, so either can be reworded
// without the other.
QString DocsTextsKk::versionsLabel() const {
    return QStringLiteral("Нұсқалар тарихы");
}
