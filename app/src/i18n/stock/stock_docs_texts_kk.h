/*
 * Declares the Kazakh variant of the stock document texts. The fixed texts are expanded from the
 * shared list as overrides, the texts with parameters are written out by hand, and a check over
 * their list follows the class.
 */
#pragma once
#include "i18n/stock/stock_docs_texts.h"

class DocsTextsKk : public DocsTexts {
public:
#define DOCS_TEXTS_OVERRIDE(name) QString name() const override;
    DOCS_TEXTS_FIXED(DOCS_TEXTS_OVERRIDE)
#undef DOCS_TEXTS_OVERRIDE

    std::optional<QString> kind(const QString& kind) const override;
    std::optional<QString> kinds(const QString& kind) const override;
    std::optional<QString> newOf(const QString& kind) const override;
    std::optional<QString> newTitle(const QString& kind) const override;
    QString drafts(int count) const override;
    QString unpostedOf(int count) const override;
    QString lastDays(int days) const override;
    QString periodOf(const QDate& from, const QDate& to) const override;
    QString selected(int count) const override;
    QString postDraftsTitle(int count) const override;
    QString postedOf(int posted, int total) const override;
    QString keptOf(int count) const override;
    QString refusedRows(const QString& list) const override;
    QString created(const QString& name) const override;
    QString postedBy(const QString& name) const override;
    QString reversedWhy(const QString& reason) const override;
    QString cancelledWhy(const QString& reason) const override;
};

#define DOCS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(DocsTextsKk, name)
/* The check covers just the names in the list, so a new text with parameters needs an entry there
   as well as its override above. */
DOCS_TEXTS_WITH_PARAMS(DOCS_TEXTS_KK_OWN)
#undef DOCS_TEXTS_KK_OWN
