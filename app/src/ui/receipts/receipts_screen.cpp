/*
 * Shows one receipt or kitchen ticket template at a chosen level as an editable form, beside a
 * preview rendered by the server. Data starts in _start, which gathers the levels and picks a
 * document and level, and goes on to _load, which fetches the template. Edits run through _changed
 * into a working copy: it compares the copy with the fetched answer to set the unsaved mark,
 * redraws or refreshes the form, and schedules a preview. Block ids are kept in a list parallel to
 * the blocks, so code that adds, removes or moves a block must change both. Requests and
 * confirmations run as named flows stepped by a ticket, and a flow that was ended rethrows without
 * touching the screen.
 */
#include "ui/receipts/receipts_screen.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "state/settings/devices_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/load_failed.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
#include "ui/receipts/receipt_paper.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The order here is the order of the segments in the head. The list also filters the document
// asked for by another page: _start ignores a code that is not in it.
const QStringList kDocuments{u"KITCHEN"_s, u"KITCHEN_NOTICE"_s, u"RECEIPT"_s};
// Shared by the block size, the QR size and the size of an item detail; each of them words the
// same codes with its own or the common name function.
const QStringList kSizes{u"NORMAL"_s, u"TALL"_s, u"WIDE"_s, u"BIG"_s};
const QStringList kAligns{u"LEFT"_s, u"CENTER"_s, u"RIGHT"_s};

// NONE is the plain case: the summary line of a block's card leaves it out.
const QStringList kAfters{u"NONE"_s, u"LINE"_s, u"DOUBLE"_s, u"BLANK"_s};
const QStringList kCuts{u"PARTIAL"_s, u"FULL"_s, u"NONE"_s};
// Fixed width of the side column in a wide window; the form takes the rest of the row through its
// stretch factor.
constexpr int kPreviewColumn = 412;

QLabel* mutedLabel(QWidget* parent, const QString& text, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    // Block texts and names typed by people pass through these labels, so markup in them must be
    // shown as typed and not be interpreted.
    label->setTextFormat(Qt::PlainText);
    followTheme(label, 13, 400, mutedInk);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// The same, worded again by itself on a change of language.
QLabel* mutedLabel(QWidget* parent, TextOf text, const QString& key = {}) {
    // The label starts empty and gets its words from the binding, which is made on the label
    // itself.
    QLabel* label = mutedLabel(parent, QString(), key);
    return boundTexts(label).text(label, std::move(text));
}

// A text of the receipts' group, for a label that follows the language.
CatalogueText receiptText(std::function<QString(const ReceiptTexts&)> text) {
    // Narrows a function over the receipts' texts to one over the whole catalogue, the form a
    // bound label takes. This lets a plain member such as &ReceiptTexts::feed be passed by the
    // callers.
    return [text = std::move(text)](const Strings& s) { return text(s.receipts()); };
}

// Callers reach the layout through layout(), and _rebuild casts it to QVBoxLayout, so the layout
// made here has to stay of that type.
QWidget* column(QWidget* parent, int spacing = 8) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

// The segments are named by the catalogue of the language in force, again on every change of it.
FitSegmentedButton* choice(const QStringList& codes, const QString& selected,
                           const std::function<QString(const ReceiptTexts&, const QString&)>& name,
                           const QString& key, std::function<void(const QString&)> onChanged) {
    // The first labels are read once from here; later ones come from the binding further down.
    const ReceiptTexts& r = Strings::of(nullptr).receipts();
    std::vector<FitSegment> segments;
    for (const QString& code : codes)
        segments.push_back({.value = code, .label = name(r, code), .icon = {}, .key = key + u"-"_s + code});
    // An empty onChanged is passed on as an empty function, not wrapped, because the wrapper would
    // call it. The same emptiness disables the control below, which is how read-only forms show
    // their choices.
    auto* segmented = new FitSegmentedButton(
        {.segments = segments,
         .selected = selected,
         .onChanged = onChanged ? std::function<void(const QVariant&)>(
                                      [onChanged](const QVariant& value) { onChanged(value.toString()); })
                                : std::function<void(const QVariant&)>()});
    segmented->setObjectName(key);
    if (!onChanged)
        segmented->setEnabled(false);
    // Only the labels are replaced on a change of language, in the order of codes, so the values
    // and the chosen segment stay as they were.
    boundTexts(segmented).bind(segmented, [segmented, codes, name](const Strings& now) {
        QStringList labels;
        for (const QString& code : codes)
            labels << name(now.receipts(), code);
        segmented->setLabels(labels);
    });
    return segmented;
}

// KITCHEN is the fallback: a code that is neither RECEIPT nor KITCHEN_NOTICE gets the kitchen
// ticket's name. documentNote falls back the same way.
QString documentName(const ReceiptTexts& r, const QString& code) {
    return code == u"RECEIPT"_s ? r.guest() : code == u"KITCHEN_NOTICE"_s ? r.notice() : r.kitchen();
}

QString documentNote(const ReceiptTexts& r, const QString& code) {
    return code == u"RECEIPT"_s          ? r.guestReceiptNote()
           : code == u"KITCHEN_NOTICE"_s ? r.noticeNote()
                                         : r.kitchenNote();
}

// The handle a block is dragged by: the drop lands where the pointer is let go.
class BlockHandle : public TabroControl {
public:
    // onDrop receives the release point in global coordinates. The handle does not know the list;
    // _blockTile turns the point into a new place.
    BlockHandle(std::function<void(QPoint)> onDrop, QWidget* parent = nullptr)
        : TabroControl(parent), _onDrop(std::move(onDrop)) {
        setFixedSize(24, 24);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TabroIcon::named(u"drag_indicator").paint(p, QRectF(rect()), theme().neutrals.icon);
    }
    // The press is accepted for other buttons too, so it does not travel up to the card, whose own
    // tap opens and closes the editor.
    void mousePressEvent(QMouseEvent* event) override {
        _dragging = event->button() == Qt::LeftButton;
        if (_dragging)
            setCursor(Qt::ClosedHandCursor);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release without a left press on this handle is not a drop.
        if (!_dragging)
            return;
        _dragging = false;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        // The point is mapped now, while the handle is still in place. The timer's lambda holds
        // copies of the callback and the point and nothing of the handle, and with the parent as
        // its context the call is dropped if the row is destroyed first.
        const QPoint at = mapToGlobal(event->position().toPoint());
        // The drop rebuilds the list, this handle with it.
        QTimer::singleShot(0, parentWidget(), [drop = _onDrop, at] { drop(at); });
    }

private:
    std::function<void(QPoint)> _onDrop;
    bool _dragging = false;
};

// The words of a block's card: its size and style, its summary line, its title.
QString blockStyle(const ReceiptTexts& r, const ReceiptBlock& block) {
    // The size is named whatever it is; the other parts appear when they differ from the plain
    // setting. A WIDE, bold, centred block followed by LINE gives four parts: the size's name,
    // then bold, the alignment and "after: line" in lower case, joined by commas.
    QStringList parts{r.sizeName(block.size)};
    if (block.bold)
        parts.append(r.bold().toLower());
    if (block.inverse)
        parts.append(r.inverse().toLower());
    const QString& align = block.align;
    if (align != u"LEFT"_s)
        parts.append(r.alignName(align).toLower());
    const QString& after = block.after;
    if (after != u"NONE"_s)
        parts.append(r.after().toLower() + u": "_s + r.afterName(after).toLower());
    return parts.join(u", "_s);
}

// A logo has no size or style to tell, so its summary is what follows it, or empty for NONE, and
// then _blockTile adds no summary label. A QR block tells its size by the QR names and what
// follows it. The other types go to blockStyle.
QString blockSummary(const ReceiptTexts& r, const ReceiptBlock& block) {
    const QString& type = block.type;
    const QString& after = block.after;
    const QString afterPart = r.after().toLower() + u": "_s + r.afterName(after).toLower();
    if (type == u"LOGO"_s)
        return after == u"NONE"_s ? QString() : r.after() + u": "_s + r.afterName(after).toLower();
    if (type == u"QR"_s) {
        QStringList parts{r.qrSizeName(block.size)};
        if (after != u"NONE"_s)
            parts.append(afterPart);
        return parts.join(u", "_s);
    }
    return blockStyle(r, block);
}

// Text and QR blocks add their own trimmed text to the type's name, so that several text blocks
// can be told apart. The Kazakh text is not used: a block with only that one keeps the bare name.
QString blockTitle(const ReceiptTexts& r, const ReceiptBlock& block) {
    const QString& type = block.type;
    QString title = r.block(type);
    const QString own = block.text.trimmed();
    if ((type == u"TEXT"_s || type == u"QR"_s) && !own.isEmpty())
        title += u": "_s + own;
    return title;
}

// The paper part of the form: the blank lines fed before the cut, the cut and the copies. Without
// a change to send it only shows them.
class PaperSection {
public:
    using Change = std::function<void(const std::function<void(ReceiptTemplate&)>&)>;
    // The template is held by reference, the change by value. An empty change makes the section
    // read-only.
    PaperSection(const ReceiptTemplate& copy, Change change) : _copy(copy), _change(std::move(change)) {}

    // The three fields are built from values read now. Their handlers capture those values and the
    // change, not this object, so the widgets may outlive it.
    QWidget* build() const {
        auto* section = new TabroFormSection(
            {.title = QString(),
             .note = std::nullopt,
             .fields = {new LabeledField(receiptText(&ReceiptTexts::feed), _feed()),
                        new LabeledField(receiptText(&ReceiptTexts::cut), _cut()),
                        new LabeledField(receiptText(&ReceiptTexts::copies), _copies())}});
        boundTexts(section).bind(
            section, [section](const Strings& now) { section->setTitle(now.receipts().paper()); });
        return section;
    }

private:
    // A button at its limit is made without an action, and so are both when there is no change to
    // send. The count stays between 0 and 12 this way: at 12 only minus acts, at 0 only plus.
    QWidget* _feed() const {
        const bool writer = bool(_change);
        const int feed = _copy.feedLines();
        auto* feedRow = new QWidget;
        auto* feedLayout = new QHBoxLayout(feedRow);
        feedLayout->setContentsMargins(0, 0, 0, 0);
        // The handler writes a fixed result, not an increment on the copy's current value: made at
        // 4, the plus button sets 5. The form has to be drawn again after the change for the next
        // press to count from the new value.
        const auto step = [change = _change, feed](int by) {
            return [change, feed, by] {
                change([feed, by](ReceiptTemplate& copy) { copy.setFeedLines(feed + by); });
            };
        };
        auto* minus = new TabroButton({.label = u"−"_s,
                                       .action = writer && feed > 0 ? step(-1) : std::function<void()>(),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"feedMinus"_s});
        auto* count = tabroMakeLabel(feedRow, QString::number(feed));
        count->setObjectName(u"feedCount"_s);
        auto* plus = new TabroButton({.label = u"+"_s,
                                      .action = writer && feed < 12 ? step(1) : std::function<void()>(),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"feedPlus"_s});
        feedLayout->addWidget(minus);
        feedLayout->addWidget(count);
        feedLayout->addWidget(plus);
        feedLayout->addStretch(1);
        return feedRow;
    }

    QWidget* _cut() const {
        // Stays empty for a reader, and choice() then shows the cut as a disabled control.
        std::function<void(const QString&)> pick;
        if (_change)
            pick = [change = _change](const QString& code) {
                change([code](ReceiptTemplate& copy) { copy.setCut(code); });
            };
        return choice(
            kCuts, _copy.cut(), [](const ReceiptTexts& r, const QString& c) { return r.cutName(c); },
            u"receiptCut"_s, pick);
    }

    // The select needs a plain value, so 0 stands for a template that sets no number of copies,
    // worded as the printer's own setting.
    QWidget* _copies() const {
        const auto params = [value = QVariant(_copy.copies().value_or(0)),
                             change = _change](const ReceiptTexts& r) -> TabroSelectParams {
            std::vector<std::pair<QVariant, QString>> copies{{0, r.copiesPrinter()}};
            // The numbers offered end at 5; with the 0 entry above the select has six options.
            for (int n = 1; n <= 5; ++n)
                copies.push_back({n, QString::number(n)});
            return {.value = value, .options = copies, .onChanged = [change](const QVariant& value) {
                        const int n = value.toInt();
                        if (change)
                            change([n](ReceiptTemplate& copy) {
                                copy.setCopies(n > 0 ? std::optional<int>(n) : std::nullopt);
                            });
                    }};
        };
        auto* select = new TabroSelect(params(Strings::of(nullptr).receipts()));
        // The form is drawn again after each choice, so the value it was made with is the chosen one.
        boundTexts(select).bind(
            select, [select, params](const Strings& now) { select->setParams(params(now.receipts())); });
        select->setObjectName(u"receiptCopies"_s);
        // The handler also checks the change before calling it, so a disabled select has nothing
        // to send either way.
        select->setEnabled(bool(_change));
        select->setMaximumWidth(240);
        return select;
    }

    // The reference must stay valid through build(); _paper makes this object as a temporary and
    // builds it in the same expression from the screen's own copy.
    const ReceiptTemplate& _copy;
    Change _change;
};

// The add button under the blocks and, while open, the blocks it offers.
class BlockAddMenu : public QWidget {
public:
    // Whether the menu is open is kept by the screen, since this widget is made anew with each
    // redraw of the form. The toggle is expected to flip that state and redraw.
    BlockAddMenu(const QStringList& addable, bool open, std::function<void()> toggle,
                 std::function<void(const QString& type)> add) {
        BoundTexts& texts = boundTexts(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(texts.text(new TabroButton({.action = std::move(toggle),
                                                      .glyph = TabroIcon::named(u"add"),
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = u"blockAdd"_s}),
                                     &ReceiptTexts::add));
        // Closed, the widget is just the button, and the list of types is not built.
        if (!open)
            return;
        auto* menu = column(this, 2);
        menu->setObjectName(u"addMenu"_s);
        for (const QString& type : addable)
            menu->layout()->addWidget(
                texts.text(new TabroButton({.action = [add, type] { add(type); },
                                            .kind = TabroButtonKind::row,
                                            .compact = true,
                                            .key = u"addBlock-"_s + type}),
                           [type](const Strings& now) { return now.receipts().block(type); }));
        layout->addWidget(menu);
    }
};

// What the open editor of a block works with: the block, the item details the level offers, and
// where its edits go.
struct BlockEditorParams {
    // The block's place when the form was drawn. It stays right because moves, additions and
    // removals redraw the form and so make new editors.
    int index = 0;
    // A copy from the moment of drawing. Typing changes the screen's working copy without a
    // redraw, so after the first keystroke this text is behind; the handlers write and do not read
    // it.
    ReceiptBlock block;
    // Detail types that may be printed under an item; empty when the level offers none or no
    // template has come.
    QStringList details;
    // The preview came without a logo.
    bool noLogo = false;
    // A change of the block (at its index) in the working copy; rebuild: the form is drawn again
    // after it (not while typing).
    std::function<void(const std::function<void(ReceiptTemplate&, int index)>& edit, bool rebuild)> edit;
    std::function<void(const QString& type, bool on)> toggleDetail;
    // The card's title follows the typed text.
    std::function<void()> retitle;
};

// The open editor of one block of the list: its text, size, style and what follows it, and for
// the items the details printed under each item.
class ReceiptBlockEditor : public QWidget {
public:
    explicit ReceiptBlockEditor(BlockEditorParams params);

private:
    QWidget* _itemDetails();

    // The handlers of the child widgets reach the callbacks through this member, so it has to live
    // as long as they do, which being a member of their parent ensures.
    BlockEditorParams _p;
};

// The block's type picks the fields. LOGO and QR have a short set and return early; TEXT puts its
// two text fields before the common ones; the common ones are size, bold, inverse, alignment and
// what follows; ITEMS adds the printed details at the end.
ReceiptBlockEditor::ReceiptBlockEditor(BlockEditorParams params) : _p(std::move(params)) {
    BoundTexts& texts = boundTexts(this);
    const ReceiptBlock& block = _p.block;
    const QString type = block.type;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    setObjectName(u"blockEditor"_s);
    using Setter = void (ReceiptTemplate::*)(int, const QString&);
    // Turns a template setter taking an index and a code into a handler for choice(). It asks for
    // a redraw, because the card's summary line has to show the new value.
    const auto setter = [this](Setter set) {
        return [this, set](const QString& value) {
            _p.edit([set, value](ReceiptTemplate& copy, int index) { (copy.*set)(index, value); }, true);
        };
    };
    // Captures by reference, which holds because it is called only while the constructor runs. It
    // is a lambda so that the two early returns can add the same last field.
    const auto afterChoice = [&] {
        layout->addWidget(new LabeledField(
            receiptText(&ReceiptTexts::after),
            choice(
                kAfters, block.after, [](const ReceiptTexts& r, const QString& c) { return r.afterName(c); },
                u"blockAfter"_s, setter(&ReceiptTemplate::setBlockAfter))));
    };
    if (type == u"LOGO"_s) {
        layout->addWidget(mutedLabel(this, TextOf(&ReceiptTexts::logoNote)));
        // Shown when a preview has come and carried no logo; while there is no preview yet,
        // nothing is claimed about the logo.
        if (_p.noLogo)
            layout->addWidget(mutedLabel(this, TextOf(&ReceiptTexts::noLogo), u"noLogo"_s));
        afterChoice();
        return;
    }
    if (type == u"QR"_s) {
        auto* link = new QLineEdit(block.text, this);
        link->setObjectName(u"qrLink"_s);
        texts.placeholder(link, &ReceiptTexts::qrHint);
        // The limit is the field's own, so longer input is cut before the handler sees it.
        link->setMaxLength(300);
        link->setInputMethodHints(Qt::ImhUrlCharactersOnly);
        // textEdited fires for the user's edits and not for text set by code. The link is stored
        // trimmed, and the edit asks for no redraw, because a redraw would replace the field and
        // lose the cursor in the middle of a word.
        connect(link, &QLineEdit::textEdited, this, [this](const QString& text) {
            const QString link = text.trimmed();
            _p.edit([link](ReceiptTemplate& copy, int index) { copy.setBlockText(index, link); }, false);
            _p.retitle();
        });
        layout->addWidget(new LabeledField(receiptText(&ReceiptTexts::qrText), link));
        layout->addWidget(mutedLabel(this, TextOf(&ReceiptTexts::qrNote)));
        layout->addWidget(new LabeledField(
            receiptText(&ReceiptTexts::qrSize),
            choice(
                kSizes, block.size, [](const ReceiptTexts& r, const QString& c) { return r.qrSizeName(c); },
                u"blockSize"_s, setter(&ReceiptTemplate::setBlockSize))));
        afterChoice();
        return;
    }
    if (type == u"TEXT"_s) {
        // One maker for both languages; the key decides which text is read and which setter is
        // called. It runs inside the constructor, so the captured block is still there.
        const auto textField = [&](const QString& key, const QString& name) {
            auto* field =
                new QPlainTextEdit(key == u"textKk"_s ? block.textKk.value_or(QString()) : block.text, this);
            field->setObjectName(name);
            // Tab goes on to the next field and does not put a tab character into the printed
            // text.
            field->setTabChangesFocus(true);
            // The field may be from one to four lines high. With a line spacing of 16 that is 30
            // to 78 pixels; the 14 is added once, not per line.
            const int line = field->fontMetrics().lineSpacing();
            field->setMinimumHeight(line + 14);
            field->setMaximumHeight(line * 4 + 14);
            connect(field, &QPlainTextEdit::textChanged, this, [this, key, field] {
                QString text = field->toPlainText();
                // QPlainTextEdit has no length limit of its own. A paste that makes 620 characters
                // is cut to 500 and set again; that emits textChanged once more, and the nested
                // call, now within the limit, stores the text. The outer call returns so the edit
                // is not sent twice.
                if (text.size() > 500) {
                    text.truncate(500);
                    field->setPlainText(text);
                    return;
                }
                if (key == u"textKk"_s) {
                    // A Kazakh text of nothing but spaces is passed on as none, not as an empty
                    // string; the template comparison tells the two apart. Other text is stored as
                    // typed, with its outer spaces.
                    const std::optional<QString> kazakh = text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
                    _p.edit([kazakh](ReceiptTemplate& copy, int index) { copy.setBlockTextKk(index, kazakh); }, false);
                } else {
                    // Stored untrimmed so that spaces typed for layout survive. The title and the
                    // check before saving trim for themselves.
                    _p.edit([text](ReceiptTemplate& copy, int index) { copy.setBlockText(index, text); }, false);
                }
                _p.retitle();
            });
            return field;
        };
        layout->addWidget(
            new LabeledField(receiptText(&ReceiptTexts::text), textField(u"text"_s, u"blockText"_s)));
        layout->addWidget(
            new LabeledField(receiptText(&ReceiptTexts::textKk), textField(u"textKk"_s, u"blockTextKk"_s)));
        layout->addWidget(mutedLabel(this, TextOf(&ReceiptTexts::textKkNote)));
    }
    // From here on the fields are shared by TEXT, ITEMS and the other types that did not return
    // above.
    layout->addWidget(new LabeledField(
        receiptText(&ReceiptTexts::size),
        choice(
            kSizes, block.size, [](const ReceiptTexts& r, const QString& c) { return r.sizeName(c); },
            u"blockSize"_s, setter(&ReceiptTemplate::setBlockSize))));
    // Two switches from one body: the key picks the title, the value shown and the setter, so the
    // three choices have to agree on it.
    for (const QString& key : {u"bold"_s, u"inverse"_s}) {
        const auto title = [key](const ReceiptTexts& r) { return key == u"bold"_s ? r.bold() : r.inverse(); };
        // Kept as the base for the binding below, which replaces the title and passes the value
        // and the handler on unchanged.
        const TabroSwitchRowParams made{.title = title(Strings::of(this).receipts()),
                                        .note = std::nullopt,
                                        .value = key == u"bold"_s ? block.bold : block.inverse,
                                        .onChanged = [this, key](bool on) {
                                            _p.edit(
                                                [key, on](ReceiptTemplate& copy, int index) {
                                                    if (key == u"bold"_s)
                                                        copy.setBlockBold(index, on);
                                                    else
                                                        copy.setBlockInverse(index, on);
                                                },
                                                true);
                                        }};
        auto* toggle = new TabroSwitchRow(made);
        toggle->setObjectName(key == u"bold"_s ? u"blockBold"_s : u"blockInverse"_s);
        // A toggle draws the form again, so the value it was made with is the one shown.
        texts.bind(toggle, [toggle, title, worded = made](const Strings& now) mutable {
            worded.title = title(now.receipts());
            toggle->setParams(worded);
        });
        layout->addWidget(toggle);
    }
    layout->addWidget(new LabeledField(
        receiptText(&ReceiptTexts::align),
        choice(
            kAligns, block.align, [](const ReceiptTexts& r, const QString& c) { return r.alignName(c); },
            u"blockAlign"_s, setter(&ReceiptTemplate::setBlockAlign))));
    afterChoice();
    // The details belong to the items block and are skipped when the level offers none, so no
    // empty group appears.
    if (type == u"ITEMS"_s && !_p.details.isEmpty())
        layout->addWidget(_itemDetails());
}

// Lists the types the level offers, not those the block has: an absent one shows as an unticked
// box, and a detail of a type that is not offered gets no row.
QWidget* ReceiptBlockEditor::_itemDetails() {
    const ReceiptTexts& r = Strings::of(this).receipts();
    BoundTexts& texts = boundTexts(this);
    const QList<ReceiptItemDetail>& details = _p.block.details;
    auto* group = column(nullptr, 6);
    group->setObjectName(u"itemDetails"_s);
    group->layout()->addWidget(mutedLabel(group, TextOf(&ReceiptTexts::underItem)));
    for (const QString& type : _p.details) {
        // The place of this type in the block's own list, -1 when it is not printed. The size and
        // bold setters take this place, not the type. With offered types A, B, C and a block
        // holding C, A, the row of A works at 1 and the row of C at 0.
        int at = -1;
        for (int i = 0; i < details.size(); ++i)
            if (details.at(i).type == type) {
                at = i;
                break;
            }
        auto* row = new QWidget(group);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* check = texts.text(new QCheckBox(row),
                                 [type](const Strings& now) { return now.receipts().detail(type); });
        check->setObjectName(u"detail-"_s + type);
        check->setChecked(at >= 0);
        // clicked is sent for the user's click and not for setChecked above. The toggle may first
        // ask for confirmation, so the box can be ahead of the template until the screen writes or
        // redraws.
        connect(check, &QCheckBox::clicked, this, [this, type](bool on) { _p.toggleDetail(type, on); });
        rowLayout->addWidget(check, 1);
        // Size and bold exist for a detail that is printed; for the others there is no entry to
        // set them on.
        if (at >= 0) {
            const ReceiptItemDetail& detail = details.at(at);
            // Redraws after each edit, which keeps the captured place valid: the next handler is
            // made from the new list.
            const auto setDetail = [this](const std::function<void(ReceiptTemplate&, int index)>& edit) {
                _p.edit(edit, true);
            };
            const auto sizeParams = [setDetail, at,
                                     value = detail.size](const ReceiptTexts& now) -> TabroSelectParams {
                std::vector<std::pair<QVariant, QString>> sizes;
                for (const QString& size : kSizes)
                    sizes.push_back({size, now.sizeName(size)});
                return {.value = value, .options = sizes, .onChanged = [setDetail, at](const QVariant& v) {
                            setDetail([at, size = v.toString()](ReceiptTemplate& copy, int index) {
                                copy.setDetailSize(index, at, size);
                            });
                        }};
            };
            auto* size = new TabroSelect(sizeParams(r), row);
            texts.bind(size, [size, sizeParams](const Strings& now) {
                size->setParams(sizeParams(now.receipts()));
            });
            size->setObjectName(u"detailSize-"_s + type);
            rowLayout->addWidget(size);
            const TabroSwitchRowParams boldParams{.title = r.bold(),
                                                  .note = std::nullopt,
                                                  .value = detail.bold,
                                                  .onChanged = [setDetail, at](bool on) {
                                                      setDetail([at, on](ReceiptTemplate& copy, int index) {
                                                          copy.setDetailBold(index, at, on);
                                                      });
                                                  }};
            auto* bold = new TabroSwitchRow(boldParams, row);
            bold->setObjectName(u"detailBold-"_s + type);
            texts.bind(bold, [bold, worded = boldParams](const Strings& now) mutable {
                worded.title = now.receipts().bold();
                bold->setParams(worded);
            });
            rowLayout->addWidget(bold);
        }
        group->layout()->addWidget(row);
    }
    return group;
}
} // namespace

// The preview column: the server's rendering of the working copy on the paper tape, at the chosen
// width and in the chosen language, asked again a moment after the last edit.
class ReceiptsScreen::PreviewPanel : public AppScreen {
public:
    // What is rendered; none while no template has come.
    struct Source {
        // These three say what to render; the width and the language are the panel's own and are
        // added when it asks.
        QString document;
        ReceiptLevel level;
        ReceiptTemplate copy;
    };

    // source is called when the timer fires, so it must give the state of that moment. previewed
    // is called after an attempt that came to an end, whether it succeeded or failed.
    PreviewPanel(BusinessController& controller, std::function<std::optional<Source>()> source,
                 std::function<void()> previewed)
        : AppScreen(controller), _source(std::move(source)), _previewed(std::move(previewed)),
          _timer(new QTimer(this)), _layout(new QVBoxLayout(this)) {
        setObjectName(u"receiptPreview"_s);
        // Single shot, so one start gives one request; schedule() restarts it.
        _timer->setSingleShot(true);
        connect(_timer, &QTimer::timeout, this, [this] { _ask(); });
        _layout->setContentsMargins(16, 16, 16, 16);
        _layout->setSpacing(10);
    }

    const std::optional<ReceiptPreview>& preview() const { return _preview; }
    bool failed() const { return _failed; }
    // The paper's width, 48 for 80 mm paper and 32 for 58 mm, not the widget's width in pixels: on
    // this type the name hides the one of QWidget.
    int width() const { return _width; }
    void setWidth(int width) { _width = width; }
    const QString& language() const { return _language; }
    QTimer* timer() const { return _timer; }
    int delay() const { return _delay; }
    void setDelay(int ms) { _delay = ms; }

    // A new template: nothing shown until its preview comes.
    void clear() {
        // Does not redraw; _load calls it just before rebuilding the form, which redraws the panel
        // and so shows the spinner. The chosen language is kept.
        _preview.reset();
        _failed = false;
    }
    // A restart cancels the pending one: a burst of edits sends one request after the pause.
    void schedule(bool now) { _timer->start(now ? 0 : _delay); }
    void redraw();

private:
    void _ask();

    std::function<std::optional<Source>()> _source;
    std::function<void()> _previewed;
    std::optional<ReceiptPreview> _preview;
    bool _failed = false;
    // The width until a template comes; _load then sets it from the answer.
    int _width = 48;
    QString _language = u"ru"_s;
    // The pause after the last edit, in milliseconds.
    int _delay = 150;
    QTimer* _timer;
    QVBoxLayout* _layout;
    // Made with the first preview and then kept through the redraws, which hand it new parameters.
    ReceiptPaper* _tape = nullptr;
};

void ReceiptsScreen::PreviewPanel::_ask() {
    const std::optional<Source> source = _source();
    // Without a template there is nothing to render, so a timer left running over a new load ends
    // here quietly.
    if (!source)
        return;
    // A newer preview overtakes this one: its answer and its failure are then dropped.
    calls().run(u"preview"_s, [this, source = *source](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The language and the width are read here, after the pause, so a choice made during it is
        // part of this request.
        auto previewCall = ReceiptTemplatesApi::previewReceiptTemplate(controller(), source.document, source.level,
                                                                       source.copy.toJson(), _language, _width);
        try {
            const ReceiptPreview answer = co_await ticket.step(previewCall);
            _preview = answer;
            _failed = false;
        } catch (const TabroFlowEnded&) {
            // Rethrown before the general handler; caught there, an ended flow would be shown as a
            // failed preview.
            throw;
        } catch (...) {
            // The last good preview stays in _preview. redraw() looks at the failure first, so the
            // user sees the failure, while the logo note in the editor still goes by that older
            // answer.
            _failed = true;
        }
        redraw();
        _previewed();
    });
}

// Takes every row out and builds the panel again from its state. The paper tape is the exception:
// it is hidden and reused, while the other widgets are deleted once control is back in the event
// loop.
void ReceiptsScreen::PreviewPanel::redraw() {
    while (QLayoutItem* item = _layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (widget == _tape)
                widget->hide();
            else
                widget->deleteLater();
        }
        // takeAt hands over the layout item alone; deleting it does not delete the widget.
        delete item;
    }
    BoundTexts& texts = boundTexts(this);
    QLabel* title = texts.text(tabroMakeLabel(this, QString()), &ReceiptTexts::previewTitle);
    followTheme(title, 16, 600, textInk);
    _layout->addWidget(title);
    _layout->addWidget(choice(
        {u"48"_s, u"32"_s}, QString::number(_width),
        [](const ReceiptTexts& r, const QString& c) { return c == u"48"_s ? r.mm80() : r.mm58(); },
        u"previewWidth"_s,
        [this](const QString& code) {
            // An edit waits for the pause, but a choice made here asks at once, through a timer of
            // 0 ms.
            _width = code.toInt();
            schedule(true);
        }));
    _layout->addWidget(choice(
        {u"ru"_s, u"kk"_s}, _language,
        [](const ReceiptTexts& r, const QString& c) { return c == u"ru"_s ? r.inRussian() : r.inKazakh(); },
        u"previewLang"_s,
        [this](const QString& code) {
            _language = code;
            schedule(true);
        }));
    _layout->addWidget(mutedLabel(this, TextOf(&ReceiptTexts::previewNote)));
    // The order matters: a failure is shown even when an earlier preview is still held, and the
    // spinner stands for the time before a first answer to this template.
    if (_failed) {
        QLabel* failed = texts.text(tabroMakeLabel(this, QString()), &ReceiptTexts::previewFailed);
        failed->setObjectName(u"previewFailed"_s);
        followTheme(failed, 13, 500, inkOf(LabelInk::problem));
        _layout->addWidget(failed);
    } else if (!_preview) {
        auto* spinner = new TabroSpinner(28, this);
        spinner->setObjectName(u"previewSpinner"_s);
        _layout->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        // The record keeps the tape within what the printers print; the chosen width else.
        ReceiptPaper::Params params{.lines = _preview->lines,
                                    .width = _preview->width.value_or(_width),
                                    .logoUrl = _preview->logoUrl,
                                    .feedLines = _preview->feedLines.value_or(4),
                                    .cut = _preview->cut.value_or(u"PARTIAL"_s)};
        if (!_tape)
            _tape = new ReceiptPaper(params, this);
        else
            _tape->setParams(params);
        // The loop above hid the tape, so it has to be shown again even when only its parameters
        // changed.
        _tape->show();
        _layout->addWidget(_tape);
        // The number of copies is named when the answer carries one; otherwise the line is left
        // out.
        if (const std::optional<int> copies = _preview->copies) {
            QLabel* count = mutedLabel(
                this, [n = *copies](const Strings& now) { return now.receipts().previewCopies(n); },
                u"previewCopies"_s);
            count->setAlignment(Qt::AlignHCenter);
            _layout->addWidget(count);
        }
    }
    _layout->addStretch(1);
}

// The panel is made before the first _rebuild, which redraws and places it. That first build shows
// the loading page, as the levels are unknown until _start has run.
ReceiptsScreen::ReceiptsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"receiptsScreen"_s);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _formScroll = new QScrollArea(this);
    _formScroll->setObjectName(u"receiptsForm"_s);
    _formScroll->setWidgetResizable(true);
    _formScroll->setFrameShape(QFrame::NoFrame);
    _content = new QWidget;
    _contentLayout = new QVBoxLayout(_content);
    _contentLayout->setContentsMargins(pagePadding(this));
    _contentLayout->setSpacing(16);
    _formScroll->setWidget(_content);
    row->addWidget(_formScroll, 1);

    _sideScroll = new QScrollArea(this);
    _sideScroll->setObjectName(u"receiptsSide"_s);
    _sideScroll->setWidgetResizable(true);
    _sideScroll->setFrameShape(QFrame::NoFrame);
    // A fixed width here and the stretch on the form's area let the form take up all the change
    // when the window is resized.
    _sideScroll->setFixedWidth(kPreviewColumn);
    row->addWidget(_sideScroll);

    _previewPanel = new PreviewPanel(
        controller,
        [this]() -> std::optional<PreviewPanel::Source> {
            // An answer implies a level: _load reads the level to ask for the template, so the
            // dereference below holds whenever this check passes.
            if (!_answer)
                return std::nullopt;
            return PreviewPanel::Source{.document = _document, .level = *_level, .copy = _copy};
        },
        [this] { Q_EMIT previewed(); });

    _rebuild();
    _start();
}

// The panel is a child and would outlive this class's members for a moment, while its callbacks
// read them, so its timer is stopped first. The leave check is withdrawn so that the guard does
// not keep asking for a screen that is gone.
ReceiptsScreen::~ReceiptsScreen() {
    _previewPanel->timer()->stop();
    if (_leaveCheck)
        LeaveGuard::clear(_leaveCheck);
    // The preview column may stand outside the scroll areas for a moment.
    if (!_previewPanel->parent())
        delete _previewPanel;
}

const std::optional<ReceiptPreview>& ReceiptsScreen::preview() const {
    return _previewPanel->preview();
}
bool ReceiptsScreen::previewFailed() const {
    return _previewPanel->failed();
}
int ReceiptsScreen::previewWidth() const {
    return _previewPanel->width();
}
const QString& ReceiptsScreen::previewLanguage() const {
    return _previewPanel->language();
}
QTimer* ReceiptsScreen::previewTimer() const {
    return _previewPanel->timer();
}
int ReceiptsScreen::previewDelay() const {
    return _previewPanel->delay();
}
void ReceiptsScreen::setPreviewDelay(int ms) {
    _previewPanel->setDelay(ms);
}

// ---- rights

bool ReceiptsScreen::_guestWriter() const {
    // The right to change the guest receipt, at whatever level; _canWrite also accepts it for
    // kitchen documents below the network.
    return controller().onNetwork(u"network.settings"_s);
}

// One of the three rights is enough. It decides on kitchen documents at the network level and on
// the level _start opens with.
bool ReceiptsScreen::_networkWriter() const {
    const BusinessController& c = controller();
    return c.onNetwork(u"network.settings"_s) || c.onNetwork(u"device.manage"_s) ||
           c.onNetwork(u"ert.manage"_s);
}

// The guest receipt needs the network settings right even for a single branch or printer. A
// kitchen document at the network level, or before a level is known, needs a network right; below
// that, the right to set up tickets or the guest receipt's right will do. Without it the form is
// drawn read-only.
bool ReceiptsScreen::_canWrite() const {
    if (_document == u"RECEIPT"_s)
        return _guestWriter();
    if (!_level || *_level == ReceiptLevel{})
        return _networkWriter();
    return ReceiptTemplatesApi::canSetUpTickets(controller()) || _guestWriter();
}

// True for the kitchen notice as well as for the kitchen ticket.
bool ReceiptsScreen::_kitchen() const {
    return _document != u"RECEIPT"_s;
}

// ---- levels

QList<ReceiptLevelChoice> ReceiptsScreen::_levelsOf(const QString& document) const {
    QList<ReceiptLevelChoice> offered;
    if (!_levels)
        return offered;
    // Network and branch serve every document. Stations are dropped for the guest receipt, and a
    // printer must have the matching purpose, where KITCHEN covers both kitchen documents. The
    // order of the choices is kept, and _start relies on it when it takes the second one.
    const bool guest = document == u"RECEIPT"_s;
    for (const ReceiptLevelChoice& choice : *_levels) {
        if (choice.kind == u"STATION"_s && guest)
            continue;
        if (choice.kind == u"PRINTER"_s && choice.purpose != (guest ? u"RECEIPT"_s : u"KITCHEN"_s))
            continue;
        offered.append(choice);
    }
    return offered;
}

// The network is the fallback for a kind not named above, so its choice needs no name.
QString ReceiptsScreen::_label(const ReceiptLevelChoice& choice) const {
    const ReceiptTexts& r = Strings::of(this).receipts();
    if (choice.kind == u"RESTAURANT"_s)
        return r.forBranch(choice.name);
    if (choice.kind == u"STATION"_s)
        return r.forStation(choice.name);
    if (choice.kind == u"PRINTER"_s)
        return r.forPrinter(choice.name);
    return r.forNetwork();
}

// The choices are collected in a local list and published together at the end, so the loading page
// stays until the document and the level are settled.
void ReceiptsScreen::_start() {
    calls().run(u"start"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        // The network's choice keeps an empty level, the same value that _canWrite and _switch
        // compare with or fall back to.
        QList<ReceiptLevelChoice> choices{{.kind = u"NETWORK"_s}};
        if (const std::optional<Branch>& branch = c.currentBranch()) {
            // Copied because the branch is a reference into the controller and the id is needed
            // again after the waits below.
            const QString branchId = branch->id;
            choices.append(
                {.kind = u"RESTAURANT"_s, .level = {.restaurantId = branchId}, .name = branch->name});
            // One attempt: a failure leaves the choices where it came.
            try {
                auto stationsCall = DevicesApi(c).kitchenStations();
                const QList<KitchenStation> stations = co_await ticket.step(stationsCall);
                for (const KitchenStation& station : stations) {
                    choices.append({.kind = u"STATION"_s,
                                    .level = {.restaurantId = branchId, .stationId = station.id},
                                    .name = station.name});
                }
                // Asked after the stations, within the same attempt: if this call fails the
                // stations stay on offer, and if the stations failed the printers are not asked
                // for.
                auto printersCall = DevicesApi(controller()).printers();
                const QList<Printer> printers = co_await ticket.step(printersCall);
                for (const Printer& printer : printers) {
                    const QString purpose = printer.purpose.value_or(QString());
                    // A printer with no purpose, with another one, or switched off has no template
                    // to set up here.
                    if ((purpose != u"KITCHEN"_s && purpose != u"RECEIPT"_s) || !printer.active)
                        continue;
                    choices.append({.kind = u"PRINTER"_s,
                                    .level = {.printerId = printer.id, .restaurantId = branchId},
                                    .name = printer.name,
                                    .purpose = purpose});
                }
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
            }
        }
        BusinessController& owner = controller();
        // The request acts once: both halves are taken and cleared here.
        const std::optional<QString> requested = takeReceiptsRequest(owner);
        const std::optional<ReceiptLevel> requestedLevel = takeReceiptsLevel(owner);
        // An unknown document code leaves the default in place. The document is settled before the
        // levels are filtered, as the filter depends on it.
        if (requested && kDocuments.contains(*requested))
            _document = *requested;
        // Has to be set before _levelsOf, which returns an empty list without it.
        _levels = choices;
        const QList<ReceiptLevelChoice> offered = _levelsOf(_document);
        const auto offers = [&offered](const ReceiptLevel& level) {
            return std::any_of(offered.cbegin(), offered.cend(),
                               [&level](const auto& c) { return c.level == level; });
        };
        // A requested level wins if this document offers it. Otherwise the network is opened for
        // the guest receipt, for those who may edit it, and when it is the only choice. Someone
        // without network rights who is offered network, branch and station starts on a kitchen
        // ticket at the branch, index 1.
        if (requestedLevel && offers(*requestedLevel))
            _level = *requestedLevel;
        else if (_document == u"RECEIPT"_s || _networkWriter() || offered.size() < 2)
            _level = ReceiptLevel{};
        else
            _level = offered.at(1).level;
        _rebuild();
        _load();
    });
}

// An argument left empty means "keep the current one": the document's segments pass no level, the
// level's select passes no document.
void ReceiptsScreen::_switch(std::optional<QString> document, std::optional<ReceiptLevel> level) {
    if (!_levels)
        return;
    // Picking what is already shown must not ask about unsaved changes or load the template again.
    if (document.value_or(_document) == _document && level.value_or(*_level) == *_level)
        return;
    calls().run(u"switch"_s, [this, document, level](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = _ask();
        const bool allowed = co_await ticket.step(askCall);
        // The control in the head has already moved to the new choice; building the head again
        // puts it back to the document and level still shown.
        if (!allowed) {
            _rebuildHead();
            co_return;
        }
        // The user has agreed to give up the edits, so the unsaved mark and the leave check go
        // before the new template is asked for.
        _setDirty(false);
        _document = document.value_or(_document);
        ReceiptLevel wanted = level.value_or(*_level);
        const QList<ReceiptLevelChoice> offered = _levelsOf(_document);
        const auto offers = [&offered](const ReceiptLevel& l) {
            return std::any_of(offered.cbegin(), offered.cend(),
                               [&l](const auto& c) { return c.level == l; });
        };
        // Going from a station S of branch R to the guest receipt, the level {R, S} is not offered
        // but {R} is, so the branch is opened. A kitchen printer of R ends there too. A level
        // without a branch falls back to the network.
        if (!offers(wanted)) {
            // A station for the guest receipt: the same branch, else the network.
            const ReceiptLevel branch{.restaurantId = wanted.restaurantId};
            wanted = wanted.restaurantId && offers(branch) ? branch : ReceiptLevel{};
        }
        _level = wanted;
        _load();
    });
}

// ---- loading

void ReceiptsScreen::_load() {
    // Only the guest receipt has the notice about the seller's details.
    if (_document == u"RECEIPT"_s)
        _loadSeller();
    // Clearing the answer first makes the form show its spinner and the preview's source return
    // nothing, so the old template cannot be edited or rendered while the new one is on its way.
    _answer.reset();
    _loadError = nullptr;
    _previewPanel->clear();
    _rebuild();
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto templateCall = ReceiptTemplatesApi::receiptTemplate(controller(), _document, *_level);
        ReceiptTemplateAnswer answer;
        try {
            answer = co_await ticket.step(templateCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Kept as an exception pointer for the failure page, whose retry calls _load again.
            _loadError = std::current_exception();
            _rebuild();
            co_return;
        }
        _copy_(answer);
        // The preview knows two widths: above 32 gives 48, 32 and below gives 32, and an answer
        // without a width counts as 48. A width of 42 is thus previewed at 48. A width the user
        // picked before is replaced with each load.
        _previewPanel->setWidth(answer.paperWidth.value_or(48) > 32 ? 48 : 32);
        _setDirty(false);
        _rebuild();
        // A fresh template is previewed without the pause meant for typing.
        _schedulePreview(true);
        Q_EMIT loaded();
    });
}

void ReceiptsScreen::_loadSeller() {
    const std::optional<Branch>& branch = controller().currentBranch();
    // Once the state is known it is kept for the life of the screen and not asked for again on a
    // change of level or document.
    if (!branch || _sellerFilled)
        return;
    calls().run(u"seller"_s, [this, id = branch->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sellerCall = ReceiptsControlApi::receiptPreview(controller(), id);
        try {
            const ReceiptPreview preview = co_await ticket.step(sellerCall);
            // The notice is part of the form, so the form is drawn again to let it in. If the call
            // fails the state stays unknown and no notice is shown.
            _sellerFilled = preview.hasSeller;
            _rebuild();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
    });
}

// Makes an answer both the base that edits are compared with and the new working copy. Blocks get
// fresh ids, and the open editor is closed because its id is no longer in the list. Ids count
// upwards and are not used again, so a handler left from an older form finds no block to act on.
void ReceiptsScreen::_copy_(const ReceiptTemplateAnswer& answer) {
    _answer = answer;
    _copy = answer.templ;
    _ids.clear();
    for (qsizetype i = 0; i < _blocks().size(); ++i)
        _ids.append(_nextId++);
    _open.reset();
}

const QList<ReceiptBlock>& ReceiptsScreen::_blocks() const {
    return _copy.blocks();
}
// This and the two lists after it are empty until a template has come.
QStringList ReceiptsScreen::_known() const {
    return _answer ? _answer->blocks : QStringList();
}
QStringList ReceiptsScreen::_required() const {
    return _answer ? _answer->required : QStringList();
}
QStringList ReceiptsScreen::_details() const {
    return _answer ? _answer->details : QStringList();
}

// ---- changes

void ReceiptsScreen::_changed(const std::function<void(ReceiptTemplate&)>& edit, bool rebuild) {
    // The edit runs at once, so callers may pass a lambda that captures by reference. An edit that
    // adds, removes or moves blocks expects the caller to have changed _ids already, as the redraw
    // below reads both lists by position.
    edit(_copy);
    // Deep equality: key order never counts, a key holding null differs from none.
    _setDirty(_answer && !(_copy == _answer->templ));
    // Typing passes false: the fields stay, and apply() refreshes just the save and undo buttons.
    if (rebuild)
        _rebuild();
    else
        apply();
    _schedulePreview(false);
}

void ReceiptsScreen::_setDirty(bool dirty) {
    // Leaving early on the same state keeps one leave check registered for the whole time the form
    // is unsaved.
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty) {
        // The guard may call the check after this screen is destroyed, so it goes through a watch
        // and not a plain pointer; a dead screen has nothing to lose and allows leaving.
        const TabroOwnerWatch self(this);
        // This lambda is a plain function that returns a task. The coroutines it starts do not
        // read its captures, which need not live until the task is done.
        _leaveCheck = std::make_shared<const LeaveCheckFn>([self]() -> QCoro::Task<bool> {
            if (!self.lives())
                return []() -> QCoro::Task<bool> { co_return true; }();
            return self->_ask();
        });
        LeaveGuard::set(_leaveCheck);
    } else if (_leaveCheck) {
        // Withdrawn by the same pointer it was registered with, so the pointer is reset after that
        // and not before.
        LeaveGuard::clear(_leaveCheck);
        _leaveCheck.reset();
    }
    apply();
}

// Gives true when the screen may be left or its content replaced: at once without unsaved edits,
// otherwise by the user's answer.
QCoro::Task<bool> ReceiptsScreen::_ask() {
    if (!_dirty)
        return []() -> QCoro::Task<bool> { co_return true; }();
    return confirmDiscard(this);
}

void ReceiptsScreen::_move(int from, int to) {
    const int count = int(_blocks().size());
    // The drop handler passes whatever place it counted, so a drop on the card's own place ends
    // here and does not redraw.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // Ids and blocks have to move alike, so an open editor stays with its block. Moving 0 to 2
    // turns the ids 10, 11, 12, 13 into 11, 12, 10, 13.
    _ids.move(from, to);
    _changed([from, to](ReceiptTemplate& copy) { copy.moveBlock(from, to); });
}

void ReceiptsScreen::_toggleDetail(int index, const QString& type, bool on) {
    const auto write = [this, index, type, on] {
        _changed([index, type, on](ReceiptTemplate& copy) { copy.setDetail(index, type, on); });
    };
    // One case needs a confirmation: taking the modifiers off a kitchen document. Turning a detail
    // on, other types and the guest receipt are written straight away.
    if (on || type != u"MODIFIERS"_s || !_kitchen()) {
        write();
        return;
    }
    calls().run(u"modifiers"_s, [this, write](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ReceiptTexts& r = Strings::of(this).receipts();
        auto confirmCall = confirmAction(this, r.modifiersOffAction(), u"modifiersOffConfirm"_s,
                                         r.modifiersOffText(), r.modifiersOffTitle());
        const bool confirmed = co_await ticket.step(confirmCall);
        // The click has already cleared the box; when the user declines, the redraw ticks it again
        // from the unchanged template.
        if (confirmed)
            write();
        else
            _rebuild();
    });
}

// ---- preview

void ReceiptsScreen::_schedulePreview(bool now) {
    _previewPanel->schedule(now);
}

// ---- save, undo, reset

void ReceiptsScreen::_save() {
    const ReceiptTexts& r = Strings::of(this).receipts();
    // The first incomplete block stops the save with a message, and nothing is sent. The form and
    // the unsaved mark are left as they are.
    for (const ReceiptBlock& block : _blocks()) {
        const QString& type = block.type;
        // A text block is complete with words in either language; it is refused when both are
        // blank or only spaces.
        if (type == u"TEXT"_s && block.text.trimmed().isEmpty() && block.textKk.value_or(QString()).trimmed().isEmpty()) {
            MessageArea::of(this)->showMessage(
                {.text = r.textEmpty(), .tone = PageMessage::Tone::error, .key = u"errorText"_s});
            return;
        }
        // A QR block has a single link, so a filled Kazakh text would not help it.
        if (type == u"QR"_s && block.text.trimmed().isEmpty()) {
            MessageArea::of(this)->showMessage(
                {.text = r.qrEmpty(), .tone = PageMessage::Tone::error, .key = u"errorText"_s});
            return;
        }
    }
    // Set before the flow starts, and apply() then takes the action off the save button, so a
    // second press cannot send the template again while the first is under way.
    _saving = true;
    apply();
    calls().run(u"save"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The document, level, content and version are captured now, so the request describes the
        // state at the press. The version is that of the answer the copy was made from.
        auto saveCall = guard(this, [c = &controller(), document = _document, level = *_level,
                                     copy = _copy.toJson(), version = _answer->version] {
                return ReceiptTemplatesApi::saveReceiptTemplate(*c, document, level, copy, version);
            });
        const std::optional<ReceiptTemplateAnswer> saved = co_await ticket.step(saveCall);
        // Cleared before the result is looked at, so the button works again on both paths. Without
        // a result the copy stays unsaved and can be sent once more.
        _saving = false;
        if (!saved) {
            apply();
            co_return;
        }
        // The saved answer becomes the new base, and the next save takes its version from there.
        _copy_(*saved);
        _setDirty(false);
        _rebuild();
        showInfo(this, Strings::of(this).receipts().saved());
        _schedulePreview(true);
    });
}

void ReceiptsScreen::_undo() {
    if (!_answer)
        return;
    // A copy is needed: _copy_ assigns to _answer, and its argument must not be a reference into
    // that same object.
    const ReceiptTemplateAnswer answer = *_answer;
    // The edit ignores its parameter and replaces the whole working copy. Going through _changed
    // gives the comparison, which now finds no difference and clears the mark, together with the
    // redraw and the preview.
    _changed([this, answer](ReceiptTemplate&) { _copy_(answer); });
}

void ReceiptsScreen::_reset() {
    calls().run(u"reset"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ReceiptTexts& r = Strings::of(this).receipts();
        auto confirmCall = confirmAction(this, r.reset(), u"resetConfirm"_s, r.resetText(), r.resetTitle());
        // Confirmed first, since the level's own template is given up. The answer then becomes the
        // base and the copy, so unsaved edits go with it.
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        auto resetCall = guard(this, [c = &controller(), document = _document, level = *_level] {
            return ReceiptTemplatesApi::resetReceiptTemplate(*c, document, level);
        });
        const std::optional<ReceiptTemplateAnswer> reset = co_await ticket.step(resetCall);
        if (!reset)
            co_return;
        _copy_(*reset);
        _setDirty(false);
        _rebuild();
        showInfo(this, Strings::of(this).receipts().resetDone());
        _schedulePreview(true);
    });
}

// ---- building

// The form's words are bound as it is drawn; the head's choices are worded from the levels known.
void ReceiptsScreen::apply() {
    // The button is missing while loading, after a failure and for a reader. An empty function
    // takes its action away when there is nothing to save or a save is running.
    if (_saveButton)
        _saveButton->setAction(_dirty && !_saving ? std::function<void()>([this] { _save(); })
                                                  : std::function<void()>());
    // Undo is looked up by name, as no pointer to it is kept, and is hidden, not disabled, while
    // the form has no edits.
    if (auto* undo = findChild<QWidget*>(u"receiptUndo"_s))
        undo->setVisible(_dirty);
}

void ReceiptsScreen::widthChanged(WidthClass) {
    _placePreview();
}

// Moves the one preview panel between two homes: the side column in a wide window, the end of the
// form in a narrow one. It can be called repeatedly; a panel that is already in place is not
// moved.
void ReceiptsScreen::_placePreview() {
    const bool wide = wideWidth() && !_loadError && _levels;
    const bool shown = _levels && !_loadError;
    QWidget* side = _sideScroll->widget();
    if (wide) {
        if (side != _previewPanel) {
            // Taken out of the form's layout first, so the layout does not keep an entry for a
            // widget that now belongs to the scroll area.
            if (_form && _previewPanel->parent() == _form)
                _form->layout()->removeWidget(_previewPanel);
            _sideScroll->setWidget(_previewPanel);
        }
        _sideScroll->show();
    } else {
        // takeWidget gives the panel back without deleting it and leaves it without a parent.
        if (side == _previewPanel)
            _sideScroll->takeWidget();
        _sideScroll->hide();
        if (_form && shown && _previewPanel->parent() != _form)
            _form->layout()->addWidget(_previewPanel);
    }
    // The panel is left without a parent only while it is not to be shown, before the levels come
    // or after a failed load. This matters because a parentless widget made visible would open as
    // a window of its own.
    _previewPanel->setVisible(shown);
}

void ReceiptsScreen::_rebuild(bool keepHead) {
    // The preview column survives every rebuild of the form.
    if (_previewPanel->parent() == _form && _form) {
        // Both steps are needed: out of the layout, and away from the form as parent, or the panel
        // would be destroyed together with the old form.
        _form->layout()->removeWidget(_previewPanel);
        _previewPanel->setParent(nullptr);
    }
    // The button goes with the old form, so the pointer is cleared before apply() could use it.
    _saveButton = nullptr;
    if (_head && !keepHead)
        dropLater(_head);
    // A redraw is often started by a control inside this form, such as a remove button or a
    // switch, so the form is handed to dropLater and not deleted on the spot.
    if (_form)
        dropLater(_form);
    // Deletes the layout's entries, not the widgets. A head that is kept is put back further down.
    while (QLayoutItem* item = _contentLayout->takeAt(0))
        delete item;
    // Until _start is done the page is a loading sign standing in the head's place; the next
    // rebuild drops it as it would an old head.
    if (!_levels) {
        _head = new PageLoading(this);
        _contentLayout->addWidget(_head, 1);
        _placePreview();
        return;
    }
    if (!keepHead) {
        _head = column(_content, 12);
        _rebuildHead();
    }
    _contentLayout->addWidget(_head);
    _form = column(_content, 16);
    _form->setMaximumWidth(720);
    auto* formLayout = static_cast<QVBoxLayout*>(_form->layout());
    _contentLayout->addWidget(_form);
    _contentLayout->addStretch(1);
    // Three states: a failed load with its retry, a template on its way, and the template itself.
    // The sections of the last one read _answer without a check, so they may be built nowhere
    // else.
    if (_loadError) {
        formLayout->addWidget(new LoadFailed(
            _loadError, [this] { _load(); }, _form));
    } else if (!_answer) {
        auto* spinner = new TabroSpinner(36, _form);
        spinner->setObjectName(u"formSpinner"_s);
        formLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        // Null when the notice does not apply or its state is unknown.
        if (QWidget* seller = _sellerNotice())
            formLayout->addWidget(seller);
        formLayout->addWidget(_whose());
        formLayout->addWidget(_lines());
        formLayout->addWidget(_paper());
        if (_canWrite())
            formLayout->addWidget(_actions());
    }
    _previewPanel->redraw();
    // Placed after the sections are in, so that in a narrow window the preview comes below them.
    _placePreview();
    apply();
}

// Also called alone, when the user declines to leave unsaved edits: it returns the controls to the
// current choice without touching the form.
void ReceiptsScreen::_rebuildHead() {
    if (!_head || !_levels)
        return;
    QLayout* layout = _head->layout();
    tabroEmptyLayout(layout);
    // The head is made again for another document: its words are bound for the one shown.
    layout->addWidget(mutedLabel(_head, TextOf(&ReceiptTexts::intro), u"receiptsIntro"_s));
    layout->addWidget(choice(kDocuments, _document, documentName, u"receiptDocument"_s,
                             [this](const QString& code) { _switch(code, std::nullopt); }));
    layout->addWidget(mutedLabel(
        _head, receiptText([document = _document](const ReceiptTexts& r) { return documentNote(r, document); }),
        u"documentNote"_s));
    // Made empty; its options and its selected entry come from the binding below, which runs
    // _levelParams again on a change of language.
    auto* levels = new TabroSelect({}, _head);
    // The levels are worded from what this user may choose.
    boundTexts(this).bind(levels, [this, levels](const Strings&) { levels->setParams(_levelParams()); });
    levels->setObjectName(u"receiptLevel"_s);
    levels->setMaximumWidth(400);
    layout->addWidget(levels);
}

// Options are identified by their place in the offered list, and the handler captures that same
// list, so a place and its level cannot drift apart. With network, branch and a station on offer,
// picking 2 switches to the station's level. A level not found in the list shows the first entry.
TabroSelectParams ReceiptsScreen::_levelParams() {
    const QList<ReceiptLevelChoice> offered = _levelsOf(_document);
    std::vector<std::pair<QVariant, QString>> options;
    int selected = 0;
    for (int i = 0; i < offered.size(); ++i) {
        options.push_back({i, _label(offered[i])});
        if (_level && offered[i].level == *_level)
            selected = i;
    }
    return {.value = QVariant(selected),
            .options = options,
            .onChanged =
                [this, offered](const QVariant& value) {
                    const int at = value.toInt();
                    if (at >= 0 && at < offered.size())
                        _switch(std::nullopt, offered[at].level);
                },
            .label = Strings::of(this).receipts().forWhom()};
}

QWidget* ReceiptsScreen::_whose() {
    BoundTexts& texts = boundTexts(this);
    const bool own = _answer->own;
    TabroButton* reset = nullptr;
    // Reset makes sense for a level that has a template of its own; an inherited one has nothing
    // to give up here.
    if (own && _canWrite())
        reset = texts.text(new TabroButton({.action = [this] { _reset(); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"receiptReset"_s}),
                           &ReceiptTexts::reset);
    const bool readOnly = !_canWrite();
    const bool guest = _document == u"RECEIPT"_s;
    const QString from = _answer->inheritedFrom.value_or(QString());
    // Title and text come from one function, used for the first drawing and again on a change of
    // language. The title tells an own template from an inherited one and names the source; the
    // text is there for a reader only, worded differently for the guest receipt.
    const auto words = [own, readOnly, guest, from](const ReceiptTexts& r) {
        return std::pair{own ? r.own() : r.inherited(from),
                         readOnly ? std::optional<QString>(guest ? r.readOnlyGuest() : r.readOnly())
                                  : std::nullopt};
    };
    const auto [title, text] = words(Strings::of(this).receipts());
    auto* notice =
        new TabroNotice({.tone = own ? TabroStatus::success : TabroStatus::info,
                         .title = title,
                         .text = text,
                         .icon = own ? TabroIcon::named(u"check_circle") : TabroIcon::named(u"info"),
                         .trailing = reset,
                         .key = u"whoseNotice"_s});
    texts.bind(notice, [notice, words](const Strings& now) {
        const auto [title, text] = words(now.receipts());
        notice->setTexts(title, text);
    });
    return notice;
}

QWidget* ReceiptsScreen::_sellerNotice() {
    const std::optional<Branch>& branch = controller().currentBranch();
    // Null for the kitchen documents, without a branch, and while the seller's state is unknown,
    // so a failed request does not show up as missing details.
    if (_document != u"RECEIPT"_s || !branch || !_sellerFilled)
        return nullptr;
    BoundTexts& texts = boundTexts(this);
    const bool missing = !*_sellerFilled;
    TabroButton* fill = nullptr;
    // The button is offered when details are missing and the user may change them; others just see
    // the notice.
    if (missing && _guestWriter())
        fill = new TabroButton({.action =
                                    [this] {
                                        // openPlace may be unset, and the button then does
                                        // nothing.
                                        if (controller().openPlace)
                                            controller().openPlace(u"settings/till"_s, false);
                                    },
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = u"fillSeller"_s});
    if (fill)
        texts.text(fill, &ReceiptTexts::fillSeller);
    const auto title = [missing, name = branch->name](const ReceiptTexts& r) {
        return missing ? r.sellerMissing(name) : r.sellerFilled(name);
    };
    auto* notice =
        new TabroNotice({.tone = missing ? TabroStatus::problem : TabroStatus::success,
                         .title = title(Strings::of(this).receipts()),
                         .text = std::nullopt,
                         .icon = missing ? TabroIcon::named(u"error") : TabroIcon::named(u"check_circle"),
                         .trailing = fill,
                         .key = u"sellerNotice"_s});
    texts.bind(notice, [notice, title](const Strings& now) { notice->setTexts(title(now.receipts())); });
    return notice;
}

QWidget* ReceiptsScreen::_lines() {
    const ReceiptTexts& r = Strings::of(this).receipts();
    BoundTexts& texts = boundTexts(this);
    auto* list = column(nullptr, 8);
    list->setObjectName(u"blockList"_s);
    // Tiles are built by position, and the position is part of their object names. The drop
    // handler and _retitle find cards and titles by those names, so they hold until the next
    // redraw.
    for (int i = 0; i < _blocks().size(); ++i)
        list->layout()->addWidget(_blockTile(i));
    std::vector<QWidget*> fields{list};
    if (_canWrite())
        if (QWidget* add = _add())
            fields.push_back(add);
    const bool writer = _canWrite();
    // The hint about editing the lines is for writers; a reader gets no note, and the binding
    // below must not add one.
    std::optional<QString> note;
    if (writer)
        note = r.linesNote();
    auto* section = new TabroFormSection({.title = r.lines(), .note = note, .fields = fields});
    texts.bind(section, [section, writer](const Strings& now) {
        section->setTitle(now.receipts().lines());
        if (writer)
            section->setNote(now.receipts().linesNote());
    });
    return section;
}

void ReceiptsScreen::_retitle(int index) {
    // Typing keeps its field: only the card's title follows the text.
    if (auto* title = findChild<QLabel*>(u"blockTitle-"_s + QString::number(index)))
        title->setText(blockTitle(Strings::of(this).receipts(), _blocks().at(index)));
}

// Handlers here know their block in two ways. Remove, toggle and the title use the id and look its
// place up when they run; the drag handle and the editor use the place, which is right until the
// redraw that follows a change of order.
QWidget* ReceiptsScreen::_blockTile(int index) {
    const ReceiptTexts& r = Strings::of(this).receipts();
    BoundTexts& texts = boundTexts(this);
    const ReceiptBlock block = _blocks().at(index);
    const QString type = block.type;
    const int id = _ids.value(index);
    const bool writer = _canWrite();
    // An empty _open equals no id, so with no editor open this is false for every card.
    const bool open = _open == id;
    const QString suffix = QString::number(index);

    auto* inner = column(nullptr, 8);
    auto* row = new QWidget(inner);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    if (writer) {
        auto* handle = new BlockHandle([this, index](QPoint at) {
            QWidget* list = findChild<QWidget*>(u"blockList"_s);
            if (!list)
                return;
            // The drop's place counts the other cards whose middle lies above the pointer.
            const QPoint local = list->mapFromGlobal(at);
            // With cards 0 to 3, dragging card 0 to a point between the middles of 2 and 3 counts
            // cards 1 and 2, so it goes to place 2. Below all the others it counts three and
            // becomes the last.
            int to = 0;
            for (int i = 0; i < _blocks().size(); ++i) {
                // The dragged card is left out because the new place is counted in the list
                // without it.
                if (i == index)
                    continue;
                QWidget* card = list->findChild<QWidget*>(u"block-"_s + QString::number(i));
                // The cards lie directly in the list, so their geometry is in the same coordinates
                // as the mapped pointer.
                if (card && card->geometry().center().y() < local.y())
                    ++to;
            }
            _move(index, to);
        });
        handle->setObjectName(u"blockHandle-"_s + suffix);
        rowLayout->addWidget(handle);
    } else {
        // Keeps some room at the left where a writer has the handle.
        rowLayout->addSpacing(8);
    }
    auto* words = column(row, 2);
    // The title follows the block's text as it is typed (_retitle), so it is worded from the block now.
    QLabel* titleLabel = texts.text(tabroMakeLabel(words, QString()), [this, id](const Strings& now) {
        // The binding can run after blocks have moved, so the block is found by its id; one that
        // is gone gives an empty title.
        const qsizetype at = _ids.indexOf(id);
        return at >= 0 && at < _blocks().size() ? blockTitle(now.receipts(), _blocks().at(at)) : QString();
    });
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setObjectName(u"blockTitle-"_s + suffix);
    // Limits a long text block to about two lines in the title: with a line spacing of 18 the
    // label is at most 40 pixels high.
    titleLabel->setMaximumHeight(titleLabel->fontMetrics().lineSpacing() * 2 + 4);
    followTheme(titleLabel, 14, 600, textInk);
    words->layout()->addWidget(titleLabel);
    if (!blockSummary(r, block).isEmpty())
        words->layout()->addWidget(mutedLabel(
            words, [block](const Strings& now) { return blockSummary(now.receipts(), block); },
            u"blockSummary-"_s + suffix));
    const bool guestData =
        type == u"GUEST_NAME"_s || type == u"GUEST_PHONE"_s || type == u"ADDRESS"_s || type == u"COURIER"_s;
    // Two notes share this row: guest data is remarked on in kitchen documents alone, the bonus
    // line in every document.
    if ((guestData && _kitchen()) || type == u"BONUS"_s) {
        auto* note = new QWidget(words);
        auto* noteRow = new QHBoxLayout(note);
        noteRow->setContentsMargins(0, 0, 0, 0);
        noteRow->setSpacing(4);
        auto* icon = new QLabel(note);
        icon->setPixmap(
            (guestData ? TabroIcon::named(u"person") : TabroIcon::named(u"info")).toIcon().pixmap(14, 14));
        noteRow->addWidget(icon, 0, Qt::AlignTop);
        noteRow->addWidget(mutedLabel(note, type == u"BONUS"_s ? TextOf(&ReceiptTexts::bonusNote)
                                                               : TextOf(&ReceiptTexts::guestNote)),
                           1);
        note->setObjectName(u"blockNote-"_s + suffix);
        words->layout()->addWidget(note);
    }
    rowLayout->addWidget(words, 1);
    // A required block shows a lock in the place of the remove button, to readers too. It can
    // still be moved and edited by a writer.
    if (_required().contains(type)) {
        auto* lock = new QLabel(row);
        lock->setPixmap(TabroIcon::named(u"lock").toIcon().pixmap(18, 18));
        texts.toolTip(lock, &ReceiptTexts::requiredNote);
        texts.bind(lock, [lock](const Strings& now) { lock->setAccessibleName(now.receipts().required()); });
        lock->setObjectName(u"blockRequired-"_s + suffix);
        rowLayout->addWidget(lock);
    } else if (writer) {
        auto* remove = new TabroButton({.label = {},
                                        .action =
                                            [this, id] {
                                                // The place is looked up at the click, as the
                                                // captured id stays true when places shift. A second
                                                // click on a block already removed gets -1 and does
                                                // nothing.
                                                const int at = int(_ids.indexOf(id));
                                                if (at < 0)
                                                    return;
                                                if (_open == id)
                                                    _open.reset();
                                                // The id goes first and the block within the edit,
                                                // both at the same place, before the form is drawn
                                                // again.
                                                _ids.removeAt(at);
                                                _changed([at](ReceiptTemplate& copy) { copy.removeBlock(at); });
                                            },
                                        .glyph = TabroIcon::named(u"close"),
                                        .kind = TabroButtonKind::row,
                                        .compact = true,
                                        .key = u"blockRemove-"_s + suffix});
        texts.toolTip(remove, &ReceiptTexts::removeLine);
        rowLayout->addWidget(remove);
    }
    const auto toggle = [this, id] {
        // One editor is open at a time: opening another closes the first, and a second tap on the
        // same card closes it. This is a matter of display, so it redraws without _changed and
        // does not mark the form unsaved.
        _open = _open == id ? std::nullopt : std::optional<int>(id);
        _rebuild();
    };
    if (writer) {
        auto* edit = new TabroButton(
            {.label = {},
             .action = toggle,
             .glyph = open ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
             .kind = TabroButtonKind::row,
             .compact = true,
             .key = u"blockEdit-"_s + suffix});
        texts.toolTip(edit, &ReceiptTexts::edit);
        rowLayout->addWidget(edit);
    }
    inner->layout()->addWidget(row);
    if (writer && open)
        inner->layout()->addWidget(_editor(index));
    // For a writer a tap on the card does the same as the arrow button; for a reader the card has
    // no action.
    auto* card = new TabroCard({.child = inner,
                                .padding = QMargins(12, 10, 12, 10),
                                .onTap = writer ? std::function<void()>(toggle) : std::function<void()>()});
    card->setObjectName(u"block-"_s + suffix);
    return card;
}

QWidget* ReceiptsScreen::_editor(int index) {
    const std::optional<ReceiptPreview>& shown = _previewPanel->preview();
    return new ReceiptBlockEditor(
        {.index = index,
         .block = _blocks().at(index),
         .details = _details(),
         .noLogo = shown && !shown->logoUrl,
         .edit =
             [this, index](const std::function<void(ReceiptTemplate&, int index)>& edit, bool rebuild) {
                 // Adds the block's place to the edit. Capturing by reference is enough because
                 // _changed runs the edit before it returns.
                 _changed([&](ReceiptTemplate& copy) { edit(copy, index); }, rebuild);
             },
         .toggleDetail = [this, index](const QString& type, bool on) { _toggleDetail(index, type, on); },
         .retitle = [this, index] { _retitle(index); }});
}

QWidget* ReceiptsScreen::_add() {
    QStringList present;
    for (const ReceiptBlock& block : _blocks())
        present.append(block.type);
    QStringList offered = _known();
    // TEXT is on offer even if the level does not list it, and it may be added repeatedly; the
    // other types are limited to one each. With LOGO, ITEMS and QR known and the first two
    // present, the menu offers QR and TEXT.
    if (!offered.contains(u"TEXT"_s))
        offered.append(u"TEXT"_s);
    QStringList addable;
    for (const QString& type : offered)
        if (type == u"TEXT"_s || !present.contains(type))
            addable.append(type);
    if (addable.isEmpty())
        return nullptr;
    return new BlockAddMenu(addable, _addOpen,
                            [this] {
                                // Kept in the screen so that the menu's state survives the redraw
                                // that shows it.
                                _addOpen = !_addOpen;
                                _rebuild();
                            },
                            [this](const QString& type) { _addBlock(type); });
}

// Closes the menu and opens the editor of the new block at once. The id is appended before the
// edit runs, which relies on addBlock putting the new block last in the template.
void ReceiptsScreen::_addBlock(const QString& type) {
    _addOpen = false;
    const int id = _nextId++;
    _ids.append(id);
    _open = id;
    _changed([type](ReceiptTemplate& copy) { copy.addBlock(type); });
}

QWidget* ReceiptsScreen::_paper() {
    // Left empty without the right to write; the paper section then shows its values with controls
    // that do nothing.
    std::function<void(const std::function<void(ReceiptTemplate&)>&)> change;
    if (_canWrite())
        change = [this](const std::function<void(ReceiptTemplate&)>& edit) { _changed(edit); };
    return PaperSection(_copy, std::move(change)).build();
}

QWidget* ReceiptsScreen::_actions() {
    BoundTexts& texts = boundTexts(this);
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // Kept in a member because apply() gives the button its action or takes it away as the unsaved
    // mark and the running save change. _rebuild calls apply() last, so the action given here is
    // corrected before the user sees the button.
    _saveButton = texts.text(new TabroButton({.action = [this] { _save(); }, .key = u"receiptSave"_s}),
                             &ReceiptTexts::save);
    layout->addWidget(_saveButton);
    auto* undo = texts.text(
        new TabroButton(
            {.action = [this] { _undo(); }, .kind = TabroButtonKind::secondary, .key = u"receiptUndo"_s}),
        &ReceiptTexts::undo);
    layout->addWidget(undo);
    layout->addStretch(1);
    return bar;
}

#include "moc_receipts_screen.cpp"
