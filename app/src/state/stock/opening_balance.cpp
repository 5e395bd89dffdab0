/*
 * Computes the sums of opening balance lines in exact whole hundredths, builds the document's JSON
 * body and reads opening lines from a CSV text. Sums from JSON lines and from draft lines meet in
 * lineTiyn, so both round alike. For CSV, csvDelimiter picks the separator, splitCsvLines cuts the
 * text into records, and readOpeningCsv matches each record to a known item and checks it. Apart
 * from the header and empty records, each record gives one row, either complete or with the first
 * problem found.
 */
#include "state/stock/opening_balance.h"

#include "format/csv_key.h"
#include "state/stock/stock_decimal.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace opening_balance {

std::optional<QString> _qty(const QString& typed) {
    return qtyOrNull(typed);
}

// Splits a plain decimal into an integer and its count of decimals: "12.50" gives 1250 with scale
// 2. A sign, a comma, an exponent or a bare ".5" gives none, so the mantissa is never negative.
std::optional<ParsedDecimal> _parse(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,14})(?:\\.([0-9]{1,9}))?")));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString decimals = match.captured(2);
    // A leading zero would make the big integer read the digits as octal.
    QString digits = match.captured(1) + decimals;
    // One digit is left standing, so "0.00" becomes "0" and not an empty text, while "0.05"
    // becomes "5" with scale 2.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return ParsedDecimal{.mantissa = BigInt(digits.toStdString()), .scale = int(decimals.size())};
}

} // namespace opening_balance

using opening_balance::_parse;

// The pattern takes up to twelve whole digits and four decimals, without a sign: "12.3456" fits
// it, "12.34567" does not.
std::optional<QString> openingPriceOrNull(const QString& typed) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}(\\.[0-9]{1,4})?")));
    return cleanedInput(typed, pattern, false);
}

// None means that a factor is empty or does not parse, which callers keep apart from a true zero
// sum.
std::optional<BigInt> lineTiyn(const QJsonValue& qty, const QJsonValue& unitPrice) {
    const QString qtyText = jsonDecimalText(qty);
    const QString priceText = jsonDecimalText(unitPrice);
    if (qtyText.isEmpty() || priceText.isEmpty())
        return std::nullopt;
    const auto q = _parse(qtyText);
    const auto p = _parse(priceText);
    if (!q || !p)
        return std::nullopt;
    const BigInt product = q->mantissa * p->mantissa;
    const int scale = q->scale + p->scale;
    // With two decimals or fewer the product is padded to hundredths: 3 x 12.5 is 375 with scale
    // 1, times 10 makes 3750. This branch also keeps the unsigned exponent below from wrapping
    // round.
    if (scale <= 2)
        return product * boost::multiprecision::pow(BigInt(10), unsigned(2 - scale));
    const BigInt d = boost::multiprecision::pow(BigInt(10), unsigned(scale - 2));
    const BigInt whole = product / d;
    // Halves round up: 1.5 x 0.33 is 495 with scale 3, so d is 10, whole is 49, the remainder 5 is
    // half of d, and the result is 50. The remainder cannot be negative, as neither factor can.
    return 2 * (product % d) >= d ? BigInt(whole + 1) : whole;
}

QString tiynText(const BigInt& tiyn) {
    // The sign is taken off first because division and remainder would both carry it, and a whole
    // part of 0 would lose it. So -5 becomes "-0.05", the padding keeping the zero before the 5.
    const BigInt magnitude = tiyn < 0 ? BigInt(-tiyn) : tiyn;
    const QString fraction = QString::fromStdString(BigInt(magnitude % 100).str()).rightJustified(2, u'0');
    const QString whole = QString::fromStdString(BigInt(magnitude / 100).str());
    return (tiyn < 0 ? QStringLiteral("-") : QString()) + whole + u'.' + fraction;
}

QString tiynText(qint64 tiyn) {
    return tiynText(BigInt(tiyn));
}

std::optional<QString> lineSum(const QJsonValue& qty, const QJsonValue& unitPrice) {
    const auto tiyn = lineTiyn(qty, unitPrice);
    if (!tiyn)
        return std::nullopt;
    return tiynText(*tiyn);
}

QString documentSum(const QList<QJsonObject>& lines) {
    // Each line is rounded before it is added, so the total agrees with the line sums shown: two
    // lines worth 0.005 each give 0.02, not 0.01. Lines without a sum add nothing, and no lines
    // give "0.00".
    BigInt total = 0;
    for (const QJsonObject& line : lines)
        if (const auto tiyn = lineTiyn(line.value(u"qty"), line.value(u"unitPrice")))
            total += *tiyn;
    return tiynText(total);
}

namespace {

std::optional<BigInt> draftLineTiyn(const StockDraftLine& line) {
    // A member that is not set goes in as JSON null, so draft lines take the same path as lines
    // read from JSON.
    const auto value = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue();
    };
    return lineTiyn(value(line.qty), value(line.unitPrice));
}

} // namespace

std::optional<QString> draftLineSum(const StockDraftLine& line) {
    const auto tiyn = draftLineTiyn(line);
    return tiyn ? std::optional(tiynText(*tiyn)) : std::nullopt;
}

QString draftLinesSum(const QList<StockDraftLine>& lines) {
    BigInt total = 0;
    for (const StockDraftLine& line : lines)
        if (const auto tiyn = draftLineTiyn(line))
            total += *tiyn;
    return tiynText(total);
}

bool openingOverLimit(qsizetype already, qsizetype adding) {
    // Reaching the limit exactly is still allowed.
    return already + adding > openingLineLimit;
}

// ---- CSV ---------------------------------------------------------------------------------------

namespace {

QString withoutBom(const QString& text) {
    // A leading byte order mark is not a blank, so trimming would leave it in the first cell.
    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
}

// The unit words a table may use, after csvKey and without final dots.
const QHash<QString, QString>& unitCodes() {
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> table;
        const QList<std::pair<QString, QStringList>> words{
            {u"g"_s, {u"г"_s, u"гр"_s, u"грамм"_s, u"грамма"_s, u"граммов"_s, u"g"_s}},
            {u"kg"_s, {u"кг"_s, u"килограмм"_s, u"килограмма"_s, u"килограммов"_s, u"kg"_s}},
            {u"ml"_s, {u"мл"_s, u"миллилитр"_s, u"миллилитра"_s, u"миллилитров"_s, u"ml"_s}},
            {u"l"_s, {u"л"_s, u"литр"_s, u"литра"_s, u"литров"_s, u"l"_s}},
            {u"pcs"_s, {u"шт"_s, u"штука"_s, u"штуки"_s, u"штук"_s, u"дана"_s, u"pcs"_s}}};
        // Turns the lists round so that many words lead to one code: "кг" and "килограмм" both
        // give "kg".
        for (const auto& [code, list] : words)
            for (const QString& word : list)
                table.insert(word, code);
        return table;
    }();
    return codes;
}

bool isHeader(const CsvRecord& record) {
    if (record.unclosedQuote || record.cells.size() < 2)
        return false;
    const QString second = record.cells.at(1);
    // A quantity in the second cell means data. Failing that, the cell must still contain a known
    // heading fragment, so a first row with a mistyped quantity such as "abc" stays a row and is
    // not silently dropped as a header.
    if (opening_balance::_qty(second))
        return false;
    const QString key = foldCsvKey(second);
    return key.contains(u"кол") || key.contains(u"сан") || key.contains(u"мөлшер");
}

using ItemIndex = QHash<QString, QList<InventoryItem>>;

// Whether a character fills a cell, by one rule for the delimiter's choice and for the parser,
// whichever delimiter is chosen: in quotes anything but blanks, outside them anything but
// blanks and the delimiters a table may use. A line of quotes around nothing and delimiters
// (";;", "";"") is an empty line, never a row of one cell ";".
bool fillsCell(QChar c, bool quoted) {
    if (c.isSpace())
        return false;
    return quoted || (c != u';' && c != u'\t' && c != u',');
}

} // namespace

QChar csvDelimiter(const QString& text) {
    // The first record with a cell in it, read as the parser reads it: what stands in quotes
    // (a name with a semicolon, a line break) says nothing of the delimiter, and a line of quotes
    // around nothing and delimiters (";;", "";"") fills no cell, so the parser drops that record
    // and so does this.
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    bool filled = false;
    const QString body = withoutBom(text);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < body.size() && body.at(i + 1) == u'"') {
                filled = true; // a doubled quote is a quote in the cell
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else if (fillsCell(c, true)) {
                filled = true;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\n') {
            // The first line with something in a cell settles the choice. Separators counted on
            // empty lines before it are thrown away.
            if (filled)
                break;
            semicolons = tabs = 0;
        } else if (c == u'\t') {
            ++tabs;
        } else if (c == u';') {
            ++semicolons;
        } else if (fillsCell(c, false)) {
            filled = true;
        }
    }
    // Presence decides, not the larger count. Commas are not counted because they may be decimal
    // ones: "Мука;1,5;кг;200" is split at semicolons. A comma is the choice left when neither
    // other separator was seen.
    if (semicolons > 0)
        return u';';
    if (tabs > 0)
        return u'\t';
    return u',';
}

QList<CsvRecord> splitCsvLines(const QString& text) {
    // csvDelimiter skips a byte order mark for itself, but the loop below does not, so the text
    // should come in without one.
    const QChar delimiter = csvDelimiter(text);
    QList<CsvRecord> records;
    QString buffer;
    CsvRecord record{.line = 1};
    int lineFeeds = 1;
    bool quoted = false;
    bool filled = false;
    const auto endField = [&] {
        // Blanks at a cell's ends go even when they stood inside quotes.
        record.cells.append(buffer.trimmed());
        buffer.clear();
    };
    const auto endRecord = [&] {
        endField();
        if (filled)
            records.append(record);
        // lineFeeds has already passed the line break by now, so the next record gets the number
        // of the line it starts on. Dropped empty records and breaks inside quotes count too,
        // which keeps the numbers true to the text.
        record = CsvRecord{.line = lineFeeds};
        filled = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n')
            ++lineFeeds;
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote is one literal quote, and the extra step skips its
                // second half; a single one closes the quotes.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    buffer += u'"';
                    filled = true;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                buffer += c;
                filled = filled || fillsCell(c, true);
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == u'\n') {
            // The carriage return of a CRLF ending is left out by the next branch; inside quotes
            // it is kept as part of the cell.
            endRecord();
        } else if (c != u'\r') {
            buffer += c;
            filled = filled || fillsCell(c, false);
        }
    }
    // Finishes a last record that has no line break after it. After a final line break all three
    // tests are false, so no extra record appears.
    if (!buffer.isEmpty() || !record.cells.isEmpty() || quoted) {
        // Must be set before endRecord, which stores a copy of the record and then starts a new
        // one.
        record.unclosedQuote = quoted;
        endRecord();
    }
    return records;
}

StockDraftLine CsvRow::toLine() const {
    // A refused row can be turned into a line too: whatever was not set before the refusal comes
    // out as an empty text, and the name as none.
    return {.itemId = item ? item->id : QString(),
            .qty = qty.value_or(QString()),
            .unit = unit.value_or(QString()),
            .unitPrice = unitPrice.value_or(QString()),
            .name = item ? std::optional(item->name) : std::nullopt};
}

QJsonObject OpeningBalanceDraft::toJson() const {
    QJsonObject body{{u"type"_s, u"OPENING_BALANCE"_s}, {u"warehouseId"_s, warehouseId}};
    // The moment is sent in UTC whatever zone it was set in. Without a moment, or with a blank
    // comment, the member is left out of the body.
    if (occurredAt)
        body.insert(u"occurredAt"_s, occurredAt->toUTC().toString(Qt::ISODateWithMs));
    if (const QString text = comment.trimmed(); !text.isEmpty())
        body.insert(u"comment"_s, text);
    body.insert(u"lines"_s, StockDraftLine::listToJson(lines));
    return body;
}

QList<CsvRow> readOpeningCsv(const QString& text, const OpeningCsvKnown& known) {
    const QString body = withoutBom(text);
    const QChar delimiter = csvDelimiter(body);
    QList<CsvRecord> records = splitCsvLines(body);
    if (!records.isEmpty() && isHeader(records.first()))
        records.removeFirst();

    ItemIndex byCode;
    ItemIndex byName;
    for (const InventoryItem& item : known.items) {
        // Items that share a key are gathered in one list and do not overwrite each other, so an
        // ambiguous cell can be refused as such.
        byCode[foldCsvKey(item.code.value_or(QString()))].append(item);
        byName[foldCsvKey(item.name)].append(item);
    }

    // A working copy that starts with the items already taken and grows with each accepted row, so
    // one test catches both kinds of repeat.
    QSet<QString> taken = known.takenItemIds;
    QList<CsvRow> rows;
    rows.reserve(records.size());
    for (const CsvRecord& record : std::as_const(records)) {
        CsvRow row{.line = record.line};
        const QStringList& cells = record.cells;
        // Stores a copy of the row as it stands, so row.item must be set before any refusal meant
        // to show the item. It does not leave the loop; each call needs its own continue.
        const auto refuse = [&](CsvProblem::Kind kind, const QString& cell = {}, const QStringList& allowed = {}) {
            row.problem = CsvProblem{.kind = kind, .cell = cell, .units = allowed};
            rows.append(row);
        };
        if (record.unclosedQuote) {
            refuse(CsvProblem::Kind::openQuote);
            continue;
        }
        const auto filled = std::count_if(cells.begin(), cells.end(), [](const QString& c) { return !c.isEmpty(); });
        // With commas as separators, "Мука,1,5,кг,200" falls into five cells, hence the separate
        // problem for a decimal comma. Empty cells are not counted, so trailing separators do no
        // harm.
        if (filled >= 5) {
            refuse(delimiter == u',' ? CsvProblem::Kind::decimalComma : CsvProblem::Kind::moreColumns);
            continue;
        }
        // The size is tested first, as begin() + 4 would run past the end of a shorter row.
        if (cells.size() < 4 || std::any_of(cells.begin(), cells.begin() + 4, [](const QString& c) { return c.isEmpty(); })) {
            refuse(CsvProblem::Kind::fourColumns);
            continue;
        }
        const QString key = foldCsvKey(cells.at(0));
        // A code beats a name: once the key is some item's code, items with that name are not
        // looked at.
        const QList<InventoryItem> found = byCode.contains(key) ? byCode.value(key) : byName.value(key);
        if (found.isEmpty()) {
            refuse(CsvProblem::Kind::noItem, cells.at(0));
            continue;
        }
        if (found.size() > 1) {
            refuse(CsvProblem::Kind::several, cells.at(0));
            continue;
        }
        const InventoryItem& item = found.first();
        row.item = item;
        if (item.trackExpiry || item.trackLot) {
            refuse(CsvProblem::Kind::tracked);
            continue;
        }
        const std::optional<QString> qty = opening_balance::_qty(cells.at(1));
        if (!qty) {
            refuse(CsvProblem::Kind::badQty, cells.at(1));
            continue;
        }
        QString word = foldCsvKey(cells.at(2));
        // Lets abbreviations through: "кг." is looked up as "кг".
        while (word.endsWith(u'.'))
            word.chop(1);
        QStringList allowed;
        for (const MeasureUnit& unit : known.units)
            if (unit.baseCode == item.baseUnit)
                allowed.append(unit.code);
        const QString code = unitCodes().value(word);
        // An unknown word gives an empty code. A known one must also belong to a unit with the
        // item's base, so litres are refused for an item whose listed units are g and kg; the
        // refusal carries the codes that would do.
        if (code.isEmpty() || !allowed.contains(code)) {
            refuse(CsvProblem::Kind::badUnit, cells.at(2), allowed);
            continue;
        }
        const std::optional<QString> price = openingPriceOrNull(cells.at(3));
        if (!price) {
            refuse(CsvProblem::Kind::badPrice, cells.at(3));
            continue;
        }
        const QString& id = item.id;
        if (taken.contains(id)) {
            refuse(CsvProblem::Kind::repeat);
            continue;
        }
        // The item is marked as taken only after every check has passed, so a refused row does not
        // make a later correct row for the same item a repeat.
        taken.insert(id);
        row.qty = qty;
        row.unit = code;
        row.unitPrice = price;
        rows.append(row);
    }
    return rows;
}
