#pragma once
// The display state of a stock document and its words.

#include <QJsonObject>
#include <QString>

#include <optional>

class DocsTexts;

enum class DocState { draft, inWork, posted, reversed, waiting, refused, deleted };

DocState stockDocState(const QJsonObject& document);

class DocStatusBadge {
public:
    static QString label(const DocsTexts& texts, DocState state,
                         const std::optional<QString>& type = std::nullopt);
};
