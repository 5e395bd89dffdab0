/*
 * Declares the Kazakh set of journal texts as overrides of JournalTexts. Texts without parameters
 * come from the base header's JOURNAL_TEXTS_FIXED list, while those with parameters are written
 * out by hand because their signatures differ. The closing expansion then walks
 * JOURNAL_TEXTS_WITH_PARAMS and hands each listed name to TEXTS_KK_OWN together with this class.
 */
#pragma once
#include "i18n/control/journal_texts.h"

class JournalTextsKk : public JournalTexts {
public:
/* With override, a signature that drifts from the base virtual stops the build instead of quietly
   adding a new method. */
#define JOURNAL_TEXTS_OVERRIDE(name) QString name() const override;
    JOURNAL_TEXTS_FIXED(JOURNAL_TEXTS_OVERRIDE)
#undef JOURNAL_TEXTS_OVERRIDE
    QString since(const QString& date) const override;
    QString checkedAt(const QString& when) const override;
    QString intactText(qint64 n, const QString& when) const override;
    QString broken(const QString& problem) const override;
    QString brokenWhere(const QString& where) const override;
    QString brokenWhen(const QString& when) const override;
    QString brokenRecord(qint64 n) const override;
    QString filtersCount(int n) const override;
    QString templatesCount(int n) const override;
    QString templateSaved(const QString& name) const override;
    QString importanceChip(const QString& name) const override;
    QString numberChip(const QString& kind, qint64 n) const override;
    QString numberKind(const QString& kind) const override;
    QString importanceAtLeast(const QString& name, bool lowest) const override;
    QString otherChanges(int n) const override;
    QString relatedCount(int n) const override;
    QString importanceCount(int n) const override;
    QString importanceOwn(const QString& name, const QString& defaultName) const override;
    QString importanceDefault(const QString& name) const override;
};

/* Adapts the one-argument form the list expects to the class-and-name pair TEXTS_KK_OWN takes. */
#define JOURNAL_TEXTS_KK_OWN(name) TEXTS_KK_OWN(JournalTextsKk, name)
JOURNAL_TEXTS_WITH_PARAMS(JOURNAL_TEXTS_KK_OWN)
#undef JOURNAL_TEXTS_KK_OWN
