#pragma once
// Team mood: the staff section's last tab, where the network's managers switch the end-of-shift
// question on or off, choose whether the owner sees names, and read the results of a week, four
// weeks or three months that the server computes: the average and its trend, the share of hard
// shifts, a bar per day or week, tables by branch and by position, and the comments.
// The same file keeps the mark with which a hint elsewhere asks the staff section to open here.

#include "state/staff/team_mood_records.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class BusinessController;
class QVBoxLayout;
class ReportPage;
struct ReportTableParams;
class StaffTexts;
class TabroRowList;
struct TabroRowValues;
class TabroSegmented;
class TabroSwitchRow;

// Marks the controller with a request to open the mood tab; true.
bool requestTeamMood(BusinessController& controller);
// The mark (false without one), cleared: a request is handed out once.
bool takeTeamMoodRequest(BusinessController& controller);

// An average as "4,3": rounded half up to one fraction digit from its decimal text (never
// through a binary fraction), always with one fraction digit; none (or no number) reads "нет".
QString moodAverage(const std::optional<QString>& average, const StaffTexts& texts);
// An average in hundredths from its decimal text: 4.25 and "4.25" give 425, 3 and "3.0" give
// 300; a missing or unreadable one gives 0.
int moodLevel(const std::optional<QString>& average);

// One point of the series: its label, a bar of the average's level out of 500 (in the
// attention colour below 3.00), and the summary; one line at 600 wide or more, else the bar
// under the label and summary. Painted whole.
class MoodBar : public TabroControl {
    Q_OBJECT
public:
    MoodBar(const MoodPoint& point, bool weekly, const StaffTexts& texts, QWidget* parent = nullptr);
    void setTexts(const MoodPoint& point, const StaffTexts& texts);
    int level() const { return _level; }
    bool attention() const { return _level < 300; }
    const QString& label() const { return _label; }
    const QString& summary() const { return _summary; }
    QColor barColor() const;
    // Where the bar's track and its filled part stand at a width.
    QRect track(int width) const;
    QRect filled(int width) const;
    static bool wideAt(int width) { return width >= 600; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lines {
        QRect label;
        QRect summary;
        QRect track;
        int height = 0;
    };
    Lines _lines(int width) const;

    int _level;
    bool _weekly;
    QString _label;
    QString _summary;
};

class TeamMoodTab : public AppScreen {
    Q_OBJECT
public:
    explicit TeamMoodTab(BusinessController& controller, QWidget* parent = nullptr);
    ~TeamMoodTab() override;

    struct Range {
        QDate from;
        QDate to;
        QString by;
    };
    // The period's days counted back from today's local date (the machine's, through staffNow).
    static Range _range(const QString& period);

    const QString& period() const { return _period; }
    const std::optional<TeamMood>& data() const { return _data; }
    const std::optional<TeamMoodSettings>& settings() const { return _settings; }
    const std::optional<QString>& error() const { return _error; }
    bool saving() const { return _saving; }
    ReportPage* page() const { return _page; }
    // The comments' painted list; none while there are none.
    TabroRowList* commentList() const;

    void setPeriod(const QString& period);
    // The results and the settings, asked at once; the newest load wins.
    void _load();
    // One setting changed: saved alone, then the whole tab loads again.
    void _set(const QString& key, bool value);

Q_SIGNALS:
    // A load ended and what it brought (or its failure) is shown.
    void loaded();

protected:
    void firstShow() override;
    void showFailure(const QString& key) override;

private:
    void _rebuild();
    void _showPeriod();
    void _showRange();
    QWidget* _body();
    ReportTableParams _branchRows() const;
    ReportTableParams _positionRows() const;
    std::vector<TabroRowValues> _commentRows() const;
    QWidget* _settingsCard();
    void _applySettings();
    QString _trend(const MoodBranch& branch) const;

    QString _period = QStringLiteral("month");
    std::optional<TeamMood> _data;
    std::optional<TeamMoodSettings> _settings;
    std::optional<QString> _error;
    bool _saving = false;

    ReportPage* _page = nullptr;
    TabroSegmented* _choice = nullptr;
    QLabel* _rangeNote = nullptr;
    QVBoxLayout* _holder = nullptr;
    QPointer<QWidget> _shown;
    QPointer<TabroSwitchRow> _enabledSwitch;
    QPointer<TabroSwitchRow> _namesSwitch;
    QPointer<QLabel> _ownerNote;
    QPointer<TabroRowList> _comments;
};
