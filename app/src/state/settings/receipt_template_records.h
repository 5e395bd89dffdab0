#pragma once
// The receipt template records: GET/PUT/DELETE /receipt-templates/{document} answer a template
// with what the level may hold, POST …/preview answers the printed lines. Read once; a member of
// another type reads as absent and codes stay as they came.
//
// The template itself is the working copy the form edits: it keeps the object as it came and is
// changed in place, so the preview and the save send every member back, also those this program
// does not know.

#include "state/common/record_info.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One extra line printed under each order item.
// What the printers print: characters per line and lines fed before the cut.
inline constexpr int kReceiptMinWidth = 32;
inline constexpr int kReceiptMaxWidth = 48;
inline constexpr int kReceiptMaxFeedLines = 12;

struct ReceiptItemDetail {
    QString type;
    // "NORMAL" when absent.
    QString size;
    bool bold = false;
    bool inverse = false;

    RECORD_FIELDS(ReceiptItemDetail)
    bool operator==(const ReceiptItemDetail&) const = default;
};

// One line of the template. Codes default as the form shows them when absent.
struct ReceiptBlock {
    QString type;
    QString size; // "NORMAL" when absent
    bool bold = false;
    bool inverse = false;
    QString align; // "LEFT" when absent
    QString after; // "NONE" when absent
    // The own text or the QR link; "" when absent.
    QString text;
    // The Kazakh own text; none when null or absent.
    std::optional<QString> textKk;
    QList<ReceiptItemDetail> details;

    RECORD_FIELDS(ReceiptBlock)
    bool operator==(const ReceiptBlock&) const = default;
};

class ReceiptTemplate {
public:
    ReceiptTemplate() = default;
    // A deep copy: nothing is shared with the object it came from.
    static ReceiptTemplate fromJson(const QJsonObject& json);
    const QJsonObject& toJson() const { return _json; }

    const QList<ReceiptBlock>& blocks() const { return _blocks; }
    // A whole number, 4 when absent or no whole number.
    int feedLines() const;
    // "PARTIAL" when absent.
    QString cut() const;
    // None when null (as set on the printer), absent or no whole number.
    std::optional<int> copies() const;

    // Sets one member of a block.
    void setBlockMember(int index, const QString& key, const QJsonValue& value);
    // The block's own members, one each, as its editor sets them.
    void setBlockSize(int index, const QString& size);
    void setBlockAlign(int index, const QString& align);
    void setBlockAfter(int index, const QString& after);
    void setBlockText(int index, const QString& text);
    // None sends null.
    void setBlockTextKk(int index, const std::optional<QString>& text);
    void setBlockBold(int index, bool bold);
    void setBlockInverse(int index, bool inverse);
    // Appends a new block of the type with every member the editor shows: in the usual size, not
    // bold, centred when it is a text, a QR code or the logo, an empty text for a text or QR code.
    void addBlock(const QString& type);
    // Out at from, in at to (counted in the final order).
    void moveBlock(int from, int to);
    void insertBlock(int at, const QJsonObject& block);
    void removeBlock(int at);
    // Adds the item detail (in the block's size and weight, not inverted) or removes every one of
    // its type.
    void setDetail(int index, const QString& type, bool on);
    void setDetailMember(int index, int detail, const QString& key, const QJsonValue& value);
    void setDetailSize(int index, int detail, const QString& size);
    void setDetailBold(int index, int detail, bool bold);
    void setFeedLines(int lines);
    void setCut(const QString& cut);
    // None sends null.
    void setCopies(std::optional<int> copies);

    bool operator==(const ReceiptTemplate& other) const { return _json == other._json; }

private:
    void editBlocks(const std::function<void(QJsonArray&)>& edit);
    QJsonObject _json;
    QList<ReceiptBlock> _blocks;
};

// What reading, saving and resetting a level's template answer.
struct ReceiptTemplateAnswer {
    ReceiptTemplate templ;
    // This level's own template version, sent back on save; none when absent or no whole number.
    std::optional<qint64> version;
    bool own = false;
    // "NETWORK", "RESTAURANT", "STATION" as it came; none when absent.
    std::optional<QString> inheritedFrom;
    // The block types the document may hold, the ones that cannot be removed, the item details.
    QStringList blocks;
    QStringList required;
    QStringList details;
    // Characters per line of the level's paper; none when absent or no whole number.
    std::optional<qint64> paperWidth;

    RECORD_FIELDS(ReceiptTemplateAnswer)
    bool operator==(const ReceiptTemplateAnswer&) const = default;
};

// One printed line of a preview.
struct ReceiptPrintLine {
    // "LOGO", "QR" or anything else (a text line), as it came.
    QString kind;
    // "" when absent.
    QString text;
    QString size;
    bool bold = false;
    bool inverse = false;

    RECORD_FIELDS(ReceiptPrintLine)
    bool operator==(const ReceiptPrintLine&) const = default;
};

struct ReceiptPreview {
    QList<ReceiptPrintLine> lines;
    std::optional<QString> logoUrl;
    // Characters per line; none unless a whole number 32 … 48 (a width is never drawn unbounded).
    std::optional<int> width;
    // None unless a whole number 0 … 12.
    std::optional<int> feedLines;
    std::optional<QString> cut;
    std::optional<int> copies;
    // A branch's guest receipt only: its "seller" is there and not null.
    bool hasSeller = false;

    RECORD_FIELDS(ReceiptPreview)
    bool operator==(const ReceiptPreview&) const = default;
};

// A kitchen or production station, or a printer of the branch, as the receipt screens need it.
struct ReceiptDevice {
    QString id;
    QString name;
    // Stations only: the name printed in Kazakh; "" when absent.
    QString nameKk;
    // Printers only: "KITCHEN", "RECEIPT" or anything else as it came.
    QString purpose;
    // Only a JSON false switches a device off.
    bool inactive = false;

    RECORD_FIELDS(ReceiptDevice)
    bool operator==(const ReceiptDevice&) const = default;
};
