#pragma once
// The integrations section: its tabs, and the aggregator connections as cards with their
// switches and actions beside the recent outgoing events, one of them in detail.

#include "state/settings/integrations_api.h"
#include "ui/app_screen.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class SectionTabs;
class SitesTexts;
class TabroButton;
class TabroPanel;
class TabroRowList;
class TabroTable;

class IntegrationsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit IntegrationsScreen(BusinessController& controller, QWidget* parent = nullptr);
    SectionTabs* tabs() const { return _tabs; }

private:
    QStringList _labels() const;
    bool _aggregators;
    SectionTabs* _tabs;
};

class AggregatorsTab : public AppScreen {
    Q_OBJECT
public:
    explicit AggregatorsTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<Integration>>& integrations() const { return _integrations; }
    const std::optional<IntegrationEvents>& events() const { return _events; }
    // Why the events did not load (the server's refusal, or none for no answer); none once loaded.
    struct EventsFailure {
        std::optional<QString> refusal;
    };
    const std::optional<EventsFailure>& eventsError() const { return _eventsError; }
    // The event the detail shows: the chosen one while it is listed, else the first.
    std::optional<IntegrationEvent> shownEvent() const;
    bool wide() const;

    void _load();
    void _loadEvents();

    // "hh:mm" in branch time; "" for none or no date.
    static QString _time(const std::optional<QString>& timestamp);
    static QString _time(const std::optional<QString>& timestamp, const class BranchClock& clock);
    // The address for the aggregator's incoming orders: the main server's with the path replaced.
    static QString webhookAddress(const QString& serverUrl, const QString& webhookPath);

protected:
    void apply() override;
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    // What a part does when a request for its record starts (true) or ends (false).
    using BusyParts = std::vector<std::function<void(bool busy)>>;
    QWidget* _card(const Integration& integration, BusyParts& busyParts);
    QWidget* _eventDetail(const IntegrationEvent& event, bool sheet, BusyParts* busyParts);
    // Which cards have a request running, in order; whether the shown event has.
    QList<bool> _busyCards() const;
    bool _busyDetail() const;
    // The row of the two halves, side by side when wide.
    void _layOut();
    void _showCards();
    void _showEvents();
    // The events' painted rows, worded and coloured as the language and theme are now.
    void _showRows();
    // The line for a failed events load, in the texts given.
    QString _failureWords(const SitesTexts& t) const;
    void _showDetail();
    void _openEventSheet(const QString& eventId);

    void _create();
    void _change(const Integration& integration, IntegrationChange change);
    void _commission(const Integration& integration);
    void _editVenues(const Integration& integration);
    void _sync(const Integration& integration);
    void _retry(const IntegrationEvent& event);
    void _dismiss(const IntegrationEvent& event);
    // After an action: the tab loads again while it is shown.
    void _afterChange();

    std::optional<QList<Integration>> _integrations;
    std::optional<IntegrationEvents> _events;
    std::optional<EventsFailure> _eventsError;
    std::optional<QString> _chosen;

    QBoxLayout* _row;
    QWidget* _left;
    TabroButton* _new;
    QProgressBar* _progress;
    QLabel* _none;
    QVBoxLayout* _cards;
    QLabel* _eventsErrorText;
    TabroButton* _eventsRetry;
    QLabel* _noEvents;
    TabroTable* _table;
    TabroRowList* _list;
    TabroPanel* _detailPanel;
    QVBoxLayout* _detail;
    std::optional<bool> _laidWide;
    // The cards made, by integration id, with what each was made from.
    struct MadeCard {
        QPointer<QWidget> card;
        Integration record;
        bool manage = false;
        BusyParts busyParts;
    };
    QHash<QString, MadeCard> _cardsMade;
    // The event the detail was made for.
    std::optional<IntegrationEvent> _detailMade;
    BusyParts _detailBusyParts;
    QList<bool> _cardsBusyShown;
    bool _detailBusyShown = false;
    // What a change of data, language, theme or width left to be made again.
    bool _cardsStale = true;
    bool _eventsStale = true;
};
