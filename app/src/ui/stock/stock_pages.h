#pragma once
// The display state of a stock document and its words.

#include <QJsonObject>
#include <QString>

#include <optional>

#include <QHash>

class DocsTexts;

// The stock section's document pages and the document type each lists ("receipts" -> "RECEIPT").
const QHash<QString, QString>& stockPageKinds();

enum class DocState { draft, inWork, posted, reversed, waiting, refused, deleted };

DocState stockDocState(const QJsonObject& document);

class DocStatusBadge {
public:
    static QString label(const DocsTexts& texts, DocState state,
                         const std::optional<QString>& type = std::nullopt);
};
