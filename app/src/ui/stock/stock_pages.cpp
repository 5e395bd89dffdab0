/*
 * Reads a stock document's JSON into one display state and turns that state into words.
 * stockDocState weighs the deletion and reversal marks before the status text, so a caller gets
 * one DocState and passes it, with the document type when known, to DocStatusBadge::label. The
 * table from page names to document types stands apart, is built on first use and does not change
 * afterwards.
 */
#include "ui/stock/doc_state.h"

#include "i18n/docs.h"

const QHash<QString, QString>& stockPageKinds() {
    static const QHash<QString, QString> kinds{{QStringLiteral("receipts"), QStringLiteral("RECEIPT")},
                                               {QStringLiteral("writeOffs"), QStringLiteral("WRITE_OFF")},
                                               {QStringLiteral("processing"), QStringLiteral("PROCESSING")},
                                               {QStringLiteral("transfers"), QStringLiteral("TRANSFER")},
                                               {QStringLiteral("returns"), QStringLiteral("SUPPLIER_RETURN")},
                                               {QStringLiteral("inventory"), QStringLiteral("INVENTORY")},
                                               {QStringLiteral("cooking"), QStringLiteral("PRODUCTION")}};
    return kinds;
}

DocState stockDocState(const QJsonObject& document) {
    if (const QJsonValue deleted = document.value(u"deleted"); deleted.isBool() && deleted.toBool())
        return DocState::deleted;
    // A missing key and an explicit null both mean no reversal. Any other value marks the document
    // reversed whatever its status says, so a POSTED document with this id is not shown as posted.
    if (const QJsonValue reversedBy = document.value(u"reversedByDocumentId");
        !reversedBy.isUndefined() && !reversedBy.isNull())
        return DocState::reversed;
    const QString status = document.value(u"status").toString();
    if (status == u"DRAFT")
        return DocState::draft;
    if (status == u"POSTED" || status == u"RECEIVED")
        return DocState::posted;
    if (status == u"DISPATCHED" || status == u"PARTIAL")
        return DocState::inWork;
    // Any other status, an empty one included, reads as reversed. waiting and refused are not
    // derived from the JSON here.
    return DocState::reversed;
}

QString DocStatusBadge::label(const DocsTexts& texts, DocState state, const std::optional<QString>& type) {
    switch (state) {
    case DocState::draft:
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
    return texts.stReversed();
}
