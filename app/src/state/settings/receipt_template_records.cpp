/*
 * Reads the receipt records from JSON and edits a template in place. ReceiptTemplate holds two
 * views of the same data: _json, which is what gets sent, and _blocks, the typed list read from
 * it. Block and detail edits go through editBlocks, which changes the JSON and then reads the
 * typed list again, while the setters for feed, cut and copies write to _json directly. Defaults
 * for absent members are supplied on reading and are not written into the JSON.
 */
#include "state/settings/receipt_template_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"
#include "state/finance/finance_kinds.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Both whole-number getters read through this, so a member of another type gives none instead of a
// converted value.
std::optional<int> anyInt(const QJsonValue& value) {
    return WholeWithin<>::read(value);
}

// Through JSON text, so nothing is shared with the loaded answer.
QJsonObject deepCopy(const QJsonObject& object) {
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

// Named arrays, because a template argument of type const char* cannot point at a string literal.
constexpr char normalSize[] = "NORMAL";
constexpr char leftAlign[] = "LEFT";
constexpr char nothingAfter[] = "NONE";

// A code as it came, or the one the form shows when it is absent or no text.
template <const char* Fallback> struct CodeOr : KindOf<QString, true> {
    // An empty text is still a text and is kept. A size that is missing, null or 5 reads as
    // "NORMAL".
    static QString read(const QJsonValue& value) {
        return value.isString() ? value.toString() : QString::fromLatin1(Fallback);
    }
};

// Only a JSON false switches a device off; written back as "active".
struct SwitchedOff : KindOf<bool, true> {
    // The field has the opposite sense of its key: "active": false reads as inactive = true, while
    // a missing, null or 0 "active" reads as inactive = false. write turns it round again, so both
    // directions must change together.
    static bool read(const QJsonValue& value) { return value == QJsonValue(false); }
    static QJsonValue write(bool off) { return !off; }
};

// The template as its own working copy; written back whole, as it stands.
struct TemplateCopy : KindOf<ReceiptTemplate, true> {
    // Anything but an object converts to an empty one, which gives a template without blocks, with
    // 4 feed lines and a "PARTIAL" cut.
    static ReceiptTemplate read(const QJsonValue& value) { return ReceiptTemplate::fromJson(value.toObject()); }
    static QJsonValue write(const ReceiptTemplate& templ) { return templ.toJson(); }
};

} // namespace

// Records without a size get "NORMAL" here, so the form has a code to show. An absent detail type
// reads as an empty text.
RECORD_TABLE(ReceiptItemDetail, FIELD(type, LooseString), FIELD(size, CodeOr<normalSize>), FIELD(bold, LooseTrue),
             FIELD(inverse, LooseTrue))

RECORD_TABLE(ReceiptBlock, FIELD(type, LooseString), FIELD(size, CodeOr<normalSize>), FIELD(bold, LooseTrue),
             FIELD(inverse, LooseTrue), FIELD(align, CodeOr<leftAlign>), FIELD(after, CodeOr<nothingAfter>),
             FIELD(text, LooseString), FIELD(textKk, LooseOptString), FIELD(details, LooseList<ReceiptItemDetail>))

ReceiptTemplate ReceiptTemplate::fromJson(const QJsonObject& json) {
    // The copy comes first and the blocks are read from it, so both views agree from the start.
    ReceiptTemplate t;
    t._json = deepCopy(json);
    t._blocks = looseList(t._json, "blocks"_L1, ReceiptBlock::fromJson);
    return t;
}

int ReceiptTemplate::feedLines() const {
    // The 4 is only what the reader sees. _json stays without the member, so a save does not send
    // a value nobody set.
    return anyInt(_json.value("feedLines"_L1)).value_or(4);
}

QString ReceiptTemplate::cut() const {
    return looseOptString(_json, "cut"_L1).value_or(u"PARTIAL"_s);
}

std::optional<int> ReceiptTemplate::copies() const {
    return anyInt(_json.value("copies"_L1));
}

// Keeps _json and _blocks in step. The array is a copy, so it has to be put back after the edit,
// and _blocks is then replaced as a whole: do not hold a reference to one of its elements across
// an edit. The array is put back even when the edit returns early.
void ReceiptTemplate::editBlocks(const std::function<void(QJsonArray&)>& edit) {
    QJsonArray blocks = _json.value("blocks"_L1).toArray();
    edit(blocks);
    _json.insert(u"blocks"_s, blocks);
    _blocks = looseList(_json, "blocks"_L1, ReceiptBlock::fromJson);
}

// An index outside the array changes no block. The block is a copy too, so without the replace the
// new member would be lost. Its other members stay as they came.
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
// An empty text and none stay distinct: the first is stored as a text, the second as null, with
// the key present in both cases.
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
    // The members depend on the type: "TEXT" gets text and textKk, "QR" only text, "LOGO" and the
    // others neither.
    if (type == u"TEXT"_s || type == u"QR"_s)
        block.insert(u"text"_s, QString());
    if (type == u"TEXT"_s)
        block.insert(u"textKk"_s, QJsonValue::Null);
    insertBlock(int(_blocks.size()), block);
}

void ReceiptTemplate::moveBlock(int from, int to) {
    editBlocks([&](QJsonArray& blocks) {
        // Both positions are checked before the block is taken out, so a bad target cannot lose
        // it.
        if (from < 0 || from >= blocks.size() || to < 0 || to >= blocks.size())
            return;
        // Taking the block out shifts the later ones down, which is why to counts in the final
        // order. With [A, B, C], from 0 to 2 leaves [B, C] and then inserts at 2, giving [B, C,
        // A].
        const QJsonValue block = blocks.takeAt(from);
        blocks.insert(to, block);
    });
}

// Clamps the position where the other edits refuse it: with three blocks, -1 inserts first and 9
// inserts last.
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
        // Read through the record so that the new detail takes over the block's size with its
        // default: a block without a size gives a detail in "NORMAL".
        const ReceiptBlock read = ReceiptBlock::fromJson(block);
        QJsonArray details = block.value("details"_L1).toArray();
        if (on) {
            details.append(QJsonObject{
                {u"type"_s, type}, {u"size"_s, read.size}, {u"bold"_s, read.bold}, {u"inverse"_s, false}});
        } else {
            // Filtering drops all details of the type at once and keeps the others in order, with
            // members this program does not know.
            QJsonArray kept;
            for (const QJsonValue& detail : details)
                if (looseString(detail.toObject(), "type"_L1) != type)
                    kept.append(detail);
            details = kept;
        }
        // Two steps back: the details into the block, then the block into the array, since each
        // was a copy.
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
        // Leaves before anything is written, so a detail index out of range changes neither the
        // detail list nor the block.
        if (detail < 0 || detail >= details.size())
            return;
        QJsonObject d = details.at(detail).toObject();
        d.insert(key, value);
        // Each level is a copy, so the change travels outwards: detail, list, block, array.
        // Skipping one of these steps would drop it.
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

// No block is touched, so _json is set directly and _blocks needs no new reading. The number goes
// in as given.
void ReceiptTemplate::setFeedLines(int lines) {
    _json.insert(u"feedLines"_s, lines);
}

void ReceiptTemplate::setCut(const QString& cut) {
    _json.insert(u"cut"_s, cut);
}

// The null stays in the object as a member, so saving sends it. Removing the key would leave the
// member out of the save.
void ReceiptTemplate::setCopies(std::optional<int> copies) {
    _json.insert(u"copies"_s, copies ? QJsonValue(*copies) : QJsonValue(QJsonValue::Null));
}

// "template" is a C++ keyword, so the field is called templ and is tied to its key by name.
RECORD_TABLE(ReceiptTemplateAnswer, member<&R::templ, TemplateCopy>("template"), FIELD(version, LooseWhole),
             FIELD(own, LooseTrue), FIELD(inheritedFrom, LooseOptString), FIELD(blocks, LooseTexts),
             FIELD(required, LooseTexts), FIELD(details, LooseTexts), FIELD(paperWidth, LooseWhole))

RECORD_TABLE(ReceiptPrintLine, FIELD(kind, LooseString), FIELD(text, LooseString), FIELD(size, LooseString),
             FIELD(bold, LooseTrue), FIELD(inverse, LooseTrue))

RECORD_TABLE(ReceiptPreview, FIELD(lines, LooseList<ReceiptPrintLine>), FIELD(logoUrl, LooseOptString),
             FIELD(width, WholeWithin<kReceiptMinWidth, kReceiptMaxWidth>),
             FIELD(feedLines, WholeWithin<0, kReceiptMaxFeedLines>), FIELD(cut, LooseOptString),
             FIELD(copies, WholeWithin<>), member<&R::hasSeller, Given>("seller").readOnly())

RECORD_TABLE(ReceiptDevice, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(nameKk, LooseString),
             FIELD(purpose, LooseString), member<&R::inactive, SwitchedOff>("active"))
