// The card's history panel: the versions chain, the revisions with what each changed, the
// banner of an older or deleted version, the history entries and the stock movements.

#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/value_texts.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;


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

namespace docparts {

QWidget* CardHistory::versions(const StockDocument& d, const QList<StockDocumentVersion>& chain) const {
    const StockTexts& st = Strings::of(_c.card).stock();
    const TabroTheme& t = TabroTheme::of(_c.card);
    const bool costs = _c.costs;
    std::vector<QWidget*> rows;
    int number = 0;
    for (const StockDocumentVersion& version : chain) {
        const StockDocument& member = version.document;
        ++number;
        const bool shown = member.id == d.id;
        QStringList head{st.chVersion(number)};
        if (member.postedAt)
            head << st.chPosted(_c.clock->format(*member.postedAt));
        if (costs && member.totalAmount)
            head << tenge(*member.totalAmount);
        std::vector<QWidget*> lines{label(head.join(u" · "_s), 14, shown ? 700 : 500, t.neutrals.text)};
        const bool fixed = version.fixedAt.has_value();
        if (fixed) {
            QString second = st.chFixed(_c.clock->format(*version.fixedAt));
            if (version.fixReason)
                second += u". "_s + st.versionReason(plainText(*version.fixReason));
            lines.push_back(label(second, 12, 400, t.neutrals.muted, u"versionFixed"_s));
        }
        QWidget* trailing = nullptr;
        if (shown)
            trailing = new StatusBadge(TabroStatus::neutral, st.chThis());
        else if (!fixed && !member.reversed())
            trailing = new StatusBadge(TabroStatus::success, st.chActs());
        else
            trailing = label(st.chOpen(), 14, 600, t.action());
        std::function<void()> onPress;
        if (!shown)
            onPress = [open = _c.open, id = member.id] { open(id); };
        rows.push_back(entry(u"version-"_s + member.id, lines, trailing, std::move(onPress)));
    }
    return panel(u"versions"_s, st.chTitle(), rows, _c.card);
}

QString CardHistory::lines(const StockRevisionSnapshot& snapshot) {
    QStringList texts;
    for (const StockRevisionSnapshot::Line& line : snapshot.lines) {
        QString text = line.name + u' ' + line.qty;
        if (line.unit)
            text += u' ' + *line.unit;
        texts << text;
    }
    return texts.join(u", "_s);
}

QStringList CardHistory::diff(const Strings& s, const BranchClock& clock, bool costs,
                              const StockRevision& revision) {
    const StockTexts& st = s.stock();
    if (!revision.before || !revision.after)
        return {};
    const StockRevisionSnapshot& before = *revision.before;
    const StockRevisionSnapshot& after = *revision.after;
    QStringList texts;
    if (before.occurredAt != after.occurredAt) {
        const auto at = [&clock](const std::optional<QDateTime>& moment) {
            return moment ? clock.format(*moment) : QString();
        };
        texts << st.hvChange(st.diffDate(), at(before.occurredAt), at(after.occurredAt));
    }
    const std::optional<QString>& oldSum = before.totalAmount;
    const std::optional<QString>& newSum = after.totalAmount;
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

QWidget* CardHistory::revisions(const StockDocument& d, const QList<StockRevision>& list) const {
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const TabroTheme& t = TabroTheme::of(_c.card);
    const bool costs = _c.costs;
    std::vector<QWidget*> rows;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const StockRevision& revision = *it;
        const QString& number = revision.revisionNo;
        const QString& action = revision.action;
        const bool own = revision.versionId == d.id;
        std::vector<QWidget*> lines{label(st.hvHead(number, st.hvAction(action)), 14, own ? 700 : 500,
                                          t.neutrals.text, u"revisionHead"_s)};
        QStringList when{revision.createdAt ? _c.clock->format(*revision.createdAt) : QString()};
        if (revision.actorName)
            when << *revision.actorName;
        lines.push_back(label(when.join(u" · "_s), 12, 400, t.neutrals.muted, u"revisionWhen"_s));
        if (revision.reason)
            lines.push_back(label(st.hvReason(plainText(*revision.reason)), 12, 400, t.neutrals.muted,
                                  u"revisionReason"_s));
        for (const QString& change : diff(s, *_c.clock, costs, revision))
            lines.push_back(label(change, 12, 400, t.neutrals.muted, u"revisionChange"_s));
        std::function<void()> onPress;
        const QString versionId = revision.versionId.value_or(QString());
        if (!own && !versionId.isEmpty())
            onPress = [open = _c.open, versionId] { open(versionId); };
        rows.push_back(entry(u"revision-"_s + number + u'-' + action, lines, nullptr, std::move(onPress)));
    }
    return panel(u"revisions"_s, st.hvTitle(), rows, _c.card);
}

std::vector<QWidget*> CardHistory::revisionBanner(const StockDocument& d) const {
    const StockTexts& st = Strings::of(_c.card).stock();
    const std::optional<QString>& latest = d.latestRevisionId;
    const bool older = latest && *latest != d.id;
    const bool deleted = d.deleted;
    if (!older && !deleted)
        return {};
    auto* spacer = new QWidget;
    spacer->setFixedHeight(12);
    if (older) {
        auto* open = new TabroButton({.label = st.openLatest(),
                                      .action = [open = _c.open, id = *latest] { open(id); },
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

QList<DocHistoryEntry> CardHistory::events(const StockDocument& d) const {
    const Strings& s = Strings::of(_c.card);
    const DocsTexts& docs = s.docs();
    QList<DocHistoryEntry> events;
    const auto when = [clock = _c.clock](const std::optional<QDateTime>& moment) {
        return moment ? clock->format(*moment) : QString();
    };
    if (d.createdAt || d.createdByName)
        events.append({when(d.createdAt), docs.created(d.createdByName.value_or(s.stock().notSpecified()))});
    if (d.postedAt)
        events.append({when(d.postedAt), docs.postedBy(d.postedByName.value_or(QString()))});
    if (d.cancelReason)
        events.append({QString(), docs.cancelledWhy(*d.cancelReason)});
    if (d.reversed())
        events.append({QString(), docs.reversedPlain()});
    return events;
}

QWidget* CardHistory::movements(const StockDocument& d, bool wideCard) const {
    const QList<StockDocumentMovement>& movements = d.movements;
    if (movements.isEmpty())
        return nullptr;
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const bool costs = _c.costs;
    QHash<QString, QString> names;
    QHash<QString, QString> units;
    for (const StockDocumentLine& line : d.lineList()) {
        const QString itemId = line.itemId.value_or(QString());
        names.insert(itemId, line.itemName.value_or(QString()));
        units.insert(itemId, line.baseUnit.value_or(QString()));
    }
    static const QRegularExpression nonZero(u"[1-9]"_s);
    struct Shown {
        QString key, label, qty, amount;
    };
    std::vector<Shown> shown;
    for (const StockDocumentMovement& m : movements) {
        const QString itemId = m.itemId.value_or(QString());
        Shown row{.key = u"docMovement-"_s + m.id.value_or(QString()),
                  .label = movementWord(s, m.type, m.recostOf.has_value()) + u" · "_s + names.value(itemId)};
        const QString quantity = m.quantity.value_or(QString());
        if (quantity.contains(nonZero))
            row.qty =
                qtyText(st, quantity,
                        units.contains(itemId) ? units.value(itemId) : m.baseUnit.value_or(QString()), true);
        if (costs)
            if (const auto& amount = m.amount) {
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
        const TabroTheme& t = TabroTheme::of(_c.card);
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
    return block;
}

} // namespace docparts
