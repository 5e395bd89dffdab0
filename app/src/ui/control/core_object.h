#pragma once
// Any server object an answer links to (a drill-down row, a problem's reference, an order's
// trace), shown generically: its labelled fields, nested lists and objects as sections and
// cards, each value written by its key. Also the display label of a code value.

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

class BusinessController;
class QWidget;

// The display label of a code value: the control captions, then the finance maps of money
// movements and their statuses, accounts, reconciliations and sources; none when no look-up
// knows it.
std::optional<QString> valueLabel(const QWidget* context, const QString& code);

// One line of a server object's view, in order; depth is how far it stands inside cards and
// sections.
struct ObjectLine {
    enum class Kind {
        text,  // a plain text
        field, // "label: value", selectable
        title, // a section title over the lines of a nested value
        card,  // a card holding the lines after it that stand deeper
    };
    Kind kind;
    QString text;
    int depth = 0;
    QString key{}; // the field's key, for field and title lines
    bool operator==(const ObjectLine&) const = default;
};

// A list shows at most this many elements; nesting stops at this depth, deeper values read
// as their short text.
inline constexpr int kObjectListLimit = 100;
inline constexpr int kObjectDepthLimit = 8;

// The lines of a value: a list's elements, an object's labelled and not hidden fields, or the
// value's own text.
QList<ObjectLine> objectLines(const QWidget* context, const QJsonValue& value);
// The text of one field's value, written by its key.
QString objectValueText(const QWidget* context, const QString& key, const QJsonValue& value);
// Whether the key is left out of an object's view ("id", "version", "path", "details", "data",
// and keys ending in "Id" or "Ids").
bool hiddenObjectKey(const QString& key);

// The controls that show the value, one per line, cards holding their lines.
QList<QWidget*> objectFields(const QWidget* context, const QJsonValue& value);

// Reads the object at the server path and opens it as a full page titled label; a failure is
// shown on the context and opens nothing, as does an empty answer. Completes when the page
// closes.
QCoro::Task<void> openCoreObject(QWidget* context, BusinessController& c, QString label, QString path);
