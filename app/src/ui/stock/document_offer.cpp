// What the document card offers: its operation buttons by type, status and rights, the notes
// under its header and the banners of a kept posting.

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/stock/document_screen_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace docparts {

// Works out which operations, notes and banners a document's card shows, from its type, status and
// links and the user's rights. cardOffer serves documents posted in one step and also weighs a
// posting kept in the queue; transferOffer serves transfers, which go through sending and
// receiving. Both only describe buttons as label, key and CardOp, in the order they are pushed,
// and leave carrying them out to the caller. The banners are real widgets, and one of them acts
// directly by dismissing a refused posting.
CardOffer cardOffer(const CardContext& context, const StockDocument& d,
                    const std::optional<DocumentScreen::KeptPost>& kept) {
    CardOffer set;
    const QString& type = d.type;
    // This type leaves before anything is added, so it gets no buttons, no notes and no banners,
    // not even the one for an older version.
    if (type == u"NO_REVENUE")
        return set;
    BusinessController& controller = *context.controller;
    const Strings& s = Strings::of(context.card);
    const StockTexts& st = s.stock();
    const QString& status = d.status;
    // A draft whose posting still waits in the queue is not open: edit, cancel and post stay away
    // so that it can't change under the kept press. Once that press is refused, they come back.
    const bool openDraft = status == u"DRAFT" && (!kept || kept->refusal);
    const bool manual = !d.sourceType;
    const bool reversed = d.reversed();
    // Fixing, revising and reversing all rest on this: posted, not reversed, not a reversal
    // itself, and without a sourceType.
    const bool livePosted = status == u"POSTED" && !reversed && type != u"REVERSAL" && manual;
    const bool mayDraft = canDraftStock(controller, type);
    const bool mayPost = canPostStock(controller, type);
    const bool deleted = d.deleted;
    // A document without latestRevisionId counts as its own latest, so a deleted one that was
    // never revised can be restored.
    const bool ownLatest = !d.latestRevisionId || *d.latestRevisionId == d.id;
    const auto button = [&](TextOf label, const QString& key, CardOp op, bool main = false) {
        set.buttons.push_back({std::move(label), key, op, main});
    };
    if (openDraft && mayDraft) {
        button(stockWord(&StockTexts::cancelDraft), u"cancelDocument"_s, CardOp::cancel);
        button(stockWord(&StockTexts::editLines), u"editDocument"_s, CardOp::edit);
    }
    // The one button meant for a reversed document. It goes away once correctedByDocumentId is
    // set, so a second correction isn't offered, and it needs only the right to draft.
    if (status == u"POSTED" && reversed && !d.correctedByDocumentId && manual &&
        (type == u"RECEIPT" || type == u"WRITE_OFF") && mayDraft)
        button(stockWord(&StockTexts::createCorrection), u"correctDocument"_s, CardOp::correct);
    // An opening balance can be fixed or reversed but not revised. A live posted receipt gives
    // revise, fix and reverse to a user with both rights, and reverse alone to one who may only
    // post.
    if (livePosted && type != u"OPENING_BALANCE" && mayPost && mayDraft)
        button(docsWord(&DocsTexts::edit), u"reviseDocument"_s, CardOp::revise);
    if (deleted && ownLatest && mayPost && mayDraft)
        button(docsWord(&DocsTexts::restore), u"restoreDocument"_s, CardOp::restore);
    if (livePosted && mayPost && mayDraft)
        button(stockWord(&StockTexts::fix), u"fixDocument"_s, CardOp::fix);
    if (livePosted && mayPost)
        button(stockWord(&StockTexts::reverse), u"reverseDocument"_s, CardOp::reverse);
    if (openDraft && mayPost)
        button(stockWord(&StockTexts::post), u"postDocument"_s, CardOp::post, true);

    // Explains why the post button is absent. A user who may draft but not post still sees cancel
    // and edit beside this note.
    if (openDraft && !mayPost)
        set.notes.push_back(stockWord(&StockTexts::draftNoRight));
    if (status == u"POSTED" && !manual)
        set.notes.push_back([source = d.sourceType.value_or(QString())](const Strings& s) {
            return s.stock().processHint(source);
        });
    if (livePosted && mayPost)
        set.notes.push_back([opening = type == u"OPENING_BALANCE"](const Strings& s) {
            const StockTexts& st = s.stock();
            return opening ? st.postedNotEditableOpening(st.openingMistakes()) : st.postedNotEditable();
        });

    // An assignment, so it has to come before the push_backs below, which would otherwise be lost.
    // It also puts the revision banner above the one of the kept posting.
    set.banners = CardHistory(context).revisionBanner(d);
    // The kept press matters only while the document is still a draft; after that its banner is
    // dropped even if the entry is still passed in.
    if (kept && status == u"DRAFT") {
        if (kept->waits) {
            auto* badge = new StatusBadge(TabroStatus::info, st.postWaits());
            badge->setObjectName(u"postWaits"_s);
            boundTexts(context.card).text(badge->label(), &StockTexts::postWaits);
            set.banners.push_back(badge);
        } else {
            auto* refused = new QWidget;
            auto* row = new QHBoxLayout(refused);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addWidget(plainLabel(
                               context.card,
                               [refusal = kept->refusal.value_or(QString())](const Strings& s) {
                                   return s.stock().notSent(refusal);
                               },
                               14, 500, inkOf(LabelInk::problem), u"postRefused"_s),
                           1);
            // The action outlives this call, so it takes the controller's pointer and a copy of
            // the press id rather than the context reference.
            BusinessController* c = context.controller;
            row->addWidget(boundTexts(context.card).text(new TabroButton({.label = st.understood(),
                                            .action =
                                                [c, pressId = kept->pressId] {
                                                    // The dismissal runs as a task of its own and the
                                                    // press doesn't wait for it. The banner isn't
                                                    // removed here.
                                                    spawn(c->stockQueue().dismiss(pressId),
                                                          u"dismissing a refused posting"_s);
                                                },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"postRefusedRead"_s}),
                                                         &StockTexts::understood),
                           0, Qt::AlignRight);
            set.banners.push_back(refused);
        }
    }
    return set;
}

// A single right, receipt/post, governs every button of a transfer, drafting included. No kept
// posting is taken into account and no banners are made.
CardOffer transferOffer(const CardContext& context, const StockDocument& d) {
    const QString& status = d.status;
    const bool may = RightsTable::allowsAction(*context.controller, u"receipt/post"_s);
    const bool reversed = d.reversed();
    const bool settled = d.settlementDocumentId.has_value();
    const bool draft = status == u"DRAFT";
    // A received transfer can be fixed or reversed until a settlement document exists. A partial
    // one can't be at all; closing it is its only operation.
    const bool fixable = (status == u"DISPATCHED" || (status == u"RECEIVED" && !settled)) && !reversed && may;
    CardOffer set;
    const auto button = [&](TextOf label, const QString& key, CardOp op, bool main) {
        set.buttons.push_back({std::move(label), key, op, main});
    };
    if (draft && may) {
        button(stockWord(&StockTexts::cancelDraft), u"cancelDocument"_s, CardOp::cancel, false);
        button(stockWord(&StockTexts::editLines), u"editDocument"_s, CardOp::edit, false);
    }
    if (fixable) {
        button(stockWord(&StockTexts::fix), u"fixDocument"_s, CardOp::fix, false);
        button(stockWord(&StockTexts::reverse), u"reverseDocument"_s, CardOp::reverse, false);
    }
    // The three main buttons below each need a different status, so at most one of them appears,
    // and it comes last.
    if (draft && may)
        button(stockWord(&StockTexts::send), u"dispatchTransfer"_s, CardOp::dispatch, true);
    if (status == u"DISPATCHED" && !reversed && may)
        button(stockWord(&StockTexts::accept), u"receiveTransfer"_s, CardOp::receive, true);
    if (status == u"PARTIAL" && may)
        button(stockWord(&StockTexts::closeTransfer), u"settleTransfer"_s, CardOp::settle, true);

    // Notes add up. A draft without the right gets two, and a dispatched transfer gets the transit
    // note followed by the general one that every status but draft receives.
    if (draft)
        set.notes.push_back(stockWord(&StockTexts::transferDraftNote));
    if (draft && !may)
        set.notes.push_back(stockWord(&StockTexts::transferNoRight));
    if (status == u"DISPATCHED" && !reversed)
        set.notes.push_back(stockWord(&StockTexts::transferInTransitNote));
    if (status == u"PARTIAL")
        set.notes.push_back(stockWord(&StockTexts::transferPartialNote));
    if (!draft)
        set.notes.push_back(stockWord(&StockTexts::transferSentNote));
    return set;
}

} // namespace docparts
