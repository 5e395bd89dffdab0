/*
 * Shows recipe review flags in a scrolling column, in one of two modes set by whether the
 * constructor got a list of flags. With a list, apply() draws those flags and resolve() asks for a
 * decision, sends it and tells the owner to reload. Without one, load() fetches the RESOLVED flags
 * into _history, and apply() draws progress, a failure with its retry, or the result. The header
 * and the loading bar are made once; apply() replaces just the content block below them.
 */
#include "ui/menu/checks_card.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/settings/import_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "widgets/states.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString kHistory = QStringLiteral("history");

} // namespace

ChecksCard::ChecksCard(BusinessController& controller, QString title,
                       std::optional<QList<RecipeReviewFlag>> flags, MenuCardCalls calls,
                       const QString& cardKey, QWidget* parent)
    : AppScreen(controller, parent), _title(std::move(title)), _flags(std::move(flags)),
      _calls(std::move(calls)) {
    setObjectName(cardKey);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("checksCard"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    _list = new QVBoxLayout(holder);
    _list->setContentsMargins(24, 24, 24, 24);
    _list->setSpacing(16);
    _header = new CardHeader(_title, QString(), {}, holder);
    boundTexts(this).bind(_header, [this](const Strings& s) {
        _header->setTitle(_title, _flags ? s.menu().chefIntroShort() : s.menu().checkedHistoryNote());
    });
    _list->addWidget(_header);
    auto* bar = new QProgressBar(holder);
    bar->setObjectName(QStringLiteral("historyLoading"));
    // An empty range of 0 to 0 makes QProgressBar show a busy animation instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    bar->hide();
    _list->addWidget(bar);
    _loadingBar = bar;
    // The stretch must stay the last item of _list: apply() finds the place for its content by
    // counting back from it.
    _list->addStretch(1);
    scroll->setWidget(holder);
    holder->setAutoFillBackground(false);  // set after: the scroll area fills it otherwise
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll);
    // A card that was given its flags has nothing to fetch. The history request starts before the
    // first apply().
    if (!_flags)
        load();
    apply();
}

// Joins the parts with " · ". In the history, target "Plov", line "3" and product "Rice" give
// "Plov · ", the text of rowOf("3"), then " «Rice»"; outside the history the target name is left
// out.
QString ChecksCard::flagHeading(const RecipeReviewFlag& flag, bool history, const MenuTexts& texts) {
    QStringList parts;
    if (history)
        parts << flag.targetName;
    const QString line = flag.lineSequence.value_or(QString());
    // A missing line and an empty one both mean the whole card, and the product is then not named.
    if (line.isEmpty()) {
        parts << texts.wholeCard();
    } else {
        QString place = texts.rowOf(line);
        if (flag.product)
            place += QStringLiteral(" «") + *flag.product + QStringLiteral("»");
        parts << place;
    }
    return parts.join(QStringLiteral(" · "));
}

void ChecksCard::load() {
    // The kHistory key ties this request to the failure that apply() reads, and the retry button
    // comes back here with the same key.
    calls().start(
        kHistory, [c = &controller()] { return ImportApi(*c).reviewFlags(QStringLiteral("RESOLVED")); },
        [this](QList<RecipeReviewFlag> flags) { _history = std::move(flags); });
}

// Builds one flag without a parent; the layout that apply() adds it to takes it over. The bound
// texts and the button keep copies of the flag, so they don't depend on the list it came from.
QWidget* ChecksCard::flagBlock(const RecipeReviewFlag& flag, bool history) {
    const MenuTexts& m = Strings::of(this).menu();
    BoundTexts& texts = boundTexts(this);
    const QString id = flag.id;
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("chefFlag-") + id);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* text = new QWidget(block);
    text->setMaximumWidth(640);
    auto* lines = new QVBoxLayout(text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    QLabel* heading = texts.text(tabroMakeLabel(text, QString()), [flag, history](const Strings& s) {
        return flagHeading(flag, history, s.menu());
    });
    heading->setObjectName(QStringLiteral("chefFlagHeading"));
    // Plain text is set because QLabel by default guesses whether a string is rich text, and
    // target and product names are data to be shown as typed.
    heading->setTextFormat(Qt::PlainText);
    followTheme(heading, 15, QFont::DemiBold, textInk);
    lines->addWidget(heading);
    QLabel* message = tabroMakeLabel(text, flag.message);
    message->setTextFormat(Qt::PlainText);
    followTheme(message, 14, QFont::Normal, textInk);
    lines->addWidget(message);
    if (flag.resolution) {
        QLabel* decision = texts.text(tabroMakeLabel(text, QString()),
                                      [resolution = *flag.resolution](const Strings& s) { return s.menu().decision(resolution); });
        decision->setTextFormat(Qt::PlainText);
        followTheme(decision, 13, QFont::Normal, mutedInk);
        lines->addWidget(decision);
    }
    row->addWidget(text, 1);
    // A flag of the history is already resolved, so the button is for the other mode and needs the
    // right to edit recipes.
    if (!history && RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"))) {
        auto* resolve = new TabroButton(
            {.label = m.checked(),
             .action = [this, flag] { spawn(this->resolve(flag), QStringLiteral("chef flag resolve")); },
             .glyph = TabroIcon::named(u"check"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("resolve-") + id},
            block);
        row->addWidget(texts.text(resolve, &MenuTexts::checked), 0, Qt::AlignTop);
    }
    return block;
}

void ChecksCard::apply() {
    const bool history = !_flags.has_value();
    const std::exception_ptr failure = history ? calls().failure(kHistory) : nullptr;
    // Loading means neither a result nor a failure has arrived yet; flags given to the constructor
    // never count as loading.
    const bool loading = history && !_history && !failure;
    _loadingBar->setVisible(loading);
    // What shows only changes with these; rebuilding on every state change would drop focus.
    const QString shown = QString::number(loading) + QString::number(bool(failure)) +
                          QString::number(_history ? _history->size() : -1) +
                          QString::number(RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit")));
    // For an editor, a loaded history of 3 flags gives "0031" and a loading one gives "10-11". An
    // equal signature is enough to stop while loading, when there is no content to draw, but
    // otherwise content must exist too.
    if (shown == _shown && (_content || loading))
        return;
    _shown = shown;
    tabroDropLater(_content);
    // Cleared before the return below, so that a loading card keeps no pointer to the dropped
    // block.
    _content = nullptr;
    if (loading)
        return;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    if (failure) {
        // A failed history is a failure with its retry, not an empty history.
        auto* error = new TabroLoadError({.message = errorMessage(failure, Strings::of(this)),
                                          .onRetry = [this] { load(); },
                                          .retryKey = QStringLiteral("retryHistory")},
                                         content);
        boundTexts(this).bind(error, [error, failure](const Strings& s) {
            if (QLabel* text = error->textLabel())
                text->setText(errorMessage(failure, s));
        });
        column->addWidget(error);
    } else {
        // In the history mode, getting here without loading or a failure means that _history has a
        // value.
        const QList<RecipeReviewFlag>& flags = history ? *_history : *_flags;
        if (flags.isEmpty()) {
            QLabel* empty = boundTexts(this).text(tabroMakeLabel(content, QString()),
                                                  history ? &MenuTexts::nothingChecked : &MenuTexts::nothingToCheck);
            empty->setObjectName(QStringLiteral("checksEmpty"));
            followTheme(empty, 14, QFont::Normal, mutedInk);
            column->addWidget(empty);
        }
        for (const RecipeReviewFlag& flag : flags)
            column->addWidget(flagBlock(flag, history));
    }
    // Inserts just before the stretch: with header, bar and stretch the count is 3, so the content
    // goes in at index 2.
    _list->insertWidget(_list->count() - 1, content);
    content->show();
    _content = content;
}

// The flag is taken by value because the work goes on after the click that started it has
// returned.
QCoro::Task<void> ChecksCard::resolve(RecipeReviewFlag flag) {
    return calls().runAwaited(
        QStringLiteral("resolve"), [this, flag](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(this).menu();
            auto askCall = askReason(
                this,
                ReasonAsk{.title = m.checkedByChef(), .hint = m.whatDecided(), .note = m.newVersionNote()});
            const std::optional<QString> resolution = co_await ticket.step(askCall);
            // No resolution means the question was given up, so nothing is sent.
            if (!resolution)
                co_return;
            auto resolveCall = guard(this, [c = &controller(), id = flag.id, text = *resolution] {
                return ImportApi(*c).resolveReviewFlag(id, text);
            });
            const bool done = co_await ticket.step(resolveCall);
            // After a failed request the card neither reports success nor asks for a reload.
            if (!done)
                co_return;
            showInfo(this, Strings::of(this).menu().markedChecked());
            // The owner's callback is optional, and an empty std::function would throw when
            // called.
            if (_calls.onReload)
                _calls.onReload(false);
        });
}

#include "moc_checks_card.cpp"
