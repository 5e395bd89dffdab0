/*
 * Shows the data policy an employee is asked to accept, with the employer's own text on a second
 * page, and sends the acceptance or logs out. The constructor builds both pages once; after that
 * apply brings them in line with the controller's policy and with _busy and _error. It runs at the
 * end of construction, at every change of the controller, and before and after the accept call. So
 * handlers change the state first and then call apply, rather than touching the notices or buttons
 * themselves. Fixed texts are bound to their getters, while the policy's title and text are set in
 * apply.
 */
#include "ui/data_policy/data_policy_screen.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/data_policy_api.h"
#include "ui/common/bound_texts.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_style.h"
#include "ui/common/form_helpers.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A scrolling page whose column stands centred, at most `width` wide.
QScrollArea* centredColumn(QWidget* column, int width) {
    // The holder follows the width of the view, so the column wraps instead of scrolling sideways.
    // The column has stretch 100 against 1 on either side: in a narrow window it takes nearly all
    // the room, and in a wide one it stops at its maximum and the sides share the rest. With 1000
    // of width, 952 remain inside the margins, and a column of 640 leaves 156 on each side. The
    // scroll area has no parent yet; the caller must give it one.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(24, 32, 24, 32);
    row->addStretch(1);
    column->setMaximumWidth(width);
    row->addWidget(column, 100);
    row->addStretch(1);
    scroll->setWidget(holder);
    return scroll;
}

// Notices are made whole from their texts: a changed text makes a fresh one in its slot.
TabroNotice* placeNotice(QWidget* slot, TabroNotice* old, std::optional<TabroNoticeParams> params) {
    // deleteLater removes the old notice only when control is back in the event loop, so it is
    // hidden first and does not stand beside the new one. The caller must store the result in
    // place of the old pointer, which is null when there are no params. The slot needs a layout
    // already.
    if (old) {
        old->hide();
        old->deleteLater();
    }
    if (!params)
        return nullptr;
    auto* notice = new TabroNotice(*params, slot);
    slot->layout()->addWidget(notice);
    return notice;
}

} // namespace

DataPolicyScreen::DataPolicyScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("dataPolicyScreen"));
    BoundTexts& texts = boundTexts(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);

    _main = new QWidget;
    auto* column = new QVBoxLayout(_main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    _title = texts.text(tabroMakeLabel(_main, QString()), &StaffTexts::dataPolicyTitle);
    _title->setObjectName(QStringLiteral("dataPolicyTitle"));
    column->addWidget(_title);
    _intro = texts.text(tabroMakeLabel(_main, QString()), &StaffTexts::dataPolicyIntro);
    column->addWidget(_intro);
    auto* points = new QVBoxLayout;
    points->setSpacing(10);
    for (int i = 0; i < 4; ++i) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        auto* dot = new QLabel(QStringLiteral("•"), _main);
        dot->setObjectName(QStringLiteral("dataPolicyDot"));
        line->addWidget(dot, 0, Qt::AlignTop);
        // The index is captured by value because the getter is used again after the loop has
        // ended, when the texts change.
        QLabel* text = texts.text(tabroMakeLabel(_main, QString()),
                                  [i](const Strings& s) { return s.staff().dataPolicyItems().value(i); });
        text->setObjectName(QStringLiteral("dataPolicyItem-%1").arg(i));
        line->addWidget(text, 1);
        _items.push_back(text);
        points->addLayout(line);
    }
    column->addLayout(points);

    _employerCard = new QWidget(_main);
    _employerCard->setObjectName(QStringLiteral("dataPolicyEmployer"));
    auto* card = new QVBoxLayout(_employerCard);
    card->setContentsMargins(16, 16, 16, 16);
    card->setSpacing(6);
    _employerCaption = texts.text(tabroMakeLabel(_employerCard, QString()), &StaffTexts::dataPolicyEmployer);
    card->addWidget(_employerCaption);
    // Not bound to a getter, as the title comes from the policy and apply sets it.
    _employerTitle = tabroMakeLabel(_employerCard, QString());
    _employerTitle->setObjectName(QStringLiteral("dataPolicyEmployerTitle"));
    card->addWidget(_employerTitle);
    auto* readButton = new TabroButton({.action = [this] { _read(); },
                                   .kind = TabroButtonKind::secondary,
                                   .key = QStringLiteral("dataPolicyRead")},
                                  _employerCard);
    texts.text(readButton, &StaffTexts::dataPolicyRead);
    readButton->setObjectName(QStringLiteral("dataPolicyRead"));
    card->addWidget(readButton, 0, Qt::AlignLeft);
    column->addWidget(_employerCard);
    _noticeSlot = new QWidget(_main);
    (new QVBoxLayout(_noticeSlot))->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_noticeSlot);

    _why = texts.text(tabroMakeLabel(_main, QString()), &StaffTexts::dataPolicyWhy);
    column->addWidget(_why);
    _errorSlot = new QWidget(_main);
    _errorSlot->setObjectName(QStringLiteral("dataPolicyError"));
    (new QVBoxLayout(_errorSlot))->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_errorSlot);
    _acceptButton = new TabroButton({.action = [this] { _accept(); },
                                     .kind = TabroButtonKind::main,
                                     .fullWidth = true,
                                     .key = QStringLiteral("dataPolicyAccept")},
                                    _main);
    texts.text(_acceptButton, &StaffTexts::dataPolicyAccept);
    _acceptButton->setObjectName(QStringLiteral("dataPolicyAccept"));
    column->addWidget(_acceptButton);
    // Made without an action; apply at the end of the constructor gives it one.
    _logoutButton = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("dataPolicyLogout")},
                                    _main);
    texts.text(_logoutButton, &StaffTexts::dataPolicyLogout);
    _logoutButton->setObjectName(QStringLiteral("dataPolicyLogout"));
    column->addWidget(_logoutButton, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // This page must be added first: the back button and apply return to it by index 0.
    _stack->addWidget(centredColumn(_main, 640));

    // The reading page: the employer's text, over the screen until going back.
    _reading = new QWidget;
    _reading->setObjectName(QStringLiteral("dataPolicyReading"));
    auto* readingColumn = new QVBoxLayout(_reading);
    readingColumn->setContentsMargins(0, 0, 0, 0);
    readingColumn->setSpacing(0);
    auto* back = new TabroRoundButton(TabroRoundButton::Glyph::back, QString(),
                                      [this] { _stack->setCurrentIndex(0); });
    back->setObjectName(QStringLiteral("dataPolicyBack"));
    _readingBar = new TitledBar(QString(), {}, back, QStringLiteral("dataPolicyReadingTitle"), _reading);
    readingColumn->addWidget(_readingBar);
    auto* textColumn = new QWidget;
    (new QVBoxLayout(textColumn))->setContentsMargins(0, 0, 0, 0);
    _readingText = tabroMakeLabel(textColumn, QString());
    _readingText->setObjectName(QStringLiteral("dataPolicyText"));
    // The employer's text can be selected and copied, but not edited.
    _readingText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textColumn->layout()->addWidget(_readingText);
    static_cast<QVBoxLayout*>(textColumn->layout())->addStretch(1);
    readingColumn->addWidget(centredColumn(textColumn, 760), 1);
    _stack->addWidget(_reading);

    // The connection ends with this screen. The two calls below come last because they use the
    // widgets of both pages.
    connect(&controller, &BusinessController::changed, this, [this] { apply(); });
    restyle();
    apply();
}

void DataPolicyScreen::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 26, 700, t.neutrals.text);
    tabroStyleLabel(_intro, 15, 400, t.neutrals.muted);
    for (QLabel* item : _items)
        tabroStyleLabel(item, 15, 400, t.neutrals.text);
    // The dots are not kept in a member, so they are found by the object name they share; renaming
    // it in one place would leave them unstyled.
    for (QLabel* dot : _main->findChildren<QLabel*>(QStringLiteral("dataPolicyDot")))
        tabroStyleLabel(dot, 15, 700, t.action());
    tabroSetBox(_employerCard, {.fill = t.neutrals.surface, .border = t.neutrals.border, .borderWidth = 1, .radius = 12});
    tabroStyleLabel(_employerCaption, 13, 500, t.neutrals.muted);
    tabroStyleLabel(_employerTitle, 16, 600, t.neutrals.text);
    tabroStyleLabel(_why, 14, 400, t.neutrals.muted);
    tabroStyleLabel(_readingText, 16, 400, t.neutrals.text);
    tabroSetLineHeight(_readingText, 1.5);
    AppScreen::restyle();
}

void DataPolicyScreen::apply() {
    // The policy is read anew at every change: a re-read after a refusal shows at once.
    const std::optional<DataPolicy>& policy = controller().dataPolicy();
    // A policy with a title but no text counts as not published: the card is hidden and the notice
    // stands in its place.
    const bool published = policy && policy->text;
    _employerCard->setVisible(published);
    _employerTitle->setText(policy ? policy->title : QString());
    _readingBar->title()->setText(policy ? policy->title : QString());
    _readingText->setText(published ? *policy->text : QString());
    // The text may go away while it is being read; without this the user would stay on an empty
    // page.
    if (!published && _stack->currentWidget() == _reading)
        _stack->setCurrentIndex(0);
    // The pointer doubles as the mark that the notice is shown, so repeated calls do not stack up
    // notices. The binding keeps its texts in the current language, as this branch does not run
    // again while it stands.
    if (!published && !_unpublished) {
        const StaffTexts& t = Strings::of(this).staff();
        _unpublished = placeNotice(_noticeSlot, nullptr,
                                   TabroNoticeParams{.tone = TabroStatus::info,
                                                     .title = t.dataPolicyEmployer(),
                                                     .text = t.dataPolicyNotPublished(),
                                                     .icon = TabroIcon::named(u"info"),
                                                     .key = QStringLiteral("dataPolicyUnpublished")});
        TabroNotice* notice = _unpublished;
        boundTexts(this).bind(notice, [notice](const Strings& s) {
            notice->setTexts(s.staff().dataPolicyEmployer(), s.staff().dataPolicyNotPublished());
        });
    } else if (published && _unpublished)
        _unpublished = placeNotice(_noticeSlot, _unpublished, std::nullopt);
    const QString shown = _errorNotice ? _errorNotice->property("shownError").toString() : QString();
    // The shownError property remembers which text the notice was made from, so a call with the
    // same error leaves it alone. After a failure the property is empty or older and a new notice
    // is made; when _accept clears _error the two differ again and the notice is removed.
    if (_error != shown || (_error.isEmpty() != !_errorNotice)) {
        _errorNotice = placeNotice(_errorSlot, _errorNotice,
                                   _error.isEmpty() ? std::nullopt
                                                    : std::optional(TabroNoticeParams{
                                                          .tone = TabroStatus::problem,
                                                          .title = _error,
                                                          .key = QStringLiteral("dataPolicyErrorText")}));
        if (_errorNotice)
            _errorNotice->setProperty("shownError", _error);
    }
    // Empty slots take no room in the column.
    _noticeSlot->setVisible(_unpublished != nullptr);
    _errorSlot->setVisible(_errorNotice != nullptr);
    // While an acceptance is under way both buttons have an empty action, so neither a second
    // acceptance nor a logout starts from here. The actions come back with the apply that follows
    // the call.
    _acceptButton->setAction(_busy ? std::function<void()>() : [this] { _accept(); });
    _logoutButton->setAction(_busy ? std::function<void()>() : [this] {
        // The task works through the controller pointer and uses no member of the screen.
        BusinessController* c = &controller();
        calls().run(QStringLiteral("logout"), [c](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto logoutCall = c->logout();
            co_await ticket.step(logoutCall);
        });
    });
}

void DataPolicyScreen::_read() {
    // The same condition as in apply, so the reading page is not opened without a text.
    if (controller().dataPolicy() && controller().dataPolicy()->text)
        _stack->setCurrentWidget(_reading);
}

void DataPolicyScreen::_accept() {
    if (_busy)
        return;
    // Set before the call starts, so a second press returns above. The apply below takes away the
    // last error and the actions of both buttons at once.
    _busy = true;
    _error.clear();
    apply();
    calls().run(QStringLiteral("accept"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        std::exception_ptr failure;
        try {
            // The task is held in a local of the coroutine, so it lives until the step has ended.
            auto acceptCall = DataPolicyApi(*c).acceptDataPolicy();
            co_await ticket.step(acceptCall);
        } catch (const TabroFlowEnded&) {
            // This one must be caught ahead of the general handler and passed on: nothing below
            // runs then, so no member is touched and no error is shown for it.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        // Past the step the screen is still shown: the root view may replace it on the next turn.
        _busy = false;
        if (failure) {
            // The stored failure is thrown again just to learn its type. An ApiException with this
            // rule gets its own text, since the policy was changed meanwhile; every other failure,
            // whatever its type, falls through the empty handler and gets the general message.
            bool changed = false;
            try {
                std::rethrow_exception(failure);
            } catch (const ApiException& e) {
                changed = e.rule() == QStringLiteral("DATA_POLICY_CHANGED");
            } catch (...) {
            }
            const Strings& s = Strings::of(this);
            _error = changed ? s.staff().dataPolicyChanged() : errorMessage(failure, s);
        }
        // Needed after success as well as failure: it gives the buttons their actions back, and
        // shows _error if one was set.
        apply();
    });
}

#include "moc_data_policy_screen.cpp"
