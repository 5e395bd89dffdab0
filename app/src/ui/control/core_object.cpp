/*
 * Server JSON of unknown shape is turned into readable text and widgets in two stages. First
 * addLines walks the value recursively, through addList and addObject, into a flat list of lines
 * that carry a kind and a depth, with objectValueText wording each single value. Then objectFields
 * rebuilds the nesting from the depths alone, opening a card's layout where a line asks for one.
 * openCoreObject fetches such a value and shows the widgets on a full page.
 */
#include "ui/control/core_object.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/finance/finance_texts.h"
#include "state/reports/report_count.h"
#include "state/control/control_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

std::optional<QString> valueLabel(const QWidget* context, const QString& code) {
    // The first hit wins, so a code known to both the control texts and a finance map gets the
    // control wording.
    if (auto label = Strings::of(context).control().value(code))
        return label;
    // The finance maps in the program's language, as the finance screens show them.
    const FinanceTexts& finance = appStrings().finance();
    for (const TextMap* map : {&finance.transactionTypes(), &finance.transactionStatuses(), &accountTypeLabels(),
                               &reconciliationStatusLabels(), &sourceTypeLabels()})
        if (auto label = map->value(code))
            return label;
    return std::nullopt;
}

bool hiddenObjectKey(const QString& key) {
    static const QStringList hidden{u"id"_s, u"version"_s, u"path"_s, u"details"_s, u"data"_s};
    // The suffix test is case-sensitive: "orderId" and "itemIds" are hidden, while "paid" is not.
    return hidden.contains(key) || key.endsWith(u"Id") || key.endsWith(u"Ids");
}

namespace {
// [0-9], not \d: Qt's \d takes the digits of other scripts too.
const QRegularExpression& codeLike() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[A-Z][A-Z0-9_]*"_s));
    return pattern;
}
const QRegularExpression& dateTimeStart() {
    static const QRegularExpression pattern(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}T"_s);
    return pattern;
}
const QRegularExpression& dateAlone() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{4}-[0-9]{2}-[0-9]{2}"_s));
    return pattern;
}
const QRegularExpression& plainNumber() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"-?[0-9]+(\\.[0-9]+)?"_s));
    return pattern;
}
const QRegularExpression& fraction() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"-?[0-9]+\\.[0-9]+"_s));
    return pattern;
}

// Keys must match exactly here, because a match changes the meaning of the value: an upper-case
// word without a label is then shown as an unknown code.
bool codeKey(const QString& key) {
    static const QStringList keys{u"status"_s,     u"type"_s,    u"kind"_s,      u"state"_s,
                                  u"source"_s,     u"sourceType"_s, u"channel"_s, u"orderType"_s,
                                  u"method"_s,     u"result"_s,  u"severity"_s};
    return keys.contains(key);
}

// A word may stand anywhere in the key and in any case, so "totalAmount" and "subtotal" both
// match. The net can be this wide because objectValueText asks only for values with a decimal
// part: a "totalCount" of 5 is not turned into money.
bool moneyKey(const QString& key) {
    static const QStringList words{u"amount"_s,  u"balance"_s, u"total"_s,    u"price"_s,   u"revenue"_s,
                                   u"variance"_s, u"cash"_s,    u"cost"_s,     u"fee"_s,     u"deficit"_s,
                                   u"discount"_s, u"inflow"_s,  u"outflow"_s,  u"payable"_s, u"accrued"_s,
                                   u"withheld"_s, u"system"_s,  u"actual"_s};
    const QString lower = key.toLower();
    for (const QString& word : words)
        if (lower.contains(word))
            return true;
    return false;
}

// A nested value past the depth limit, in one short line.
QString shortText(const QJsonValue& value) {
    QByteArray text;
    if (value.isObject())
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    QString shown = QString::fromUtf8(text);
    // 79 characters and the ellipsis make exactly 80, the longest text that passes uncut.
    if (shown.size() > 80)
        shown = shown.left(79) + u'…';
    return shown;
}

QString plainValueText(const QJsonValue& value) {
    // Nested values must be caught before reportValueText, whose missing result becomes an empty
    // text.
    if (value.isArray() || value.isObject())
        return shortText(value);
    return reportValueText(value).value_or(QString());
}

// Declared ahead because the walk is mutually recursive: addList and addObject call it for nested
// values, and it calls them.
void addLines(const QWidget* context, const QJsonValue& value, int depth, QList<ObjectLine>& out);

void addList(const QWidget* context, const QJsonArray& list, int depth, QList<ObjectLine>& out) {
    const ControlTexts& t = Strings::of(context).control();
    if (list.isEmpty()) {
        out.append({.kind = ObjectLine::Kind::text, .text = t.noCapital(), .depth = depth});
        return;
    }
    // Elements past kObjectListLimit produce no line.
    const qsizetype shown = std::min<qsizetype>(list.size(), kObjectListLimit);
    for (qsizetype i = 0; i < shown; ++i) {
        const QJsonValue element = list.at(i);
        if (element.isObject()) {
            // The card line has no text of its own; it only tells objectFields to open a layout,
            // and the element's lines follow one level deeper to land in it.
            out.append({.kind = ObjectLine::Kind::card, .text = QString(), .depth = depth});
            addLines(context, element, depth + 1, out);
        } else {
            // A list directly inside a list is not walked but shown as short JSON after the
            // bullet. The empty key means that no code or money wording applies to the element.
            out.append({.kind = ObjectLine::Kind::text,
                        .text = u"• "_s + objectValueText(context, QString(), element),
                        .depth = depth});
        }
    }
}

void addObject(const QWidget* context, const QJsonObject& object, int depth, QList<ObjectLine>& out) {
    const ControlTexts& t = Strings::of(context).control();
    bool any = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (hiddenObjectKey(key))
            continue;
        const std::optional<QString> label = t.field(key);
        // Only keys with a label in the control texts are shown, so a new server field stays out
        // of sight until it gets one.
        if (!label)
            continue;
        any = true;
        const QJsonValue value = it.value();
        // A nested value is opened only if its lines would still lie below the depth limit. At the
        // last allowed depth it becomes a single field line with short JSON instead of a title.
        if ((value.isArray() || value.isObject()) && depth + 1 < kObjectDepthLimit) {
            out.append({.kind = ObjectLine::Kind::title, .text = *label, .depth = depth, .key = key});
            addLines(context, value, depth + 1, out);
        } else {
            out.append({.kind = ObjectLine::Kind::field,
                        .text = *label + u": "_s + objectValueText(context, key, value),
                        .depth = depth,
                        .key = key});
        }
    }
    // Keeps an object whose keys are all hidden or unlabelled from leaving an empty card or a
    // title with nothing under it.
    if (!any)
        out.append({.kind = ObjectLine::Kind::text, .text = t.noDetails(), .depth = depth});
}

void addLines(const QWidget* context, const QJsonValue& value, int depth, QList<ObjectLine>& out) {
    // addObject checks the depth before it descends, but addList does not, so this is what stops a
    // chain that goes through cards.
    if (depth >= kObjectDepthLimit && (value.isArray() || value.isObject())) {
        out.append({.kind = ObjectLine::Kind::text, .text = shortText(value), .depth = depth});
        return;
    }
    if (value.isArray())
        addList(context, value.toArray(), depth, out);
    else if (value.isObject())
        addObject(context, value.toObject(), depth, out);
    else
        out.append({.kind = ObjectLine::Kind::text, .text = objectValueText(context, QString(), value), .depth = depth});
}
} // namespace

// The order of the tests matters: the key is asked first whether the value is a code, and only
// then does the shape of the text decide. Whatever matches nothing is returned as it came.
QString objectValueText(const QWidget* context, const QString& key, const QJsonValue& value) {
    const ControlTexts& t = Strings::of(context).control();
    // False reads the same as a missing value.
    if (value.isNull() || value.isUndefined() || value == QJsonValue(false))
        return t.valueNone();
    if (value == QJsonValue(true))
        return t.yesLower();
    const QString text = plainValueText(value);
    if (codeKey(key)) {
        if (const std::optional<QString> label = valueLabel(context, text))
            return *label;
        // Only text shaped like a code, such as NEW_STATE, is replaced; a value in ordinary words
        // under the same key is shown as it is.
        if (codeLike().match(text).hasMatch())
            return t.unknownCode();
        return text;
    }
    // The pattern only looks at the beginning. If branchTime cannot read the rest, the text falls
    // through the later tests, none of which fits it, and is shown unchanged.
    if (dateTimeStart().match(text).hasMatch()) {
        if (const std::optional<QDateTime> moment = branchTime(text))
            return dmyDate(moment->date()) + u' ' + hhmm(*moment);
    }
    if (dateAlone().match(text).hasMatch())
        return dmy(text);
    if ((key == u"minutes" || key == u"lateMinutes") && plainNumber().match(text).hasMatch())
        return t.minutesValue(text);
    // "12.50" under "price" is worded as money and under "weight" becomes "12,50". A number
    // without a decimal part stays as it is even under a money key.
    if (fraction().match(text).hasMatch())
        return moneyKey(key) ? tenge(text) : QString(text).replace(u'.', u',');
    return text;
}

QList<ObjectLine> objectLines(const QWidget* context, const QJsonValue& value) {
    QList<ObjectLine> lines;
    addLines(context, value, 0, lines);
    return lines;
}

// The context serves only for the theme and the texts. The widgets of depth 0 are handed back for
// the caller to put into a layout; deeper ones already sit in their cards.
QList<QWidget*> objectFields(const QWidget* context, const QJsonValue& value) {
    const TabroTheme& theme = TabroTheme::of(context);
    const QList<ObjectLine> lines = objectLines(context, value);
    QList<QWidget*> top;
    // The layout of each depth (none: the list handed back); a card opens the next one, a
    // section's lines stay in the layout of its title.
    std::vector<QVBoxLayout*> at{nullptr};
    for (const ObjectLine& line : lines) {
        const size_t depth = size_t(line.depth);
        // A depth no card has opened takes over the layout above it. For the lines card 0, field
        // 1, title 1, field 2, the last one finds no entry for depth 2, copies that of depth 1 and
        // so stays in the same card.
        while (at.size() <= depth)
            at.push_back(at.back());
        // Forgets the layouts of deeper levels. Otherwise, after a card at depth 0, a title at
        // depth 0 and its field at depth 1 would be split, with the field landing in the earlier
        // card.
        at.resize(depth + 1);
        QVBoxLayout* into = at[depth];
        const auto place = [&](QWidget* widget, int) {
            if (into)
                into->addWidget(widget);
            else
                top.append(widget);
        };
        switch (line.kind) {
        case ObjectLine::Kind::card: {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(6);
            auto* card = new TabroCard({.child = body, .padding = QMargins(12, 10, 12, 10)});
            card->setObjectName(u"coreCard"_s);
            place(card, line.depth);
            // After the resize the list has exactly depth + 1 entries, so this one becomes the
            // layout of the next depth, where the card's lines are.
            at.push_back(column);
            break;
        }
        case ObjectLine::Kind::title: {
            QLabel* title = tabroPlainLabel(line.text, 14, 600, theme.neutrals.text, u"coreSection-"_s + line.key);
            place(title, line.depth);
            break;
        }
        case ObjectLine::Kind::field:
        case ObjectLine::Kind::text: {
            QLabel* text = tabroPlainLabel(line.text, 14, 400, theme.neutrals.text,
                                           line.key.isEmpty() ? QString() : u"coreField-"_s + line.key);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            place(text, line.depth);
            break;
        }
        }
    }
    return top;
}

// The label and the path are taken by value because the coroutine goes on after its caller's
// strings may be gone; its frame keeps the copies.
QCoro::Task<void> openCoreObject(QWidget* context, BusinessController& c, QString label, QString path) {
    const TabroOwnerWatch<QWidget> watched(context);
    BusinessController* controller = &c;
    auto objectCall = guard(context, [controller, path] { return ControlApi(*controller).corePath(path); });
    const std::optional<std::optional<QJsonValue>> object = co_await watched.step(objectCall);
    // guard gives none when the context went away; an empty answer opens nothing either.
    if (!object || !*object)
        co_return;
    const QJsonValue value = **object;
    // The builder captures its own copies of the label and the value, so it does not depend on
    // this coroutine's locals when it is called.
    auto pageCall = openFullPage(context, u"coreObjectFull"_s, [label, value](QWidget* holder) -> QWidget* {
        auto* page = new QWidget(holder);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new TitledBar(label));
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"coreObject"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget;
        auto* fields = new QVBoxLayout(body);
        fields->setContentsMargins(16, 12, 16, 16);
        fields->setSpacing(8);
        for (QWidget* field : objectFields(page, value))
            fields->addWidget(field);
        // Takes up the spare height, so a short object stays at the top instead of being spread
        // over the page.
        fields->addStretch(1);
        scroll->setWidget(body);
        column->addWidget(scroll, 1);
        return page;
    });
    co_await watched.step(pageCall);
}
