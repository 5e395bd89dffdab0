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

// Builds the widgets that tell a document's past, from records the caller hands over and the card,
// clock, cost flag and open callback held in _c. Version and revision rows, and movement rows on a
// narrow card, go through label() and entry(), the first two then into panel(). Texts are mostly
// passed as functions of Strings with copied values, so they can be worded again in another
// language after the building call has returned. A press on a row of another version leads to
// _c.open with that version's id. Cost figures are left out wherever _c.costs is false.
QLabel* label(QWidget* owner, TextOf text, double size, int weight, ThemeInk ink, const QString& key = {}) {
    QLabel* l = docparts::plainLabel(owner, std::move(text), size, weight, std::move(ink), key);
    // Mouse events pass through the label to the widget beneath it, so a press on the words of a
    // row counts as a press on the row itself.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

ThemeInk actionInk() {
    return [](const TabroTheme& t) { return t.action(); };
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
    // The lines were added to a column that belonged to no widget yet; joining it to the row of
    // content is what makes them children of content. The stretch of 1 gives the column the spare
    // width and keeps the trailing control at the right edge.
    row->addLayout(column, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignTop | Qt::AlignRight);
    auto* box = new TabroPressable(content, std::move(onPress), 8);
    box->setObjectName(key);
    return box;
}

// The title label's key is the panel's key with "Title" added, as in "versionsTitle". Without rows
// the panel still appears, with its title alone.
QWidget* panel(QWidget* owner, const QString& key, TextOf title, const std::vector<QWidget*>& rows) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label(owner, std::move(title), 15, 700, textInk, key + u"Title"_s));
    for (QWidget* row : rows)
        layout->addWidget(row);
    auto* p = new TabroPanel(TabroPanel::Params{.child = column});
    p->setObjectName(key);
    return p;
}

} // namespace

namespace docparts {

// Numbers the versions from 1 in the order of the chain. Nothing is sorted here, so the caller's
// order decides which one is called the first. The version on the card is drawn bolder and is the
// one row that can't be pressed.
QWidget* CardHistory::versions(const StockDocument& d, const QList<StockDocumentVersion>& chain) const {
    QWidget* owner = _c.card;
    const BranchClock* clock = _c.clock;
    const bool costs = _c.costs;
    std::vector<QWidget*> rows;
    int number = 0;
    for (const StockDocumentVersion& version : chain) {
        const StockDocument& member = version.document;
        ++number;
        const bool shown = member.id == d.id;
        // Runs again whenever the label is worded, so it holds copies of the member's values
        // rather than references into the chain. The clock is kept as a bare pointer and must
        // outlive the labels. A posted member with a total gives three parts joined by dots; one
        // with neither gives its number alone.
        TextOf head = [number, clock, costs, postedAt = member.postedAt,
                       total = member.totalAmount](const Strings& s) {
            const StockTexts& st = s.stock();
            QStringList head{st.chVersion(number)};
            if (postedAt)
                head << st.chPosted(clock->format(*postedAt));
            if (costs && total)
                head << tenge(*total);
            return head.join(u" · "_s);
        };
        std::vector<QWidget*> lines{label(owner, std::move(head), 14, shown ? 700 : 500, textInk)};
        const bool fixed = version.fixedAt.has_value();
        if (fixed) {
            TextOf second = [clock, fixedAt = *version.fixedAt, reason = version.fixReason](const Strings& s) {
                const StockTexts& st = s.stock();
                QString second = st.chFixed(clock->format(fixedAt));
                if (reason)
                    second += u". "_s + st.versionReason(plainText(*reason));
                return second;
            };
            lines.push_back(label(owner, std::move(second), 12, 400, mutedInk, u"versionFixed"_s));
        }
        QWidget* trailing = nullptr;
        // Being the version on the card wins over acting. With a fixed first version on the card
        // and a live second one, the first gets the neutral chThis badge and the second the green
        // chActs. Fixed or reversed versions that aren't on the card get the chOpen word instead.
        if (shown || (!fixed && !member.reversed())) {
            auto* badge = shown ? new StatusBadge(TabroStatus::neutral, Strings::of(owner).stock().chThis())
                                : new StatusBadge(TabroStatus::success, Strings::of(owner).stock().chActs());
            // The badge was built with the words of the present language; the binding is what
            // words it again later.
            boundTexts(owner).text(badge->label(), shown ? stockWord(&StockTexts::chThis) : stockWord(&StockTexts::chActs));
            trailing = badge;
        } else {
            trailing = label(owner, stockWord(&StockTexts::chOpen), 14, 600, actionInk());
        }
        std::function<void()> onPress;
        // The badge doesn't decide this: the acting version can be pressed too as long as another
        // one is on the card.
        if (!shown)
            onPress = [open = _c.open, id = member.id] { open(id); };
        rows.push_back(entry(u"version-"_s + member.id, lines, trailing, std::move(onPress)));
    }
    return panel(owner, u"versions"_s, stockWord(&StockTexts::chTitle), rows);
}

// Gives the lines as one text, such as "Flour 5 kg, Salt 2" where the second line has no unit.
// diff() compares these texts, so a changed name, quantity, unit or order of lines counts as a
// change, while anything this text leaves out does not.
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

// Lists the changes in a fixed order: date, sum, then the lines before and after, so at most four
// texts. How many there are depends on the revision and the cost flag but not on the language, and
// revisions() relies on that when it picks texts by index.
QStringList CardHistory::diff(const Strings& s, const BranchClock& clock, bool costs,
                              const StockRevision& revision) {
    const StockTexts& st = s.stock();
    // Both snapshots are needed for a comparison; with either one absent the revision shows no
    // changes.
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
    // A sum present on one side alone is still a change, with notSpecified standing for the absent
    // one. Without the right to see costs the change is dropped whole, not shown with blanks.
    if (oldSum != newSum && (oldSum || newSum) && costs)
        texts << st.hvChange(st.diffSum(), oldSum ? money(oldSum) : st.notSpecified(),
                             newSum ? money(newSum) : st.notSpecified());
    const QString oldLines = lines(before);
    const QString newLines = lines(after);
    // A single changed quantity puts both complete lists on the panel, as two texts. Together with
    // a changed date that makes three.
    if (oldLines != newLines) {
        texts << st.diffBefore() + u": "_s + oldLines;
        texts << st.diffAfter() + u": "_s + newLines;
    }
    return texts;
}

QWidget* CardHistory::revisions(const StockDocument& d, const QList<StockRevision>& list) const {
    QWidget* owner = _c.card;
    const BranchClock* clock = _c.clock;
    const bool costs = _c.costs;
    std::vector<QWidget*> rows;
    // Walks the list backwards, so the revision that comes last in it stands at the top of the
    // panel.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const StockRevision& revision = *it;
        const QString& number = revision.revisionNo;
        const QString& action = revision.action;
        // A revision without a version id never equals the card's id, so it isn't marked as own;
        // the check further down keeps it from being pressable.
        const bool own = revision.versionId == d.id;
        std::vector<QWidget*> lines{label(
            owner, [number, action](const Strings& s) { return s.stock().hvHead(number, s.stock().hvAction(action)); },
            14, own ? 700 : 500, textInk, u"revisionHead"_s)};
        QStringList when{revision.createdAt ? clock->format(*revision.createdAt) : QString()};
        if (revision.actorName)
            when << *revision.actorName;
        lines.push_back(label(owner, fixedText(when.join(u" · "_s)), 12, 400, mutedInk, u"revisionWhen"_s));
        if (revision.reason)
            lines.push_back(label(
                owner, [reason = *revision.reason](const Strings& s) { return s.stock().hvReason(plainText(reason)); },
                12, 400, mutedInk, u"revisionReason"_s));
        // The count is taken once, while the labels are made. Each label then runs diff() again in
        // its own language and takes the text at its index, which stays right because the count
        // and order are the same in every language.
        const qsizetype changes = diff(Strings::of(owner), *clock, costs, revision).size();
        for (qsizetype i = 0; i < changes; ++i)
            lines.push_back(label(
                owner,
                [clock, costs, revision, i](const Strings& s) {
                    return diff(s, *clock, costs, revision).value(i);
                },
                12, 400, mutedInk, u"revisionChange"_s));
        std::function<void()> onPress;
        // An absent id becomes an empty one, and an empty id gets no press, so open is never
        // called with nothing to open.
        const QString versionId = revision.versionId.value_or(QString());
        if (!own && !versionId.isEmpty())
            onPress = [open = _c.open, versionId] { open(versionId); };
        rows.push_back(entry(u"revision-"_s + number + u'-' + action, lines, nullptr, std::move(onPress)));
    }
    return panel(owner, u"revisions"_s, stockWord(&StockTexts::hvTitle), rows);
}

// Gives an empty list for a document that is neither superseded nor deleted. Otherwise it gives a
// spacer and exactly one notice, for the caller to place and own.
std::vector<QWidget*> CardHistory::revisionBanner(const StockDocument& d) const {
    const StockTexts& st = Strings::of(_c.card).stock();
    const std::optional<QString>& latest = d.latestRevisionId;
    // No latestRevisionId means there is nothing newer to point to, so the document isn't treated
    // as older.
    const bool older = latest && *latest != d.id;
    const bool deleted = d.deleted;
    if (!older && !deleted)
        return {};
    auto* spacer = new QWidget;
    spacer->setFixedHeight(12);
    // Tested before deletion: a superseded version that is also deleted shows only this notice,
    // with the button that leads to the latest one.
    if (older) {
        auto* open = new TabroButton({.label = st.openLatest(),
                                      .action = [open = _c.open, id = *latest] { open(id); },
                                      .kind = TabroButtonKind::text,
                                      .compact = true,
                                      .key = u"openLatest"_s});
        boundTexts(_c.card).text(open, &StockTexts::openLatest);
        auto* notice = new TabroNotice(TabroNoticeParams{
            .tone = TabroStatus::info, .title = st.oldVersionBanner(), .trailing = open, .key = u"oldVersion"_s});
        boundTexts(_c.card).bind(notice, [notice](const Strings& s) { notice->setTexts(s.stock().oldVersionBanner()); });
        return {spacer, notice};
    }
    auto* notice = new TabroNotice(TabroNoticeParams{
        .tone = TabroStatus::neutral, .title = st.deletedBanner(), .key = u"deletedDocument"_s});
    boundTexts(_c.card).bind(notice, [notice](const Strings& s) { notice->setTexts(s.stock().deletedBanner()); });
    return {spacer, notice};
}

// The order is fixed as created, posted, cancelled, reversed; it isn't sorted by time. The words
// are taken in the language in force at the call, so the list has to be asked for again after a
// change of language.
QList<DocHistoryEntry> CardHistory::events(const StockDocument& d) const {
    const Strings& s = Strings::of(_c.card);
    const DocsTexts& docs = s.docs();
    QList<DocHistoryEntry> events;
    const auto when = [clock = _c.clock](const std::optional<QDateTime>& moment) {
        return moment ? clock->format(*moment) : QString();
    };
    // Either the moment or the name is enough for this entry. With the name alone the time stays
    // empty; with the moment alone the name reads as notSpecified. Posting, by contrast, needs its
    // moment.
    if (d.createdAt || d.createdByName)
        events.append({when(d.createdAt), docs.created(d.createdByName.value_or(s.stock().notSpecified()))});
    if (d.postedAt)
        events.append({when(d.postedAt), docs.postedBy(d.postedByName.value_or(QString()))});
    // Cancelling and reversing are listed without a time.
    if (d.cancelReason)
        events.append({QString(), docs.cancelledWhy(*d.cancelReason)});
    if (d.reversed())
        events.append({QString(), docs.reversedPlain()});
    return events;
}

// Returns null when the document has no movements, so the caller must check before placing the
// result.
QWidget* CardHistory::movements(const StockDocument& d, bool wideCard) const {
    const QList<StockDocumentMovement>& movements = d.movements;
    if (movements.isEmpty())
        return nullptr;
    QWidget* owner = _c.card;
    const bool costs = _c.costs;
    // Movements carry an item id, and their names are looked up in the document's lines. When an
    // item stands on several lines, the last one's name and unit replace the earlier ones.
    QHash<QString, QString> names;
    QHash<QString, QString> units;
    for (const StockDocumentLine& line : d.lineList()) {
        const QString itemId = line.itemId.value_or(QString());
        names.insert(itemId, line.itemName.value_or(QString()));
        units.insert(itemId, line.baseUnit.value_or(QString()));
    }
    // What a row shows, in the language given.
    struct Shown {
        QString key, label, qty, amount;
    };
    // Captures copies of the maps, because the table and labels made below keep this function and
    // call it after movements() has returned.
    const auto shownOf = [names, units, costs](const Strings& s, const StockDocumentMovement& m) {
        static const QRegularExpression nonZero(u"[1-9]"_s);
        const QString itemId = m.itemId.value_or(QString());
        Shown row{.key = u"docMovement-"_s + m.id.value_or(QString()),
                  .label = movementWord(s, m.type, m.recostOf.has_value()) + u" · "_s + names.value(itemId)};
        const QString quantity = m.quantity.value_or(QString());
        // Whether there is a quantity is judged on its text, without turning it into a number:
        // "0.000" holds no digit from 1 to 9 and stays blank, while "-0.050" is shown. The unit is
        // that of the document's line; the movement's own serves only for an item found on no
        // line.
        if (quantity.contains(nonZero))
            row.qty = qtyText(s.stock(), quantity,
                              units.contains(itemId) ? units.value(itemId) : m.baseUnit.value_or(QString()), true);
        if (costs)
            if (const auto& amount = m.amount) {
                row.amount = stockTenge(*amount);
                // Swaps the first hyphen for the real minus sign, U+2212. An amount without a
                // hyphen stays as it is.
                if (const qsizetype minus = row.amount.indexOf(u'-'); minus >= 0)
                    row.amount.replace(minus, 1, QChar(0x2212));
            }
        return row;
    };
    QWidget* child = nullptr;
    if (wideCard) {
        auto make = [shownOf, movements, costs](const Strings& s) {
            const StockTexts& st = s.stock();
            std::vector<TabroTableColumn> columns{{.caption = st.colMovement(), .share = 3},
                                                  {.caption = st.colQty(), .share = 2.2, .numeric = true}};
            // The same flag adds the amount column here and the amount cell to each row below. The
            // two must stay together so that rows and columns match: three of each with costs, two
            // without.
            if (costs)
                columns.push_back({.caption = st.sumLabel(), .share = 1.4, .numeric = true});
            std::vector<TabroTableRow> rows;
            for (const StockDocumentMovement& movement : movements) {
                const Shown m = shownOf(s, movement);
                TabroTableRow row{.cells = {m.label, m.qty}, .key = m.key};
                if (costs)
                    row.cells << m.amount;
                rows.push_back(std::move(row));
            }
            return TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
        };
        child = wordedTable(owner, std::move(make), u"movementsTable"_s);
    } else {
        std::vector<QWidget*> rows;
        for (const StockDocumentMovement& movement : movements) {
            std::vector<QWidget*> lines{label(
                owner, [shownOf, movement](const Strings& s) { return shownOf(s, movement).label; }, 14, 500,
                textInk, u"movementLabel"_s)};
            const auto second = [shownOf, movement, costs](const Strings& s) {
                const Shown m = shownOf(s, movement);
                QStringList second;
                if (!m.qty.isEmpty())
                    second << m.qty;
                if (costs && !m.amount.isEmpty())
                    second << s.stock().sumLower(m.amount);
                return second.join(u" · "_s);
            };
            // Decided once, as the row is built: a movement with neither quantity nor visible
            // amount gets no second label, rather than an empty one taking up height.
            if (!second(Strings::of(owner)).isEmpty())
                lines.push_back(label(owner, second, 12, 400, mutedInk, u"movementDetail"_s));
            rows.push_back(entry(u"docMovement-"_s + movement.id.value_or(QString()), lines, nullptr, {}));
        }
        child = separatedBy(rows);
    }
    return wordedPanel(owner, stockWord(&StockTexts::stockMovements), child, u"documentMovements"_s);
}

} // namespace docparts
