/*
 * Folds the status texts of stock documents, counts and supplier returns into one DocState, which
 * the badge turns into a label and a tone. Facts kept apart from the status, such as a deletion or
 * a correcting return, are tested before it and win. The row search and the badge work on texts
 * and states that are already settled, so neither reads a raw status.
 */
#include "ui/stock/doc_template.h"

#include "i18n/common/strings.h"
#include "ui/common/bound_texts.h"

// The order matters: a deleted document that was also reversed shows as deleted, and a reversed
// one shows so even while its status still says POSTED.
DocState stockDocState(const StockDocument& document) {
    if (document.deleted)
        return DocState::deleted;
    if (document.reversed())
        return DocState::reversed;
    const QString& status = document.status;
    if (status == u"DRAFT")
        return DocState::draft;
    if (status == u"POSTED" || status == u"RECEIVED")
        return DocState::posted;
    if (status == u"DISPATCHED" || status == u"PARTIAL")
        return DocState::inWork;
    // An unlisted status reads as reversed here, while countStateOf() reads one as in work.
    return DocState::reversed;
}

DocState countState(const InventorySession& count) {
    return countStateOf(count.status);
}

DocState countStateOf(const QString& status) {
    if (status == u"DRAFT")
        return DocState::draft;
    if (status == u"POSTED" || status == u"CLOSED")
        return DocState::posted;
    if (status == u"CANCELLED")
        return DocState::reversed;
    return DocState::inWork;
}

DocState returnStateOf(const SupplierReturn& supplierReturn) {
    // The correction link outranks the status: a POSTED return that has one shows as reversed.
    if (supplierReturn.correctedByReturnId)
        return DocState::reversed;
    const QString& status = supplierReturn.status;
    if (status == u"DRAFT")
        return DocState::draft;
    if (status == u"POSTED")
        return DocState::posted;
    return DocState::reversed;
}

bool DocRow::matches(const QString& query) const {
    if (query.isEmpty())
        return true;
    // Both sides are lowered, so "MIL" finds a line named "Milk". Line names count only when the
    // row carries its lines.
    const QString q = query.toLower();
    if (number.toLower().contains(q) || subtitle.toLower().contains(q))
        return true;
    if (lines)
        for (const DocRowLine& line : *lines)
            if (line.name.toLower().contains(q))
                return true;
    return false;
}

DocStatusBadge::DocStatusBadge(DocState state, std::optional<QString> type, QWidget* parent)
    : StatusBadge(tone(state), QString(), std::nullopt, parent) {
    setObjectName(QStringLiteral("docStatus"));
    // The base starts with an empty text and gets its words here; state and type are captured by
    // value because the function may run after the constructor has returned.
    boundTexts(this).text(label(), [state, type = std::move(type)](const Strings& s) { return label(s.docs(), state, type); });
}

QString DocStatusBadge::label(const DocsTexts& texts, DocState state, const std::optional<QString>& type) {
    switch (state) {
    case DocState::draft:
        // Without a type the comparison is false, so such a draft gets the plain draft label.
        return type == u"RECEIPT" ? texts.stUnposted() : texts.stDraft();
    case DocState::inWork:
        return texts.stInWork();
    case DocState::posted:
        return texts.stPosted();
    case DocState::reversed:
        return texts.stReversed();
    case DocState::waiting:
        return texts.stWaiting();
    case DocState::refused:
        return texts.stRefused();
    case DocState::deleted:
        return texts.stDeleted();
    }
    return texts.stDraft();
}

TabroStatus DocStatusBadge::tone(DocState state) {
    switch (state) {
    case DocState::draft:
        return TabroStatus::attention;
    case DocState::inWork:
    case DocState::waiting:
        return TabroStatus::info;
    case DocState::posted:
        return TabroStatus::success;
    case DocState::refused:
        return TabroStatus::problem;
    case DocState::reversed:
    case DocState::deleted:
        return TabroStatus::neutral;
    }
    return TabroStatus::neutral;
}

#include "moc_doc_template.cpp"
