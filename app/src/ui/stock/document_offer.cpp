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

CardOffer cardOffer(const CardContext& context, const StockDocument& d,
                    const std::optional<DocumentScreen::KeptPost>& kept) {
    CardOffer set;
    const QString& type = d.type;
    if (type == u"NO_REVENUE")
        return set;
    BusinessController& controller = *context.controller;
    const Strings& s = Strings::of(context.card);
    const StockTexts& st = s.stock();
    const QString& status = d.status;
    const bool openDraft = status == u"DRAFT" && (!kept || kept->refusal);
    const bool manual = !d.sourceType;
    const bool reversed = d.reversed();
    const bool livePosted = status == u"POSTED" && !reversed && type != u"REVERSAL" && manual;
    const bool mayDraft = canDraftStock(controller, type);
    const bool mayPost = canPostStock(controller, type);
    const bool deleted = d.deleted;
    const bool ownLatest = !d.latestRevisionId || *d.latestRevisionId == d.id;
    const auto button = [&](const QString& label, const QString& key, CardOp op, bool main = false) {
        set.buttons.push_back({label, key, op, main});
    };
    if (openDraft && mayDraft) {
        button(st.cancelDraft(), u"cancelDocument"_s, CardOp::cancel);
        button(st.editLines(), u"editDocument"_s, CardOp::edit);
    }
    if (status == u"POSTED" && reversed && !d.correctedByDocumentId && manual &&
        (type == u"RECEIPT" || type == u"WRITE_OFF") && mayDraft)
        button(st.createCorrection(), u"correctDocument"_s, CardOp::correct);
    if (livePosted && type != u"OPENING_BALANCE" && mayPost && mayDraft)
        button(s.docs().edit(), u"reviseDocument"_s, CardOp::revise);
    if (deleted && ownLatest && mayPost && mayDraft)
        button(s.docs().restore(), u"restoreDocument"_s, CardOp::restore);
    if (livePosted && mayPost && mayDraft)
        button(st.fix(), u"fixDocument"_s, CardOp::fix);
    if (livePosted && mayPost)
        button(st.reverse(), u"reverseDocument"_s, CardOp::reverse);
    if (openDraft && mayPost)
        button(st.post(), u"postDocument"_s, CardOp::post, true);

    if (openDraft && !mayPost)
        set.notes << st.draftNoRight();
    if (status == u"POSTED" && !manual)
        set.notes << st.processHint(d.sourceType.value_or(QString()));
    if (livePosted && mayPost)
        set.notes << (type == u"OPENING_BALANCE" ? st.postedNotEditableOpening(st.openingMistakes())
                                                 : st.postedNotEditable());

    set.banners = CardHistory(context).revisionBanner(d);
    if (kept && status == u"DRAFT") {
        if (kept->waits) {
            auto* badge = new StatusBadge(TabroStatus::info, st.postWaits());
            badge->setObjectName(u"postWaits"_s);
            set.banners.push_back(badge);
        } else {
            auto* refused = new QWidget;
            auto* row = new QHBoxLayout(refused);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addWidget(plainLabel(st.notSent(kept->refusal.value_or(QString())), 14, 500,
                                      TabroTheme::of(context.card).problem.foreground, u"postRefused"_s),
                           1);
            BusinessController* c = context.controller;
            row->addWidget(new TabroButton({.label = st.understood(),
                                            .action =
                                                [c, pressId = kept->pressId] {
                                                    spawn(c->stockQueue().dismiss(pressId),
                                                          u"dismissing a refused posting"_s);
                                                },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"postRefusedRead"_s}),
                           0, Qt::AlignRight);
            set.banners.push_back(refused);
        }
    }
    return set;
}

CardOffer transferOffer(const CardContext& context, const StockDocument& d) {
    const StockTexts& st = Strings::of(context.card).stock();
    const QString& status = d.status;
    const bool may = RightsTable::allowsAction(*context.controller, u"receipt/post"_s);
    const bool reversed = d.reversed();
    const bool settled = d.settlementDocumentId.has_value();
    const bool draft = status == u"DRAFT";
    const bool fixable = (status == u"DISPATCHED" || (status == u"RECEIVED" && !settled)) && !reversed && may;
    CardOffer set;
    const auto button = [&](const QString& label, const QString& key, CardOp op, bool main) {
        set.buttons.push_back({label, key, op, main});
    };
    if (draft && may) {
        button(st.cancelDraft(), u"cancelDocument"_s, CardOp::cancel, false);
        button(st.editLines(), u"editDocument"_s, CardOp::edit, false);
    }
    if (fixable) {
        button(st.fix(), u"fixDocument"_s, CardOp::fix, false);
        button(st.reverse(), u"reverseDocument"_s, CardOp::reverse, false);
    }
    if (draft && may)
        button(st.send(), u"dispatchTransfer"_s, CardOp::dispatch, true);
    if (status == u"DISPATCHED" && !reversed && may)
        button(st.accept(), u"receiveTransfer"_s, CardOp::receive, true);
    if (status == u"PARTIAL" && may)
        button(st.closeTransfer(), u"settleTransfer"_s, CardOp::settle, true);

    if (draft)
        set.notes << st.transferDraftNote();
    if (draft && !may)
        set.notes << st.transferNoRight();
    if (status == u"DISPATCHED" && !reversed)
        set.notes << st.transferInTransitNote();
    if (status == u"PARTIAL")
        set.notes << st.transferPartialNote();
    if (!draft)
        set.notes << st.transferSentNote();
    return set;
}

} // namespace docparts
