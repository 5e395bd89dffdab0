/*
 * Lays out the page around an editor widget and runs its save and back flows. build makes the bar
 * and, once loaded, a scrolling column that the caller fills; addSave puts the save button there
 * and setSaveReady gives it its action. Two flags steer leaving: touched sets _dirty, and save
 * holds _saving while its task runs. Closing by save or by back ends in leave, which clears the
 * edits before the window goes. The free functions at the end make widgets for the column.
 */
#include "ui/stock/stock_editor_frame.h"

#include "async/screen_calls.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_form_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StockEditorFrame::StockEditorFrame(QWidget* editor, BusinessController& controller, TabroScreenCalls& calls,
                                   Settings settings)
    : QObject(editor), _editor(editor), _controller(&controller), _calls(&calls),
      _settings(std::move(settings)), _root(new QVBoxLayout(editor)) {
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    if (!_settings.asksToLeave)
        return;
    // The guard holds a QPointer, so a question put after the frame is destroyed finds nothing to
    // lose. While a save runs it finds nothing either.
    const QPointer<StockEditorFrame> frame(this);
    _leaveGuard = new CardLeaveGuard(editor, [frame] { return frame && frame->_dirty && !frame->_saving; });
    // The page that holds the editor is made around it: its keys are watched once it stands.
    QTimer::singleShot(0, this, [this] {
        // The frame is the timer's context, so the call is dropped if the frame goes before the
        // event loop runs it.
        if (TabroRoute* route = TabroRoute::of(_editor))
            route->installEventFilter(this);
    });
}

const BranchClock& StockEditorFrame::clock() const {
    // Made on the first call and kept, so a later change of the current branch does not reach it.
    if (!_clockMade) {
        const std::optional<Branch>& branch = _controller->currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

void StockEditorFrame::build(bool loaded,
                             const std::function<void(QVBoxLayout* column, QWidget* columnWidget)>& fill) {
    // A rebuild can be started from a widget inside the old bar or body, so neither is deleted on
    // the spot.
    if (_bar)
        tabroDropLater(_bar);
    if (_body)
        tabroDropLater(_body);
    // The old button goes with the old body. Pointer and action are cleared before fill runs, so
    // setSaveReady cannot reach the old button and addSave can set a new one.
    _saveButton = nullptr;
    _saveAction = {};

    // The action needs this->, because inside this initialiser the plain name back means the local
    // variable, not the method.
    auto* back = new TabroButton({.label = TabroStrings::of(_editor).back(),
                                  .action = [this] { this->back(); },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"editorBack"_s});
    auto* bar = new TitledBar(_settings.title(), {}, back, u"editorTitle"_s);
    retextOnLanguage(bar, [this, bar, back] {
        bar->title()->setText(_settings.title());
        back->setLabel(TabroStrings::of(_editor).back());
    });
    _bar = bar;
    _root->addWidget(_bar);

    if (!loaded) {
        _body = emptyNote(Strings::of(_editor).stock().loadingItems(), u"editorLoading"_s);
        retextOnLanguage(_body, [this, body = _body] {
            if (auto* label = body->findChild<QLabel*>())
                label->setText(Strings::of(_editor).stock().loadingItems());
        });
        _root->addWidget(_body, 1);
        return;
    }

    auto* scroll = new QScrollArea;
    scroll->setObjectName(_settings.bodyKey);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* outer = new QHBoxLayout(inner);
    outer->setContentsMargins(pagePadding(_editor));
    auto* columnWidget = new QWidget(inner);
    columnWidget->setMaximumWidth(_settings.columnWidth);
    // The side stretches have factor 0 and the column 1, so the column grows first, up to
    // columnWidth. With 880 and 1200 of room inside the margins, 320 is left and each side gets
    // 160.
    if (_settings.centered)
        outer->addStretch(0);
    outer->addWidget(columnWidget, 1);
    if (_settings.centered)
        outer->addStretch(0);
    auto* column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    fill(column, columnWidget);
    column->addStretch(1);

    scroll->setWidget(inner);
    _body = scroll;
    _root->addWidget(_body, 1);
}

// The button is made without an action. The action waits in _saveAction until setSaveReady(true)
// hands it over, so that call has to follow.
void StockEditorFrame::addSave(QVBoxLayout* column, Save save) {
    _saveAction = std::move(save.action);
    _saveButton = new TabroButton({.label = save.label(),
                                   .glyph = save.glyph,
                                   .kind = TabroButtonKind::main,
                                   .key = u"saveDocument"_s},
                                  column->parentWidget());
    retextOnLanguage(_saveButton, [button = _saveButton, label = save.label] { button->setLabel(label()); });
    if (save.beside) {
        // Stacked when narrow, the row puts its last button, the save, on top.
        column->addWidget(new TabroButtonRow({.buttons = {save.beside, _saveButton}, .breakpoint = 440}));
        return;
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(_saveButton);
    column->addLayout(row);
}

void StockEditorFrame::setSaveReady(bool ready) {
    // The action is copied, so it can be given again after it was taken away. While _saving is
    // set, even ready gives an empty function, which keeps a second press from starting another
    // save.
    if (_saveButton)
        _saveButton->setAction(ready && !_saving ? _saveAction : std::function<void()>());
}

void StockEditorFrame::touched() {
    _dirty = true;
    if (_leaveGuard)
        _leaveGuard->arm();
}

void StockEditorFrame::save(std::function<QCoro::Task<std::optional<QVariant>>(TabroCallTicket&)> saved) {
    _calls->run(u"save"_s, [this, saved](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Set before refresh, so a setSaveReady called from there already takes the button's
        // action away.
        _saving = true;
        _settings.refresh();
        auto savedCall = saved(ticket);
        const std::optional<QVariant> result = co_await ticket.step(savedCall);
        // Cleared before refresh, which can then give the button its action back. Without a result
        // _dirty stays as it was, so leaving still asks about the edits.
        _saving = false;
        if (result) {
            leave(result);
            co_return;
        }
        _settings.refresh();
    });
}

void StockEditorFrame::leave(std::optional<QVariant> result) {
    // Cleared and disarmed before the window closes, so that this closing raises no further
    // question.
    _dirty = false;
    if (_leaveGuard)
        _leaveGuard->disarm();
    closeWindowOf(_editor, std::move(result));
}

void StockEditorFrame::back() {
    if (!_settings.asksToLeave) {
        leave(std::nullopt);
        return;
    }
    if (_saving)
        return;
    _calls->run(u"back"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Without edits the flow goes straight to leave; when the user keeps the edits it ends
        // with _dirty still set.
        if (_dirty) {
            auto askCall = confirmDiscard(_editor);
            const bool discard = co_await ticket.step(askCall);
            if (!discard)
                co_return;
        }
        leave(std::nullopt);
    });
}

// Escape and a press beside the page ask as the back button does.
bool StockEditorFrame::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only where leaving asks. Returning true stops the event here, so the
    // route does not act on it and back alone decides whether the page closes.
    TabroRoute* route = TabroRoute::of(_editor);
    if (route && watched == route) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            back();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && route->surface() &&
            !route->surface()->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            back();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* stockLineTile(QWidget* editor, const StockLineTile& tile) {
    BoundTexts& words = boundTexts(editor);
    const QString index = QString::number(tile.position);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(12, 8, 4, 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(words.text(
        styledLabel(body, QString(), 15, QFont::DemiBold, textInk, tile.titleKey), tile.title));
    // Decided once, in the language of this moment: a subtitle that is empty now gets no label,
    // and a later change of language adds none.
    if (tile.subtitle && !tile.subtitle(Strings::of(editor)).isEmpty())
        texts->addWidget(
            words.text(styledLabel(body, QString(), 13, QFont::Normal, mutedInk), tile.subtitle));
    if (tile.below)
        texts->addWidget(tile.below);
    row->addLayout(texts, 1);
    if (tile.trailing)
        row->addWidget(tile.trailing, 0, Qt::AlignVCenter);

    auto* remove = new QToolButton;
    remove->setObjectName(u"removeLine-"_s + index);
    words.tip(remove, &StockTexts::removeItem);
    remove->setIcon(TabroIcon::named(u"close").toIcon());
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    QObject::connect(remove, &QToolButton::clicked, editor, tile.remove);
    row->addWidget(remove, 0, Qt::AlignVCenter);
    auto* pressable = new TabroPressable(body, tile.edit, 10);
    pressable->setObjectName(u"editLine-"_s + index);
    return pressable;
}

QPlainTextEdit* stockCommentEdit(const QString& text, std::function<void(const QString&)> changed) {
    auto* comment = new QPlainTextEdit(text);
    comment->setObjectName(u"documentComment"_s);
    comment->setTabChangesFocus(true);
    comment->setFixedHeight(84);
    // The last text handed on. textChanged can also fire when only formatting changed, and the
    // comparison below filters that out.
    auto last = std::make_shared<QString>(text);
    QObject::connect(comment, &QPlainTextEdit::textChanged, comment, [comment, last, changed] {
        QString typed = comment->toPlainText();
        // setPlainText fires textChanged again at once. With 1005 characters pasted into an empty
        // field, the inner call stores and reports the 1000 kept, and the outer one then finds
        // nothing new, so changed runs once. The cursor is lost on the way, hence the move to the
        // end.
        if (typed.size() > 1000) {
            typed.truncate(1000);
            comment->setPlainText(typed);
            comment->moveCursor(QTextCursor::End);
        }
        if (typed == *last)
            return;
        *last = typed;
        changed(typed);
    });
    return comment;
}

InfoLine* followingInfo(std::function<QString()> label, std::function<QString()> value, QWidget* parent) {
    auto* line = new InfoLine(label(), value(), parent);
    // Both functions are copied into the callback, so what they refer to must live as long as the
    // line.
    retextOnLanguage(line, [line, label, value] { line->setTexts(label(), value()); });
    return line;
}

#include "moc_stock_editor_frame.cpp"
