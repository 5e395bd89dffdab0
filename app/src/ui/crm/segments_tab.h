#pragma once
// The guest segments: the system segments the server computes for every network, the network's
// own segments and the audiences built from them. A segment opens its guests; a user who
// manages the CRM builds audiences and new segments here. Audience rows open their results.

#include "state/guests/crm_customer_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class Strings;
class PageLoading;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroRowList;
struct AudienceSource;

class SegmentsTab : public AppScreen {
    Q_OBJECT
public:
    explicit SegmentsTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _customers(const QString& name, std::optional<QString> segment, std::optional<QString> segmentId);
    void _build();
    void _audience(const AudienceSource& source);
    void _showResult(const QString& id);

    // The state, for tests.
    const std::optional<CrmSegments>& segments() const { return _segments; }
    const QList<CrmAudience>& audiences() const { return _audiences; }
    TabroRowList* audienceRows() const { return _audienceRows; }
    bool loading() const;

Q_SIGNALS:
    // A load ended and what came was drawn.
    void loaded();
    // A result dialog opened.
    void resultShown(const QString& id);

protected:

private:
    void _redraw();
    void _drawSegments();
    void _drawAudiences(const Strings& strings);

    std::optional<CrmSegments> _segments;
    QList<CrmAudience> _audiences;

    QVBoxLayout* _column = nullptr;
    QPointer<PageLoading> _pageLoading;
    QWidget* _shown = nullptr;
    QLabel* _asOf = nullptr;
    QVBoxLayout* _systemRows = nullptr;
    TabroButton* _newSegment = nullptr;
    QVBoxLayout* _ownRows = nullptr;
    QLabel* _noAudiences = nullptr;
    TabroRowList* _audienceRows = nullptr;
};
