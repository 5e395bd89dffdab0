#include "state/settings/receipt_template_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// A whole number within lo … hi, none for anything else.
std::optional<int> wholeIn(const QJsonValue& value, int lo, int hi) {
    const std::optional<qint64> n = jsonInteger(value);
    if (!n || *n < lo || *n > hi)
        return std::nullopt;
    return int(*n);
}

std::optional<int> anyInt(const QJsonValue& value) {
    return wholeIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

QString codeOr(const QJsonObject& json, QLatin1StringView key, const QString& fallback) {
    return looseOptString(json, key).value_or(fallback);
}

// Through JSON text, so nothing is shared with the loaded answer.
QJsonObject deepCopy(const QJsonObject& object) {
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

} // namespace

ReceiptItemDetail ReceiptItemDetail::fromJson(const QJsonObject& json) {
    return {.type = looseString(json, "type"_L1),
            .size = codeOr(json, "size"_L1, u"NORMAL"_s),
            .bold = looseTrue(json.value("bold"_L1)),
            .inverse = looseTrue(json.value("inverse"_L1))};
}

ReceiptBlock ReceiptBlock::fromJson(const QJsonObject& json) {
    return {.type = looseString(json, "type"_L1),
            .size = codeOr(json, "size"_L1, u"NORMAL"_s),
            .bold = looseTrue(json.value("bold"_L1)),
            .inverse = looseTrue(json.value("inverse"_L1)),
            .align = codeOr(json, "align"_L1, u"LEFT"_s),
            .after = codeOr(json, "after"_L1, u"NONE"_s),
            .text = looseString(json, "text"_L1),
            .textKk = looseOptString(json, "textKk"_L1),
            .details = looseList(json, "details"_L1, ReceiptItemDetail::fromJson)};
}

ReceiptTemplate ReceiptTemplate::fromJson(const QJsonObject& json) {
    ReceiptTemplate t;
    t._json = deepCopy(json);
    t._blocks = looseList(t._json, "blocks"_L1, ReceiptBlock::fromJson);
    return t;
}

int ReceiptTemplate::feedLines() const {
    return anyInt(_json.value("feedLines"_L1)).value_or(4);
}

QString ReceiptTemplate::cut() const {
    return codeOr(_json, "cut"_L1, u"PARTIAL"_s);
}

std::optional<int> ReceiptTemplate::copies() const {
    return anyInt(_json.value("copies"_L1));
}

void ReceiptTemplate::editBlocks(const std::function<void(QJsonArray&)>& edit) {
    QJsonArray blocks = _json.value("blocks"_L1).toArray();
    edit(blocks);
    _json.insert(u"blocks"_s, blocks);
    _blocks = looseList(_json, "blocks"_L1, ReceiptBlock::fromJson);
}

void ReceiptTemplate::setBlockMember(int index, const QString& key, const QJsonValue& value) {
    editBlocks([&](QJsonArray& blocks) {
        if (index < 0 || index >= blocks.size())
            return;
        QJsonObject block = blocks.at(index).toObject();
        block.insert(key, value);
        blocks.replace(index, block);
    });
}

void ReceiptTemplate::setBlockSize(int index, const QString& size) {
    setBlockMember(index, u"size"_s, size);
}
void ReceiptTemplate::setBlockAlign(int index, const QString& align) {
    setBlockMember(index, u"align"_s, align);
}
void ReceiptTemplate::setBlockAfter(int index, const QString& after) {
    setBlockMember(index, u"after"_s, after);
}
void ReceiptTemplate::setBlockText(int index, const QString& text) {
    setBlockMember(index, u"text"_s, text);
}
void ReceiptTemplate::setBlockTextKk(int index, const std::optional<QString>& text) {
    setBlockMember(index, u"textKk"_s, text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null));
}
void ReceiptTemplate::setBlockBold(int index, bool bold) {
    setBlockMember(index, u"bold"_s, bold);
}
void ReceiptTemplate::setBlockInverse(int index, bool inverse) {
    setBlockMember(index, u"inverse"_s, inverse);
}

void ReceiptTemplate::addBlock(const QString& type) {
    const bool centred = type == u"TEXT"_s || type == u"QR"_s || type == u"LOGO"_s;
    QJsonObject block{{u"type"_s, type},
                      {u"size"_s, u"NORMAL"_s},
                      {u"bold"_s, false},
                      {u"inverse"_s, false},
                      {u"align"_s, centred ? u"CENTER"_s : u"LEFT"_s},
                      {u"after"_s, u"NONE"_s}};
    if (type == u"TEXT"_s || type == u"QR"_s)
        block.insert(u"text"_s, QString());
    if (type == u"TEXT"_s)
        block.insert(u"textKk"_s, QJsonValue::Null);
    insertBlock(int(_blocks.size()), block);
}

void ReceiptTemplate::moveBlock(int from, int to) {
    editBlocks([&](QJsonArray& blocks) {
        if (from < 0 || from >= blocks.size() || to < 0 || to >= blocks.size())
            return;
        const QJsonValue block = blocks.takeAt(from);
        blocks.insert(to, block);
    });
}

void ReceiptTemplate::insertBlock(int at, const QJsonObject& block) {
    editBlocks(
        [&](QJsonArray& blocks) { blocks.insert(std::clamp<qsizetype>(at, 0, blocks.size()), block); });
}

void ReceiptTemplate::removeBlock(int at) {
    editBlocks([&](QJsonArray& blocks) {
        if (at >= 0 && at < blocks.size())
            blocks.removeAt(at);
    });
}

void ReceiptTemplate::setDetail(int index, const QString& type, bool on) {
    editBlocks([&](QJsonArray& blocks) {
        if (index < 0 || index >= blocks.size())
            return;
        QJsonObject block = blocks.at(index).toObject();
        const ReceiptBlock read = ReceiptBlock::fromJson(block);
        QJsonArray details = block.value("details"_L1).toArray();
        if (on) {
            details.append(QJsonObject{
                {u"type"_s, type}, {u"size"_s, read.size}, {u"bold"_s, read.bold}, {u"inverse"_s, false}});
        } else {
            QJsonArray kept;
            for (const QJsonValue& detail : details)
                if (looseString(detail.toObject(), "type"_L1) != type)
                    kept.append(detail);
            details = kept;
        }
        block.insert(u"details"_s, details);
        blocks.replace(index, block);
    });
}

void ReceiptTemplate::setDetailMember(int index, int detail, const QString& key, const QJsonValue& value) {
    editBlocks([&](QJsonArray& blocks) {
        if (index < 0 || index >= blocks.size())
            return;
        QJsonObject block = blocks.at(index).toObject();
        QJsonArray details = block.value("details"_L1).toArray();
        if (detail < 0 || detail >= details.size())
            return;
        QJsonObject d = details.at(detail).toObject();
        d.insert(key, value);
        details.replace(detail, d);
        block.insert(u"details"_s, details);
        blocks.replace(index, block);
    });
}

void ReceiptTemplate::setDetailSize(int index, int detail, const QString& size) {
    setDetailMember(index, detail, u"size"_s, size);
}
void ReceiptTemplate::setDetailBold(int index, int detail, bool bold) {
    setDetailMember(index, detail, u"bold"_s, bold);
}

void ReceiptTemplate::setFeedLines(int lines) {
    _json.insert(u"feedLines"_s, lines);
}

void ReceiptTemplate::setCut(const QString& cut) {
    _json.insert(u"cut"_s, cut);
}

void ReceiptTemplate::setCopies(std::optional<int> copies) {
    _json.insert(u"copies"_s, copies ? QJsonValue(*copies) : QJsonValue(QJsonValue::Null));
}

ReceiptTemplateAnswer ReceiptTemplateAnswer::fromJson(const QJsonObject& json) {
    return {.templ = ReceiptTemplate::fromJson(json.value("template"_L1).toObject()),
            .version = jsonInteger(json.value("version"_L1)),
            .own = looseTrue(json.value("own"_L1)),
            .inheritedFrom = looseOptString(json, "inheritedFrom"_L1),
            .blocks = looseTexts(json.value("blocks"_L1)),
            .required = looseTexts(json.value("required"_L1)),
            .details = looseTexts(json.value("details"_L1)),
            .paperWidth = jsonInteger(json.value("paperWidth"_L1))};
}

ReceiptPrintLine ReceiptPrintLine::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1),
            .text = looseString(json, "text"_L1),
            .size = looseString(json, "size"_L1),
            .bold = looseTrue(json.value("bold"_L1)),
            .inverse = looseTrue(json.value("inverse"_L1))};
}

ReceiptPreview ReceiptPreview::fromJson(const QJsonObject& json) {
    return {.lines = looseList(json, "lines"_L1, ReceiptPrintLine::fromJson),
            .logoUrl = looseOptString(json, "logoUrl"_L1),
            .width = wholeIn(json.value("width"_L1), kReceiptMinWidth, kReceiptMaxWidth),
            .feedLines = wholeIn(json.value("feedLines"_L1), 0, kReceiptMaxFeedLines),
            .cut = looseOptString(json, "cut"_L1),
            .copies = anyInt(json.value("copies"_L1)),
            .hasSeller = !json.value("seller"_L1).isNull() && !json.value("seller"_L1).isUndefined()};
}

ReceiptDevice ReceiptDevice::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseString(json, "nameKk"_L1),
            .purpose = looseString(json, "purpose"_L1),
            .inactive = json.value("active"_L1) == QJsonValue(false)};
}
