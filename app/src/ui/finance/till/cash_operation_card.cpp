/*
 * Shows one cash operation as a card with a head, photos, marks and history, and runs the actions
 * a user may take on it. The card draws from one held copy of the operation: a differing copy
 * handed to setOperation replaces it and rebuilds the body, while the thumbnails already loaded
 * and the history of the same operation are carried over. Actions run as named coroutine flows
 * that wait for a dialog or the server, and a busy state takes the actions off the server buttons
 * during several of those waits. A flow that ends with a new copy passes it to the page's callback
 * and then announces the record; editing and deleting ask the page to reload instead. Photo tiles
 * load their own thumbnails and open the large picture in a dialog.
 */
#include "ui/finance/till/cash_operation_card.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/photo_checks.h"
#include "ui/common/pick_field.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/money_revisions.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/cash_order.h"
#include "ui/finance/till/till_common.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The copy named: an answer may leave the operation's shift out.
void announceCashOperation(BusinessController& c, const CashOperation& operation, const QObject* source) {
    // An operation without an id cannot be named to listeners, so nothing is announced for it.
    if (!operation.id.isEmpty())
        RecordChanges::of(c).announce(
            {.kind = RecordKind::cashOperation, .id = operation.id, .owner = operation.shiftId(), .source = source});
}

// Names under which calls() runs the flows: the first four belong to the card, the last two to a
// photo tile. A tile's thumbnail and its large picture have separate names, so they run as
// separate calls.
const QString kMark = u"mark"_s;
const QString kAttach = u"attach"_s;
const QString kCategory = u"category"_s;
const QString kVersion = u"version"_s;
const QString kThumbnail = u"thumbnail"_s;
const QString kLarge = u"large"_s;

// A time of the operation as the card shows it: date and time in the branch's zone, "" for none.
QString whenText(const std::optional<QDateTime>& at, const std::optional<QString>& zone) {
    return at ? dmyHm(QVariant(*at), zone) : QString();
}

// In the ink of the theme in force, taken again on every change of theme.
QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                   const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    // QLabel guesses the format by default and would render text that looks like markup. Comments,
    // names and other texts from the server or the user pass through here, so they are fixed as
    // plain text and appear as typed.
    label->setTextFormat(Qt::PlainText);
    followTheme(label, size, weight, std::move(ink));
    // The object name is set only when a key is given; the captions of facts, for instance, stay
    // unnamed and only their values can be found by name.
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// A fact of the head: the muted label over its 15 px semibold value, both bound to the language.
QWidget* fact(BoundTexts& texts, QWidget* parent, TextOf caption, TextOf value, const QString& key) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Both labels start empty: binding the text function fills them, and the same function
    // supplies the text again when the language changes. The key goes to the value label, not to
    // the box around it.
    column->addWidget(texts.text(plainLabel(box, QString(), 13, 400, mutedInk), std::move(caption)));
    QLabel* shown = texts.text(plainLabel(box, QString(), 15, 600, textInk, key), std::move(value));
    shown->setWordWrap(true);
    column->addWidget(shown);
    return box;
}
// A fact whose value comes from the server or the user as it is.
QWidget* fact(BoundTexts& texts, QWidget* parent, TextOf caption, const QString& value, const QString& key) {
    // Wraps the fixed text in a function that ignores the language, so one builder serves both
    // kinds of fact. The text is captured by value and does not depend on the operation staying in
    // place.
    return fact(texts, parent, std::move(caption), TextOf([value](const Strings&) { return value; }), key);
}

// Swaps spaces for no-break spaces, so a word-wrapping value label does not split a short text
// such as a shift number or a shortened name. The argument is taken by value because replace works
// in place.
QString noBreak(QString text) {
    return text.replace(u' ', QChar(0x00A0));
}

QWidget* wrapOf(QWidget* parent, const std::vector<QWidget*>& items, bool centred = false) {
    auto* holder = new QWidget(parent);
    auto* wrap = new WrapLayout(holder, 8, centred);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (QWidget* item : items)
        wrap->addWidget(item);
    return holder;
}

// The dialogs' sends, as coroutines of their own: a lambda's captures would not outlive it.
QCoro::Task<void> sendCheck(BusinessController* c, QString id, CashCheck check,
                            std::shared_ptr<std::optional<CashOperation>> kept) {
    // The answer leaves through kept because the task itself returns nothing. If the call throws,
    // the assignment is not reached and kept stays empty, which _mark then reads as having no copy
    // to show.
    auto checkCall = FinanceApi(*c).checkCashOperation(std::move(id), std::move(check));
    *kept = co_await std::move(checkCall);
}

QCoro::Task<void> classify(BusinessController* c, QString id, QString categoryId) {
    // The operation's id is used directly as the transaction's id, as _version does too. No
    // operation comes back from here, so _changeCategory looks the changed one up afterwards.
    auto classifyCall = FinanceApi(*c).classifyTransaction(std::move(id), std::move(categoryId));
    co_await std::move(classifyCall);
}

// The large picture: dragged to pan, the wheel zooms about the pointer.
class PhotoZoomView : public QGraphicsView {
public:
    explicit PhotoZoomView(const QImage& image, QWidget* parent = nullptr) : QGraphicsView(parent) {
        setObjectName(u"cjPhotoLarge"_s);
        // QGraphicsView does not take ownership of a scene given to setScene, so the view is made
        // the scene's parent and deletes it with itself.
        auto* scene = new QGraphicsScene(this);
        scene->addPixmap(QPixmap::fromImage(image));
        setScene(scene);
        setDragMode(QGraphicsView::ScrollHandDrag);
        // Makes the view's scale() keep the point under the pointer in place, which is what lets
        // wheelEvent zoom without moving the scene itself.
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        setRenderHint(QPainter::SmoothPixmapTransform);
        setMinimumSize(320, 240);
    }
    QSize sizeHint() const override { return {760, 560}; }

protected:
    void wheelEvent(QWheelEvent* event) override {
        // The two factors are inverses (1.25 × 0.8 = 1), so one step in and one step out return to
        // the same size.
        const double factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
        // The limits are tested on the scale the step would lead to, and a step beyond them is
        // dropped whole. From 1, thirteen steps in give about 18.2 and the fourteenth, about 22.7,
        // is refused; thirteen steps out give about 0.055 and the fourteenth, about 0.044, is
        // refused too.
        const double scale = transform().m11() * factor;
        // Written with this-> because the local variable scale hides the view's method of the same
        // name.
        if (scale > 0.05 && scale < 20)
            this->scale(factor, factor);
        event->accept();
    }
};
} // namespace

// Gives the chip of a mark its tone. A status other than the three named here falls through to
// neutral, so a code this card does not know still gets a chip.
TabroStatus cashCheckTone(const QString& status) {
    if (status == u"CHECKED")
        return TabroStatus::success;
    if (status == u"QUESTION")
        return TabroStatus::attention;
    if (status == u"REJECTED")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

// Hands out the one picker by reference, so assigning to the result replaces the picker for every
// later attach. The default is set up on the first call and turns the common photo pick into this
// card's own file type.
CashPhotoPicker& cashPhotoPicker() {
    static CashPhotoPicker picker =
        [](QWidget* context, TabroFileDialogs& dialogs) -> QCoro::Task<std::optional<CashPhotoFile>> {
        const TabroOwnerWatch<QWidget> page(context);
        auto pickCall = pickPhotoFile(context, dialogs);
        const std::optional<PickedPhoto> picked = co_await page.step(pickCall);
        // No file picked is an ordinary outcome and not an error: it is passed on as an empty
        // result, and _attach then ends without a message.
        if (!picked)
            co_return std::nullopt;
        co_return CashPhotoFile{.bytes = picked->bytes, .name = picked->name};
    };
    return picker;
}

// ---- A photo tile

CashPhoto::CashPhoto(BusinessController& controller, CashOperationPhoto photo,
                     std::optional<QByteArray> thumbnail,
                     std::function<void(const QString&, const QByteArray&)> onThumbnail, QWidget* parent)
    : AppScreen(controller, parent), _photo(std::move(photo)), _id(_photo.id), _onThumbnail(std::move(onThumbnail)) {
    // From here on the photo is read through _photo and _id: the constructor's parameter was
    // already moved from in the initialiser list.
    setObjectName(u"cjPhoto-"_s + _id);
    setFixedSize(160, 120);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A photo names no branch: its time is shown in the chosen branch's.
    setToolTip(personShort(_photo.uploadedByName) + u", "_s + whenText(_photo.createdAt, std::nullopt));
    // Bytes the card already holds are decoded at once and no request is made. This path returns
    // before the call below, so it neither reports the bytes back to the card nor emits
    // thumbnailLoaded.
    if (thumbnail) {
        _bytes = thumbnail;
        _image = decodePhoto(*thumbnail, maxPixels);
        return;
    }
    // Runs after the constructor's setup, so the tile can stand on the page empty at its fixed
    // size and fill in when the bytes arrive, without moving its neighbours.
    calls().run(kThumbnail, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &this->controller();
        try {
            auto thumbnailCall = FinanceApi(*c).cashPhoto(_id, 400);
            const QByteArray bytes = co_await ticket.step(thumbnailCall);
            _bytes = bytes;
            _image = decodePhoto(bytes, maxPixels);
            // The raw bytes go back to the card, not the decoded image: the next tile built for
            // this photo decodes them again in its constructor.
            if (_onThumbnail)
                _onThumbnail(_id, bytes);
            update();
        } catch (const TabroFlowEnded&) {
            // The end of the flow must pass through, or the catch-all below would swallow it and
            // the code would go on to emit a signal for a flow that is already over.
            throw;
        } catch (...) {
            // The tile stays empty; a tap loads the large picture.
        }
        // Emitted after a failed load as well as a successful one, so whoever waits for the tile
        // is not left hanging when the picture cannot be had.
        Q_EMIT thumbnailLoaded();
    });
}

// Fetches the picture anew at the larger size instead of enlarging the thumbnail, so it also works
// for a tile whose thumbnail failed to load. The id is copied into the call, and the dialog opens
// only once the bytes have been decoded.
void CashPhoto::open() {
    calls().run(kLarge, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto largeCall = guard(this, [c, id = _id] { return FinanceApi(*c).cashPhoto(id, 1600); });
        const std::optional<QByteArray> bytes = co_await ticket.step(largeCall);
        if (!bytes)
            co_return;
        const QImage image = decodePhoto(*bytes, maxPixels);
        // Bytes can arrive and still not decode to a picture. That is told to the user here,
        // before a dialog would open around an empty view.
        if (image.isNull()) {
            showError(this, std::make_exception_ptr(
                                UserTextException(Strings::of(this).finance().cjPhotoNotAccepted())));
            co_return;
        }
        // The dialog's builder captures the image by value, so the open dialog does not need the
        // tile, which a rebuild of the card may drop meanwhile. QImage shares its pixels, so the
        // copy is cheap.
        showTabroDialog(
            this,
            [image](TabroRoute* route) -> QWidget* {
                auto* box = new QWidget;
                box->setObjectName(u"cjPhotoDialog"_s);
                auto* column = new QVBoxLayout(box);
                column->setContentsMargins(12, 12, 12, 12);
                column->setSpacing(8);
                column->addWidget(new PhotoZoomView(image, box), 1);
                auto* close = new TabroButton(TabroButtonParams{.label = TabroStrings::of(box).close(),
                                                                .action = [route] { route->pop(QVariant()); },
                                                                .kind = TabroButtonKind::secondary,
                                                                .key = u"cjPhotoClose"_s},
                                              box);
                column->addWidget(close, 0, Qt::AlignRight);
                return box;
            },
            960);
    });
}

void CashPhoto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect());
    // The clip has to be set before anything is drawn: both the background and the picture, which
    // may reach past the tile, are cut to the rounded corners by it.
    QPainterPath clip;
    clip.addRoundedRect(box, 12, 12);
    p.setClipPath(clip);
    // Painted first so that a tile still loading, or one whose picture failed, shows as a plain
    // rounded field.
    p.fillRect(box, theme().neutrals.background);
    if (!_image.isNull()) {
        // Scaled to cover the tile, the middle kept.
        const QSizeF scaled = QSizeF(_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        // One side fits the tile exactly and the other overflows evenly, which gives a negative
        // offset. A 400 × 200 picture in the 160 × 120 tile is scaled by 0.6 to 240 × 120 and
        // drawn at x = -40, so 40 pixels are cut off on the left and on the right.
        const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2,
                            scaled.width(), scaled.height());
        p.drawImage(target, _image);
    }
    if (hasFocus())
        TabroPressable::paintTint(p, box, 12, theme(), false, true);
}

void CashPhoto::mouseReleaseEvent(QMouseEvent* event) {
    // Opens on release and only if the pointer is still over the tile, so a press can be called
    // off by dragging away before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void CashPhoto::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        open();
        return;
    }
    // Keys the tile has no use for go to the base class, so that navigation and shortcuts further
    // up keep working.
    AppScreen::keyPressEvent(event);
}

// ---- The card

CashJournalCard::CashJournalCard(BusinessController& controller, CashJournalCardParams params,
                                 QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    // The layout holds a single item, the body; _rebuild swaps that item, so the layout has to
    // exist before the first call.
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _rebuild();
}

CashJournalCard::~CashJournalCard() = default;

std::optional<QString> CashJournalCard::_zone() const {
    // The operation's own branch decides the zone, so the times in the head and the marks follow
    // the till where the money moved.
    return tillZone(controller(), _params.operation.restaurantId);
}

// An equal copy is ignored, which keeps the widgets and the scroll position when the page hands
// back what is already shown. Otherwise the whole body is built again. The busy state is not reset
// here: it belongs to a running call, not to the operation.
void CashJournalCard::setOperation(const CashOperation& operation) {
    if (operation == _params.operation)
        return;
    _params.operation = operation;
    _rebuild();
}

// Registers a button whose action has to be withheld during a server call. The action is stored
// before it can be cleared, since it is read from the button itself. A button built while a call
// runs, as after a setOperation in the middle of it, starts without its action and gets it from
// _setBusy(false).
TabroButton* CashJournalCard::_callButton(TabroButton* button) {
    _calling.emplace_back(button, button->params().action);
    if (_busy)
        button->setAction({});
    return button;
}

// Takes the action off each registered button, or puts back the one stored by _callButton. The
// flag is kept as well, because buttons made later and the public actions consult it. Entries
// whose button no longer exists are passed over.
void CashJournalCard::_setBusy(bool busy) {
    _busy = busy;
    for (auto& [button, action] : _calling)
        if (button)
            button->setAction(busy ? std::function<void()>() : action);
}

// Replaces the body with one made from the current operation. The order matters: the history is
// taken out of the old body, the old body goes, the button register is emptied, and only then are
// the sections built, since building them fills the register again.
void CashJournalCard::_rebuild() {
    const QString id = _params.operation.id;
    const QString historyKey = u"cjHistory-"_s + id;
    // The history section sits inside the old body and would be destroyed with it, so it is moved
    // to the card first. That saves loading the history again whenever the same operation changes.
    if (_history)
        parkPart(_history, this);
    if (_body) {
        _root->removeWidget(_body);
        // Dropped later and not deleted on the spot, because a rebuild can be set off by an action
        // that began in one of the body's own buttons.
        tabroDropLater(_body);
    }
    // The entries belong to the buttons of the old body. Clearing after the sections are built
    // would lose the new buttons and leave them enabled during a call.
    _calling.clear();
    // The list is evaluated from left to right, and its order is also the order of the sections on
    // the card; the history, when shown, comes last.
    std::vector<QWidget*> sections{_head(), _photosSection(), _marksSection()};
    const bool historyShown = JournalHistorySection::shown(controller(), u"cash_operation"_s);
    // The object name doubles as the record of whose history this is. With "cjHistory-17" held, a
    // new copy of operation 17 keeps the section, while operation 18 or a lost permission to see
    // the history removes it.
    if (_history && (!historyShown || _history->objectName() != historyKey))
        delete _history;
    if (historyShown) {
        if (!_history) {
            _history = new JournalHistorySection(controller(), u"cash_operation"_s, id);
            _history->setObjectName(historyKey);
        }
        sections.push_back(_history);
    }
    _body = new CardBody(CardBody::Params{.sections = std::move(sections), .listKey = u"cjCardList"_s}, this);
    _body->setObjectName(u"cjCard"_s);
    _root->addWidget(_body);
    // A child added to a parent that is already on screen is not visible at once, so a rebuild
    // after the first one needs this call.
    _body->show();
}

// Builds the section with the amount, facts, actions and badges. Nothing in it is updated in place
// when the operation changes; a new copy brings a new head. Only the bound texts change while it
// stands, on a language switch.
QWidget* CashJournalCard::_head() {
    BoundTexts& texts = boundTexts(this);
    // A reference into _params, good for this method only. The text functions below outlive it, so
    // they capture the single values they need by copy and not op itself.
    const CashOperation& op = _params.operation;
    const QString& status = op.status;
    const QString& direction = op.direction;
    const bool reversed = status == u"REVERSED";
    const std::optional<QString> zone = _zone();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* amount = plainLabel(body, QString(), 24, 700, textInk, u"cjAmount"_s);
    // IN takes a plus and any other direction code the true minus sign U+2212. The sum is
    // formatted inside the function, so it follows the language, while the sign is settled once.
    texts.text(amount,
               [sign = direction == u"IN" ? u"+"_s : u"\u2212"_s,
                sum = op.amount](const Strings& s) -> QString { return sign + money(sum, &s.finance()); });
    if (reversed) {
        // Starts from the font plainLabel has just given the label, so that only the strike-out is
        // added and the size and weight stay.
        QFont struck = amount->font();
        struck.setStrikeOut(true);
        amount->setFont(struck);
    }
    column->addWidget(amount);
    column->addSpacing(14);

    std::vector<QWidget*> facts{
        fact(
            texts, body, &FinanceTexts::direction,
            [direction](const Strings& s) { return codeWords::directions.of(s.finance(), direction); },
            u"cjFactDirection"_s),
        fact(
            texts, body, &FinanceTexts::cjEffect,
            [type = op.transactionType](const Strings& s) {
                return codeWords::cjEffects.of(s.finance(), type);
            },
            u"cjFactEffect"_s),
        fact(texts, body, &FinanceTexts::branch, op.restaurantName.value_or(QString()), u"cjFactBranch"_s)};
    // Both facts depend on the operation belonging to a shift. The cashier's name is tested after
    // shortening, so a missing or blank name gives no caption over an empty value.
    if (const std::optional<CashOperationShift>& shift = op.tillSession) {
        facts.push_back(fact(
            texts, body, &FinanceTexts::cjShift,
            [number = shift->number.value_or(QString())](const Strings& s) {
                return noBreak(s.finance().trShiftNo(number));
            },
            u"cjFactShift"_s));
        const QString cashier = personShort(shift->cashierName);
        if (!cashier.isEmpty())
            facts.push_back(
                fact(texts, body, &FinanceTexts::cjCashier, noBreak(cashier), u"cjFactCashier"_s));
    }
    facts.push_back(fact(texts, body, &FinanceTexts::when, whenText(op.occurredAt, zone), u"cjFactWhen"_s));
    facts.push_back(
        fact(texts, body, &FinanceTexts::whoPosted, op.createdByName.value_or(QString()), u"cjFactWho"_s));
    if (op.categoryName)
        facts.push_back(fact(texts, body, &FinanceTexts::category, *op.categoryName, u"cjFactCategory"_s));
    // The display name wins over the plain one, and with neither there is no such fact. The
    // caption follows the direction: for IN the account is where the money came from, otherwise
    // where it went.
    if (const std::optional<QString> account = op.accountDisplayName ? op.accountDisplayName : op.accountName)
        facts.push_back(fact(texts, body,
                             direction == u"IN" ? TextOf(&FinanceTexts::from) : TextOf(&FinanceTexts::where),
                             *account, u"cjFactAccount"_s));
    if (op.counterparty)
        facts.push_back(
            fact(texts, body, &FinanceTexts::whoOrFromWhom, *op.counterparty, u"cjFactCounterparty"_s));
    if (op.approvedByName)
        facts.push_back(
            fact(texts, body, &FinanceTexts::cjApprovedBy, *op.approvedByName, u"cjFactApproved"_s));
    column->addWidget(new FieldGrid(std::move(facts), 150, body));

    // Placed below the grid and not among its cells, so a long comment can run over the full width
    // of the card.
    if (op.comment) {
        column->addSpacing(14);
        column->addWidget(fact(texts, body, &FinanceTexts::comment, *op.comment, u"cjFactComment"_s));
    }
    if (const std::optional<CashCategoryChange>& change = op.categoryChange) {
        column->addSpacing(14);
        QLabel* changed = plainLabel(body, QString(), 14, 400, textInk, u"cjChangedFact"_s);
        // A missing name on either side reads as "no category". The replacement is looked up
        // inside the function, so it changes with the language, while the names themselves stay as
        // the server gave them.
        texts.text(changed, [before = change->beforeName, after = change->afterName](const Strings& s) {
            const CashDeskTexts& cd = s.cashDesk();
            return cd.changedFact(before.value_or(cd.noCategory()), after.value_or(cd.noCategory()));
        });
        changed->setWordWrap(true);
        column->addWidget(changed);
        column->addSpacing(2);
        QLabel* by = plainLabel(body, QString(), 13, 400, mutedInk, u"cjChangedBy"_s);
        texts.text(by, [who = personShort(change->byName), when = whenText(change->at, zone)](
                           const Strings& s) { return s.cashDesk().changedBy(who, when); });
        by->setWordWrap(true);
        column->addWidget(by);
    }
    // A training operation gets no action row at all, not even the cash order. For the others the
    // row is never empty, because the cash order is offered without a further condition.
    if (status != u"TRAINING") {
        std::vector<QWidget*> actions;
        // Only expenses that have not been reversed can change category, and the right for it is
        // separate from the one for editing below.
        if (RightsTable::allowsAction(controller(), u"money/createOperation"_s) &&
            op.transactionType == u"EXPENSE" && !reversed)
            actions.push_back(texts.text(
                _callButton(new TabroButton(TabroButtonParams{.action = [this] { changeCategory(); },
                                                              .glyph = TabroIcon::named(u"swap_horiz"),
                                                              .kind = TabroButtonKind::secondary,
                                                              .compact = true,
                                                              .key = u"cjChangeCategory"_s})),
                &CashDeskTexts::changeCategory));
        // Editing and deleting need the status POSTED exactly. A REVERSED expense therefore fails
        // both this test and the one above and keeps the cash order as its only button.
        if (RightsTable::allowsAction(controller(), u"money/adjust"_s) && status == u"POSTED") {
            actions.push_back(
                texts.text(_callButton(new TabroButton(TabroButtonParams{.action = [this] { version(true); },
                                                                         .glyph = TabroIcon::named(u"edit"),
                                                                         .kind = TabroButtonKind::secondary,
                                                                         .compact = true,
                                                                         .key = u"cjEdit"_s})),
                           &DocsTexts::edit));
            actions.push_back(
                texts.text(_callButton(new TabroButton(TabroButtonParams{.action = [this] { version(false); },
                                                                         .glyph = TabroIcon::named(u"delete"),
                                                                         .kind = TabroButtonKind::secondary,
                                                                         .compact = true,
                                                                         .key = u"cjDelete"_s})),
                           &DocsTexts::del));
        }
        // Printing is no server action of the card: busy leaves it enabled.
        actions.push_back(texts.text(new TabroButton(TabroButtonParams{.action = [this] { printOrder(); },
                                                                       .glyph = TabroIcon::named(u"print"),
                                                                       .kind = TabroButtonKind::secondary,
                                                                       .compact = true,
                                                                       .key = u"cjCashOrder"_s}),
                                     &CashDeskTexts::cashOrder));
        column->addSpacing(14);
        QWidget* row = wrapOf(body, actions);
        row->setObjectName(u"cjActions"_s);
        column->addWidget(row);
    }

    // The badges are collected in the order they are shown. A reversed operation whose category
    // was changed carries both chips.
    std::vector<QWidget*> badges;
    if (op.number) {
        auto* chip = new TabroChip(QString(), TabroStatus::neutral);
        chip->setObjectName(u"cjNumber"_s);
        badges.push_back(
            texts.text(chip, [number = *op.number](const Strings& s) { return s.finance().cjNo(number); }));
    }
    if (reversed) {
        auto* chip = new TabroChip(QString(), TabroStatus::neutral);
        chip->setObjectName(u"cjReversed"_s);
        badges.push_back(texts.text(chip, &FinanceTexts::reversed));
    }
    if (op.categoryChange) {
        auto* chip = new TabroChip(QString(), TabroStatus::neutral);
        chip->setObjectName(u"cjChanged"_s);
        badges.push_back(texts.text(chip, &CashDeskTexts::changed));
    }
    auto* section = new CardSection(
        CardSection::Params{.title = op.typeName, .badges = std::move(badges), .body = body});
    section->setObjectName(u"cjHead"_s);
    return section;
}

QWidget* CashJournalCard::_photosSection() {
    BoundTexts& texts = boundTexts(this);
    const QList<CashOperationPhoto>& photos = _params.operation.photos;
    const bool required = _params.operation.photoRequired;
    std::vector<QWidget*> badges;
    // The missing-photo chip needs both conditions: an operation that needs no photo stays without
    // a warning, and the first attached photo removes the chip with the rebuild that follows.
    if (required && photos.isEmpty()) {
        auto* chip = new TabroChip(QString(), TabroStatus::attention);
        chip->setObjectName(u"cjPhotoMissing"_s);
        badges.push_back(texts.text(chip, &FinanceTexts::cjNoPhoto));
    }
    // Stays null without the right to attach, and the section then gets no trailing button.
    TabroButton* attachButton = nullptr;
    if (FinanceApi(controller()).canAttachCashPhoto())
        attachButton = texts.text(
            _callButton(new TabroButton(TabroButtonParams{.action = [this] { attach(); },
                                                          .glyph = TabroIcon::named(u"add_a_photo"),
                                                          .kind = TabroButtonKind::secondary,
                                                          .compact = true,
                                                          .key = u"cjAttach"_s})),
            &FinanceTexts::cjAttach);
    QWidget* body = nullptr;
    if (photos.isEmpty()) {
        QLabel* none = plainLabel(nullptr, QString(), 14, 400, textInk, u"cjPhotosNone"_s);
        // The empty section says whether a photo is still owed or there simply is none, matching
        // the chip above.
        texts.text(none, required ? TextOf(&FinanceTexts::cjPhotoNeeded) : TextOf(&FinanceTexts::cjNoPhotos));
        none->setWordWrap(true);
        body = none;
    } else {
        std::vector<QWidget*> tiles;
        for (const CashOperationPhoto& photo : photos) {
            // Tiles are made anew on every rebuild, so the bytes are kept in the card by photo id.
            // With three loaded photos and a fourth just attached, three tiles are filled from
            // here and only the new one asks the server.
            const auto known = _thumbnails.constFind(photo.id);
            tiles.push_back(new CashPhoto(controller(), photo,
                                          known == _thumbnails.constEnd() ? std::nullopt
                                                                          : std::optional<QByteArray>(*known),
                                          [this](const QString& photoId, const QByteArray& bytes) {
                                              _thumbnails.insert(photoId, bytes);
                                          }));
        }
        body = wrapOf(nullptr, tiles);
    }
    auto* section = new CardSection(
        CardSection::Params{.badges = std::move(badges), .trailing = attachButton, .body = body});
    section->setObjectName(u"cjPhotos"_s);
    texts.text(section, &FinanceTexts::cjPhoto);
    return section;
}

QWidget* CashJournalCard::_marksSection() {
    BoundTexts& texts = boundTexts(this);
    const CashOperation& op = _params.operation;
    const std::optional<QString> zone = _zone();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The buttons do not depend on the marks already given: with the right, another mark can be
    // added to any operation that is not a training one. The list of marks below is shown without
    // the right too.
    if (RightsTable::allowsAction(controller(), u"till/accept"_s) && op.status != u"TRAINING") {
        std::vector<QWidget*> buttons{
            texts.text(_callButton(new TabroButton(TabroButtonParams{.action = [this] { mark(u"CHECKED"_s); },
                                                                     .glyph = TabroIcon::named(u"check"),
                                                                     .kind = TabroButtonKind::main,
                                                                     .key = u"cjMarkChecked"_s})),
                       &FinanceTexts::cjMarkChecked),
            texts.text(
                _callButton(new TabroButton(TabroButtonParams{.action = [this] { mark(u"QUESTION"_s); },
                                                              .kind = TabroButtonKind::secondary,
                                                              .key = u"cjMarkQuestion"_s})),
                &FinanceTexts::cjMarkQuestion),
            texts.text(
                _callButton(new TabroButton(TabroButtonParams{.action = [this] { mark(u"REJECTED"_s); },
                                                              .kind = TabroButtonKind::secondary,
                                                              .key = u"cjMarkRejected"_s})),
                &FinanceTexts::cjMarkRejected)};
        column->addWidget(wrapOf(body, buttons));
        column->addSpacing(12);
    }
    // Held as a local list because the loop keeps references into it; the marks appear in the
    // order marks() returns them.
    const QList<CashOperationCheck> checks = op.marks();
    for (const CashOperationCheck& check : checks) {
        const QString& status = check.status;
        auto* entry = new QWidget(body);
        entry->setObjectName(u"cjMark-"_s + check.id);
        auto* lines = new QVBoxLayout(entry);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        auto* chip = new TabroChip(QString(), cashCheckTone(status));
        // A status without a text of its own shows its code, so a mark of an unknown kind remains
        // readable. It is captured by copy because the list ends with this method.
        texts.text(chip, [status](const Strings& s) {
            return s.finance().cjChecks().value(status).value_or(status);
        });
        QLabel* who = plainLabel(nullptr,
                                 personShort(check.createdByName) + u", "_s + whenText(check.createdAt, zone),
                                 13, 400, mutedInk);
        lines->addWidget(wrapOf(entry, {chip, who}, true));
        if (check.comment) {
            QLabel* said = plainLabel(entry, *check.comment, 14, 400, textInk);
            said->setWordWrap(true);
            lines->addWidget(said);
        }
        column->addWidget(entry);
        column->addSpacing(10);
    }
    if (checks.isEmpty())
        column->addWidget(texts.text(plainLabel(body, QString(), 14, 400, mutedInk, u"cjNoMarks"_s),
                                     &FinanceTexts::cjNoMarks));
    // Made with a note, so that the bound note has its line.
    auto* section = new CardSection(CardSection::Params{.body = body, .note = QString()});
    section->setObjectName(u"cjMarks"_s);
    // Title and note are set together in one binding on the section itself, so a language switch
    // changes both.
    texts.bind(section, [section](const Strings& s) {
        section->setTitle(s.finance().cjMarks());
        section->setNote(s.finance().cjMarksNote());
    });
    return section;
}

// ---- Actions

void CashJournalCard::mark(const QString& status) {
    // The buttons lose their actions while busy, but this method can also be called directly, so
    // the flag is tested here as well. The same holds for the other three actions below.
    if (!_busy)
        spawn(_mark(status), u"cash operation mark"_s);
}

void CashJournalCard::attach() {
    if (!_busy)
        spawn(_attach(), u"cash operation photo"_s);
}

void CashJournalCard::changeCategory() {
    if (!_busy)
        spawn(_changeCategory(), u"cash operation category"_s);
}

void CashJournalCard::version(bool edit) {
    if (!_busy)
        spawn(_version(edit), u"cash operation version"_s);
}

void CashJournalCard::printOrder() {
    // Controller and id are taken before the flow starts, so the order printed is that of the
    // operation shown at the press, even if the card gets another one meanwhile. There is no busy
    // test, in keeping with the button that stays enabled.
    BusinessController* c = &controller();
    const QString id = _params.operation.id;
    spawn(printCashOrder(this, *c, [c, id] { return FinanceApi(*c).cashOrder(id); }), u"cash order"_s);
}

// CHECKED is sent straight away; any other status first asks for a comment in a dialog, which does
// the sending itself. Both ways meet in answer: a copy there is told to the page and confirmed to
// the user, and an empty one ends the flow without a confirmation.
QCoro::Task<void> CashJournalCard::_mark(QString status) {
    return calls().runAwaited(kMark, [this, status](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Copied before the first wait, because setOperation may replace the operation while the
        // dialog or the call is open and the mark must go to the one it was asked for.
        const QString id = _params.operation.id;
        BusinessController* c = &controller();
        std::optional<CashOperation> answer;
        if (status == u"CHECKED") {
            _setBusy(true);
            auto checkCall = guard(
                this,
                [c, id] { return FinanceApi(*c).checkCashOperation(id, CashCheck{.status = u"CHECKED"_s}); },
                _params.refresh);
            answer = co_await ticket.step(checkCall);
            // Released before the answer is looked at, so the buttons also come back when the call
            // gave none.
            _setBusy(false);
        } else {
            const bool reject = status == u"REJECTED";
            // The errors, the comment and the answer are shared between the dialog's functions
            // and, for the answer, this flow. Shared ownership keeps them alive for as long as any
            // of these still uses them.
            auto errors = std::make_shared<FormErrors>();
            auto comment = std::make_shared<QString>();
            auto kept = std::make_shared<std::optional<CashOperation>>();
            // A comment counts from three characters after trimming, so " ok " with its two
            // letters does not enable the button while " yes " does. The explanatory note is only
            // put in for a rejection; the question and the rejection otherwise share the same
            // form.
            FormDialogParams dialog{
                .actionKey = u"cjMarkSave"_s,
                .body = [errors, comment, reject](QWidget* context, const FormEdit& edit) -> QList<QWidget*> {
                    const FinanceTexts& texts = Strings::of(context).finance();
                    QList<QWidget*> parts;
                    if (reject) {
                        QLabel* note = plainLabel(nullptr, texts.cjRejectNote(), 13, 400,
                                                  mutedInk, u"cjRejectNote"_s);
                        note->setWordWrap(true);
                        parts << note;
                    }
                    auto* field = new QPlainTextEdit;
                    field->setObjectName(u"cjMarkComment"_s);
                    // Tab moves on to the next control instead of typing a tab character, so the
                    // form can be completed from the keyboard.
                    field->setTabChangesFocus(true);
                    tillCommentField(field, 500, 2, 5);
                    // The validity test and the sending read this shared text, not the field, so
                    // every keystroke has to be carried over through the dialog's edit hook.
                    QObject::connect(field, &QPlainTextEdit::textChanged, field, [edit, comment, field] {
                        edit([&] { *comment = field->toPlainText(); });
                    });
                    parts << new LabeledField([](const Strings& s) { return s.finance().commentRequiredField(); }, field)
                          << new FormFieldError(errors, u"comment"_s);
                    return parts;
                },
                .valid = [comment] { return comment->trimmed().size() >= 3; },
                .errors = errors,
                .refresh = _params.refresh,
                .submit =
                    [c, id, status, comment, kept] {
                        // Trimmed again so that what is sent is the same text the three-character
                        // rule was applied to.
                        return sendCheck(c, id, CashCheck{.status = status, .comment = comment->trimmed()}, kept);
                    },
                .texts =
                    [reject](const Strings& s) {
                        const FinanceTexts& t = s.finance();
                        return FormDialogTexts{.title = reject ? t.cjRejectTitle() : t.cjQuestionTitle(),
                                               .actionLabel =
                                                   reject ? t.cjMarkRejected() : t.cjMarkQuestion()};
                    },
                .kept = FormKept{.api = &c->api(), .subject = FinanceApi::cashCheckSubject(id)}};
            auto dialogCall = formDialog(this, std::move(dialog));
            const bool saved = co_await ticket.step(dialogCall);
            if (saved)
                answer = *kept;
            // Sent again from the notice of an unanswered check: the page shows what the server holds.
            if (saved && !answer && _params.refresh) {
                // With no copy in hand there is nothing to give to onChanged or to announce, so
                // this path asks the page to refresh, waits for it, and only then confirms.
                auto refreshCall = _params.refresh();
                co_await ticket.step(refreshCall);
                showInfo(this, Strings::of(this).finance().cjMarked());
                co_return;
            }
        }
        if (!answer)
            co_return;
        _tell(*answer);
        showInfo(this, Strings::of(this).finance().cjMarked());
    });
}

void CashJournalCard::_tell(const CashOperation& changed) {
    // The copy the card started from names the operation (an answer may leave its shift out).
    const CashOperation told = _params.operation;
    // The page is told first and the announcement follows with this card as its source. The
    // callback may come back through setOperation and replace the held operation, which is why
    // told is a copy made beforehand and not a reference.
    if (_params.onChanged)
        _params.onChanged(changed);
    announceCashOperation(controller(), told, this);
}

// Picks a file, refuses it locally if its size or type will not do, then uploads it. The checks
// run before the card goes busy, so a refused file has no busy state to undo.
QCoro::Task<void> CashJournalCard::_attach() {
    return calls().runAwaited(kAttach, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroFileDialogs* dialogs = &controller().fileDialogs();
        auto pickCall =
            guard(this, [context = this, dialogs] { return cashPhotoPicker()(context, *dialogs); });
        // Two levels of empty: the outer one means the guarded call gave no result, the inner one
        // that no file was picked. Both end the flow.
        const std::optional<std::optional<CashPhotoFile>> picked = co_await ticket.step(pickCall);
        if (!picked || !*picked)
            co_return;
        const CashPhotoFile file = **picked;
        const FinanceTexts& t = Strings::of(this).finance();
        // Refused before sending: a file past the cap, or one that is no JPEG, PNG or WebP picture.
        if (file.bytes.size() > dishPhotoCap) {
            showError(this, std::make_exception_ptr(UserTextException(t.cjPhotoTooBig())));
            co_return;
        }
        // A file exactly as large as the cap gets this far; only a larger one is refused above.
        // The type is worked out from the name and the bytes together and is sent along with the
        // upload.
        const std::optional<QString> type = uploadType(file.name, file.bytes, photoTypes());
        if (!type) {
            showError(this, std::make_exception_ptr(UserTextException(t.cjPhotoNotAccepted())));
            co_return;
        }
        BusinessController* c = &controller();
        const QString id = _params.operation.id;
        _setBusy(true);
        auto uploadCall = guard(this, [c, id, file, type = *type] {
            return FinanceApi(*c).attachCashPhoto(id, file.bytes, type);
        });
        const std::optional<CashOperation> answer = co_await ticket.step(uploadCall);
        // Comes before the test of the answer, so a failed upload gives the buttons back too.
        _setBusy(false);
        if (!answer)
            co_return;
        _tell(*answer);
        showInfo(this, Strings::of(this).finance().cjPhotoAttached());
    });
}

// Offers the categories an expense may have, sends the choice, then obtains a copy of the
// operation with the new category, from the server if possible and otherwise patched by hand.
QCoro::Task<void> CashJournalCard::_changeCategory() {
    return calls().runAwaited(kCategory, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto categoriesCall = guard(this, [c] { return FinanceApi(*c).categories(); });
        const std::optional<QList<MoneyCategory>> all = co_await ticket.step(categoriesCall);
        if (!all)
            co_return;
        // Inactive categories and the three revenue and refund kinds are left out. The pairs of id
        // and name are kept past the dialog, since the fallback below takes the new name from
        // them.
        QList<std::pair<QString, QString>> offered;
        for (const MoneyCategory& category : *all)
            if (category.active && category.kind != u"REVENUE" && category.kind != u"CONTRA_REVENUE" &&
                category.kind != u"REFUND")
                offered.append({category.id, category.name});
        const QString id = _params.operation.id;
        const std::optional<QString> current = _params.operation.categoryId;
        // Starts at the present category, so the form opens on it but cannot be saved until
        // something else is picked. With "7" in force, picking "7" again stays invalid and "9" is
        // accepted; with none in force, any non-empty choice is.
        auto chosen = std::make_shared<std::optional<QString>>(current);
        FormDialogParams dialog{
            .actionKey = u"cjCategorySave"_s,
            .body = [offered, chosen](QWidget* context, const FormEdit& edit) -> QList<QWidget*> {
                const CashDeskTexts& texts = Strings::of(context).cashDesk();
                QLabel* note = plainLabel(nullptr, texts.changeCategoryNote(), 13, 400,
                                          mutedInk, u"cjCategoryNote"_s);
                note->setWordWrap(true);
                auto* pick = new PickField(PickFieldParams{
                    .label = texts.category(),
                    .selected = *chosen,
                    .onChanged = [edit, chosen](const QString& picked) { edit([&] { *chosen = picked; }); },
                    .key = u"cjCategory"_s,
                    .choices = offered});
                return {note, pick};
            },
            .valid =
                [chosen, current] {
                    return chosen->has_value() && !chosen->value().isEmpty() && *chosen != current;
                },
            .submit = [c, id, chosen] { return classify(c, id, chosen->value_or(QString())); },
            .texts =
                [](const Strings& s) {
                    const CashDeskTexts& cd = s.cashDesk();
                    return FormDialogTexts{.title = cd.changeCategory(), .actionLabel = cd.changeCategory()};
                }};
        auto dialogCall = formDialog(this, std::move(dialog));
        const bool saved = co_await ticket.step(dialogCall);
        // The second test guards the double dereferences of chosen further down.
        if (!saved || !*chosen)
            co_return;
        std::optional<CashOperation> changed;
        // The classifying call brings no operation back, so the journal is asked for this number
        // alone, without the page's filters. An operation without a number skips the lookup and
        // goes to the fallback.
        if (const std::optional<QString> number = _params.operation.number) {
            const qint64 wanted = number->toLongLong();
            auto reloadCall =
                guard(this, [c, wanted] { return FinanceApi(*c).cashJournal({.number = wanted}); });
            const std::optional<CashOperations> found = co_await ticket.step(reloadCall);
            // The match is made by id and not by number, so another operation in the answer is not
            // taken for this one. A lookup that gave nothing counts as an empty list.
            for (const CashOperation& item : found.value_or(CashOperations()))
                if (item.id == id)
                    changed = item;
        }
        if (!changed) {
            // The category's name goes with its id, so the journal and the card do not keep showing the old
            // one.
            changed = _params.operation;
            // Reached when there was no number, the lookup failed or the operation was not in its
            // answer. The change itself has been saved by then, so the card's copy is patched with
            // the new id and name instead of reporting a failure.
            changed->categoryId = **chosen;
            for (const auto& [categoryId, name] : offered)
                if (categoryId == **chosen)
                    changed->categoryName = name;
        }
        _tell(*changed);
        showInfo(this, Strings::of(this).cashDesk().changed());
    });
}

// Loads the full transaction behind the operation and hands it to the edit or the delete flow. The
// card stays busy from the first call until that flow has ended, its dialog included, and each
// exit on the way gives the buttons back.
QCoro::Task<void> CashJournalCard::_version(bool edit) {
    return calls().runAwaited(kVersion, [this, edit](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _params.operation.id;
        _setBusy(true);
        auto loadCall = guard(this, [c, id] { return FinanceApi(*c).financialTransaction(id); });
        const std::optional<MoneyTransaction> transaction = co_await ticket.step(loadCall);
        if (!transaction) {
            _setBusy(false);
            co_return;
        }
        // Refers into the local result, which the coroutine keeps alive across the wait below.
        const MoneyTransaction& record = *transaction;
        auto actionCall = edit ? editMoney(this, *c, record, _params.refresh)
                               : deleteMoney(this, *c, record, _params.refresh);
        const std::optional<MoneyTransaction> done = co_await ticket.step(actionCall);
        _setBusy(false);
        // An edit or deletion that was not carried out leaves the list and the card as they are.
        if (!done)
            co_return;
        // The flow returns a money transaction and not a cash operation, so there is no copy for
        // _tell and the page reloads its list instead. The announcement comes first because the
        // reload may replace the operation it names.
        announceCashOperation(*c, _params.operation, this);
        if (_params.onReload)
            _params.onReload();
    });
}

#include "moc_cash_operation_card.cpp"
