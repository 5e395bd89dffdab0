#pragma once
// What the document card's files share: the sum of lines, the names it adds, its plain labels,
// and the pieces the card is made of: its drawing, its history blocks, the choice of its
// operations and the dialogs of its posting and its transfer receipt.

#include "state/stock/stock_document_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_screen.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ApiException;
class BranchClock;
class BusinessController;
class DocsTexts;
class GoodsTexts;
class QColor;
class QLabel;
class QWidget;
class StockTexts;
class Strings;
class TabroPanel;
class TabroRoute;
struct Warehouse;

namespace docparts {

// The sum of the lines' quantity times price as money text; a line without either adds nothing.
QString pricedSum(const QList<std::pair<std::optional<QString>, std::optional<QString>>>& lines);
// The names of the warehouses the card added to the document before, kept where a newer answer
// leaves them out.
void keepAddedNames(StockDocument& shown, const StockDocument& before);
// A wrapping label of plain text (never markup), with its key when given.
QLabel* plainLabel(const QString& text, double size, int weight, const QColor& color, const QString& key = {});
// The same worded by the owner's language and inked by the theme, both followed while it lives.
QLabel* plainLabel(QWidget* owner, TextOf text, double size, int weight, ThemeInk ink, const QString& key = {});
// A text that is the same in every language (a name, a number), and the card's fixed words.
TextOf fixedText(QString text);
TextOf stockWord(QString (StockTexts::*word)() const);
TextOf goodsWord(QString (GoodsTexts::*word)() const);
TextOf docsWord(QString (DocsTexts::*word)() const);
// A table made from parameters worded now, made again from them on every change of language
// and of theme.
TabroTable* wordedTable(QWidget* owner, std::function<TabroTable::Params(const Strings&)> make,
                        const QString& key);
// A panel whose title follows the owner's language.
TabroPanel* wordedPanel(QWidget* owner, TextOf title, QWidget* child, const QString& key);

// What the card's blocks are drawn with besides the document: the card (its strings and theme),
// the clock of the branch, whether costs show and how a linked document opens.
struct CardContext {
    QWidget* card;
    BusinessController* controller;
    const BranchClock* clock;
    bool costs = false;
    std::function<void(const QString& documentId)> open;
};

// The card's header, breakdown and lines, wide as tables and narrow as cards.
class CardView {
public:
    explicit CardView(CardContext context) : _c(std::move(context)) {}

    QWidget* header(const StockDocument& document, bool wide,
                    const QHash<QString, QString>& categoryNames) const;
    // None where the document lays out no selections.
    QWidget* layout(const StockDocument& document) const;
    QWidget* lines(const StockDocument& document, bool wide) const;
    QWidget* transferLines(const StockDocument& document, bool wide) const;

    // The forms of a line's values.
    static std::pair<QString, std::optional<QString>> qtyTexts(const Strings& strings,
                                                               const StockDocumentLine& line);
    static std::optional<QString> factorText(const Strings& strings, const StockDocumentLine& line);
    static std::optional<QString> priceText(const Strings& strings, const StockDocumentLine& line);
    static QString dayText(const QString& text);
    // The document's total as money text, or none.
    static std::optional<QString> totalText(const StockDocument& document,
                                            const QList<StockDocumentLine>& lines);

private:
    CardContext _c;
};

// The card's history: the versions chain, the revisions with what each changed, the banner of
// an older or deleted version, the history entries and the stock movements.
class CardHistory {
public:
    explicit CardHistory(CardContext context) : _c(std::move(context)) {}

    QWidget* versions(const StockDocument& document, const QList<StockDocumentVersion>& chain) const;
    QWidget* revisions(const StockDocument& document, const QList<StockRevision>& revisions) const;
    std::vector<QWidget*> revisionBanner(const StockDocument& document) const;
    QList<DocHistoryEntry> events(const StockDocument& document) const;
    // None without movements.
    QWidget* movements(const StockDocument& document, bool wide) const;

    // What a revision changed, as texts; the lines of a snapshot as one text.
    static QStringList diff(const Strings& strings, const BranchClock& clock, bool costs,
                            const StockRevision& revision);
    static QString lines(const StockRevisionSnapshot& snapshot);

private:
    CardContext _c;
};

// The operations a button of the card starts.
enum class CardOp { cancel, edit, correct, revise, restore, fix, reverse, post, dispatch, receive, settle };

// The card's offer for a document: its buttons, the notes under the header and the banners.
struct CardOffer {
    struct Button {
        TextOf label;
        QString key;
        CardOp op;
        bool main = false;
    };
    std::vector<Button> buttons;
    std::vector<TextOf> notes;
    std::vector<QWidget*> banners;
};

// What the card offers for a document by its type, status and the user's rights.
CardOffer cardOffer(const CardContext& context, const StockDocument& document,
                    const std::optional<DocumentScreen::KeptPost>& kept);
CardOffer transferOffer(const CardContext& context, const StockDocument& document);

// The dialogs of the posting road; each answers through its route.
// A kit dialog with the given content, a text button answering false and, when given, the main
// button answering true.
TabroRoute* openDialog(QWidget* context, const QString& key, const QString& title,
                       const std::vector<QWidget*>& content, const QString& noLabel, const QString& noKey,
                       std::optional<QString> yesLabel = std::nullopt, const QString& yesKey = {},
                       int maxWidth = 480);
// Whether the main button answered.
QCoro::Task<bool> answerOf(TabroRoute* route);
// The stock short for a posting: true asks to post into the negative.
TabroRoute* shortageDialog(QWidget* context, const QString& message, const QList<StockShortage>& shortages,
                           bool mayGoNegative);
// The question before an opening balance is posted.
TabroRoute* confirmOpeningDialog(QWidget* context, const Warehouse& warehouse, const StockDocument& document,
                                 const BranchClock& clock);
// Why an opening balance can no longer be posted.
void openingClosedDialog(QWidget* context, const ApiException& error);

// The dialog of what of a transfer actually arrived: the received quantity of each line and why
// less came. The server's answer stays here once it took the receipt.
class TransferReceiveDialog {
public:
    TransferReceiveDialog(BusinessController& c, const StockDocument& transfer);
    // True once the server took the receipt; refresh reloads the card after an unclear failure.
    QCoro::Task<bool> open(QWidget* context, std::function<QCoro::Task<void>()> refresh);
    const std::optional<StockDocument>& answer() const { return *_answer; }

private:
    BusinessController* _c;
    QString _id;
    bool _required;
    std::shared_ptr<TransferReceipt> _receipt;
    std::shared_ptr<std::optional<StockDocument>> _answer;
};

} // namespace docparts
