// Further texts of the accounts, planning and payroll pages in Kazakh.
#include "i18n/finance/finance_texts_kk.h"

// Gives the finance pages their Kazakh wording by overriding the texts of FinanceTexts, so a page
// can call the same methods whichever language object it holds. Most methods return a fixed
// string; those that take values rebuild the sentence in Kazakh word order instead of filling a
// Russian pattern. Three plain joins are handed back to the base class. The process codes are
// repeated here, not shared, so a code added only to the Russian branches would get the general
// hint in Kazakh.
QString FinanceTextsKk::processHint(const QString& code) const {
    // The codes are identifiers, not wording, and must stay spelled exactly as in the Russian
    // class; only the returned sentences are translated.
    if (code == u"PAYMENT" || code == u"REFUND")
        return QStringLiteral("Тапсырыста түзетіледі: бас тарту немесе ақшаны қайтару");
    if (code == u"COURIER_HANDOVER")
        return QStringLiteral("Қарсы аударыммен немесе шотты түзетумен түзетіледі");
    // COURIER_SETTLEMENT is corrected in its own document, while plain SETTLEMENT below is
    // corrected by an opposite operation. Merging the two branches would send the reader to the
    // wrong place.
    if (code == u"COURIER_SETTLEMENT")
        return QStringLiteral("Өтеу құжатында түзетіледі");
    if (code == u"SETTLEMENT")
        return QStringLiteral("Қарсы операциямен түзетіледі");
    // Reached by an empty or unlisted code, as in the Russian version, so the caller gets a usable
    // sentence in that case too.
    return QStringLiteral("Оны жасаған процесте түзетіледі");
}
// Kazakh keeps the noun singular after a number, 1 операция and 5 операция alike, so the
// three-form plural() call of the Russian version has no place here.
QString FinanceTextsKk::operationsOf(int count) const {
    return textsCount(count) + QStringLiteral(" операция");
}
QString FinanceTextsKk::earlyArrival(const QString& date, const QVariant& minutes,
                                     const QString& start) const {
    // The date opens the sentence, and the span stands before "ерте келді" (came early), whereas
    // Russian puts the date after "плана" and the span last. This is why the sentence is assembled
    // separately for each language. The rule it states is the same: pay counts from the planned
    // start.
    return date + QStringLiteral(" жоспардан ") + _span(minutes) +
           QStringLiteral(" ерте келді: төлем жоспар бойынша ауысымның басынан, ") + start +
           QStringLiteral(". Ертерек шығуды сұраса, сол күннің жоспары өзгертіледі");
}
QString FinanceTextsKk::recipeVersion(const QString& dish, int version) const {
    // The number comes before the noun and is tied to it by a hyphen, which makes it an ordinal:
    // "Борщ · 3-нұсқа" is the third version. With a space instead, it would read as a count of
    // three versions.
    return dish + QStringLiteral(" · ") + textsCount(version) + QStringLiteral("-нұсқа");
}
QString FinanceTextsKk::reconciliationTitle(const QString& day, const QString& branch) const {
    // The day leads and the word for reconciliation follows it, the reverse of the Russian title.
    // The branch still comes last, after the dot.
    return day + QStringLiteral(" салыстыруы · ") + branch;
}
QString FinanceTextsKk::days(int count) const {
    // The full word for day is used, since it keeps one form after any number: 1 күн, 5 күн.
    return textsCount(count) + QStringLiteral(" күн");
}
QString FinanceTextsKk::varianceShort(const QString& amount) const {
    return QStringLiteral("Айырмашылық ") + amount;
}
// Plain joins read the same in both languages.
QString FinanceTextsKk::labelValue(const QString& label, const QString& value) const {
    // The class name in front of the call is essential: without it the method would call itself
    // without end. Forwarding also keeps the separator in one place.
    return FinanceTexts::labelValue(label, value);
}
QString FinanceTextsKk::sourceWithDetail(const QString& source, const QString& detail) const {
    // Inherits the base behaviour for an empty detail as well, which is a trailing comma after the
    // source.
    return FinanceTexts::sourceWithDetail(source, detail);
}
QString FinanceTextsKk::operationWithDetail(const QString& operation, const QString& detail) const {
    return FinanceTexts::operationWithDetail(operation, detail);
}

QString FinanceTextsKk::acDocument() const {
    return QStringLiteral("Құжат");
}
QString FinanceTextsKk::accrued() const {
    return QStringLiteral("Есептелді");
}
QString FinanceTextsKk::acPost() const {
    return QStringLiteral("Өткізу");
}
QString FinanceTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString FinanceTextsKk::allCategories() const {
    return QStringLiteral("Барлық бап");
}
QString FinanceTextsKk::atEnd() const {
    return QStringLiteral("Соңында");
}
QString FinanceTextsKk::atStart() const {
    return QStringLiteral("Басында");
}
QString FinanceTextsKk::bank() const {
    // Reads "bank name", more specific than the Russian "Банк", so it suits a field or column
    // holding the name.
    return QStringLiteral("Банк атауы");
}
QString FinanceTextsKk::capped() const {
    // The ending "-ден" agrees with how 500 is spoken. Changing the number may change the ending
    // too: 1000 would need "1000-нан". The figure must also match the one in the Russian text.
    return QStringLiteral("500-ден аспайтын операция көрсетіледі");
}
QString FinanceTextsKk::changeReason() const {
    return QStringLiteral("Өзгерту себебі");
}
QString FinanceTextsKk::changeReasonHelp() const {
    // Says the reason is optional and is kept in the version history and the journal. Should the
    // field become required, this sentence has to change in both languages.
    return QStringLiteral("Міндетті емес. Нұсқалар тарихында және журналда қалады");
}
QString FinanceTextsKk::changeReasonShort() const {
    // Here "кемінде" (at least) stands before the number, so the 3 takes no case ending and can be
    // replaced without touching the rest.
    return QStringLiteral("Себебі: кемінде 3 таңба");
}
QString FinanceTextsKk::closingBalance() const {
    return QStringLiteral("Соңындағы қалдық");
}
QString FinanceTextsKk::confirm() const {
    return QStringLiteral("Растау");
}
QString FinanceTextsKk::control() const {
    return QStringLiteral("Бақылау");
}
QString FinanceTextsKk::costColumn() const {
    return QStringLiteral("Өзіндік құны");
}
QString FinanceTextsKk::deleteReason() const {
    return QStringLiteral("Неге жоясыз");
}
QString FinanceTextsKk::difference() const {
    // Adds the word for amount, which keeps this label distinct from varianceShort(), where the
    // same noun is followed directly by the figure.
    return QStringLiteral("Айырмашылық сомасы");
}
QString FinanceTextsKk::dish() const {
    return QStringLiteral("Тағам");
}
QString FinanceTextsKk::dishColumn() const {
    return QStringLiteral("Тағам");
}
QString FinanceTextsKk::draftSaved() const {
    // "Жоба" is the word for draft here, and unpostTitle() uses it as well. Reword them together
    // so the reader sees one name for the same state.
    return QStringLiteral("Жоба сақталды");
}
QString FinanceTextsKk::due() const {
    return QStringLiteral("Мерзімі");
}
QString FinanceTextsKk::fix() const {
    return QStringLiteral("Түзету");
}
QString FinanceTextsKk::giveBack() const {
    return QStringLiteral("Қайтару");
}
QString FinanceTextsKk::inboxInTransit() const {
    return QStringLiteral("Жолдағы ақша");
}
QString FinanceTextsKk::inboxMoney() const {
    return QStringLiteral("Ақша");
}
QString FinanceTextsKk::inboxOverdue() const {
    return QStringLiteral("Мерзімі өтті");
}
QString FinanceTextsKk::inboxPayments() const {
    return QStringLiteral("Төлемдер");
}
QString FinanceTextsKk::income() const {
    // The same word as revenue() below, where Russian has two different ones. A page showing both
    // figures needs other wording around them to tell them apart.
    return QStringLiteral("Түсім");
}
QString FinanceTextsKk::kind() const {
    return QStringLiteral("Түрі");
}
QString FinanceTextsKk::left() const {
    // A verb form, "has remained", so it reads naturally beside an amount.
    return QStringLiteral("Қалды");
}
QString FinanceTextsKk::line() const {
    return QStringLiteral("Жол");
}
QString FinanceTextsKk::metric() const {
    return QStringLiteral("Көрсеткіш");
}
QString FinanceTextsKk::month() const {
    return QStringLiteral("Ай");
}
QString FinanceTextsKk::noReceipts() const {
    return QStringLiteral("Түсім күтілмейді");
}
QString FinanceTextsKk::noSales() const {
    return QStringLiteral("Кезеңде сатылым жоқ");
}
QString FinanceTextsKk::openingBalance() const {
    return QStringLiteral("Басындағы қалдық");
}
QString FinanceTextsKk::openToOperations() const {
    return QStringLiteral("Операцияларға дейін ашу");
}
QString FinanceTextsKk::operation() const {
    // Reads "type of operation", narrower than the Russian "Операция", so it fits a column that
    // names the kind of operation.
    return QStringLiteral("Операция түрі");
}
QString FinanceTextsKk::ordersCount() const {
    // Spelled out as "number of orders", since the bare genitive used in Russian has no direct
    // equivalent.
    return QStringLiteral("Тапсырыс саны");
}
QString FinanceTextsKk::otherBank() const {
    // Names the bank explicitly, so unlike the Russian "Другой" it is clear even outside a list of
    // banks.
    return QStringLiteral("Басқа банк");
}
QString FinanceTextsKk::overdueLower() const {
    // Differs from inboxOverdue() only in its first letter, for use in the middle of a line.
    return QStringLiteral("мерзімі өтті");
}
QString FinanceTextsKk::paid() const {
    // Claims both the posted expense and the link to the obligation, so it must be shown on the
    // same condition as the Russian text.
    return QStringLiteral("Төлем ақша есебінде шығыспен өткізілді және міндеттемеге байланыстырылды");
}
QString FinanceTextsKk::period() const {
    return QStringLiteral("Кезең");
}
QString FinanceTextsKk::position() const {
    return QStringLiteral("Лауазым");
}
QString FinanceTextsKk::recalculate() const {
    return QStringLiteral("Қайта есептеу");
}
QString FinanceTextsKk::received() const {
    return QStringLiteral("Алынды");
}
QString FinanceTextsKk::recWhere() const {
    return QStringLiteral("Қайда");
}
QString FinanceTextsKk::reject() const {
    return QStringLiteral("Қабылдамау");
}
QString FinanceTextsKk::repost() const {
    // Built on the same verb as acPost(), "Өткізу", with "again" in front. A new term for posting
    // should be applied to both.
    return QStringLiteral("Қайта өткізу");
}
QString FinanceTextsKk::restoreTitle() const {
    // The closing "керек пе?" turns the phrase into a yes-or-no question, as in unpostTitle(), so
    // the answer buttons must suit a question.
    return QStringLiteral("Жоюды болдырмау керек пе?");
}
QString FinanceTextsKk::revenue() const {
    return QStringLiteral("Түсім");
}
QString FinanceTextsKk::saveChanges() const {
    return QStringLiteral("Сақтау");
}
QString FinanceTextsKk::schedule() const {
    return QStringLiteral("Жоспарлау");
}
QString FinanceTextsKk::section() const {
    return QStringLiteral("Бөлім");
}
QString FinanceTextsKk::settled() const {
    // Keeps the split of the Russian text: the transfer to the bank on one side, the commission as
    // a separate expense on the other.
    return QStringLiteral("Есепке алынды: банкке аударым және комиссия жеке шығыспен");
}
QString FinanceTextsKk::showMore() const {
    return QStringLiteral("Тағы көрсету");
}
QString FinanceTextsKk::source() const {
    return QStringLiteral("Дереккөз");
}
QString FinanceTextsKk::sourceDocument() const {
    return QStringLiteral("Құжат");
}
QString FinanceTextsKk::toAccount() const {
    // The dative ending carries the meaning "to the account", so the word marks the destination of
    // a transfer and cannot serve as a general label for an account.
    return QStringLiteral("Шотқа");
}
QString FinanceTextsKk::total() const {
    return QStringLiteral("Барлығы");
}
QString FinanceTextsKk::transferTitle() const {
    return QStringLiteral("Өз шоттары арасындағы аударым");
}
QString FinanceTextsKk::unpostTitle() const {
    return QStringLiteral("Жобаға қайтару керек пе?");
}
QString FinanceTextsKk::week() const {
    return QStringLiteral("Апта");
}
QString FinanceTextsKk::whatChanged() const {
    return QStringLiteral("Не өзгерді және неге");
}
QString FinanceTextsKk::withheld() const {
    // Counterpart of accrued(): one names what was credited to the person, the other what was held
    // back.
    return QStringLiteral("Ұсталды");
}
