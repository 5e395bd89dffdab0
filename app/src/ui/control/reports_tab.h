#pragma once
// Two read-only pages of the reports section: the server's catalogue of reports, telling where
// in the program each report the user may use lives, and the dictionary of the control
// indicators by area. Both load when they open and again on a language switch, keeping what
// they show until the new list arrives.

#include "state/control/control_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class ControlTexts;
class PageLoading;
class QScrollArea;
class QVBoxLayout;

class ReportsTab : public AppScreen {
    Q_OBJECT
public:
    explicit ReportsTab(BusinessController& controller, QWidget* parent = nullptr);

    // One section as shown: its reports with a screen, and the names without one.
    struct Section {
        QString code;
        QString title;
        QList<CatalogueReport> reports;
        QStringList withoutScreen;
    };
    // The sections that show anything, in the answer's order.
    static QList<Section> sectionsOf(const QList<CatalogueSection>& catalogue);
    // The line that tells where a report lives, from its screen path "Section › Tab".
    static QString where(const ControlTexts& t, const QString& screen);
    // Two columns on a wide page (its width over the text scale), with at least two panels.
    static bool twoColumns(double width, double textScale, int panels);

    bool shownInTwoColumns() const { return _two; }
    const std::optional<QList<CatalogueSection>>& list() const { return _list; }

protected:
    void widthChanged(WidthClass now) override;

private:
    void load();
    void rebuild();
    std::optional<QList<CatalogueSection>> _list;
    // The list the page was made from.
    std::optional<QList<CatalogueSection>> _madeFrom;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QWidget* _content = nullptr;
    bool _two = false;
};

class KpiDictionaryTab : public AppScreen {
    Q_OBJECT
public:
    explicit KpiDictionaryTab(BusinessController& controller, QWidget* parent = nullptr);

    // The areas in the order they show.
    static const QStringList& areas();
    // The expanded lines of an indicator: label and value.
    static QList<QPair<QString, QString>> detailLines(const ControlTexts& t, const KpiEntry& kpi);
    // "Name · за период".
    static QString titleOf(const ControlTexts& t, const KpiEntry& kpi);
    static std::optional<QString> subtitleOf(const ControlTexts& t, const KpiEntry& kpi);

    const std::optional<QList<KpiEntry>>& list() const { return _list; }

private:
    void load();
    void rebuild();
    std::optional<QList<KpiEntry>> _list;
    std::optional<QList<KpiEntry>> _madeFrom;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QWidget* _content = nullptr;
    // The entries the user opened stay open when the page is made again.
    QSet<QString> _open;
};
