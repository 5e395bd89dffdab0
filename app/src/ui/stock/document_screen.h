#pragma once
// The card of one stock document of any type, in a page of its own or embedded beside a list:
// it loads the document and what its display needs, follows a posting of it that waits in the
// offline stock queue, and runs the document's actions, the posting road with its dialogs
// among them. While one action runs the card's buttons and menu entries are disabled, so a
// second press starts nothing.

#include "state/stock/stock_document_records.h"
#include "state/stock/stock_drafts.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ApiException;
class DocFrame;
namespace docparts {
struct CardContext;
enum class CardOp;
} // namespace docparts
class JournalHistorySection;
struct DocumentEditorInputs;
struct DocumentEditorResult;
struct ReasonAsk;
class QLayout;
class QVBoxLayout;
class Strings;
class TabroButton;
class TextOf;
class TitledBar;
struct TabroMenuItem;

struct DocumentScreenParams {
    // Run once after the first successful load; "open" runs nothing.
    std::optional<QString> action{};
    // Shown as the detail panel of a list page: no app bar of its own.
    bool embedded = false;
    // The host opens its own fix form for the document.
    std::function<void(const StockDocument& document)> onFix{};
    // The host reloads its list.
    std::function<void()> onChanged{};
    // The host shows that document in place of this one.
    std::function<void(const QString& documentId)> onOpen{};
};

// The insets of the stock pages: 24 at the sides on a wide page (else 16), wider where that
// centres a column of at most maxWidth in the page; 32 at the bottom. The page is the context's
// nearest screen (else the context itself), judged on its own width, never the window's.
QMargins stockPagePadding(const QWidget* context, int maxWidth = 1120, int top = 16);
QMargins stockPagePaddingFor(int pageWidth, int maxWidth = 1120, int top = 16);
QMargins stockPagePaddingFor(int pageWidth, WidthClass form, int maxWidth, int top);
// Keeps the layout's insets at the padding of the measured page as the page's width changes.
void followStockPagePadding(QLayout* layout, QWidget* page, int maxWidth = 1120, int top = 16);
// What the centring adds to the side padding with the defaults.
int stockSideExtra(const QWidget* context);
// The controls in a column, 8 apart.
QWidget* separatedBy(const std::vector<QWidget*>& controls, QWidget* parent = nullptr);
// A stock document posted or taken back changed its supplier's debts (nothing for one without a
// supplier).
void announceSupplierDebts(BusinessController& controller, const StockDocument& document, const QObject* source);

// The question after a "DUPLICATE_INVOICE" refusal: the matching documents of its details; the
// id of the one chosen, or none.
QCoro::Task<std::optional<QString>> askDuplicateInvoice(QWidget* context, ApiException error,
                                                        BranchClock clock);

// The received quantities of a transfer's receipt, one per sent line, as the dialog holds them.
struct TransferReceipt {
    struct Line {
        QString id;
        QString lineNo;
        QString itemName;
        QString baseUnit;
        // The sent quantity in the base unit; none when the server gave none.
        std::optional<QString> sent;
        QString prefill;
        QString typed;
        QString reason;

        // The typed quantity in the base unit, or none when it does not read.
        std::optional<QString> base() const;
        bool more() const;
        bool less() const;
        bool passes(bool reasonRequired) const;
    };
    explicit TransferReceipt(const StockDocument& transfer);
    QList<Line> lines;

    bool valid(bool reasonRequired) const;
    // The lines of the receipt as the server takes them.
    QList<ReceivedTransferLine> body() const;
};

class DocumentScreen : public AppScreen {
    Q_OBJECT
public:
    DocumentScreen(BusinessController& c, QString documentId, QWidget* parent = nullptr);
    DocumentScreen(BusinessController& c, QString documentId, DocumentScreenParams params,
                   QWidget* parent = nullptr);
    ~DocumentScreen() override;

    const QString& documentId() const { return _documentId; }
    const std::optional<StockDocument>& loadedDocument() const { return _loadedDocument; }
    const QList<StockDocumentVersion>& versionChain() const { return _versionChain; }
    const QList<StockRevision>& revisionList() const { return _revisionList; }
    const QHash<QString, QString>& categoryNames() const { return _categoryNames; }
    bool historyShown() const { return _historyShown; }
    // The card as built last; none before the first load.
    DocFrame* frame() const { return _frame; }
    // The window is wide enough for tables and facts side by side.
    bool wide() const;

    // Loads everything anew; the page's refresh, the queue and the actions call it.
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);

    struct KeptPost {
        QString pressId;
        std::optional<QString> refusal;
        bool waits = false;
    };
    std::optional<KeptPost> _keptPost() const;

    static QString _docTitle(const Strings& strings, const StockDocument& document, const BranchClock& clock);
    // The document's warehouse among the chosen branch's, else one named "Склад".
    QCoro::Task<Warehouse> _warehouseOf(TabroCallTicket& ticket, StockDocument document);

    // What a revision changed, as texts.
    static QStringList diff(const Strings& strings, const BranchClock& clock, bool costs,
                            const StockRevision& revision);

protected:
    void apply() override;
    void retranslate() override;
    void widthChanged(WidthClass now) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Loaded {
        StockDocument document;
        QList<StockDocumentVersion> chain;
        QList<StockRevision> revisions;
        QHash<QString, QString> categories;
    };
    static QCoro::Task<Loaded> _fetch(BusinessController& c, QString id, QString warehouseWord);

    void _queueChanged();
    void _build();
    const BranchClock& _clock() const;
    bool _costs() const;
    // What the card's pieces draw with.
    docparts::CardContext _context();

    using Runner = QCoro::Task<void> (DocumentScreen::*)(TabroCallTicket&, StockDocument);
    using Action = std::function<QCoro::Task<void>(TabroCallTicket&)>;
    // An action button that runs the operation with the document, while no action runs.
    QWidget* _actionButton(const TextOf& label, const QString& key, Runner run,
                           const StockDocument& document, bool main = false);
    static Runner _runner(docparts::CardOp op);
    DocActs _acts(const StockDocument& document);
    // The card's "more" menu, its print under the title.
    std::vector<TabroMenuItem> _menu(const StockDocument& document, const QString& title);
    QString _barTitle(const Strings& strings) const;
    // Runs the action of the name, or what make() starts, unless an action runs already.
    void _press(const QString& name);
    void _busyRun(Action action);
    QCoro::Task<void> _act(TabroCallTicket& ticket, QString name, StockDocument document);
    void _open(const QString& documentId);

    QCoro::Task<void> _post(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _shortage(TabroCallTicket& ticket, StockDocument document, QString message);
    QCoro::Task<void> _duplicate(TabroCallTicket& ticket, ApiException error);
    QCoro::Task<bool> _confirmOpening(TabroCallTicket& ticket, StockDocument document);
    // The answered document takes the shown one's place.
    void _posted(const StockDocument& answer);

    // The other operations; each goes on only while the screen is shown.
    QCoro::Task<void> _cancel(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _edit(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _correct(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _revise(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _restore(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _fix(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _reverse(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _unpost(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _delete(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _copy(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _pay(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<bool> _confirmOpeningReversal(TabroCallTicket& ticket);
    QString _openingMistakes() const;
    bool _reasonOptional() const;
    // The host reloads its list, when it has one.
    void _tellChanged();
    // The document that now stands for the shown one: the host's, or a screen in this one's place.
    void _replaced(const QString& documentId);
    // The answer takes the shown document's place, without a reload.
    void _shown(StockDocument shown);
    QCoro::Task<std::optional<DocumentEditorResult>> _editor(DocumentEditorInputs inputs);
    // One server call of an operation, given the reason (empty where none is asked).
    using Send = std::function<QCoro::Task<StockDocument>(QString reason)>;
    // Asks the reason, sends, reloads and tells done.
    QCoro::Task<void> _reasonedReload(TabroCallTicket& ticket, ReasonAsk ask, Send send, QString done);
    // Asks the confirmation, sends, tells done and hands the answer's document on.
    QCoro::Task<void> _confirmedReplace(TabroCallTicket& ticket, QString label, QString key, QString text,
                                        QString title, Send send, QString done);
    QCoro::Task<void> _dispatch(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _receive(TabroCallTicket& ticket, StockDocument document);
    QCoro::Task<void> _settle(TabroCallTicket& ticket, StockDocument document);

    QString _documentId;
    DocumentScreenParams _params;
    std::optional<StockDocument> _loadedDocument;
    QList<StockDocumentVersion> _versionChain;
    QList<StockRevision> _revisionList;
    QHash<QString, QString> _categoryNames;
    bool _loadedOnce = false;
    bool _keptPostWaits = false;
    bool _historyShown = false;
    mutable std::optional<BranchClock> _branchClock;

    TitledBar* _bar = nullptr;
    QVBoxLayout* _body = nullptr;
    QWidget* _content = nullptr;
    DocFrame* _frame = nullptr;
    QPointer<QWidget> _versionsAnchor;
    QPointer<QWidget> _movesAnchor;
    QPointer<QWidget> _historyAnchor;
    QPointer<JournalHistorySection> _history;
    // The card's action buttons with what each starts, taken from them while an action runs.
    std::vector<std::pair<QPointer<TabroButton>, std::function<void()>>> _actions;
    // What the last build followed, so that only a change of it builds again.
    bool _builtBusy = false;
    bool _builtWide = false;
    QSet<QString> _builtRights;
};
