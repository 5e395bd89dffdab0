/*
 * Draws the sign-in settings from one StoreReviewAccount and sends each change of them to the
 * server. _load() fetches the account, then _draw() builds the form for one of three states: off,
 * on, or on with the number being changed. _draw() only creates the widgets; apply() fills in the
 * errors and gives the buttons their actions, and runs again on typing and whenever the running
 * calls change. Changes go through _run(), which replaces _account with the answer and draws
 * again. The phone field is made once and moved into each form that needs it.
 */
#include "ui/store_review/store_review_tab.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/redrawn_column.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kAction = u"action"_s;
// Kept apart from kAction so that an open question does not make busy() true; only the request
// that follows the yes does.
const QString kAsk = u"ask"_s;
} // namespace

StoreReviewTab::StoreReviewTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"storeReviewTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    // QStackedWidget shows the first widget it is given, so the loading page stands here before
    // any form is drawn.
    _stack->addWidget(new PageLoading(this));
    layout->addWidget(_stack);
    _column = std::make_unique<RedrawnColumn>(_stack);

    _phoneBox = new QWidget(this);
    auto* box = new QVBoxLayout(_phoneBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    _phone = new QLineEdit;
    _phone->setObjectName(u"storeReviewPhone"_s);
    _phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    box->addWidget(_phone);
    _phoneHelp = new QLabel;
    _phoneHelp->setTextFormat(Qt::PlainText);
    boundTexts(this).text(_phoneHelp, &StoreReviewTexts::phoneHelp);
    box->addWidget(_phoneHelp);
    _phoneError = new QLabel;
    _phoneError->setObjectName(u"storeReviewPhoneError"_s);
    _phoneError->setTextFormat(Qt::PlainText);
    _phoneError->setWordWrap(true);
    box->addWidget(_phoneError);
    _phoneBox->hide();
    // textEdited comes from the user's typing, not from clear() or setText(): a refusal stays on
    // the page until the number is really edited.
    connect(_phone, &QLineEdit::textEdited, this, [this] {
        _error.reset();
        apply();
    });
    // textChanged also covers the clear() in _run() and _cancelChange(), so the submit button
    // loses its action when the field is emptied by code.
    connect(_phone, &QLineEdit::textChanged, this, [this] { apply(); });

    // Connected only now, as apply() uses the column and the labels made above, and before _load()
    // starts the first call.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _load();
}

// Defined here, where RedrawnColumn is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
StoreReviewTab::~StoreReviewTab() = default;

// Only a change sent to the server counts: neither the first load nor an open question makes the
// page busy.
bool StoreReviewTab::busy() const {
    return calls().busy(kAction);
}

// Spaces alone do not count as a number. _enable() trims in the same way, so the button has an
// action just when there is something to send.
bool StoreReviewTab::_typed() const {
    return !_phone->text().trimmed().isEmpty();
}

// When the guarded call brings no account, the page stays as it was, nothing is drawn and loaded()
// is not emitted.
void StoreReviewTab::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto accountCall = guard(this, [c] { return StoreReviewApi(*c).storeReview(); });
        const std::optional<StoreReviewAccount> account = co_await ticket.step(accountCall);
        if (!account)
            co_return;
        _account = account;
        _draw();
        Q_EMIT loaded();
    });
}

// Builds the form anew from _account and does nothing before there is one. The pointers into the
// former form are cleared first, because apply() follows them; each branch below then sets only
// those that its own form has.
void StoreReviewTab::_draw() {
    if (!_account)
        return;
    const KeepFocus focus(this);
    const StoreReviewTexts& t = Strings::of(this).storeReview();
    const TabroTheme& theme = TabroTheme::of(this);
    using Tone = TabroLabelStyles::Tone;
    // The labels of this drawing, kept with their styles for a change of theme.
    _drawnStyles = {};
    const auto label = [this](const QString& text, double size, int weight, Tone tone, const QString& key) {
        QLabel* made = _drawnStyles.make(this, size, weight, tone, key);
        made->setText(text);
        return made;
    };
    _column->begin();
    // The box is taken out of the old form and given back to the page. A Qt parent deletes its
    // children, so left there it would go together with that form, and the typed number with it.
    _phoneBox->hide();
    _phoneBox->setParent(this);
    _actions.clear();
    _submit = nullptr;
    _cancel = nullptr;
    _errorLine = nullptr;
    tabroStyleLabel(_phoneHelp, 12, 400, theme.neutrals.muted);
    tabroStyleLabel(_phoneError, 12, 400, theme.problem.foreground);
    // Holds a long refusal to three lines: with a line spacing of 15 pixels the label may grow to
    // 3 * 15 + 2 = 47.
    _phoneError->setMaximumHeight(3 * _phoneError->fontMetrics().lineSpacing() + 2);

    std::vector<QWidget*> fields;
    // How each part takes a new language: the page stays, with what is typed and the focus.
    std::vector<std::function<void(const StoreReviewTexts&)>> retexts;
    // There is one phone box, so a drawing may call this once at most: the off form and the
    // changing form do, while the plain view of a switched-on account leaves the box hidden.
    const auto phoneField = [&] {
        _phoneBox->show();
        auto* group = new TabroFieldGroup({.label = t.phone(), .child = _phoneBox});
        retexts.push_back([group](const StoreReviewTexts& t) { group->setTexts(t.phone()); });
        fields.push_back(group);
    };
    // Takes the getter rather than a finished text, so that the same getter can be called on the
    // texts of a new language.
    const auto button = [&](TabroButton* made, QString (StoreReviewTexts::*label)() const) {
        retexts.push_back([made, label](const StoreReviewTexts& t) { made->setLabel((t.*label)()); });
        return made;
    };
    const auto buttonLine = [&](const std::vector<TabroButton*>& buttons) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (TabroButton* button : buttons)
            row->addWidget(button);
        row->addStretch(1);
        fields.push_back(line);
    };
    const StoreReviewAccount& a = *_account;
    if (!a.enabled) {
        phoneField();
        _submit = button(new TabroButton({.label = t.enable(), .key = u"storeReviewEnable"_s}),
                         &StoreReviewTexts::enable);
        buttonLine({_submit});
    } else {
        auto* phoneGroup =
            new TabroFieldGroup({.label = t.phone(),
                                 .child = label(a.phone.value_or(QString()), 20, 600, Tone::text,
                                                u"storeReviewPhoneValue"_s)});
        retexts.push_back([phoneGroup](const StoreReviewTexts& t) { phoneGroup->setTexts(t.phone()); });
        fields.push_back(phoneGroup);
        auto* codeLine = new QWidget;
        auto* codeRow = new QHBoxLayout(codeLine);
        codeRow->setContentsMargins(0, 0, 0, 0);
        codeRow->setSpacing(8);
        QLabel* code = label(a.code.value_or(QString()), 26, 700, Tone::text, u"storeReviewCode"_s);
        code->setWordWrap(false);
        // The font is read back from the styled label, so only the spacing between the characters
        // changes.
        QFont spaced = code->font();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        code->setFont(spaced);
        code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        codeRow->addWidget(code);
        auto* copy = new QToolButton;
        copy->setObjectName(u"storeReviewCopy"_s);
        copy->setAutoRaise(true);
        copy->setCursor(Qt::PointingHandCursor);
        copy->setIcon(TabroIcon::named(u"content_copy").toIcon());
        copy->setToolTip(t.copy());
        copy->setAccessibleName(t.copy());
        retexts.push_back([copy](const StoreReviewTexts& t) {
            copy->setToolTip(t.copy());
            copy->setAccessibleName(t.copy());
        });
        // The code is read from the account at the press: it is kept nowhere else.
        connect(copy, &QToolButton::clicked, this, [this] {
            if (!_account || !_account->code)
                return;
            TabroClipboard::write(*_account->code);
            showInfo(this, Strings::of(this).storeReview().copied());
        });
        codeRow->addWidget(copy);
        codeRow->addStretch(1);
        auto* codeGroup = new TabroFieldGroup({.label = t.code(), .child = codeLine});
        retexts.push_back([codeGroup](const StoreReviewTexts& t) { codeGroup->setTexts(t.code()); });
        fields.push_back(codeGroup);
        // The line is left out when the account has no time or branchTime() cannot read it. The
        // day is kept as finished text, so a new language changes only the words around it.
        if (a.since)
            if (const std::optional<QDateTime> since = branchTime(QVariant(*a.since))) {
                const QString day = dmyDate(since->date());
                QLabel* sinceLine = label(t.since(day), 12, 400, Tone::muted, u"storeReviewSince"_s);
                retexts.push_back(
                    [sinceLine, day](const StoreReviewTexts& t) { sinceLine->setText(t.since(day)); });
                fields.push_back(sinceLine);
            }
        if (_changing) {
            phoneField();
            QLabel* note = label(t.changePhoneNote(), 13, 400, Tone::muted, u"storeReviewChangeNote"_s);
            retexts.push_back([note](const StoreReviewTexts& t) { note->setText(t.changePhoneNote()); });
            fields.push_back(note);
            _submit = button(new TabroButton({.label = t.savePhone(), .key = u"storeReviewSavePhone"_s}),
                             &StoreReviewTexts::savePhone);
            auto* cancel = new TabroButton({.label = TabroStrings::of(this).cancel(),
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"storeReviewCancelChange"_s});
            // This label comes from TabroStrings and not from StoreReviewTexts, so it cannot go
            // through button() and gets its own step.
            retexts.push_back([this, cancel](const StoreReviewTexts&) {
                cancel->setLabel(TabroStrings::of(this).cancel());
            });
            _cancel = cancel;
            buttonLine({_submit, _cancel});
        } else {
            // The field is hidden in this view and its error label with it, so a refused new code
            // is reported on this line instead.
            _errorLine = label(QString(), 13, 400, Tone::problem, u"storeReviewError"_s);
            fields.push_back(_errorLine);
            auto* newCode = button(new TabroButton({.label = t.newCode(),
                                                    .glyph = TabroIcon::named(u"refresh"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .key = u"storeReviewNewCode"_s}),
                                   &StoreReviewTexts::newCode);
            // apply() picks the button's action by this number: 1 asks for a new code, 2 starts
            // the change of number, any other value asks to switch off.
            newCode->setProperty("run", 1);
            auto* change = button(new TabroButton({.label = t.changePhone(),
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"storeReviewChange"_s}),
                                  &StoreReviewTexts::changePhone);
            change->setProperty("run", 2);
            auto* disable = button(
                new TabroButton(
                    {.label = t.disable(), .kind = TabroButtonKind::danger, .key = u"storeReviewDisable"_s}),
                &StoreReviewTexts::disable);
            disable->setProperty("run", 3);
            _actions = {newCode, change, disable};
            buttonLine(_actions);
        }
    }
    auto* state = new TabroChip(a.enabled ? t.stateOn() : t.stateOff(),
                                a.enabled ? TabroStatus::success : TabroStatus::neutral);
    state->setObjectName(u"storeReviewState"_s);
    auto* section =
        new TabroFormSection({.title = t.title(), .note = t.intro(), .fields = fields, .trailing = state});
    section->setObjectName(u"storeReview"_s);
    // Copied as a plain value: a refers into _account, which a later answer replaces, while the
    // lambda is called at some later change of language.
    const bool enabled = a.enabled;
    retextOnLanguage(section, [this, section, state, enabled, retexts = std::move(retexts)] {
        const StoreReviewTexts& t = Strings::of(this).storeReview();
        section->setTitle(t.title());
        section->setNote(t.intro());
        state->setText(enabled ? t.stateOn() : t.stateOff());
        for (const auto& retext : retexts)
            retext(t);
    });

    // finish() comes before apply(), which returns at once while the column has no scroll area.
    // Without that last call the new buttons would stay without actions.
    _column->finish(section);
    apply();
}

// Sets all that depends on typing, on the error and on a running action, without rebuilding the
// form. The null checks are needed because each form has only some of these widgets.
void StoreReviewTab::apply() {
    if (!_column->scroll())
        return;
    const bool idle = !busy();
    _phoneError->setText(_error.value_or(QString()));
    _phoneError->setVisible(_error.has_value());
    if (_errorLine) {
        _errorLine->setText(_error.value_or(QString()));
        _errorLine->setVisible(_error.has_value());
    }
    if (_submit) {
        // Both cases send the same request with the typed number; only the message told after
        // success differs.
        const bool changing = _changing;
        _submit->setAction(idle && _typed() ? std::function<void()>([this, changing] {
            if (changing)
                _enable([](const StoreReviewTexts& t) { return t.phoneChanged(); });
            else
                _enable([](const StoreReviewTexts& t) { return t.enabled(); });
        })
                                            : std::function<void()>());
    }
    if (_cancel)
        _cancel->setAction(idle ? std::function<void()>([this] { _cancelChange(); }) : std::function<void()>());
    for (TabroButton* button : _actions) {
        // Stays empty while an action runs, and a button without an action is disabled.
        std::function<void()> action;
        if (idle) {
            switch (button->property("run").toInt()) {
            case 1:
                action = [this] { _askNewCode(); };
                break;
            case 2:
                action = [this] { _startChange(); };
                break;
            default:
                action = [this] { _askDisable(); };
            }
        }
        button->setAction(action);
    }
}

// The page stays: its labels take the theme's colours in place, the kit's parts paint in them.
void StoreReviewTab::restyle() {
    const TabroTheme& theme = TabroTheme::of(this);
    // The two phone labels outlive the drawings and are not in _drawnStyles, so they are styled by
    // hand here, with the same sizes as in _draw().
    tabroStyleLabel(_phoneHelp, 12, 400, theme.neutrals.muted);
    tabroStyleLabel(_phoneError, 12, 400, theme.problem.foreground);
    _drawnStyles.restyle(theme);
    AppScreen::restyle();
}

// A second change is refused while one is running. make and told are captured by value, because
// the coroutine goes on after this function has returned.
void StoreReviewTab::_run(std::function<QCoro::Task<StoreReviewAccount>(BusinessController&)> make,
                          std::function<QString(const StoreReviewTexts&)> told) {
    if (busy())
        return;
    _error.reset();
    // The pressed button turns disabled: its focus must not pass on down the page.
    _column->releaseFocus();
    calls().run(kAction, [this, make, told](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        std::optional<StoreReviewAccount> answer;
        try {
            auto actionCall = make(*c);
            answer = co_await ticket.step(actionCall);
        } catch (const TabroFlowEnded&) {
            // Passed on, so that the catch-all below does not turn the end of the flow into an
            // error message.
            throw;
        } catch (const ApiException& refusal) {
            // These two codes are kept in _error, so the text stays beside the number; a 500, for
            // example, goes to showError().
            if (refusal.statusCode == 400 || refusal.statusCode == 422)
                _error = errorMessage(std::current_exception(), Strings::of(this));
            else
                showError(this, std::current_exception());
        } catch (...) {
            showError(this, std::current_exception());
        }
        if (answer) {
            // All of the state is set before _draw(), which picks the form by _account and
            // _changing. After a failure none of this runs, so the typed number stays and can be
            // sent again.
            _account = answer;
            _changing = false;
            _phone->clear();
            _error.reset();
            _draw();
            showInfo(this, told(Strings::of(this).storeReview()));
        }
        apply();
        Q_EMIT settled();
    });
    // Takes the old error off the page at once, without waiting for the answer.
    apply();
}

// Serves both the first switching on and a change of number. The number is trimmed and copied now,
// so " 123 " goes out as "123" whatever is typed later.
void StoreReviewTab::_enable(std::function<QString(const StoreReviewTexts&)> told) {
    const QString phone = _phone->text().trimmed();
    if (phone.isEmpty())
        return;
    _run([phone](BusinessController& c) { return StoreReviewApi(c).enableStoreReview(phone); }, std::move(told));
}

// A new code is obtained by enabling again with the number already in force. The check of kAsk
// keeps a second press from opening another question over the first.
void StoreReviewTab::_askNewCode() {
    if (busy() || calls().busy(kAsk))
        return;
    calls().run(kAsk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StoreReviewTexts& t = Strings::of(this).storeReview();
        auto askCall = confirmAction(this, t.newCode(), u"confirmNewCode"_s, t.newCodeText(), t.newCodeTitle());
        const bool yes = co_await ticket.step(askCall);
        if (!yes || !_account)
            co_return;
        // The number the server holds, not whatever the field may have held before.
        const QString phone = _account->phone.value_or(QString());
        _run([phone](BusinessController& c) { return StoreReviewApi(c).enableStoreReview(phone); },
             [](const StoreReviewTexts& texts) { return texts.newCodeDone(); });
    });
}

// Asks first, as _askNewCode() does. The answer to switching off is an account too, so _run()
// draws it like any other and its enabled flag decides the form.
void StoreReviewTab::_askDisable() {
    if (busy() || calls().busy(kAsk))
        return;
    calls().run(kAsk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StoreReviewTexts& t = Strings::of(this).storeReview();
        auto askCall = confirmAction(this, t.disable(), u"confirmDisable"_s, t.disableText(), t.disableTitle());
        const bool yes = co_await ticket.step(askCall);
        if (!yes)
            co_return;
        _run([](BusinessController& c) { return StoreReviewApi(c).disableStoreReview(); },
             [](const StoreReviewTexts& texts) { return texts.disabled(); });
    });
}

void StoreReviewTab::_startChange() {
    _changing = true;
    _error.reset();
    _draw();
    // Only after _draw(), which puts the hidden field back on the page.
    _phone->setFocus();
}

// Sends nothing: the number in force was never touched, so dropping the typed one and drawing
// again is enough.
void StoreReviewTab::_cancelChange() {
    _changing = false;
    _error.reset();
    _phone->clear();
    _draw();
}

#include "moc_store_review_tab.cpp"
