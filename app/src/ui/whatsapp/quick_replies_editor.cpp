/*
 * Edits a list of titled replies as rows of fields and hands the whole list to a callback on
 * saving. setSaved is the baseline: it rebuilds the rows, and later typing is compared with it to
 * decide whether saving is offered. Typing, adding, removing and the busy state all end in _apply,
 * which renumbers the rows and refreshes counters, tips and both buttons. Saving leaves the
 * baseline alone, so the owner has to call setSaved with the new list afterwards.
 */
#include "ui/whatsapp/quick_replies_editor.h"

#include "i18n/common/strings.h"
#include "ui/chats/chat_card.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QString count(int used, int most) {
    return QString::number(used) + u'/' + QString::number(most);
}
} // namespace

QuickRepliesEditor::QuickRepliesEditor(std::function<void(QList<QuickReply>)> save, QWidget* parent)
    : TabroControl(parent), _save(std::move(save)) {
    setObjectName(u"quickRepliesEditor"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    _rowsLayout = new QVBoxLayout;
    _rowsLayout->setContentsMargins(0, 0, 0, 0);
    _rowsLayout->setSpacing(16);
    layout->addLayout(_rowsLayout);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    _addButton = new TabroButton(
        {.glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::secondary, .key = u"quickAdd"_s});
    _saveButton = new TabroButton({.key = u"quickSave"_s});
    BoundTexts& texts = boundTexts(this);
    texts.text(_addButton, &WhatsappTexts::addQuick);
    texts.text(_saveButton, &WhatsappTexts::saveQuick);
    buttons->addWidget(_addButton);
    buttons->addWidget(_saveButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // With no rows and nothing saved yet, this leaves adding possible and saving without an
    // action.
    _apply();
}

QuickRepliesEditor::~QuickRepliesEditor() = default;

// Replaces the rows outright, so anything typed and not saved is lost. Deleting a box takes its
// fields with it, and the row pointers are cleared right after, before anything reads them again.
void QuickRepliesEditor::setSaved(QList<QuickReply> saved) {
    _saved = std::move(saved);
    // A focused part that goes (a row) or turns disabled (the save button) passes the focus on,
    // and the page would scroll to wherever it went.
    if (isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    for (const Row& row : _rows)
        delete row.box;
    _rows.clear();
    for (const QuickReply& reply : std::as_const(_saved))
        _add(reply.title, reply.body);
    _apply();
}

void QuickRepliesEditor::setBusy(bool busy) {
    _busy = busy;
    _apply();
}

// Compares the text exactly as typed, row by row and in order, so a single added space already
// counts as a change. Different lengths are settled first, which keeps the indexing into the saved
// list within range.
bool QuickRepliesEditor::changed() const {
    if (_rows.size() != size_t(_saved.size()))
        return true;
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].title->text() != _saved[qsizetype(i)].title ||
            _rows[i].body->toPlainText() != _saved[qsizetype(i)].body)
            return true;
    return false;
}

// Fields holding only spaces count as empty, since saving trims them. A list without rows is
// complete, so removing the last saved reply can itself be saved.
bool QuickRepliesEditor::complete() const {
    for (const Row& row : _rows)
        if (row.title->text().trimmed().isEmpty() || row.body->toPlainText().trimmed().isEmpty())
            return false;
    return true;
}

// Appends one row but does not refresh names, counters or buttons: callers run _apply afterwards,
// once for a whole batch in setSaved.
void QuickRepliesEditor::_add(const QString& title, const QString& body) {
    BoundTexts& texts = boundTexts(this);
    Row row{};
    // The box has no parent until the rows layout adopts it below. The other widgets of the row
    // end up inside it, so the pointers kept in Row are good only as long as the box lives.
    row.box = new QWidget;
    auto* line = new QHBoxLayout(row.box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(6);

    auto* titleBox = new QWidget;
    auto* titleLine = new QVBoxLayout(titleBox);
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(2);
    row.title = new QLineEdit(title.left(titleMax));
    row.title->setMaxLength(titleMax);
    titleLine->addWidget(row.title);
    row.titleCount = new QLabel;
    row.titleCount->setAlignment(Qt::AlignRight);
    inkLabel(row.titleCount, 12, 400, LabelInk::muted);
    titleLine->addWidget(row.titleCount);
    auto* titleGroup = new TabroFieldGroup({.child = titleBox});
    texts.bind(titleGroup,
               [titleGroup](const Strings& now) { titleGroup->setTexts(now.whatsapp().quickName()); });
    fields->addWidget(titleGroup);

    auto* bodyBox = new QWidget;
    auto* bodyLine = new QVBoxLayout(bodyBox);
    bodyLine->setContentsMargins(0, 0, 0, 0);
    bodyLine->setSpacing(2);
    row.body = new QPlainTextEdit;
    // A multi-line field has no length limit of its own, so the text is cut here. The signals are
    // connected further down, so this first fill does not run _bodyTyped.
    row.body->setPlainText(body.left(bodyMax));
    // Tab moves on to the next field instead of being typed into the reply.
    row.body->setTabChangesFocus(true);
    bodyLine->addWidget(row.body);
    row.bodyCount = new QLabel;
    row.bodyCount->setAlignment(Qt::AlignRight);
    inkLabel(row.bodyCount, 12, 400, LabelInk::muted);
    bodyLine->addWidget(row.bodyCount);
    auto* bodyGroup = new TabroFieldGroup({.child = bodyBox});
    texts.bind(bodyGroup,
               [bodyGroup](const Strings& now) { bodyGroup->setTexts(now.whatsapp().quickText()); });
    fields->addWidget(bodyGroup);
    line->addLayout(fields, 1);

    row.remove = new QToolButton;
    row.remove->setAutoRaise(true);
    row.remove->setCursor(Qt::PointingHandCursor);
    row.remove->setIcon(TabroIcon::named(u"delete_outline").toIcon());
    line->addWidget(row.remove, 0, Qt::AlignTop);

    QLineEdit* titleField = row.title;
    QPlainTextEdit* bodyField = row.body;
    QWidget* box = row.box;
    // The title can go straight to _apply because its line edit enforces the maximum length
    // itself; the body needs _bodyTyped to do that first.
    connect(titleField, &QLineEdit::textChanged, this, [this] { _apply(); });
    connect(bodyField, &QPlainTextEdit::textChanged, this, [this, bodyField] { _bodyTyped(bodyField); });
    // The row is looked up by its box at the time of the click. A place remembered when the row
    // was made would be wrong after a removal: once row 0 goes, the old row 1 is row 0.
    connect(row.remove, &QToolButton::clicked, this, [this, box] {
        for (size_t i = 0; i < _rows.size(); ++i)
            if (_rows[i].box == box) {
                _remove(int(i));
                return;
            }
    });
    _rows.push_back(row);
    _rowsLayout->addWidget(row.box);
    // A layout shows a newly adopted child only on a later turn of the event loop; showing it now
    // has it visible before its text is fitted and it may take the focus.
    row.box->show();
    fitTextLines(row.body);
}

void QuickRepliesEditor::_remove(int place) {
    if (place < 0 || size_t(place) >= _rows.size())
        return;
    // Copied rather than referenced, because the erase below shifts the later rows into this slot.
    // The row leaves the list before _apply runs, so numbering and the save check no longer see
    // it.
    const Row row = _rows[size_t(place)];
    _rows.erase(_rows.begin() + place);
    // Deleted later: the press that asked for it is still being handled by its button.
    row.box->hide();
    row.box->deleteLater();
    _apply();
}

void QuickRepliesEditor::_bodyTyped(QPlainTextEdit* body) {
    const QString text = body->toPlainText();
    // Setting the text would emit textChanged and enter this method again, hence the blocked
    // signals. It also puts the cursor at the start, so the cursor is moved to the end. Fitting
    // and _apply come after, so they work on the shortened text.
    if (text.size() > bodyMax) {
        // Past the cap the field keeps what fits, as a line edit with a length limit does.
        const QSignalBlocker quiet(body);
        body->setPlainText(text.left(bodyMax));
        body->moveCursor(QTextCursor::End);
    }
    fitTextLines(body);
    _apply();
}

void QuickRepliesEditor::_apply() {
    const WhatsappTexts& t = Strings::of(this).whatsapp();
    for (size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        // Names follow the current place and are given anew each time: when the middle of three
        // rows goes, "quick-2" becomes "quick-1".
        const QString place = QString::number(i);
        row.box->setObjectName(u"quick-"_s + place);
        row.title->setObjectName(u"quickTitle-"_s + place);
        row.body->setObjectName(u"quickBody-"_s + place);
        row.remove->setObjectName(u"quickRemove-"_s + place);
        row.titleCount->setText(count(int(row.title->text().size()), titleMax));
        row.bodyCount->setText(count(int(row.body->toPlainText().size()), bodyMax));
        const QString tip = t.removeQuick(row.title->text());
        row.remove->setToolTip(tip);
        row.remove->setAccessibleName(tip);
    }
    // Below the cap the button gets an action, at the cap an empty one. The action tests the cap
    // again when pressed, so the limit holds even if the rows have changed since it was set.
    _addButton->setAction(_rows.size() < size_t(maxRows) ? std::function<void()>([this] {
        if (_rows.size() >= size_t(maxRows))
            return;
        _add({}, {});
        _apply();
        _rows.back().title->setFocus();
    })
                                                         : std::function<void()>());
    // Saving needs all three: no save running, a difference from the saved list and no blank
    // field. The same test is repeated at the press.
    const bool ready = !_busy && changed() && complete();
    _saveButton->setAction(ready ? std::function<void()>([this] {
        if (_busy || !changed() || !complete())
            return;
        QList<QuickReply> typed;
        // Only the list handed over is trimmed: " Hello " is sent as "Hello" while the field keeps
        // its spaces until setSaved rebuilds the rows.
        for (const Row& row : _rows)
            typed.append({.title = row.title->text().trimmed(), .body = row.body->toPlainText().trimmed()});
        _save(typed);
    })
                                 : std::function<void()>());
}

void QuickRepliesEditor::retranslate() {
    // The remove buttons' tips name the titles as typed.
    _apply();
}

#include "moc_quick_replies_editor.cpp"
