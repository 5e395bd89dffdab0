/*
 * Turns a list of posting objects into a floating window with one text block per posting.
 * showPostingsDialog opens what postingsWindow describes and waits on it; that description carries
 * its own copy of the postings, from which postingsPage builds the body when the window asks for
 * it. The values are read straight from JSON, so a missing or oddly typed field ends up as empty
 * text or a placeholder and the rest of the block is still drawn.
 */
#include "ui/finance/bank_statements_screen.h"

#include "i18n/strings.h"
#include "i18n/text_map.h"
#include "state/money.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/money_form_parts.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Any value as text: the type name and the comment may come as other than text.
QString shown(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return jsonDecimalText(v);
    if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    // Null, missing, array and object values end here and give an empty string.
    return {};
}

QWidget* postingBlock(const QJsonObject& p, const Strings& s, const TabroTheme& theme) {
    auto* block = new QWidget;
    block->setObjectName(u"posting-"_s + shown(p.value(u"transactionId")));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const AccountantTexts& a = s.accountant();
    // A relation code the text map does not know becomes an empty label; the line is still added,
    // with the type name after the colon.
    const QString relation = a.postingRelations().value(p.value(u"relation").toString()).value_or(QString());
    column->addWidget(moneyLine(relation + u": "_s + shown(p.value(u"typeName")), 12, 400, theme.neutrals.muted));
    auto* top = new QHBoxLayout;
    top->addWidget(moneyLine(dmy(p.value(u"day").toVariant()), 14, QFont::DemiBold, theme.neutrals.text), 1);
    const QJsonValue amount = p.value(u"amount");
    // An amount may come as a JSON number or as text, and both go through jsonDecimalText; null or
    // any other type shows the "none" text, so that it is not taken for a zero sum.
    const QString sum = amount.isString() || amount.isDouble() ? tenge(jsonDecimalText(amount)) : s.finance().none();
    QLabel* figure = moneyLine(sum, 14, QFont::Bold, theme.neutrals.text);
    figure->setObjectName(u"postingAmount"_s);
    figure->setWordWrap(false);
    top->addWidget(figure, 0, Qt::AlignRight | Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(moneyLine(a.debit() + u": "_s + shown(p.value(u"debit")), 13, 400, theme.neutrals.text));
    column->addWidget(moneyLine(a.credit() + u": "_s + shown(p.value(u"credit")), 13, 400, theme.neutrals.text));
    const QJsonValue comment = p.value(u"comment");
    // Null and missing comments add no line, while an empty string still adds an empty one.
    if (!comment.isNull() && !comment.isUndefined())
        column->addWidget(moneyLine(shown(comment), 12, 400, theme.neutrals.muted));
    return block;
}
} // namespace

QWidget* postingsPage(QWidget* window, const QList<QJsonObject>& postings) {
    const Strings& s = Strings::of(window);
    const TabroTheme& theme = TabroTheme::of(window);
    auto* page = new QWidget(window);
    page->setObjectName(u"postingsPage"_s);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The route is looked up at the click, not while the page is being built, and a page without a
    // route ignores the click.
    auto* close = new TabroRoundButton(
        TabroRoundButton::Glyph::close, s.common().close(),
        [page] {
            if (TabroRoute* route = TabroRoute::of(page))
                route->dismiss();
        },
        false, page);
    close->setObjectName(u"closeWindow"_s);
    column->addWidget(new TitledBar(s.accountant().postingsTitle(), {close}, nullptr, {}, page));
    auto* body = new QWidget;
    body->setObjectName(u"postings"_s);
    auto* blocks = new QVBoxLayout(body);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);
    for (const QJsonObject& p : postings)
        blocks->addWidget(postingBlock(p, s, theme));
    column->addWidget(new WindowFit(body, 16, page), 1);
    return page;
}

WindowSpec postingsWindow(QList<QJsonObject> postings) {
    QJsonArray ids;
    for (const QJsonObject& p : postings)
        ids.append(p.value(u"transactionId"));
    // The page builder runs after this function has returned, so it must capture the postings by
    // value. The ids keep the order of the list.
    return WindowSpec{.kind = u"POSTINGS"_s,
                      .ref = QJsonObject{{u"ids"_s, ids}},
                      .title = appStrings().accountant().postingsTitle(),
                      .liveTitle = [](const QWidget* at) -> std::optional<QString> {
                          return Strings::of(at).accountant().postingsTitle();
                      },
                      .page = [postings](QWidget* window) { return postingsPage(window, postings); }};
}

QCoro::Task<void> showPostingsDialog(QWidget* context, QList<QJsonObject> postings) {
    auto windowCall = openWindow(context, postingsWindow(std::move(postings)));
    co_await std::move(windowCall);
}
