#pragma once
// What the document card's files share: the sum of lines, the names it adds, its plain labels.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QColor;
class QLabel;
struct StockDocument;

namespace docparts {

// The sum of the lines' quantity times price as money text; a line without either adds nothing.
QString pricedSum(const QList<std::pair<std::optional<QString>, std::optional<QString>>>& lines);
// The names of the document's warehouses the card adds where the server left them out; the
// object handed on to the editor carries them too.
void addWarehouseName(StockDocument& document, const QString& name);
void addDestinationName(StockDocument& document, const QString& name);
// A wrapping label of plain text (never markup), with its key when given.
QLabel* plainLabel(const QString& text, double size, int weight, const QColor& color, const QString& key = {});

} // namespace docparts
