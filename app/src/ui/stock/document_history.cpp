// The card's history panel: the versions chain, the revisions with what each changed, the
// banner of an older or deleted version, the history entries and the stock movements.

#include "i18n/docs.h"
#include "i18n/strings.h"
#include "state/finance_api.h"
#include "state/models.h"
#include "state/money.h"
#include "theme/tabro_pressable.h"
#include "ui/common/value_texts.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/document_values.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace docvalues;

namespace {

QLabel* label(const QString& text, double size, int weight, const QColor& color, const QString& key = {}) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!key.isEmpty())
        l->setObjectName(key);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

// An entry of the history panel: its texts one under another and, when given, a control at
// the right; pressable only with onPress. The panels are the card's: a press never outlives it.
QWidget* entry(const QString& key, const std::vector<QWidget*>& lines, QWidget* trailing,
               std::function<void()> onPress) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (QWidget* line : lines)
        column->addWidget(line);
    row->addLayout(column, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignTop | Qt::AlignRight);
    auto* box = new TabroPressable(content, std::move(onPress), 8);
    box->setObjectName(key);
    return box;
}

QWidget* panel(const QString& key, const QString& title, const std::vector<QWidget*>& rows,
               const QWidget* context) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label(title, 15, 700, TabroTheme::of(context).neutrals.text, key + u"Title"_s));
    for (QWidget* row : rows)
        layout->addWidget(row);
    auto* p = new TabroPanel(TabroPanel::Params{.child = column});
    p->setObjectName(key);
    return p;
}

} // namespace

QWidget* DocumentScreen::_versionsBlock(const QJsonObject& d) {
    const StockTexts& st = Strings::of(this).stock();
    const TabroTheme& t = theme();
    const bool costs = _costs();
    const QJsonValue shownId = d.value(u"id");
    std::vector<QWidget*> rows;
    int number = 0;
    for (const QJsonObject& member : _versionChain) {
        ++number;
        const bool shown = member.value(u"id") == shownId;
        QStringList head{st.chVersion(number)};
        if (present(member.value(u"postedAt")))
            head << st.chPosted(_clock().format(member.value(u"postedAt").toString()));
        if (costs)
            if (const auto total = decimalOf(member.value(u"totalAmount")))
                head << tenge(*total);
        std::vector<QWidget*> lines{label(head.join(u" · "_s), 14, shown ? 700 : 500, t.neutrals.text)};
        const bool fixed = present(member.value(u"_fixedAt"));
        if (fixed) {
            QString second = st.chFixed(_clock().format(member.value(u"_fixedAt").toString()));
            if (present(member.value(u"_reason")))
                second += u". "_s + st.versionReason(plainText(textForm(member.value(u"_reason"))));
            lines.push_back(label(second, 12, 400, t.neutrals.muted, u"versionFixed"_s));
        }
        QWidget* trailing = nullptr;
        if (shown)
            trailing = new StatusBadge(TabroStatus::neutral, st.chThis());
        else if (!fixed && !present(member.value(u"reversedByDocumentId")))
            trailing = new StatusBadge(TabroStatus::success, st.chActs());
        else
            trailing = label(st.chOpen(), 14, 600, t.action());
        std::function<void()> onPress;
        if (!shown)
            onPress = [this, id = textForm(member.value(u"id"))] { _open(id); };
        rows.push_back(
            entry(u"version-"_s + textForm(member.value(u"id")), lines, trailing, std::move(onPress)));
    }
    return panel(u"versions"_s, st.chTitle(), rows, this);
}

QString DocumentScreen::lines(const QJsonObject& snapshot) {
    QStringList texts;
    for (const QJsonValue& value : snapshot.value(u"lines").toArray()) {
        const QJsonObject line = value.toObject();
        QString text = textForm(line.value(u"name")) + u' ' + textForm(line.value(u"qty"));
        if (present(line.value(u"unit")))
            text += u' ' + textForm(line.value(u"unit"));
        texts << text;
    }
    return texts.join(u", "_s);
}

QStringList DocumentScreen::diff(const Strings& s, const BranchClock& clock, bool costs,
                                 const QJsonObject& revision) {
    const StockTexts& st = s.stock();
    const QJsonValue beforeValue = revision.value(u"before");
    const QJsonValue afterValue = revision.value(u"after");
    if (!beforeValue.isObject() || !afterValue.isObject())
        return {};
    const QJsonObject before = beforeValue.toObject();
    const QJsonObject after = afterValue.toObject();
    QStringList texts;
    const QString oldDate = textForm(before.value(u"occurredAt"));
    const QString newDate = textForm(after.value(u"occurredAt"));
    if (oldDate != newDate)
        texts << st.hvChange(st.diffDate(), clock.format(oldDate), clock.format(newDate));
    const auto oldSum = decimalOf(before.value(u"totalAmount"));
    const auto newSum = decimalOf(after.value(u"totalAmount"));
    if (oldSum != newSum && (oldSum || newSum) && costs)
        texts << st.hvChange(st.diffSum(), oldSum ? money(oldSum) : st.notSpecified(),
                             newSum ? money(newSum) : st.notSpecified());
    const QString oldLines = lines(before);
    const QString newLines = lines(after);
    if (oldLines != newLines) {
        texts << st.diffBefore() + u": "_s + oldLines;
        texts << st.diffAfter() + u": "_s + newLines;
    }
    return texts;
}

QWidget* DocumentScreen::_revisionsBlock(const QJsonObject& d) {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const TabroTheme& t = theme();
    const bool costs = _costs();
    const QJsonValue shownId = d.value(u"id");
    std::vector<QWidget*> rows;
    for (auto it = _revisionList.crbegin(); it != _revisionList.crend(); ++it) {
        const QJsonObject& revision = *it;
        const QString number = textForm(revision.value(u"revisionNo"));
        const QString action = textForm(revision.value(u"action"));
        const bool own = revision.value(u"versionId") == shownId;
        std::vector<QWidget*> lines{label(st.hvHead(number, st.hvAction(action)), 14, own ? 700 : 500,
                                          t.neutrals.text, u"revisionHead"_s)};
        QStringList when{_clock().format(textForm(revision.value(u"createdAt")))};
        if (present(revision.value(u"actorName")))
            when << textForm(revision.value(u"actorName"));
        lines.push_back(label(when.join(u" · "_s), 12, 400, t.neutrals.muted, u"revisionWhen"_s));
        if (present(revision.value(u"reason")))
            lines.push_back(label(st.hvReason(plainText(textForm(revision.value(u"reason")))), 12, 400,
                                  t.neutrals.muted, u"revisionReason"_s));
        for (const QString& change : diff(s, _clock(), costs, revision))
            lines.push_back(label(change, 12, 400, t.neutrals.muted, u"revisionChange"_s));
        std::function<void()> onPress;
        const QString versionId = textForm(revision.value(u"versionId"));
        if (!own && !versionId.isEmpty())
            onPress = [this, versionId] { _open(versionId); };
        rows.push_back(entry(u"revision-"_s + number + u'-' + action, lines, nullptr, std::move(onPress)));
    }
    return panel(u"revisions"_s, st.hvTitle(), rows, this);
}

std::vector<QWidget*> DocumentScreen::_revisionBanner(const QJsonObject& d) {
    const StockTexts& st = Strings::of(this).stock();
    const QJsonValue latest = d.value(u"latestRevisionId");
    const bool older = present(latest) && latest != d.value(u"id");
    const bool deleted = d.value(u"deleted") == QJsonValue(true);
    if (!older && !deleted)
        return {};
    auto* spacer = new QWidget;
    spacer->setFixedHeight(12);
    if (older) {
        auto* open = new TabroButton({.label = st.openLatest(),
                                      .action = [this, id = textForm(latest)] { _open(id); },
                                      .kind = TabroButtonKind::text,
                                      .compact = true,
                                      .key = u"openLatest"_s});
        return {spacer, new TabroNotice(TabroNoticeParams{.tone = TabroStatus::info,
                                                          .title = st.oldVersionBanner(),
                                                          .trailing = open,
                                                          .key = u"oldVersion"_s})};
    }
    return {spacer,
            new TabroNotice(TabroNoticeParams{
                .tone = TabroStatus::neutral, .title = st.deletedBanner(), .key = u"deletedDocument"_s})};
}

QList<DocHistoryEntry> DocumentScreen::_events(const QJsonObject& d) {
    const Strings& s = Strings::of(this);
    const DocsTexts& docs = s.docs();
    QList<DocHistoryEntry> events;
    const auto when = [this, &d](const char16_t* key) {
        return present(d.value(QStringView(key))) ? _clock().format(textForm(d.value(QStringView(key))))
                                                  : QString();
    };
    if (present(d.value(u"createdAt")) || present(d.value(u"createdByName")))
        events.append({when(u"createdAt"),
                       docs.created(present(d.value(u"createdByName")) ? textForm(d.value(u"createdByName"))
                                                                       : s.stock().notSpecified())});
    if (present(d.value(u"postedAt")))
        events.append({when(u"postedAt"), docs.postedBy(textForm(d.value(u"postedByName")))});
    if (present(d.value(u"cancelReason")))
        events.append({QString(), docs.cancelledWhy(textForm(d.value(u"cancelReason")))});
    if (present(d.value(u"reversedByDocumentId")))
        events.append({QString(), docs.reversedPlain()});
    return events;
}

std::vector<QWidget*> DocumentScreen::_movements(const QJsonObject& d, bool wideCard) {
    const QJsonArray movements = d.value(u"movements").toArray();
    if (movements.isEmpty())
        return {};
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const bool costs = _costs();
    QHash<QString, QString> names;
    QHash<QString, QString> units;
    for (const QJsonValue& value : d.value(u"lines").toArray()) {
        const QJsonObject line = value.toObject();
        const QString itemId = textForm(line.value(u"itemId"));
        names.insert(itemId, textForm(line.value(u"itemName")));
        units.insert(itemId, textForm(line.value(u"baseUnit")));
    }
    static const QRegularExpression nonZero(u"[1-9]"_s);
    struct Shown {
        QString key, label, qty, amount;
    };
    std::vector<Shown> shown;
    for (const QJsonValue& value : movements) {
        const QJsonObject m = value.toObject();
        const QString itemId = textForm(m.value(u"itemId"));
        Shown row{.key = u"docMovement-"_s + textForm(m.value(u"id")),
                  .label = movementWord(s, m) + u" · "_s + names.value(itemId)};
        const QString quantity = textForm(m.value(u"quantity"));
        if (quantity.contains(nonZero))
            row.qty =
                qtyText(st, quantity,
                        units.contains(itemId) ? units.value(itemId) : textForm(m.value(u"baseUnit")), true);
        if (costs)
            if (const auto amount = decimalOf(m.value(u"amount"))) {
                row.amount = stockTenge(*amount);
                if (const qsizetype minus = row.amount.indexOf(u'-'); minus >= 0)
                    row.amount.replace(minus, 1, QChar(0x2212));
            }
        shown.push_back(row);
    }
    QWidget* child = nullptr;
    if (wideCard) {
        std::vector<TabroTableColumn> columns{{.caption = st.colMovement(), .share = 3},
                                              {.caption = st.colQty(), .share = 2.2, .numeric = true}};
        if (costs)
            columns.push_back({.caption = st.sumLabel(), .share = 1.4, .numeric = true});
        std::vector<TabroTableRow> rows;
        for (const Shown& m : shown) {
            TabroTableRow row{.cells = {m.label, m.qty}, .key = m.key};
            if (costs)
                row.cells << m.amount;
            rows.push_back(std::move(row));
        }
        auto* table = new TabroTable(
            TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true});
        table->setObjectName(u"movementsTable"_s);
        child = table;
    } else {
        const TabroTheme& t = theme();
        std::vector<QWidget*> rows;
        for (const Shown& m : shown) {
            std::vector<QWidget*> lines{label(m.label, 14, 500, t.neutrals.text, u"movementLabel"_s)};
            QStringList second;
            if (!m.qty.isEmpty())
                second << m.qty;
            if (costs && !m.amount.isEmpty())
                second << st.sumLower(m.amount);
            if (!second.isEmpty())
                lines.push_back(label(second.join(u" · "_s), 12, 400, t.neutrals.muted, u"movementDetail"_s));
            rows.push_back(entry(m.key, lines, nullptr, {}));
        }
        child = separatedBy(rows);
    }
    auto* block = new TabroPanel(TabroPanel::Params{.title = st.stockMovements(), .child = child});
    block->setObjectName(u"documentMovements"_s);
    _movesAnchor = block;
    return {block};
}
