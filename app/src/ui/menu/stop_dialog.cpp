/*
 * Builds the stop dialog on a route and turns the way it closes into an optional StopChoice.
 * Branch, size and channel picks live in one Ticks object that the handlers share, while the
 * reason is read from its field. A branch or size press, or a change of the reason, ends in the
 * follow lambda, which marks the reason chips and gives confirm its action or takes it away.
 * Confirm pops a StopChoice wrapped in a QVariant, and askStop, waiting on the route's result,
 * unwraps it.
 */
#include "ui/menu/stop_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_chip.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Caps the raw field text, while the lower bound is checked on the trimmed text; both count
// QString's UTF-16 units, so an emoji can count as two.
constexpr int kReasonMax = 500;
constexpr int kReasonMin = 3;

using StopChip = MenuChip;

QLabel* heading(QWidget* parent, const QString& text) {
    QLabel* label = tabroMakeLabel(parent, text);
    tabroStyleLabel(label, 14, QFont::DemiBold, TabroTheme::of().neutrals.text);
    return label;
}

QLabel* note(QWidget* parent, const QString& text) {
    QLabel* label = tabroMakeLabel(parent, text);
    tabroStyleLabel(label, 12, QFont::Normal, TabroTheme::of().neutrals.muted);
    return label;
}

// Held by shared_ptr because the handlers outlive the function that builds the widgets. The sets
// have no order of their own; the offered order is restored by ticked() when the answer is made.
struct Ticks {
    QSet<QString> branches;
    QSet<QString> sizes;
    std::optional<QString> channel;
};

// The select shows the value its owner hands it: each choice is handed back here.
void showChannel(TabroSelect* select, std::shared_ptr<Ticks> ticks,
                 std::vector<std::pair<QVariant, QString>> options, QString label, QVariant value) {
    // The handler is set again with the new value on each choice, so it carries its own copies of
    // the options and the label.
    select->setParams({.value = value,
                       .options = options,
                       .onChanged =
                           [select, ticks, options, label](const QVariant& chosen) {
                               // The "everywhere" entry carries a null string, which reads as
                               // empty and becomes no channel; choosing WEB stores "WEB".
                               const QString code = chosen.toString();
                               ticks->channel = code.isEmpty() ? std::nullopt : std::optional(code);
                               showChannel(select, ticks, options, label, chosen);
                           },
                       .label = label});
}

// Walks the offer rather than the set, which gives the offered order and drops ids that were not
// offered: offer a, b, c with c and a ticked gives a, c.
QStringList ticked(const StopOffer& offer, const QSet<QString>& set) {
    QStringList ids;
    for (const auto& [id, name] : offer) {
        if (set.contains(id))
            ids << id;
    }
    return ids;
}

} // namespace

const QStringList& stopChannels() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QStringList codes{QStringLiteral("POS"),        QStringLiteral("OPERATOR"),
                                   QStringLiteral("WEB"),        QStringLiteral("APP"),
                                   QStringLiteral("AGGREGATOR"), QStringLiteral("KIOSK")};
    return codes;
}

const QStringList& stopReasonCodes() {
    // Only the chips' keys carry these codes; what a chip puts into the reason is its translated
    // text.
    static const QStringList codes{QStringLiteral("NO_PRODUCT"), QStringLiteral("EQUIPMENT"),
                                   QStringLiteral("PACKAGING")};
    return codes;
}

QStringList stopFirstBranches(const StopOffer& branches, const std::optional<QString>& current,
                              const std::optional<QStringList>& chosenBranches) {
    // Can stay empty: with A and B offered and only C in chosenBranches, nothing is ticked and
    // confirm waits for a press. An empty chosenBranches list counts as not given and falls
    // through to the current branch.
    QStringList first;
    if (chosenBranches && !chosenBranches->isEmpty()) {
        for (const auto& [id, name] : branches) {
            if (chosenBranches->contains(id))
                first << id;
        }
    } else if (current && std::any_of(branches.begin(), branches.end(),
                                      [&](const auto& branch) { return branch.first == *current; })) {
        first << *current;
    } else if (!branches.isEmpty()) {
        first << branches.front().first;
    }
    // A lone branch has no chip to tick it by hand.
    if (first.isEmpty() && branches.size() == 1)
        first << branches.front().first;
    return first;
}

bool stopConfirmable(const QString& reason, bool sizesOffered, qsizetype sizesTicked,
                     qsizetype branchesTicked) {
    // Spaces around the reason do not count: " ab " trims to 2 characters and is refused, "abc"
    // passes. Zero ticked sizes pass only when no sizes were offered.
    return reason.trimmed().size() >= kReasonMin && (!sizesOffered || sizesTicked > 0) && branchesTicked > 0;
}

QCoro::Task<std::optional<StopChoice>> askStop(QWidget* context, StopOffer branches,
                                               std::optional<QString> current, StopOffer sizes, QString name,
                                               std::optional<QStringList> chosenBranches) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    const MenuTexts& m = s.menu();
    const QString cancel = s.common().cancel();
    TabroRoute* route = showTabroDialog(
        context,
        [texts = &m, cancel, branches, current, sizes, name, chosenBranches](TabroRoute* r) {
            const MenuTexts& m = *texts;
            auto ticks = std::make_shared<Ticks>();
            const QStringList first = stopFirstBranches(branches, current, chosenBranches);
            ticks->branches = QSet<QString>(first.begin(), first.end());
            // All sizes start ticked, so the user unticks the exceptions. A single size gets no
            // chip below, yet stays in the set and reaches the answer.
            for (const auto& [id, label] : sizes)
                ticks->sizes.insert(id);

            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(10);

            std::vector<StopChip*> branchChips;
            if (branches.size() > 1) {
                column->addWidget(heading(content, m.stopBranches()));
                auto* box = new QWidget(content);
                auto* wrap = new WrapLayout(box);
                for (const auto& [id, label] : branches) {
                    auto* chip = new StopChip(label, QStringLiteral("stopBranch-") + id, box);
                    // Marks set from code do not emit clicked, so filling the chips here changes
                    // no ticks.
                    chip->setChecked(ticks->branches.contains(id));
                    wrap->addWidget(chip);
                    branchChips.push_back(chip);
                }
                column->addWidget(box);
            }
            std::vector<StopChip*> sizeChips;
            if (sizes.size() > 1) {
                column->addWidget(heading(content, m.stopSizes()));
                auto* box = new QWidget(content);
                auto* wrap = new WrapLayout(box);
                for (const auto& [id, label] : sizes) {
                    auto* chip = new StopChip(label, QStringLiteral("stopSize-") + id, box);
                    chip->setChecked(true);
                    wrap->addWidget(chip);
                    sizeChips.push_back(chip);
                }
                column->addWidget(box);
            }

            column->addWidget(heading(content, m.whereToStop()));
            // The null string is both the value of the first entry and the starting value given to
            // showChannel, so the dialog opens on "everywhere".
            std::vector<std::pair<QVariant, QString>> channels{{QString(), m.everywhere()}};
            for (const QString& code : stopChannels())
                channels.emplace_back(code, m.onlyChannel(m.channel(code)));
            // Made with empty params first, because the change handler needs the pointer to the
            // select it belongs to.
            auto* channel = new TabroSelect({}, content);
            showChannel(channel, ticks, std::move(channels), m.whereToStop(), QString());
            channel->setObjectName(QStringLiteral("stopChannel"));
            column->addWidget(channel);
            column->addWidget(note(content, m.stopChannelHelp()));

            column->addWidget(heading(content, m.reasonForJournal()));
            auto* reasonChips = new QWidget(content);
            auto* reasonWrap = new WrapLayout(reasonChips);
            std::vector<StopChip*> reasonButtons;
            for (const QString& code : stopReasonCodes()) {
                auto* chip =
                    new StopChip(m.stopReason(code), QStringLiteral("stopReasonChip-") + code, reasonChips);
                reasonWrap->addWidget(chip);
                reasonButtons.push_back(chip);
            }
            column->addWidget(reasonChips);
            auto* reason = new QLineEdit(content);
            reason->setObjectName(QStringLiteral("stopReason"));
            reason->setMaxLength(kReasonMax);
            reason->setPlaceholderText(m.reasonOwnHint());
            reason->setAccessibleName(m.reasonForJournal());
            column->addWidget(reason);
            column->addWidget(note(content, m.reasonOwnWords()));

            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton(TabroButtonParams{.label = cancel,
                                                             .action = [r] { r->dismiss(); },
                                                             .kind = TabroButtonKind::text,
                                                             .compact = true,
                                                             .key = QStringLiteral("cancelStop")}));
            // Made without an action; follow supplies one when the ticks and the reason allow it.
            auto* confirm = new TabroButton(TabroButtonParams{
                .label = m.putOnStop(), .compact = true, .key = QStringLiteral("confirmStop")});
            row->addWidget(confirm);

            const bool sizesOffered = !sizes.isEmpty();
            // Every tick and keystroke decides the chips' marks and whether confirm may close.
            const auto follow = [=] {
                const QString text = reason->text();
                // Compares the whole untrimmed text, so one more character typed after a
                // ready-made reason unmarks its chip.
                for (StopChip* chip : reasonButtons)
                    chip->setChecked(chip->text() == text);
                // Asks the layout to measure the chips again once the marks are set.
                for (StopChip* chip : reasonButtons)
                    chip->updateGeometry();
                TabroButtonParams p = confirm->params();
                // Cleared before the check, so that shortening "abc" to "ab" takes away the action
                // given earlier.
                p.action = {};
                if (stopConfirmable(text, sizesOffered, ticks->sizes.size(), ticks->branches.size()))
                    p.action = [r, ticks, text, branches, sizes] {
                        // The channel is read from ticks at the press. Choosing a channel does not
                        // run follow, and a copy taken when the action was made could be out of
                        // date.
                        r->pop(QVariant::fromValue(StopChoice{.reason = text.trimmed(),
                                                              .branches = ticked(branches, ticks->branches),
                                                              .sizes = ticked(sizes, ticks->sizes),
                                                              .channel = ticks->channel}));
                    };
                confirm->setParams(p);
            };
            // A chip's key ends in its id; a press ticks or unticks that id.
            const auto ticking = [=](const std::vector<StopChip*>& chips, QSet<QString> Ticks::*set,
                                     int prefix) {
                // The handlers use confirm as their context, so the connections end when it is
                // destroyed.
                for (StopChip* chip : chips)
                    QObject::connect(chip, &QAbstractButton::clicked, confirm, [=](bool on) {
                        // Relies on the chip's object name being the key it was made with:
                        // "stopSize-" has 9 characters, so mid(9) of "stopSize-42" gives "42".
                        const QString id = chip->objectName().mid(prefix);
                        if (on)
                            ((*ticks).*set).insert(id);
                        else
                            ((*ticks).*set).remove(id);
                        chip->updateGeometry();
                        // Must come after the set has changed, as confirm is decided by the sets'
                        // sizes.
                        follow();
                    });
            };
            ticking(branchChips, &Ticks::branches, int(qstrlen("stopBranch-")));
            ticking(sizeChips, &Ticks::sizes, int(qstrlen("stopSize-")));
            // Only writes the text; the field's textChanged then runs follow, so a pressed reason
            // and a typed one take the same path.
            for (StopChip* chip : reasonButtons)
                QObject::connect(chip, &QAbstractButton::clicked, reason,
                                 [reason, chip] { reason->setText(chip->text()); });
            // textChanged also fires for setText, which the reason chips depend on; textEdited
            // would miss them.
            QObject::connect(reason, &QLineEdit::textChanged, confirm, follow);
            // Sets the starting state by hand, since nothing has been pressed yet: the reason is
            // empty, so confirm opens without an action.
            follow();
            // Focus waits for the next turn of the event loop, after the builder has returned its
            // frame; the timer is dropped if the field is gone by then.
            QTimer::singleShot(0, reason, [reason] { reason->setFocus(); });
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = m.stopTitle(name), .content = content, .footer = footer});
            frame->setObjectName(QStringLiteral("stopDialog"));
            return frame;
        },
        520);
    // Kept in a named local so that it lives in the coroutine's frame while step waits on it.
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // Covers both a route closed without a value and one closed with a value of another type.
    if (!answer || !answer->canConvert<StopChoice>())
        co_return std::nullopt;
    co_return answer->value<StopChoice>();
}
